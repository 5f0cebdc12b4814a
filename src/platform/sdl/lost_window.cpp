#include "platform/sdl/lost_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <utility>

namespace platform::sdl {
namespace {

// Process-wide, as the handler that reads them is. Xlib calls it on the main thread, inside the
// request that failed.
Display* watchedDisplay = nullptr;
XID watchedWindow = 0;
XErrorHandler earlierHandler = nullptr;
bool isLost = false;
bool isReported = false;

// Requests on a window that is gone fail with these; once the window is lost, so do those on the
// windows that went with it, while the app quits. Any other error goes on to the handler that was
// there before, as it always did.
int OnError(Display* display, XErrorEvent* error) {
  const bool isGone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (isGone && (error->resourceid == watchedWindow || isLost)) {
    isLost = true;
    return 0;
  }
  return earlierHandler ? earlierHandler(display, error) : 0;
}

}  // namespace

void WatchForLostWindow(SDL_Window& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watchedDisplay = info.info.x11.display;
  watchedWindow = info.info.x11.window;
  const XErrorHandler replaced = XSetErrorHandler(OnError);
  if (replaced != OnError) earlierHandler = replaced;
}

void SettleLostWindow() {
  if (isLost && watchedDisplay) XSync(watchedDisplay, False);
}

bool TakeLostWindow() { return isLost && !std::exchange(isReported, true); }

}  // namespace platform::sdl
