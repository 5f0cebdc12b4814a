// What all parts of one server share.
#pragma once

#include <cmath>

#include "lobby_server/settings.h"
#include "util/environment.h"

namespace lobby_server {

struct World {
  util::Environment environment;  // The data folder, the random numbers and the log.
  double now = 0;                 // Seconds since 1970.
  Settings settings;
};

// The wire counts time in milliseconds.
inline std::int64_t Milliseconds(double seconds) { return std::llround(seconds * 1000); }

}  // namespace lobby_server
