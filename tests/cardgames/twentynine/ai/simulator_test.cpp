/*
 * Steps a simulator through single tricks and compares each turn it reports, its own table and the
 * table it was given. NewSimulation takes the position; after that PlayParticipantCards plays a
 * chosen card for a seat, and NextTrick makes the next computer move or, once the trick is full,
 * collects it. LastTurn tells what the latest move was, so it is read after each successful step.
 */
#include "cardgames/twentynine/ai/simulator.h"

#include <gmock/gmock.h>

#include <functional>

#include "cardgames/twentynine/tables.h"
#include "support/log_capture.h"

namespace {

using com::quarnel::multiplayer::TurnData;
using testing::ElementsAre;
using twentynine::GameDataOnline;
using twentynine::ai::TwentyNineSimulator;

// The user, in seat 0, has bid on spades and leads.
std::unique_ptr<GameDataOnline> TableAtUsersLead() {
  // Hearts are the suit to lead: seat 2 can follow, while seats 1 and 3 have none, and of those
  // two only seat 3 holds a spade.
  auto table = NewTable<GameDataOnline>();
  table->trumpType = core::Card::SPADE;
  table->bidValue = 17;
  GiveHand(*table, 0, "JS 9S JH 9H");
  GiveHand(*table, 1, "8C 7C JD 7D");
  GiveHand(*table, 2, "AS AH KH 8D");
  GiveHand(*table, 3, "7S JC 9C 9D");
  return table;
}

std::vector<TurnData> FinishTrick(TwentyNineSimulator& simulator, int cards) {
  std::vector<TurnData> turns;
  while (std::ssize(turns) < cards && simulator.NextTrick()) turns.push_back(simulator.LastTurn());
  return turns;
}

std::string Picture(const GameDataOnline& table) {
  return util::ToJson(table) + util::ToJson(table.players);
}

TEST(Simulator, PlaysTheRestOfTheTrickOnItsOwnCopyAndThenCollectsIt) {
  const auto table = TableAtUsersLead();
  const std::string before = Picture(*table);
  TwentyNineSimulator simulator;
  simulator.NewSimulation(*table);

  ASSERT_TRUE(simulator.PlayParticipantCards(2, 0));
  // Index 2 of the user's hand is the JH. The fourth value ranks the card within the trick: its
  // own number when it follows, 100 more for a ruff, and -100 for the discard below. The fifth is
  // its points.
  EXPECT_EQ(simulator.LastTurn(), (TurnData{0, 0, Raw("JH"), Raw("JH"), 3}));
  EXPECT_THAT(FinishTrick(simulator, 3),
              ElementsAre(TurnData{1, 1, Raw("7D"), -100, 0},  // It reveals, and has no trump.
                          TurnData{2, 2, Raw("AH"), Raw("AH"), 1},
                          TurnData{3, 3, Raw("7S"), Raw("7S") + 100, 0}));

  EXPECT_TRUE(simulator.NextTrick());
  EXPECT_EQ(simulator.gameData->nextPlayer, 3);
  EXPECT_TRUE(simulator.gameData->middleCards.empty());
  EXPECT_EQ(Picture(*table), before);
}

TEST(Simulator, InASingleHandTheIdlePartnerIsNeverNamed) {
  const auto table = TableAtUsersLead();
  table->isSingleHandPlaying = table->isTrumpShowed = true;
  table->scoreFactor = GameDataOnline::kSingleHandFactor;
  table->singleHandPlayingPlayer = 3;
  table->nextPlayer = 3;
  TwentyNineSimulator simulator;
  simulator.NewSimulation(*table);

  ASSERT_TRUE(simulator.NextTrick());
  ASSERT_TRUE(simulator.PlayParticipantCards(3, 0));
  // Seat 3 leads and seat 0 answers, so seat 1, the partner of seat 3, would be next. The turn
  // passes to seat 2 instead, and seat 1 keeps its four cards.
  EXPECT_THAT(FinishTrick(simulator, 1), ElementsAre(testing::Field(&TurnData::seat, 2)));
  EXPECT_EQ(simulator.gameData->playerCards[1].size(), 4u);
}

TEST(Simulator, AStepThatCannotBeMadeFailsAndChangesNothing) {
  TwentyNineSimulator simulator;
  // No simulation has been started yet.
  EXPECT_FALSE(simulator.NextTrick());

  const std::function<void(GameDataOnline&)> damages[] = {
      [](auto& table) { table.playerCards[0].clear(); },
      [](auto& table) { table.players[0] = nullptr; },
      [](auto& table) { table.players[2] = nullptr; },
      [](auto& table) { table.nextPlayer = 7; },
  };
  for (const auto& damage : damages) {
    const auto table = TableAtUsersLead();
    damage(*table);
    simulator.NewSimulation(*table);
    const LogCapture log;
    EXPECT_FALSE(simulator.NextTrick());
    // The hands have at most four cards, so index 4 lies just past the end.
    EXPECT_FALSE(simulator.PlayParticipantCards(4, 0));
    EXPECT_THAT(log.errors, ElementsAre("Card is null. Unable to play card with computer",
                                        "Card is null at seat 0 at 4 index in hand"));
    // The copy is compared with the damaged table, since the damage itself must be kept as it was.
    EXPECT_EQ(Picture(*simulator.gameData), Picture(*table));
  }
}

}  // namespace
