// The stages of a game that a simulated user plays: each is photographed when it first shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/photographer.h"

namespace screens {

// Seconds.
inline constexpr double kSettleTime = 0.9;
inline constexpr double kLongestGame = 3600;
inline constexpr double kTimeBetweenLooks = 0.1;

using Sight = std::function<bool(driver::Driver&)>;

struct Stage {
  std::string name;
  Sight isShown;
  double wait = kSettleTime;
};

Sight Shows(std::string path);
// The widget's text has that part.
Sight Reads(std::string path, std::string text);
bool IsTrickOf(driver::Driver& app, std::size_t cards);
bool IsUserLast(driver::Driver& app);

// Those that the offline and the online game have alike.
std::vector<Stage> StagesOfAnyGame();
// Holds still for each stage that shows now, saves it as `prefix` and its name, and takes it out.
void PhotographStages(Photographer& photographer, driver::Driver& app, const std::string& prefix,
                      std::vector<Stage>& stages);

// Plays the game of a seed, and takes out of `stages` those that it has shown.
using GamePlayer = void (*)(Photographer&, std::uint64_t seed, std::vector<Stage>& stages);
// Game after game, until every stage has shown. Raises `DriverError` when one never does.
void PhotographGames(Photographer& photographer, GamePlayer play, std::vector<Stage> stages);

}  // namespace screens
