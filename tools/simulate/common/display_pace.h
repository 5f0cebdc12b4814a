// The pace of a simulated app's frames on the harness: that of the desktop's loop, with the
// display's rate at the app's chosen frame rate. While the picture changes, input comes or
// messages from the server wait, a frame follows at that rate; once the app is still it idles, and
// then dozes, until something happens.
#pragma once

#include "lobby_server/harness/harness.h"

namespace simulate {

// From now on, on its line. `frameTime` is in seconds, at the display's rate.
void KeepDisplayPace(driver::Driver& app, lobby_server::Harness::Line& line, double frameTime);

}  // namespace simulate
