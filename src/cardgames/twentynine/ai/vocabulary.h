// The words in which the card rules are written. To the seat that is deciding, each card is
//   held        in its own hand,
//   gone        in a completed trick,
//   on table    in the current trick, or
//   out         in another hand.
// A card has *fallen* when it is gone or on the table, and is *elsewhere* when it is out or on the
// table. A *master* has no higher card of its suit elsewhere. The *pair* is a suit's King and
// Queen.
//
// The rules know the trump suit even while it is hidden; those that should not ask `knowsTrump`.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "cardgames/twentynine/abstract_game_data.h"
#include "util/log.h"
#include "util/random.h"

namespace com::quarnel::cardgames::twentynine::ai {

using core::Card;
using core::CardList;
using core::kCardsPerSuit;

// A rule's answer when it does not apply.
inline constexpr int kNoChoice = -1;

// What one step of a rule concludes: the rule's answer, which may be `kNoChoice`, or `kGoOn`.
using Verdict = std::optional<int>;
inline constexpr std::nullopt_t kGoOn = std::nullopt;

// For a step that goes on when its picker finds no card.
constexpr Verdict IfFound(int index) { return index == kNoChoice ? Verdict() : index; }

// A die whose faces count from 0. Every roll shifts the game that a seed replays, so a rule rolls
// exactly where it means to.
inline int Roll(int faces) { return util::RandomRange(0, faces); }

using SuitOrder = std::array<int, core::kSuitCount>;
inline constexpr SuitOrder kSuits{Card::DIAMOND, Card::CLUB, Card::HEART, Card::SPADE};
inline constexpr SuitOrder kSuitsReversed{Card::SPADE, Card::HEART, Card::CLUB, Card::DIAMOND};

// The usual order, from a suit drawn at random.
inline SuitOrder DrawSuitOrder() {
  SuitOrder order = kSuits;
  std::ranges::rotate(order, order.begin() + Roll(core::kSuitCount));
  return order;
}

// The first verdict that `step` reaches on these suits, or `kNoChoice`.
int FirstVerdict(const SuitOrder& suits, const auto& step) {
  for (const int suit : suits) {
    if (const Verdict verdict = step(suit)) return *verdict;
  }
  return kNoChoice;
}

// A single hand has no trump suit. Where a rule counts trumps all the same, diamonds stand in.
constexpr int SuitOrDiamonds(int suit) { return CardUtil::IsSuit(suit) ? suit : Card::DIAMOND; }

// The raw value just below the suit's Seven.
constexpr int BaseOf(int suit) { return SuitOrDiamonds(suit) * kCardsPerSuit; }
constexpr int SuitOfBase(int base) { return base / kCardsPerSuit; }

constexpr int CardOf(int suit, core::Rank rank) {
  return CardUtil::RawValue(SuitOrDiamonds(suit), rank);
}
constexpr int Jack(int suit) { return CardOf(suit, core::kJack); }
constexpr int Nine(int suit) { return CardOf(suit, core::kNine); }
constexpr int Ace(int suit) { return CardOf(suit, core::kAce); }
constexpr int Ten(int suit) { return CardOf(suit, core::kTen); }
constexpr int King(int suit) { return CardOf(suit, core::kKing); }
constexpr int Queen(int suit) { return CardOf(suit, core::kQueen); }
constexpr int Eight(int suit) { return CardOf(suit, core::kEight); }
constexpr int Seven(int suit) { return CardOf(suit, core::kSeven); }

constexpr bool IsOfPair(int card, int suit) { return card == King(suit) || card == Queen(suit); }

inline constexpr int kPointsPerSuit = core::kPointsPerRound / core::kSuitCount;

// The index of the first card that `matches`, or `kNoChoice`.
int FirstWhere(const CardList& cards, const auto& matches) {
  for (int i = 0; i < std::ssize(cards); ++i) {
    if (matches(*cards[i])) return i;
  }
  return kNoChoice;
}

// The index of the matching card with the least `key`, the first among equals; or `kNoChoice`.
int LeastWhere(const CardList& cards, const auto& key, const auto& matches) {
  int least = kNoChoice;
  for (int i = 0; i < std::ssize(cards); ++i) {
    if (matches(*cards[i]) && (least == kNoChoice || key(*cards[i]) < key(*cards[least]))) {
      least = i;
    }
  }
  return least;
}

int LowestWhere(const CardList& cards, const auto& matches) {
  return LeastWhere(
      cards, [](const Card& card) { return card.rawValue; }, matches);
}

int HighestWhere(const CardList& cards, const auto& matches) {
  return LeastWhere(
      cards, [](const Card& card) { return -card.rawValue; }, matches);
}

int CountWhere(const CardList& cards, const auto& matches) {
  int count = 0;
  for (const core::CardPtr& card : cards) count += matches(*card);
  return count;
}

// Where the cards are, as far as one seat can tell. Cards are raw values.
class CardsSeen {
 public:
  CardsSeen(const Player& player, const AbstractGameData& table) : me(player), table_(table) {}

