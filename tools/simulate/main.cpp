// simulate MODE --games N --seed S [--users N] [--faults] [--hostile] [--log FILE]: plays whole
// games through the real scenes by taps, in virtual time. It fails when any game gets stuck or
// breaks a rule. The mode "monkey" taps at random in all scenes instead, for --minutes of game time
// a game.
#include <CLI/CLI.hpp>

#include "simulate/monkey/monkey_game.h"
#include "simulate/offline/offline_game.h"
#include "simulate/online/online_game.h"

namespace {

struct Mode {
  void (*playGame)(simulate::Run& run);
  int mostUsers;
};

const std::map<std::string, Mode> kModes{
    {"monkey", {simulate::PlayMonkeyGame, simulate::kSeats}},
    {"offline", {simulate::PlayOfflineGame, 1}},
    {"online", {simulate::PlayOnlineGame, simulate::kSeats}},
};

}  // namespace

int main(int argc, char** argv) try {
  std::string modeName;
  simulate::Options options;
  CLI::App commandLine("Plays whole games by taps and checks them against the rules.");
  commandLine.option_defaults()->always_capture_default();
  commandLine.add_option("MODE", modeName, "Which table")->required()->check(CLI::IsMember(kModes));
  commandLine.add_option("--games", options.games, "How many")->check(CLI::PositiveNumber);
  commandLine.add_option("--seed", options.seed, "Of the first game; the next game takes the next");
  commandLine.add_option("--users", options.users, "Seats played by taps")
      ->check(CLI::Range(1, simulate::kSeats));
  commandLine.add_option("--minutes", options.minutes, "Of game time, for each game of a monkey")
      ->check(CLI::PositiveNumber);
  commandLine.add_flag("--faults", options.hasFaults, "Interrupts the games at random moments");
  commandLine.add_flag("--hostile", options.isHostile,
                       "Online: the server changes values of its messages and sends bursts");
  commandLine.add_flag(
      "--trace", options.isTraced,
      "Online: writes the server's changes and the apps' log to the standard error");
  commandLine.add_option("--log", options.logFile, "Gets one JSON line for each scored round");
  CLI11_PARSE(commandLine, argc, argv);

  const Mode& mode = kModes.at(modeName);
  if (options.users > mode.mostUsers) {
    throw std::runtime_error(fmt::format("{} seats at most {} user", modeName, mode.mostUsers));
  }
  if (options.isHostile && modeName != "online") {
    throw std::runtime_error("only the online mode has a server to make hostile");
  }
  simulate::Run run(options);
  run.PlayAll(mode.playGame);
  run.PrintSummary();
  return run.failures() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "simulate: {}\n", error.what());
  return EXIT_FAILURE;
}
