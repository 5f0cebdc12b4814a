// All that can be adjusted about the stand-in server. A change takes effect at once.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/server_config.h"

namespace lobby_server {

using Chips = std::int64_t;

// Seconds between the steps of a table. Most leave room for an animation of the app's.
struct Pauses {
  double betweenSteps = 1;
  double afterBets = 1.5;
  double afterDeal = 1.5;
  double beforeSingleHandOffer = 2.35;  // From the second deal; the apps ask by themselves.
  double afterInvalidDeal = 6;
  double beforeFirstTrick = 0.5;
  double computerMove = 1;
  double computerMoveUnadvised = 2;  // While no app has uploaded what the seat should do.
  double afterTrick = 2;
  double afterRound = 5;
  double afterPrivateGame = 14;
  double seatKept = 300;  // For a user without a connection. The app gives up sooner.
};

// What a test can take out of the hands of chance.
struct Script {
  std::vector<int> seats;  // A user gets the first of these that is free.
  std::optional<int> firstDealer;
  std::deque<std::vector<int>> deals;  // Used up in order: 32 raw values, eight for each seat.
};

// Online play open, with five public and ten private kinds of table. The addresses are left out, so
// that each app keeps those by which it came.
ServerConfig OpenConfig();

struct Settings {
  ServerConfig config = OpenConfig();  // What the apps are told, and the tables go by.

  std::string country = "IN";  // Of a new account.
  Chips startingChips = 50'000;
  Chips dailyBonus = 2'000;
  std::vector<Chips> weeklyRewards = {100'000, 50'000, 25'000};  // By rank.

  int gameLength = 6;   // The score that ends a game, either way.
  int roundLength = 5;  // The most rounds in a game.
  bool isSkipEnabled = true;
  bool isBidForAFKUser = true;
  Pauses pauses;
  Script script;
};

}  // namespace lobby_server
