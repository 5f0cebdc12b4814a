#pragma once

#include "simulate/common/run.h"

namespace simulate {

// One game against the computer players, from New Game to Play Again. With faults the app is ended
// at random frames, and a new one on the same data folder resumes.
void PlayOfflineGame(Run& run);

}  // namespace simulate
