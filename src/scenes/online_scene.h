#pragma once

#include "engine/object.h"

namespace scenes {

// The scene "online": the table with the controllers of a game that the lobby server runs.
void BuildOnlineScene(engine::Object& scene);

}  // namespace scenes
