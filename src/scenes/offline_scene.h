#pragma once

#include "engine/object.h"

namespace scenes {

// The scene "offline": the table with the controllers of a game against three computer players.
void BuildOfflineScene(engine::Object& scene);

}  // namespace scenes
