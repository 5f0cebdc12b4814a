// The files that the app keeps.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

std::vector<std::string> LeaderboardFiles();

// Reads that file of the current environment as the app does, but raises `util::DataError` where
// the app would fall back on defaults. False for a name that the app never reads as JSON.
bool LoadStrictly(const std::string& name);

}  // namespace fuzz
