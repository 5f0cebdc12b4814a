// The lobby's music: sixteen bars in the five-note raga Bhupali, for santoor, tanpura and tabla.
#pragma once

#include "assets/synth.h"

namespace assets {

Track Theme();

}  // namespace assets
