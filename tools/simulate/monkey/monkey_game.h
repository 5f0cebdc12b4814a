#pragma once

#include "simulate/common/run.h"

namespace simulate {

// Leaves one app for each user to a monkey, for the run's number of minutes. It fails at a dead
// end, and when the heap keeps growing. Faults are lost connections, a full disk and failing ads.
void PlayMonkeyGame(Run& run);

}  // namespace simulate
