/*
 * Puts small positions before the tables and checks legal cards, trick winners, the contract after
 * a marriage or a reveal, and the end of the game. A case usually gets a fresh table, a hand from
 * GiveHand and a trick from LayTrick, and then asks the table for its verdict. The order of calls
 * matters around a reveal, because a card counts as a trump only under the flag it was laid with.
 * Several tests run the offline and online tables side by side, and one records where their
 * answers differ.
 */
#include <gmock/gmock.h>

#include "cardgames/twentynine/game_statistics.h"
#include "cardgames/twentynine/tables.h"

namespace {

using core::Card;
using twentynine::GameDataOffline;
using twentynine::GameDataOnline;

constexpr bool kShown = true;
constexpr bool kHidden = false;

// Takes the list by value, so erasing leaves the hand itself untouched, though the cards are
// shared.
std::string PlayableCards(core::CardList hand) {
  std::erase_if(hand, [](const auto& card) { return !card->isPlayable; });
  return NamesOf(hand);
}

// Seat 0 leads, so the cards of a trick belong to seats 0, 1, 2 and 3 in order. Starred cards in
// these tests are spades as well, so GiveHand does not change the trump suit.
std::unique_ptr<GameDataOffline> SpadesAreTrumps(bool isShown) {
  auto table = NewTable<GameDataOffline>();
  table->trumpType = Card::SPADE;
  table->isTrumpShowed = isShown;
  table->nextPlayer = 0;
  return table;
}

// On "7H AS" with spades shown, a hand without hearts may not play a spade below the ace while it
// has something else: "QS TD" leaves TD, and "9S QS" leaves 9S, since the nine beats the ace. With
// "QS 8S" nothing else is left, so both are legal. If spades are led, or trumps are still hidden,
// the limit does not apply.
TEST(TableRules, LegalCards) {
  const struct {
    bool isShown;
    const char *trick, *hand, *legal;
    // False just when the hand can follow suit. A face-down seventh card does not count for that,
    // so "JS* 9H 7D" on a spade may ask.
    bool mayAskForTrump;
  } cases[] = {
      {kHidden, "", "JS 9H 7D", "JS 9H 7D", true},
      {kHidden, "7H", "JS 9H 8H", "9H 8H", false},
      {kHidden, "7C", "JS 9H", "JS 9H", true},
      // The face-down seventh card neither leads nor follows.
      {kHidden, "", "JS* 9S 7D", "9S 7D", true},
      {kHidden, "7S", "JS* 9S 7D", "9S", false},
      {kHidden, "7S", "JS* 9H 7D", "9H 7D", true},
      // Undertrumping.
      {kShown, "7H AS", "QS TD", "TD", true},
      {kShown, "7H AS", "9S QS", "9S", true},
      {kShown, "7H AS", "QS 8S", "QS 8S", true},
      {kShown, "7H AS", "9S 8H", "8H", false},
      {kShown, "7S AS", "9S QS TD", "9S QS", false},
      {kHidden, "7H AS", "QS TD", "QS TD", true},
  };
  for (const auto& [isShown, trick, hand, legal, mayAskForTrump] : cases) {
    SCOPED_TRACE(testing::Message() << hand << " on " << trick);
    const auto table = SpadesAreTrumps(isShown);
    GiveHand(*table, 3, hand);
    LayTrick(*table, trick);
    table->checkPlayerCardValidity(table->playerCards[3]);
    EXPECT_EQ(PlayableCards(table->playerCards[3]), legal);
    EXPECT_EQ(table->isTrumpEnable, mayAskForTrump);
  }
}

// The second check must come after showTrumpCard, which turns the seventh card back into an
// ordinary one; JS then counts as a trump beside 8S and 9H drops out. A hand without trumps keeps
// its full choice.
TEST(TableRules, WhoeverRevealsMustPlayATrumpIfItHasOne) {
  for (const auto& [hand, legal] : {std::pair{"JS* 8S 9H", "JS 8S"}, {"9H 7D", "9H 7D"}}) {
    const auto table = SpadesAreTrumps(kHidden);
    GiveHand(*table, 1, hand);
    LayTrick(*table, "7C");
    table->checkPlayerCardValidity(table->playerCards[1]);
    table->showTrumpCard(1);
    table->checkUserCardValidityAfterShowTrump(table->playerCards[1]);
    EXPECT_EQ(PlayableCards(table->playerCards[1]), legal);
  }
}

// Ranks run J 9 A T K Q 8 7, and a spade trumps only if laid after the reveal. In "JH JS" then "7S
// 9H" the seven wins for seat 2 over the earlier jack. When spades are led they compete as the led
// suit, so in "7S JS" then "9S JH" the early jack still wins.
TEST(TableRules, TrickWinner) {
  const struct {
    const char *beforeReveal, *afterReveal;
    int winner;
  } cases[] = {
      {"AH 9H TH KH", "", 1}, {"7D JH JC JS", "", 0}, {"", "JH 7S 9H 8S", 3},
      {"JH JS", "7S 9H", 2},  {"JH JS", "7H 9H", 0},  {"7S JS", "9S JH", 1},
  };
  for (const auto& [beforeReveal, afterReveal, winner] : cases) {
    const auto table = SpadesAreTrumps(kHidden);
    LayTrick(*table, beforeReveal);
    // Set between the two halves because LayTrick offers each card to RaiseTrumpValue as it is
    // laid.
    table->isTrumpShowed = true;
    LayTrick(*table, afterReveal);
    EXPECT_EQ(table->getCurrentLeaderPlayer(), winner) << beforeReveal << " / " << afterReveal;
  }
}

// King and queen of trumps move the contract by 4: down for the bidding side, 23 to 19, but not
// below 16, so 18 loses only 2; up for the defenders, 28 to 32. A pair in another suit moves
// nothing, and the holder is then -1.
TEST(TableRules, MarriageMovesTheContractOnATableAndOnItsClone) {
  const struct {
    int seat;
    const char* hand;
    int bid, contract, holder;
  } cases[] = {
      {0, "KS QS", 23, 19, 0}, {2, "KS QS", 18, 16, 2},     {2, "KS QS", 16, 16, 2},
      {1, "KS QS", 28, 32, 1}, {1, "KS KH QH", 20, 20, -1}, {1, "AS TS", 20, 20, -1},
  };
  for (const auto& [seat, hand, bid, contract, holder] : cases) {
    const auto table = NewTable<GameDataOnline>();
    table->trumpType = Card::SPADE;
    table->bidValue = bid;
    GiveHand(*table, seat, hand);
    // Cloned before CheckPair runs, so both tables start from the unmoved bid.
    const auto clone = table->Clone();
    for (GameDataOnline* each : {table.get(), clone.get()}) {
      EXPECT_EQ(each->CheckPair(), holder) << hand;
      EXPECT_EQ(each->bidExtraValue, contract - bid);
      EXPECT_EQ(each->getTargetPoint(2), contract);
      // The defenders need one point more than the contract leaves over: 29 - 19 = 10. For a
      // contract of 32 this is -3.
      EXPECT_EQ(each->getTargetPoint(3), 29 - contract);
    }
  }
}

TEST(TableRules, ARevealReleasesTheSeventhCardExceptInASingleHand) {
  for (const bool isSingleHand : {false, true}) {
    const auto table = SpadesAreTrumps(kHidden);
    GiveHand(*table, 1, "KS* QS");
    table->bidValue = 21;
    table->possibleTrumpType = Card::HEART;
    table->isSingleHandPlaying = isSingleHand;
    table->showTrumpCard(2);

    EXPECT_TRUE(table->isTrumpShowed);
    EXPECT_EQ(table->possibleTrumpType, -1);
    // The bidder's own king and queen of spades lower 21 to 17, so seat 2 has to take 29 - 17 =
    // 12. In a single hand no target is set.
    EXPECT_EQ(table->players[2]->targetPoint, isSingleHand ? 0 : 12);
    EXPECT_EQ(table->playerCards[1][0]->is7thCard, isSingleHand);
    EXPECT_EQ(table->players[1]->is7thCardTrumpSelected, isSingleHand);
    EXPECT_EQ(table->card7thTrump != nullptr, isSingleHand);
  }
}

// Winner 0 is the top-down side and 1 the left-right side. With a length of 6, a side ends the
// game by reaching 6, which wins it, or -6, which hands it to the other side; 5 against -5 plays
// on.
TEST(TableRules, GameOver) {
  const struct {
    int length, topDown, leftRight;
    bool isOver;
    int winner;
  } cases[] = {
      {6, 5, -5, false, -1}, {6, 6, 0, true, 0}, {6, 0, -7, true, 0},
      {6, -6, 0, true, 1},   {6, 2, 8, true, 1}, {4, 4, 0, true, -1},
  };
  const auto offline = NewTable<GameDataOffline>();
  const auto online = NewTable<GameDataOnline>();
  for (const auto& [length, topDown, leftRight, isOver, winner] : cases) {
    for (auto* table : std::array<twentynine::AbstractGameData*, 2>{offline.get(), online.get()}) {
      table->gameLength = length;
      table->SetFinalScore(2, topDown);
      table->SetFinalScore(3, leftRight);
      EXPECT_EQ(table->IsGameOver(), isOver) << topDown << ":" << leftRight;
      EXPECT_EQ(table->GetGameWinner(), winner) << topDown << ":" << leftRight;
    }
  }

  // The scores of the last case already end the game, so they are reset before the round limit is
  // tried alone. Reaching that limit with no score on either side gives no winner.
  online->ResetValueForNewGame();
  online->roundCount = online->roundLength;
  EXPECT_TRUE(online->IsGameOver());
  EXPECT_EQ(online->GetGameWinner(), -1);
}

// Seen from seat 3, the next seat, 0, is on the right and 2 on the left. Seat 4 does not exist and
// must still get a name.
TEST(Table, NamesSeatsFromTheUsersChair) {
  const auto table = NewTable<GameDataOnline>();
  table->SetUserSeatNumber(3);
  std::vector<std::string> names;
  for (int seat = 0; seat <= 4; ++seat) names.push_back(table->GetDisplayNameFromUserPresp(seat));
  EXPECT_THAT(names, testing::ElementsAre("Right", "Partner", "Left", "You", "Unknown"));
}

// Asks for the third card of a two-card hand, a card not held, and seats -1 and 4. Lookups answer
// null, false or 0, and setters must leave the JSON as it was.
TEST(Table, CardsAndSeatsThatAreNotThereChangeNothing) {
  const auto table = NewTable<GameDataOffline>();
  GiveHand(*table, 1, "JS 9H");
  const std::string before = util::ToJson(*table);

  EXPECT_EQ(table->GetParticipantCardAt(2, 1), nullptr);
  EXPECT_EQ(table->GetParticipantCardWitRawValue(Raw("7D"), 1), nullptr);
  EXPECT_FALSE(table->IsCardPlayable2(-1, 1));
  table->SetCurrentBid(4, 20);
  table->SetPlayedRawValue(-1, 20);
  EXPECT_EQ(table->GetCurrentBid(4), 0);
  EXPECT_EQ(util::ToJson(*table), before);
}

// After 22, 20 and a pass, the offline table has kept the latest bid above 0 and the online one
// the largest. The pass clears the online seat's current bid but not its maximum.
TEST(Table, APassKeepsTheSeatsHighestBid) {
  const auto offline = NewTable<GameDataOffline>();
  const auto online = NewTable<GameDataOnline>();
  for (const int bid : {22, 20, 0}) {
    offline->SetCurrentBid(1, bid);
    online->SetCurrentBid(1, bid);
  }
  EXPECT_EQ(offline->players[1]->maxBidded, 20);
  EXPECT_EQ(online->players[1]->maxBidded, 22);
  EXPECT_EQ(online->GetCurrentBid(1), 0);
}

// A counter is stored under its own name, and one that was not set reads as 0.
TEST(GameStatistics, CountersLiveInThePreferences) {
  twentynine::GameStatistics::noOfWin.Set(3);
  EXPECT_EQ(util::Preferences::Current().GetInt("noOfWin"), 3);
  EXPECT_EQ(twentynine::GameStatistics::noOfLose.Get(), 0);
}

}  // namespace
