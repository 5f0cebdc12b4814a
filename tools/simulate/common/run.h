// What every kind of simulation shares: its options, the round log, the tally and the summary.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "simulate/common/referee.h"

namespace simulate {

struct Options {
  int games = 1;
  std::uint64_t seed = 1;  // Of the first game; each further game takes the next number.
  int users = 1;
  int minutes = 60;  // The length of a monkey's game.
  bool hasFaults = false;
  bool isHostile = false;  // Online: the server changes messages and sends bursts.
  std::string logFile;     // Empty for no log.
  // Online: writes to the standard error what the server changed and what the apps logged, each
  // at its time, to find out why a game failed.
  bool isTraced = false;
};

class Run {
 public:
  // Plays one whole game from nothing but `run.gameSeed()`. Any exception fails that game.
  using Game = std::function<void(Run& run)>;

  // Raises `std::runtime_error` when the log cannot be written.
  explicit Run(Options options);

  // Reports each failure on the terminal, with the seed that replays it.
  void PlayAll(const Game& play);
  // The tally, the speed, and as the last line the totals in JSON.
  void PrintSummary() const;

  const Options& options() const { return options_; }
  std::uint64_t gameSeed() const { return options_.seed + static_cast<std::uint64_t>(game_); }
  int failures() const { return failures_; }
  const std::map<std::string, int>& tally() const { return tally_; }

  // The game's side.
  void AddRound(RoundRecord round);
  // An interruption was made.
  void AddFault(const std::string& kind);
  // Something worth knowing that the games have covered.
  void Count(const std::string& event) { ++tally_[event]; }
  void AddGameTime(double seconds) { gameTime_ += seconds; }
  // With --trace, a line on the standard error at `time`, in seconds on the game's clock.
  template <class... Args>
  void Trace(double time, fmt::format_string<Args...> format, Args&&... args) {
    if (options_.isTraced) {
      fmt::print(stderr, "{:8.2f} {}\n", time, fmt::format(format, std::forward<Args>(args)...));
    }
  }

 private:
  void CountFeaturesOf(const RoundRecord& round);

  Options options_;
  std::ofstream log_;
  std::map<std::string, int> tally_;
  int game_ = 0;
  int rounds_ = 0;
  int faults_ = 0;
  int failures_ = 0;
  double gameTime_ = 0;
  double processorTime_ = 0;
};

}  // namespace simulate
