/*
 * Turns a hand into a bid. For the first four cards each suit is tried as trump: the cards become
 * a Holding, the scores a Standing, and the number of trumps picks a ladder of tests in which the
 * first match decides. A ladder without an answer gives kGoOn and leaves the hand to the plainer
 * tests after it, so the order of tests is part of the judgement. The best suit is written to the
 * player on the way. The seventh-card bid names no suit and reads a HandShape instead. Many steps
 * roll, so one hand may be valued differently twice.
 */
#include "cardgames/twentynine/ai/call_bidder.h"

#include <bitset>

#include "cardgames/twentynine/ai/bidding_vocabulary.h"

namespace com::quarnel::cardgames::twentynine::ai {
namespace {

// One below 16, the lowest real bid given here, so a suit has to beat it to be named at all.
constexpr int kNoBid = CallBidder::kNoBid;

// A hand, seen with one suit as its trump.
class Holding {
 public:
  Holding(const CardList& cards, int suit) {
    for (const core::CardPtr& card : cards) {
      if (card->type == suit) {
        ranks_.set(CardUtil::GetCardRank(*card));
        ++length;
        points += card->pointValue;
      } else {
        sidePoints += card->pointValue;
        hasSideJackOrNine |= card->pointValue >= core::kNinePoints;
      }
    }
  }

  bool jack() const { return ranks_[core::kJack]; }
  bool nine() const { return ranks_[core::kNine]; }
  bool aceOrTen() const { return ranks_[core::kAce] || ranks_[core::kTen]; }
  bool aceAndTen() const { return ranks_[core::kAce] && ranks_[core::kTen]; }
  bool pair() const { return ranks_[core::kKing] && ranks_[core::kQueen]; }
  // The second deal may complete the marriage.
  bool halfPair() const { return ranks_[core::kKing] != ranks_[core::kQueen]; }
  // Beside three trumps there is one other card.
  bool sideJack() const { return sidePoints == core::kJackPoints; }
  bool sideNine() const { return sidePoints == core::kNinePoints; }
  int handPoints() const { return points + sidePoints; }

  int length = 0;
  int points = 0;
  int sidePoints = 0;
  bool hasSideJackOrNine = false;

