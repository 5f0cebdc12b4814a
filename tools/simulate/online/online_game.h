#pragma once

#include "simulate/common/run.h"

namespace simulate {

// One game of whole apps at a public or a private table of the stand-in server, from the lobby to
// the payout. A private table is followed into its next game. With faults every line has a
// `Saboteur`.
void PlayOnlineGame(Run& run);

}  // namespace simulate
