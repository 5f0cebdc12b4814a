#include <benchmark/benchmark.h>

#include "cardgames/twentynine/ai/simulator.h"
#include "selfplay/self_play.h"
#include "util/environment.h"

namespace {

using twentynine::GameDataOnline;

// The shuffle, the deal, the auction and 32 cards.
void ComputerRound(benchmark::State& state) {
  util::Environment environment;
  const util::Environment::Scope scope(environment);
  SelfPlay game;
  for (auto _ : state) {
    game.StartRound();
    while (!game.IsRoundOver()) benchmark::DoNotOptimize(game.PlayCard());
  }
}
BENCHMARK(ComputerRound)->Unit(benchmark::kMicrosecond);

// The same position at an online table, whose deck keeps all its cards.
std::unique_ptr<GameDataOnline> OnlineCopy(const twentynine::GameDataOffline& source) {
  GameDataOnline table;
  table.Init();
  static_cast<twentynine::TableValues&>(table) = source;
  table.playerCards = source.playerCards;
  table.card7thTrump = source.card7thTrump;
  for (int seat = 0; seat < table.seatCount; ++seat) {
    table.AddParticipant(seat, {});
    static_cast<twentynine::Player&>(*table.players[seat]) = *source.players[seat];
  }
  return table.Clone();
}

// The start of every trick of some rounds.
std::vector<std::unique_ptr<GameDataOnline>> TrickStarts() {
  constexpr int kRounds = 32;
  std::vector<std::unique_ptr<GameDataOnline>> tables;
  SelfPlay game;
  for (int round = 0; round < kRounds; ++round) {
    for (game.StartRound(); !game.IsRoundOver(); game.PlayCard()) {
      if (game.table.trickCompleteCount == 0) tables.push_back(OnlineCopy(game.table));
    }
  }
  return tables;
}

// A clone and four cards: what a client computes for the server at the start of a trick.
void ProxyTrick(benchmark::State& state) {
  util::Environment environment;
  const util::Environment::Scope scope(environment);
  const auto tables = TrickStarts();
  twentynine::ai::TwentyNineSimulator simulator;
  std::size_t turn = 0;
  for (auto _ : state) {
    simulator.NewSimulation(*tables[turn++ % tables.size()]);
    for (int card = 0; card < GameDataOnline::TRICK_PER_TRICK_ROUND; ++card) {
      if (!simulator.NextTrick()) state.SkipWithError("a step failed");
    }
  }
}
BENCHMARK(ProxyTrick)->Unit(benchmark::kMicrosecond);

}  // namespace
