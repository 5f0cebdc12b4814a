/*
 * Runs the bid's text, the check for an already settled round and the scoring against lists of
 * cases. Seats 0 and 2 collect topDownPoint, seats 1 and 3 leftRightPoint, so the bidder's seat
 * decides which total must reach the contract.
 */
#include "cardgames/twentynine/controller/round_steps.h"

#include <gtest/gtest.h>

#include "cardgames/twentynine/tables.h"

namespace {

using twentynine::GameDataOffline;

// The first number is the bid without the marriage, bid - extra: 16 - (-2) gives "18 - 2". An
// extra of 0 and a factor of 1 are left out.
TEST(RoundSteps, TheBidLabelShowsTheMarriageAndTheFactor) {
  const struct {
    int bid, extra, factor;
    const char* label;
  } cases[] = {{16, 0, 1, "16"},
               {16, -2, 1, "18 - 2"},
               {16, -4, 4, "20 - 4 (4X)"},
               {32, 4, 2, "28 + 4 (2X)"}};
  const auto table = NewTable<GameDataOffline>();
  for (const auto& each : cases) {
    table->bidValue = each.bid;
    table->bidExtraValue = each.extra;
    table->scoreFactor = each.factor;
    EXPECT_EQ(controller::BidLabel(*table), each.label);
  }
}

// While trumps are hidden, a marriage may still lower the contract by 4, but not below 16. At 20
// the defenders therefore need 29 - 16 = 13 points; once trumps are shown, 29 - 20 = 9 are enough.
TEST(RoundSteps, AHiddenTrumpLeavesRoomForAMarriage) {
  const struct {
    int bid;
    bool isShown;
    int bidders, defenders;
    bool isDecided;
  } cases[] = {{20, false, 0, 12, false}, {20, false, 0, 13, true}, {21, false, 0, 12, true},
               {28, false, 0, 4, false},  {28, false, 0, 5, true},  {16, false, 24, 0, false},
               {20, true, 19, 8, false},  {20, true, 20, 0, true},  {20, true, 0, 9, true}};
  const auto table = NewTable<GameDataOffline>();
  table->biddedPlayerNo = 3;
  for (const auto& each : cases) {
    table->bidValue = each.bid;
    table->isTrumpShowed = each.isShown;
    table->leftRightPoint = each.bidders;
    table->topDownPoint = each.defenders;
    EXPECT_EQ(controller::IsRoundDecided(*table), each.isDecided) << &each - cases;
  }
}

// A round holds 28 points, so 11 for top-down leave bidder 1 with 17, one short of 18, and factor
// 4 turns that into -4. The defenders' score stays 0.
TEST(RoundSteps, OnlyTheContractingSideScoresAndTheUserIsToldFromTheirSeat) {
  const struct {
    int user, bidder, topDownPoints, factor, topDownScore, leftRightScore;
    const char* message;
  } cases[] = {{0, 2, 18, 1, 1, 0, "You Won The Round"},
               {0, 0, 17, 2, -2, 0, "You Lost The Round"},
               {0, 1, 11, 4, 0, -4, "They Lost The Round"},
               {3, 1, 10, 1, 0, 1, "You Won The Round"},
               {3, 0, 18, 2, 2, 0, "They Won The Round"}};
  for (const auto& each : cases) {
    const auto table = NewTable<GameDataOffline>();
    table->userSeatNo = each.user;
    table->biddedPlayerNo = each.bidder;
    table->bidValue = 18;
    table->scoreFactor = each.factor;
    table->topDownPoint = each.topDownPoints;
    table->leftRightPoint = core::kPointsPerRound - each.topDownPoints;
    EXPECT_EQ(controller::ScoreRound(*table), each.message);
    EXPECT_EQ(table->topDownScoreValue, each.topDownScore);
    EXPECT_EQ(table->leftRightScoreValue, each.leftRightScore);
  }
}

}  // namespace
