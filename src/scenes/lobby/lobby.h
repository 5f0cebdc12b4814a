#pragma once

#include "engine/object.h"

namespace scenes {

// The first and home scene.
void BuildLobby(engine::Object& scene);

// The debug log on the screen, folded behind a small button. Debug builds have it in the lobby.
void AddConsole(engine::Object& scene);

}  // namespace scenes
