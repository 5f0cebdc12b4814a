// Whether to double the opponents' contract, and whether to redouble one's own. The higher the bid,
// the less it takes; and the user's own contracts are doubled most readily.
#include "cardgames/twentynine/ai/bidding_vocabulary.h"

namespace com::quarnel::cardgames::twentynine::ai {
namespace {

// A hand and a standing, facing one contract.
struct Prospects : HandShape, Standing {
  Prospects(const AbstractGameData& table, const CardList& cards, int seat)
      : HandShape(cards),
        Standing(table, seat),
        bid(table.bidValue),
        partnersBid(table.getPartnerMaxBiddedValue(seat)) {}

  bool partnerBidWell() const { return partnersBid >= 18; }
  bool areTheyFarFromWinning() const { return theirs <= 1; }
  // The double would win the game, and the hand has at least these points.
  bool canWinGameWith(int leastPoints) const { return weAreNearWinning() && points >= leastPoints; }
  // Eight points or more, in at least this many suits.
  bool isPowerfulOver(int leastSuits) const { return points > 7 && suits >= leastSuits; }
  bool hasTwoJacksAndMore() const { return jacks >= 2 && points >= 7; }

  int bid;
  int partnersBid;
};

// A long suit will be ruffed, so from 21 on only a powerful hand doubles with one.

bool DoublesTwentyOne(const Prospects& we, int pointsToPress) {
  if (we.isPowerfulOver(2)) return true;
  if (we.hasLongSuit() || !we.hasJack()) return false;
  return we.canWinGameWith(pointsToPress) || (we.areTheyFarFromWinning() && we.points >= 6) ||
         (we.partnersBid == 18 && we.points >= pointsToPress - 1);
}

bool DoublesTwentyTwo(const Prospects& we, int pointsToPress) {
  if (we.points >= 7 && we.suits > 1) return true;
  if (we.hasLongSuit() || !we.hasJack()) return false;
  return we.canWinGameWith(pointsToPress) || (we.areTheyFarFromWinning() && we.points >= 5) ||
         we.partnerBidWell();
}

// A contract of 21 or more, of any bidder but the user.
bool DoublesHighBid(const Prospects& we) {
  return we.bid == 21 ? DoublesTwentyOne(we, 6) : we.bid > 21 && DoublesTwentyTwo(we, 6);
}

bool DoublesUsersPartner(const Prospects& we) {
  const bool isFit = !we.hasLongSuit() && we.hasJack();
  switch (we.bid) {
    case 18:
      if (we.hasLongSuit()) return we.isPowerfulOver(2);
      return we.hasTwoJacksAndMore() || (we.jacks >= 2 && we.canWinGameWith(6)) ||
             (we.hasJack() && we.points >= 5 && we.partnerBidWell());
    case 19:
      return we.isPowerfulOver(3) || (isFit && (we.points >= 6 || we.canWinGameWith(5)));
    case 20:
      return we.isPowerfulOver(3) ||
             (isFit && (we.canWinGameWith(6) || (we.areTheyFarFromWinning() && we.points >= 7) ||
                        (we.partnerBidWell() && we.points >= 6)));
    default:
      return DoublesHighBid(we);
  }
}

bool DoublesUsersPartnersSeventhCard(const Prospects& we) {
  switch (we.bid) {
    case 17:
      if (we.hasLongSuit()) {
        return we.jacks >= 2 || (we.suits > 1 && (we.points >= 7 || we.canWinGameWith(6)));
      }
      return we.canWinGameWith(5) || we.points >= 7 || (we.points == 6 && we.suits == 3);
    case 18:
      if (we.hasSuitOf(4)) return false;
      return we.canWinGameWith(3) || (we.points > 3 && (we.hasJack() || we.suits == 3));
    default:
      return false;
  }
}

bool DoublesUser(const Prospects& we) {
  // Below the hard level, it doubles the user rashly.
  if (!we.isHardLevel && (we.jacks >= 2 || (we.points >= 6 && we.suits > 1))) return true;

  const bool isFit = !we.hasLongSuit() && we.hasJack();
  const bool hasPartnersHelp = we.points >= 5 && we.partnerBidWell();
  switch (we.bid) {
    case 18:
      if (we.hasLongSuit()) return we.isPowerfulOver(2);
      return isFit && (we.canWinGameWith(6) || we.points >= 7 || hasPartnersHelp);
    case 19:
      return we.isPowerfulOver(2) ||
             (isFit && (we.canWinGameWith(5) || we.points >= 6 || hasPartnersHelp));
    case 20:
      return we.isPowerfulOver(3) ||
             (isFit && (we.canWinGameWith(5) ||
                        (we.points >= 6 && (we.areTheyFarFromWinning() || we.partnerBidWell()))));
    case 21:
      return DoublesTwentyOne(we, 5);
    default:
      return we.bid > 21 && DoublesTwentyTwo(we, 4);
  }
}

bool DoublesUsersSeventhCard(const Prospects& we) {
  switch (we.bid) {
    case 17:
      if (we.jacks >= 2 && (!we.isHardLevel || we.hasLongSuit())) return true;
      if (we.hasLongSuit()) return we.suits >= 2 && we.points >= 6;
      return we.canWinGameWith(4) || we.points >= 6 || (we.points == 5 && we.suits == 3);
    case 18:
      if (!we.isHardLevel) return true;
      if (we.hasSuitOf(4) || we.points < 3) return false;
      return we.weAreNearWinning() || we.points > 3 || we.suits == 3;
    default:
      return we.bid >= 19 && we.isDefensive;
  }
}

// On the user's side it is at its most careful.

bool DoublesForUser(const Prospects& we) {
  const bool isFit = !we.hasLongSuit() && we.hasJack();
  const bool isStrong = isFit && (we.canWinGameWith(6) || we.hasTwoJacksAndMore());
  switch (we.bid) {
    case 17:
      return we.isPowerfulOver(3);
    case 18:
      return isStrong;
    case 19:
      return we.isPowerfulOver(2) || (isFit && (we.points >= 7 || we.canWinGameWith(6)));
    case 20:
      return we.isPowerfulOver(3) || (isStrong && !we.theyAreNearWinning());
    default:
      return DoublesHighBid(we);
  }
}

bool DoublesSeventhCardForUser(const Prospects& we) {
  if (!we.hasJack()) return false;
  if (we.bid == 17) {
    return !we.hasLongSuit() && we.points >= 6 &&
           (we.weAreNearWinning() || !we.theyAreNearWinning());
  }
  return we.bid == 18 && !we.hasSuitOf(4) && (we.points >= 6 || we.canWinGameWith(5));
}

// A trump whose raw value is a multiple of 5 and one whose is a multiple of 6: in diamonds these
// are the Ten and the Ace; in the other suits, whichever cards they happen to be.
bool HoldsTellingTrumps(const CardList& cards, int trump) {
  const auto holdsMultipleOf = [&](int divisor) {
    return CountWhere(cards, [&](const Card& card) {
             return card.type == trump && card.rawValue % divisor == 0;
           }) > 0;
  };
  return holdsMultipleOf(5) && holdsMultipleOf(6);
}

bool RedoublesAsPartner(const Prospects& we) {
  if (we.bid != 20) return false;
  if (we.isUsersOpponent) return we.jacks >= 2 || (we.jacks == 1 && we.points > 5 && we.suits > 1);
  return we.points >= 7 && (we.jacks >= 2 || (we.jacks == 1 && we.suits > 1));
}

bool RedoublesOnTellingTrumps(const Prospects& we) {
  const bool hasPartnersHelp = we.isUsersOpponent && we.points >= 4 && we.partnerBidWell();
  return we.jacks == 2 || (we.isOneSuit() && (we.points >= 5 || hasPartnersHelp));
}

bool RedoublesOnOneSuit(const Prospects& we, bool hasTellingTrumps) {
  const int caution = we.isUsersOpponent ? 0 : 1;  // The user's side wants a point more.
  const bool hasJackAndHelp = we.jacks == 1 && we.partnerBidWell();
  switch (we.bid) {
    case 17:
      return we.jacks == 1 && we.points >= 4;
    case 18:
      return we.points >= 5 || hasJackAndHelp;
    case 19:
      return we.points >= 5 + caution || (we.points >= 4 + caution && hasJackAndHelp);
    case 20:
      return we.points >= 3 + caution && hasTellingTrumps && we.partnerBidWell();
    default:
      return false;
  }
}

}  // namespace

bool CallBidder::giveDouble(const AbstractGameData& gameValue, const CardList& playerCards,
                            int playerNo) const {
  const Prospects we(gameValue, playerCards, playerNo);
  // A doubled contract would win them the game; at minus five, a plain failure ends it anyway.
  if (we.bid <= 21 && (we.theyAreNearWinning() || we.theyAreOneFromLosing())) return false;

  const bool isSeventhCard = gameValue.is7thCardTrump;
  const int bidder = gameValue.biddedPlayerNo;
  const int user = gameValue.userSeatNo;
  if (!we.isUsersOpponent) {
    return isSeventhCard ? DoublesSeventhCardForUser(we) : DoublesForUser(we);
  }
  if (bidder == gameValue.GetPartnerSeat(user)) {
    return isSeventhCard ? DoublesUsersPartnersSeventhCard(we) : DoublesUsersPartner(we);
  }
  return bidder == user && (isSeventhCard ? DoublesUsersSeventhCard(we) : DoublesUser(we));
}

bool CallBidder::giveRedouble(const AbstractGameData& gameValue, const CardList& playerCards,
                              int playerNo, int /*maxPossibleBid*/, int /*bid*/) const {
  const Prospects we(gameValue, playerCards, playerNo);
  const int bidder = gameValue.biddedPlayerNo;
  if (we.bid > 21 || gameValue.is7thCardTrump) return false;
  if (playerNo == gameValue.GetPartnerSeat(bidder)) return RedoublesAsPartner(we);

  const bool hasTellingTrumps = HoldsTellingTrumps(playerCards, gameValue.trumpType);
  if (playerNo == bidder && hasTellingTrumps && RedoublesOnTellingTrumps(we)) return true;
  return we.isOneSuit() && RedoublesOnOneSuit(we, hasTellingTrumps);
}

}  // namespace com::quarnel::cardgames::twentynine::ai