  bool holds(int card) const { return me.cardsInHand[card] == 1; }
  bool isGone(int card) const { return table_.playedCard[card] == 1; }
  bool isOnTable(int card) const { return table_.cardOnBoard(card); }
  bool hasFallen(int card) const { return isGone(card) || isOnTable(card); }
  bool isElsewhere(int card) const { return !holds(card) && !isGone(card); }
  bool isOut(int card) const { return isElsewhere(card) && !isOnTable(card); }
  // Takes any number, also the 0 or -1 of a seat that has not played.
  bool isMaster(int card) const { return me.isThisCardIsLeadCard(table_, card); }
  bool isMasterTrump(int card) const { return me.isThisCardIsLeadTrumpCard(table_, card); }

  // Of all the higher cards of its suit.
  bool areAllGoneAbove(int card) const;
  bool isAnyOnTableAbove(int card) const;
  // The seat holds the best card that is not gone between `card` and `downTo`, so it can spare
  // `card` and keep its place in the suit.
  bool holdsNextBelow(int card, int downTo) const;

  bool holdsAceOrTen(int suit) const { return holds(Ace(suit)) || holds(Ten(suit)); }
  bool holdsJackOrNine(int suit) const { return holds(Jack(suit)) || holds(Nine(suit)); }
  bool holdsPair(int suit) const { return holds(King(suit)) && holds(Queen(suit)); }
  bool holdsKingOrQueen(int suit) const { return holds(King(suit)) || holds(Queen(suit)); }
  bool holdsNineWithJackGone(int suit) const { return holds(Nine(suit)) && isGone(Jack(suit)); }

  // Numbers of cards of a suit.
  int held(int suit) const { return me.CountHeld(SuitOrDiamonds(suit)); }
  int gone(int suit) const { return me.CountPlayed(SuitOrDiamonds(suit)); }
  int onTable(int suit) const { return table_.noOfCardOnBoard(SuitOrDiamonds(suit)); }
  int fallen(int suit) const { return gone(suit) + onTable(suit); }
  int elsewhere(int suit) const { return kCardsPerSuit - held(suit) - gone(suit); }
  int out(int suit) const { return elsewhere(suit) - onTable(suit); }
  int mastersHeld(int suit) const { return me.CountMasters(suit); }
  int masterTrumps() const { return CardUtil::IsSuit(trump()) ? mastersHeld(trump()) : 0; }
  int masterSideCards() const;

  int pointsHeld(int suit) const;
  int pointsGone(int suit) const { return table_.getNoOfPointPlayedOfType(suit); }
  // In completed tricks.
  int timesLed(int suit) const { return table_.getPlayTimeOfType(SuitOrDiamonds(suit)); }

  int trump() const { return table_.trumpType; }
  bool isTrumpShown() const { return table_.isTrumpShowed; }
  bool isPartnerBidder() const { return me.isPartnerBiddedTrump; }

  const Player& me;

 private:
  const AbstractGameData& table_;
};

// Everything that a seat goes by when it chooses a card. It only refers to the seat's record and to
// the table, so it costs nothing to make, and it sees a reveal at once.
class Situation : public CardsSeen {
 public:
  Situation(const Player& player, AbstractGameData& gameValue, int ownSeat)
      : CardsSeen(player, gameValue), table(gameValue), seat(ownSeat) {}

