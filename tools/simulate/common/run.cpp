/*
 * Runs the games one after another, each from its own seed, so that a failed game can be replayed
 * alone. The game reports back through `AddRound`, `AddFault` and `Count`, whose totals
 * `PrintSummary` prints after `PlayAll`.
 */
#include "simulate/common/run.h"

#include <ctime>

namespace simulate {

Run::Run(Options options) : options_(std::move(options)) {
  if (options_.logFile.empty()) return;
  log_.open(options_.logFile);
  if (!log_) throw std::runtime_error("cannot write " + options_.logFile);
}

void Run::PlayAll(const Game& play) {
  const std::clock_t start = std::clock();
  // The counter is a member because `gameSeed` and `AddRound` read it during play. It ends as the
  // number of games, for the summary.
  for (game_ = 0; game_ < options_.games; ++game_) {
    try {
      play(*this);
    } catch (const std::exception& error) {
      ++failures_;
      // With `--seed 10` the fourth game runs on seed 13, so it replays as `--games 1 --seed 13`.
      fmt::print(
          stderr, "game {} failed: {}\n  replay it with --games 1 --seed {} --users {}{}{}{}\n",
          game_ + 1, error.what(), gameSeed(), options_.users,
          options_.hasFaults ? " --faults" : "", options_.isHostile ? " --hostile" : "",
          options_.minutes == Options().minutes ? ""
                                                : fmt::format(" --minutes {}", options_.minutes));
    }
  }
  processorTime_ = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  // A write that failed during the games shows up here at the latest.
  if (log_.is_open() && !log_.flush()) throw std::runtime_error("cannot write " + options_.logFile);
}

void Run::PrintSummary() const {
  for (const auto& [event, count] : tally_) fmt::print("{:7} {}\n", count, event);
  fmt::print("{:.0f} s of play in {:.1f} s of processor time: {:.0f} times real time\n", gameTime_,
             processorTime_, gameTime_ / processorTime_);
  fmt::print("{{\"games\":{},\"rounds\":{},\"faults\":{},\"failures\":{}}}\n", game_, rounds_,
             faults_, failures_);
}

void Run::AddRound(RoundRecord round) {
  ++rounds_;
  CountFeaturesOf(round);
  round.game = game_ + 1;
  if (log_.is_open()) log_ << util::ToJson(round) << '\n';
}

void Run::CountFeaturesOf(const RoundRecord& round) {
  Count(fmt::format("rounds with a factor of {}", round.factor));
  if (round.seventh != 0) Count("rounds with the seventh card as trump");
  if (round.skipped) Count("rounds skipped");
  if (round.revealedAt != kNone) Count("rounds with a reveal");
  // A round without a final bid counts as one whose bid did not move.
  if (round.singleHand == kNone && round.finalBid.value_or(round.bid) != round.bid) {
    Count("rounds with a marriage that moved the bid");
  }
}

void Run::AddFault(const std::string& kind) {
  ++faults_;
  Count(kind);
}

}  // namespace simulate
