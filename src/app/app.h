// The program around the scenes: reads the command line and the configuration, joins a runtime to
// the platform's ports and runs it in a window.
#pragma once

#include <functional>

#include "engine/runtime.h"

namespace app {

// `start` loads the first scene. Answers the exit status; a failure is one line on the terminal.
int Main(int argc, char** argv, const std::function<void(engine::Runtime&)>& start);

}  // namespace app