  // Asks another of the seat's rules.
  template <class Answer, class... Extra>
  Answer ask(Answer (Player::*rule)(AbstractGameData&, int, Extra...) const, Extra... extra) const {
    return (me.*rule)(table, seat, extra...);
  }

  const CardList& hand() const { return table.playerCards[seat]; }
  int handSize() const { return static_cast<int>(hand().size()); }
  const Card& cardAt(int index) const { return *hand()[index]; }
  bool holdsOnly(int suit) const { return held(suit) == handSize(); }
  // By raw value, whatever the suit of `card`.
  bool holdsTrumpAbove(int card) const;

  // Roles.
  bool isStrong() const { return me.PLAYER_TYPE == Player::STRONG_PLAYER; }
  bool isNormal() const { return me.PLAYER_TYPE == Player::NORMAL_PLAYER; }
  bool isSingleHand() const { return table.isSingleHandPlaying; }
  bool isBidder() const { return seat == table.biddedPlayerNo; }
  bool isDefender() const { return !isBidder() && !isPartnerBidder(); }
  bool isPreviousBidder() const { return table.GetPreviousSeat(seat) == table.biddedPlayerNo; }
  bool isNextBidder() const { return table.GetNextSeat(seat) == table.biddedPlayerNo; }
  int contract() const { return table.bidValue; }
  int partnersBid() const { return table.getPartnerMaxBiddedValue(seat); }
  // It lost the auction, but would have bid at least 18 on this suit.
  bool wouldHaveNamed(int suit) const {
    return !isBidder() && me.maxPossibleBid >= 18 && me.ownTrumpType == suit;
  }

  // The trump.
  bool knowsTrump() const { return isTrumpShown() || isBidder(); }
  bool isKnownTrump(int suit) const { return suit == trump() && knowsTrump(); }
  bool isLikelyTrump(int suit) const { return suit == table.possibleTrumpType; }
  bool isSuspectedTrump(int suit) const {
    return isLikelyTrump(suit) || suit == table.possibleSubTrumpType;
  }
  // A defender who cannot tell whether this barely played suit, in which it is not long, is the
  // trump.
  bool isBlindDefenderIn(int suit) const {
    return !isTrumpShown() && isDefender() && gone(suit) <= 1 && held(suit) <= 4;
  }
  bool hidesSeventhCard() const { return me.is7thCardTrumpSelected && !isTrumpShown(); }
  // The suit of the seat's own face-down card is led, so its best card there may be unplayable.
  bool isOwnHiddenSuitLed() const { return hidesSeventhCard() && isBidder() && isTrumpLed(); }
  void revealTrump() const {
    if (!isTrumpShown()) table.showTrumpCard(seat);
  }

  // The trick.
  bool leads() const { return table.trickCompleteCount == 0; }
  bool playsSecond() const { return table.trickCompleteCount == 1; }
  bool playsThird() const { return table.trickCompleteCount == 2; }
  bool playsLast() const { return table.trickCompleteCount == 3; }
  int led() const { return table.playType; }
  bool isTrumpLed() const { return led() == trump(); }
  bool isKnownTrumpLed() const { return isKnownTrump(led()); }
  bool holdsLedSuit() const { return !leads() && held(led()) > 0; }
  int bestOfLedSuit() const { return table.getCurrentLeadCard(); }
  int bestRuff() const { return table.trumpValue; }
  bool isRuffed() const { return bestRuff() > 0; }
  bool isBestRuffPartners() const { return bestRuff() == me.partnerPlayedValue; }
  bool partnerHeadsTrick() const { return me.isPartnerPlayedLeadCard; }
  bool partnerPlayedMaster() const { return isMaster(me.partnerPlayedValue); }
  bool previousPlayedMaster() const { return isMaster(me.opponent1PlayedValue); }
  // The partner heads the trick and will keep it.
  bool partnerWins() const {
    return ask(&Player::isPartnerWillHaveLead) || (playsLast() && partnerHeadsTrick());
  }

