// Another X client may destroy the app's window. Xlib's own handler would then end the process at
// the next request that names it, before the game could be saved; this guard makes that a quit.
#pragma once

struct SDL_Window;

namespace platform::sdl {

// Watches the window when it lives on an X display, and does nothing elsewhere. Xlib's error
// handler serves the whole process, so one window is watched at a time.
void WatchForLostWindow(SDL_Window& window);
// True once, after the window was destroyed from outside.
bool TakeLostWindow();
// Once a lost window has been released, waits for the errors that releasing it caused, while this
// guard still takes them: SDL puts Xlib's own handler back before it closes the display.
void SettleLostWindow();

}  // namespace platform::sdl