 private:
  std::bitset<kCardsPerSuit> ranks_;
};

// A step's bid, or `kGoOn`.
using Value = std::optional<int>;

// That bid, or one more, on the toss of a coin.
int OrOneMore(int bid) { return bid + Roll(2); }

// Two trumps are bid only in an emergency.
int BidOnTwo(const Holding& trumps, const Standing& game) {
  if (game.isUsersPartner) return kNoBid;
  // Trump Jack and Seven beside a Nine and an Eight make 3 + 2 = 5 points, not over 6, yet the
  // hand is rich by the second test.
  const bool isRich = trumps.handPoints() > 6 || (trumps.jack() && trumps.hasSideJackOrNine);
  if ((game.theyAreOneFromWinning() || game.theyAreOneFromLosing()) && isRich) return 16;
  if (!game.mustStopThemAt(4) || !game.mayBeBold() || !trumps.jack()) return kNoBid;
  return trumps.nine() || (trumps.sidePoints >= 2 && trumps.aceOrTen()) ? 18 : kNoBid;
}

// King and Queen fill two of the three trumps. kGoOn is reached when the third is neither Jack nor
// Nine, and BidOnThree then ends at kNoBid.
Value BidOnThreeWithPair(const Holding& trumps, const Standing& game) {
  if (trumps.jack()) {
    if (game.isDefensive) return 20;
    if (trumps.sideJack()) return OrOneMore(game.weAreNearLosing() ? 20 : 21);
    return trumps.sideNine() ? OrOneMore(20) : 20;
  }
  if (trumps.nine()) {
    if (trumps.sideJack()) return 20;
    return game.isNobodyNearWinning() ? 19 : OrOneMore(19);
  }
  if (trumps.aceOrTen() && trumps.sidePoints > 0 && !game.isUsersPartner && !game.isDefensive) {
    return 18;
  }
  return kGoOn;
}

// No side is near winning, or the opponents may be left to lose by themselves.
bool IsNoHurry(const Standing& game) {
  return game.theyAreNearLosing() || game.isNobodyNearWinning();
}

Value BidOnThreeWithHalfPair(const Holding& trumps, const Standing& game) {
  if (trumps.jack() && trumps.sideJack() && !game.isDefensive) {
    return OrOneMore(IsNoHurry(game) ? 18 : 19);
  }
  if (trumps.jack() && trumps.sideNine()) {
    if (game.theyAreNearLosing()) return 18;
    if (game.isNobodyNearWinning()) return Roll(3) == 2 ? 19 : 18;
    return OrOneMore(18);
  }
  if (trumps.nine() && trumps.sideJack()) return IsNoHurry(game) ? 18 : OrOneMore(18);
  if (trumps.aceAndTen() && trumps.sidePoints > 0 && !game.isUsersPartner && !game.isDefensive) {
    return 18;
  }
  return kGoOn;
}

// The Jack with two small trumps and little beside.
bool StretchesBareJack(const Standing& game) {
  // The roll is made only when the first two tests hold, and agrees two times in three. A refusal
  // still leaves the test below.
  if (game.weAreNearWinning() && game.mayBeBold() && Roll(3) != 1) return true;
  return game.mustStopThemAt(3) && !(game.isHardLevel && game.isUsersPartner);
}

int BidOnThreeWithJack(const Holding& trumps, const Standing& game) {
  const bool isCautious = game.weAreNearLosing() || game.theyAreNearLosing();
  if (trumps.sidePoints >= 2) {
    if (trumps.nine()) return isCautious || game.isDefensive ? 18 : 19;
    return IsNoHurry(game) || game.isDefensive ? 18 : OrOneMore(18);
  }
  if (trumps.points > core::kJackPoints) return isCautious ? 17 : 18;
  return StretchesBareJack(game) ? 18 : 17;
}

int BidOnThreeWithNine(const Holding& trumps, const Standing& game) {
  if (trumps.sidePoints >= 2) return IsNoHurry(game) || !game.isDefensive ? 18 : OrOneMore(18);
  if (trumps.aceAndTen() && !game.isDefensive) {
    return trumps.sidePoints == 0 && game.theyAreNearLosing() ? OrOneMore(17) : 18;
  }

  // The best of several separate draws. With the Ace and the opponents at -4, two coins may each
  // lift 17, so 18 comes three times in four.
  int bid = game.weAreOneFromLosing() ? 16 : 17;
  if (trumps.aceOrTen() && game.theyAreNearLosing()) bid = std::max(bid, OrOneMore(17));
  if (trumps.aceOrTen()) bid = std::max(bid, OrOneMore(17));
  if (game.weAreNearLosing()) bid = std::max(bid, OrOneMore(16));
  return game.mustStopThemAt(4) && game.mayBeBold() ? 18 : bid;
}

// A pair and a half pair exclude each other, so at most one ladder runs. Without its answer the
// Jack decides, then the Nine.
int BidOnThree(const Holding& trumps, const Standing& game) {
  Value bid;
  if (trumps.pair()) bid = BidOnThreeWithPair(trumps, game);
  if (trumps.halfPair()) bid = BidOnThreeWithHalfPair(trumps, game);
  if (bid) return *bid;
  if (trumps.jack()) return BidOnThreeWithJack(trumps, game);
  return trumps.nine() ? BidOnThreeWithNine(trumps, game) : kNoBid;
}

// Jack, Nine, King and Queen.
int BidOnPerfectFour(const Standing& game) {
  const int extra = Roll(2);
  if (game.theyAreNearWinning() && !game.isDefensive) return 22;
  if (game.weAreOneFromWinning()) return 21 + extra;
  if (game.ours == 4 && !game.isDefensive) return 21;
  return game.weAreNearLosing() ? 20 : 20 + extra;
}

Value BidOnFourWithPair(const Holding& trumps, const Standing& game) {
  if (trumps.jack() && trumps.nine()) return BidOnPerfectFour(game);
  // Exactly one of the two, since both together were answered above.
  if (trumps.jack() || trumps.nine()) {
    const bool hasHunch = Roll(4) == 2;
    const bool isBold = game.mayBeBold() && (game.weAreNearWinning() || game.mustStopThemAt(4));
    return isBold || hasHunch ? 21 : 20;
  }
  if (trumps.aceAndTen()) return game.weAreOneFromLosing() ? 19 : 20;
  if (trumps.aceOrTen()) return game.weAreNearLosing() ? 18 : 19;
  if (!game.isDefensive && (game.ours >= -4 || trumps.handPoints() > 0)) return 18;
  return kGoOn;
}

Value BidOnFourWithHalfPair(const Holding& trumps, const Standing& game) {
  if (trumps.jack() && trumps.nine()) {
    if (game.mayBeBold() && (game.weAreNearWinning() || game.mustStopThemAt(3))) return 20;
    const int extra = Roll(2);
    // A bold seat near winning has already bid 20, so it is the user's partner who tosses for the
    // extra point.
    return game.weAreNearWinning() && !(game.isHardLevel && game.isDefensive) ? 19 + extra : 19;
  }
  if (trumps.jack() || trumps.nine()) {
    if (game.mayBeBold() && (game.ours > 4 || game.mustStopThemAt(3))) return 19;
    const int extra = Roll(2);
    return (game.ours == 3 || game.ours == 4) && !game.isDefensive ? 18 + extra : 18;
  }
  if (trumps.handPoints() > 0 && !game.isDefensive) return 18;
  return kGoOn;
}

// Four trumps are worth at least 17, so no path gives kNoBid. A hand that passes both ladders
// lacks King and Queen, or lacks Jack and Nine.
int BidOnFour(const Holding& trumps, const Standing& game) {
  Value bid;
  if (trumps.pair()) bid = BidOnFourWithPair(trumps, game);
  if (trumps.halfPair()) bid = BidOnFourWithHalfPair(trumps, game);
  if (bid) return *bid;

  if (trumps.jack() && trumps.nine() && trumps.aceOrTen()) {
    const int extra = Roll(2);
    return game.weAreNearWinning() && !game.isDefensive ? 18 + extra : 18;
  }
  // Ace, King, Eight and Seven in the defensive seat have 1 point: 17, but 18 if the opponents
  // stand at 4 or more while we are at 4 or less.
  const bool isPoor = trumps.handPoints() <= 1;
  return isPoor && (game.ours > 4 || !game.theyAreNearWinning()) ? 17 : 18;
}

// Over the partner.

constexpr int Firmly(int bid) { return CallBidder::STRONG + bid; }

// No score and no roll enters here, so a hand has one fixed value. Firm values start at 118 and
// beat a plain 18 when the suits are compared.
int OverPartnerOnThree(const Holding& trumps) {
  if (trumps.pair() && trumps.jack()) return Firmly(trumps.sideJack() ? 20 : 19);
  if (trumps.pair() && trumps.nine()) return Firmly(trumps.sideJack() ? 19 : 18);
  if (trumps.halfPair() && trumps.nine() && trumps.sideJack()) return Firmly(18);

  const bool hasSideHonour = trumps.sidePoints > 1;
  if (trumps.jack()) return hasSideHonour || trumps.points >= 4 ? Firmly(18) : 18;
  if (trumps.nine()) return hasSideHonour || trumps.aceOrTen() ? 18 : kNoBid;
  return hasSideHonour && trumps.aceAndTen() ? 18 : kNoBid;
}

int OverPartnerOnFour(const Holding& trumps) {
  const bool hasTopTrump = trumps.jack() || trumps.nine();
  // Has to come before the next test, which this hand also passes and which would give 119 in
  // place of 120.
  if (trumps.pair() && trumps.jack() && trumps.nine()) return Firmly(20);
  if (trumps.pair() && (hasTopTrump || trumps.aceAndTen())) return Firmly(19);
  return hasTopTrump ? Firmly(18) : 18;
}

// On the seventh card, what counts is points spread over short suits.

Value SeventhCardInAnEmergency(const HandShape& hand, const Standing& game) {
  if (hand.points < 6) return kGoOn;
  const bool isLastRound = game.theyAreOneFromWinning() || game.theyAreOneFromLosing();
  if (isLastRound && game.isHardLevel && !game.isUsersPartner && !hand.hasSuitOf(3) &&
      hand.hasJack()) {
    return 16;
  }
  // The rest needs the opponents at 5: 17 if we are at -5, otherwise 18 unless the seat is
  // defensive.
  if (!game.theyAreOneFromWinning()) return kGoOn;
  if (game.ours < -4) return 17;
  if (!game.isDefensive) return 18;
  return kGoOn;
}

Value SeventhCardByScore(const HandShape& hand, const Standing& game) {
  const bool isRichAndFree = hand.points >= 6 && !game.isDefensive;
  const bool isBehind = game.ours >= -1 && game.ours <= 2 && game.theirs >= 2;
  if (isBehind && isRichAndFree && !game.isUsersPartner) return 18;
  if (game.ours == -4 && isRichAndFree) return 17;
  if (game.weAreOneFromLosing() && !game.isDefensive) return hand.points >= 7 ? 17 : 16;

  // Suits of three or more were answered before this is called, so two suits among four cards
  // means two of each.
  if (game.theirs < 3 || game.ours < -4 || hand.suits != 2) return kGoOn;
  if (isRichAndFree) return 18;
  if (hand.points < 5) return kGoOn;
  // A seat that is not defensive comes here with exactly 5 points and tosses for 18. A defensive
  // one stays at 17 whatever the roll.
  const bool hasHunch = Roll(2) == 1;
  return hasHunch && !game.isDefensive ? 18 : 17;
}

int SeventhCardByPoints(const HandShape& hand, const Standing& game) {
  // The conditional splits the test: the user's partner needs 5 points, another seat needs 4 and
  // must not be defensive.
  if (game.isUsersPartner ? hand.points > 4 : hand.points > 3 && !game.isDefensive) return 17;
  const bool hasDoubts = Roll(4) == 2;
  // Rolls of 11 to 19 pass, 9 in 20. The others still face the one chance in four drawn above.
  if (game.isDefensive && Roll(20) > 10) return 16;
  return hasDoubts ? 16 : 17;
}

// A tie keeps the lower suit.
int NameBestSuit(Player* player, const auto& valueOf) {
  // Values of 17, 18, 18 and 15 give 18 and name the second suit. The suit is rewritten at each
  // improvement, and a seat without a player still gets its number.
  int best = kNoBid;
  for (const int suit : kSuits) {
    const int value = valueOf(suit);
    if (value <= best) continue;
    best = value;
    if (player) player->ownTrumpType = suit;
  }
  return best;
}

}  // namespace

int CallBidder::calculateCall(AbstractGameData& gameValue, const CardList& playerCards,
                              int playerNo) const {
  Player* player = gameValue.GetParticipantInSeat(playerNo);
  // Cleared first because NameBestSuit writes only for a suit that beats kNoBid; an older choice
  // would otherwise survive a worthless hand.
  if (player) player->ownTrumpType = Card::SUIT_NONE;
  return NameBestSuit(
      player, [&](int suit) { return calculateBidOfType(gameValue, playerCards, suit, playerNo); });
}

int CallBidder::calculateCallWidthPartner(AbstractGameData& gameValue, const CardList& playerCards,
                                          int playerNo) const {
  // Nothing is cleared here, so a suit named earlier stays in place when no suit beats kNoBid.
  return NameBestSuit(gameValue.GetParticipantInSeat(playerNo), [&](int suit) {
    return calculateBidOfTypeWidthPartner(gameValue, playerCards, suit, playerNo);
  });
}

int CallBidder::calculateBidOfType(const AbstractGameData& gameValue, const CardList& playerCards,
                                   int targetType, int playerNo) const {
  const Holding trumps(playerCards, targetType);
  const Standing game(gameValue, playerNo);
  if (trumps.length == 2) return BidOnTwo(trumps, game);
  if (trumps.length == 3) return BidOnThree(trumps, game);
  return trumps.length == 4 ? BidOnFour(trumps, game) : kNoBid;
}

int CallBidder::calculateBidOfTypeWidthPartner(const AbstractGameData& gameValue,
                                               const CardList& playerCards, int targetType,
                                               int playerNo) const {
  const Holding trumps(playerCards, targetType);
  // The defensive seat passes on three trumps but may bid on four, where the standing is not
  // consulted.
  if (trumps.length == 3 && !Standing(gameValue, playerNo).isDefensive) {
    return OverPartnerOnThree(trumps);
  }
  return trumps.length == 4 ? OverPartnerOnFour(trumps) : kNoBid;
}

int CallBidder::calculate7thCardBid(const AbstractGameData& gameValue, const CardList& playerCards,
                                    int playerNo) const {
  const HandShape hand(playerCards);
  const Standing game(gameValue, playerNo);
  // Comes before the long-suit test, so six points against opponents at 5 can bring 18 even with
  // three cards of one suit. The condition asks whether there is a bid, not how high it is.
  if (const Value bid = SeventhCardInAnEmergency(hand, game)) return *bid;
  if (hand.hasLongSuit() || (hand.points < 2 && game.theirs < 5)) return 16;
  if (const Value bid = SeventhCardByScore(hand, game)) return *bid;
  return SeventhCardByPoints(hand, game);
}

}  // namespace com::quarnel::cardgames::twentynine::ai