  // Card points.
  int pointsOnTable() const { return me.noOfPointOnboard; }
  int pointsNeeded() const { return me.pointNeededToWin; }
  int pointsNeededAfterTrick() const { return pointsNeeded() - pointsOnTable(); }
  // What its side would still lack after taking this trick and its master trumps.
  int pointsMissing() const { return pointsNeededAfterTrick() - me.fixedTrumpPointInHand; }
  int opponentsTarget() const { return table.getTargetPoint(table.GetPreviousSeat(seat)); }
  int opponentsNeed() const {
    return opponentsTarget() - table.getCurrentGainPoint(table.GetPreviousSeat(seat));
  }
  int opponentsNeedAfterTrick() const { return opponentsNeed() - pointsOnTable(); }

  // What the other seats have shown.
  bool partnerMayHold(int suit) const { return table.hasPartnerThisTypeCard(seat, suit); }
  bool previousMayHold(int suit) const { return table.hasOpponent1ThisTypeCard(seat, suit); }
  bool nextMayHold(int suit) const { return table.hasOpponent2ThisTypeCard(seat, suit); }
  bool partnerSignalled(int suit) const { return table.hasPartnerPossibleLead(seat, suit); }
  int partnersLeads() const { return table.partnerFistTimePlayedTime(seat); }
  int previousLeads() const { return table.opponent1FistTimePlayedTime(seat); }
  int nextLeads() const { return table.opponent2FistTimePlayedTime(seat); }

  // Choices: an index into the hand, or `kNoChoice`. These may name the face-down seventh card.
  int indexOf(int card) const;
  int lowest(int suit) const { return Player::playSmallCard(hand(), suit); }
  int highest(int suit) const { return Player::findMaxCardIndexOfType(table, seat, suit); }
  int lowestKeepingPair(int suit) const {
    return me.playSmallCardKeepingPair(hand(), suit, held(suit));
  }
  int followLowKeepingPair() const {
    return ask(&Player::playSmallSuitSuitKeepingPair, BaseOf(led()));
  }

  // These never do.
  int worth(int suit, int points) const {
    return Player::getCardIndexOfTypeAndValue(hand(), suit, points);
  }
  int jack(int suit) const { return worth(suit, core::kJackPoints); }
  int nine(int suit) const { return worth(suit, core::kNinePoints); }
  int aceOrTen(int suit) const { return worth(suit, core::kAceOrTenPoints); }
  int followLow() const { return ask(&Player::findASmallSuit); }
  int highestTrump() const { return ask(&Player::playLeadTrumpCard); }
  int lowestTrump() const { return ask(&Player::playSmallTrumpCard); }
  int lowestTrumpKeepingPair() const {
    return ask(&Player::playSmallTrumpCardKeepingPair, BaseOf(trump()));
  }

  // A debug line, for a record that asks for them.
  bool isTracing() const { return me.isPrintReturnFunc; }
  template <class... Args>
  void trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (isTracing()) util::LogInfo(format, std::forward<Args>(args)...);
  }

  AbstractGameData& table;
  const int seat;
};

// The count of the trumps that a rule takes before it decides. Taking it asks the table about all
// three other seats, which settles for good that a seat shown void in trumps has none.
class TrumpCensus {
 public:
  explicit TrumpCensus(const Situation& seen);

  const int held;
  const int gone;
  const int outstanding;  // Elsewhere: those on the table count.
  const int masters;
  const int timesLed;
  const int sideCards;
  const int sideMasters;

  // "May hold" goes by what a seat has shown; "may trump" also needs a trump to be outstanding.
  const bool partnerMayHold;
  const bool previousMayHold;
  const bool nextMayHold;
  bool anOpponentMayHold() const { return previousMayHold || nextMayHold; }
  bool bothOpponentsMayHold() const { return previousMayHold && nextMayHold; }
  bool partnerMayTrump() const { return outstanding > 0 && partnerMayHold; }
  bool previousMayTrump() const { return outstanding > 0 && previousMayHold; }
  bool nextMayTrump() const { return outstanding > 0 && nextMayHold; }
  bool anOpponentMayTrump() const { return outstanding > 0 && anOpponentMayHold(); }
  bool bothOpponentsMayTrump() const { return outstanding > 0 && bothOpponentsMayHold(); }
  bool previousMayRuff(int suit) const {
    return previousMayTrump() && !seen_.previousMayHold(suit);
  }
  bool nextMayRuff(int suit) const { return nextMayTrump() && !seen_.nextMayHold(suit); }
  bool partnerMayRuff(int suit) const { return partnerMayTrump() && !seen_.partnerMayHold(suit); }

