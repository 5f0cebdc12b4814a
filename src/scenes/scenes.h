#pragma once

#include "engine/runtime.h"

namespace scenes {

// Makes the app's scenes known to the runtime and loads the first.
void StartApp(engine::Runtime& runtime);

}  // namespace scenes