  // The seat's own trumps.
  bool holds(core::Rank rank) const { return seen_.holds(CardOf(seen_.trump(), rank)); }
  bool isGone(core::Rank rank) const { return seen_.isGone(CardOf(seen_.trump(), rank)); }
  bool isOnTable(core::Rank rank) const { return seen_.isOnTable(CardOf(seen_.trump(), rank)); }
  int pointsHeld() const { return seen_.pointsHeld(seen_.trump()); }
  int pointsOutstanding() const {
    return kPointsPerSuit - pointsHeld() - seen_.pointsGone(seen_.trump());
  }
  // A marriage that counts if it is kept until the reveal.
  bool holdsHiddenPair() const { return !seen_.isTrumpShown() && seen_.holdsPair(seen_.trump()); }
  // The Nine and one small trump to play under the Jack.
  bool holdsGuardedNine() const { return masters == 0 && held == 2 && holds(core::kNine); }
  // The Jack is its only trump with points, and the Nine is still there to be caught.
  bool holdsJackOverLiveNine() const {
    return holds(core::kJack) && pointsHeld() == core::kJackPoints && !isGone(core::kNine);
  }

  // The bidder's face-down card. All false when the table has none.
  bool isFaceDown(core::Rank rank) const {
    return faceDownCard_ && faceDownCard_->rawValue == CardOf(seen_.trump(), rank);
  }
  bool isOnlyMasterFaceDown() const {
    return faceDownCard_ && masters == 1 && seen_.isMasterTrump(faceDownCard_->rawValue);
  }
  bool hasPlayableMaster() const { return masters >= 1 && !isOnlyMasterFaceDown(); }

  // Whether the side cards can take over once the trumps are drawn.
  bool areAllSideCardsMasters() const { return sideMasters == sideCards; }
  bool isShortOfSideMasters() const { return sideMasters < (sideCards == 1 ? 1 : sideCards - 1); }
  bool hasSideMastersToCash() const { return sideMasters >= 2 || sideMasters >= sideCards - 1; }

  // Reasons to play the highest trump.
  bool canDrawAllAndCash() const {
    return hasPlayableMaster() && masters >= outstanding && areAllSideCardsMasters();
  }
  bool canDrawWithoutHurtingPartner() const {
    return hasPlayableMaster() && outstanding > 0 && !partnerMayHold && !isShortOfSideMasters();
  }
  bool canDrawLastTrumpAndCash() const {
    return held >= 2 && masters == 1 && outstanding == 1 && hasSideMastersToCash() &&
           hasPlayableMaster();
  }
  // Every trump held is a master, and there is one for each trump outstanding.
  bool canMatchTrumpForTrump() const {
    return held == outstanding && held == masters &&
           (held >= 2 || (held == 1 && !isShortOfSideMasters()));
  }
  // Several trumps are outstanding, or one that carries points.
  bool isWorthDrawing() const {
    return outstanding > 1 || (outstanding == 1 && pointsOutstanding() > 0);
  }
  bool canDrawPointsFromBoth() const {
    return masters > 1 && bothOpponentsMayTrump() && pointsOutstanding() > 1;
  }
  // It keeps a trump, and either takes none from its partner or takes the very last.
  bool canSpareAnotherRound() const {
    return held >= 2 && (!partnerMayTrump() || (outstanding == 1 && hasSideMastersToCash()));
  }
  // It holds two of the last four trumps, the best among them, and side winners to follow.
  bool canDrawFromLastFour() const {
    return held == 2 && gone == 4 && hasPlayableMaster() && sideMasters >= (partnerMayHold ? 2 : 1);
  }

  // It holds a master, and what is outstanding lies with one opponent alone.
  bool facesOneOpponent() const {
    return masters >= 1 && !partnerMayHold && !bothOpponentsMayHold();
  }
  bool outlastsOpponent() const { return held >= 2 && held >= outstanding; }

 private:
  const Situation& seen_;
  const Card* faceDownCard_;
};

}  // namespace com::quarnel::cardgames::twentynine::ai
