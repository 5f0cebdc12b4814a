/*
 * Opens the native window through SDL and turns SDL's event queue into the engine's input events.
 * Setup goes from the video system to the native window and then the screen drawn on it; teardown
 * goes the other way. `ReadEvents` drains the queue through `Translate`, which hands keys, window
 * events and the rest to helpers; an empty optional means that nothing is posted. Changes to the
 * window also invalidate the screen and raise a flag that the owner collects with `TakeExposure`.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "platform/sdl/decoder.h"
#include "platform/sdl/lost_window.h"

namespace platform::sdl {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::KeyPress;
using engine::Touch;
using engine::TouchPhase;

constexpr Size kIconSize{96, 96};

[[noreturn]] void Fail(const std::string& cause) {
  throw std::runtime_error("cannot open a window on the display: " + cause);
}

// A variable that exists but is empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing, and the app would run unseen.
void ChooseVideoDriver() {
  // A driver named by the user is left alone, and then neither display variable is needed.
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool hasWayland = IsSet("WAYLAND_DISPLAY");
  if (!hasWayland && !IsSet("DISPLAY")) Fail("neither DISPLAY nor WAYLAND_DISPLAY is set");
  // X11 is tried first and Wayland second. The override priority makes the hint count even where
  // SDL_VIDEODRIVER exists but is empty.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11",
                          SDL_HINT_OVERRIDE);
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  // Tested before the repeat check, so that holding Backspace goes on deleting. The keys below
  // count once per press.
  if (code == SDLK_BACKSPACE) return KeyPress{Key::Backspace};
  // Holding Escape must not close one popup after another.
  if (event.repeat) return {};
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return KeyPress{Key::Back};
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return KeyPress{Key::Enter};
  // SDL's letter codes are lower-case ASCII, and the cast relies on `Key` using the upper-case
  // codes: SDLK_a is 97 and becomes 65, 'A'.
  if (code >= SDLK_a && code <= SDLK_z) return KeyPress{static_cast<Key>(SDL_toupper(code))};
  return {};
}

}  // namespace

bool CopyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

Window::VideoSystem::VideoSystem() {
  // Must come before `SDL_Init`, which picks the driver.
  ChooseVideoDriver();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
  // SDL may start text input along with the video system; stopped here, typed text arrives only
  // once something asks for it.
  SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

Window::Window(const std::string& title, Size size)
    // Hidden at first, as opening the screen may replace the native window.
    : window_(SDL_CreateWindow(
          title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
  if (!window_) Fail(SDL_GetError());
  screen_ = OpenScreen(*window_);
  SDL_SetWindowMinimumSize(window_.get(), kSmallestScreen.width, kSmallestScreen.height);
  SDL_ShowWindow(window_.get());
  WatchForLostWindow(*window_);
}

Window::~Window() {
  // The screen draws on the window and so goes first. `videoSystem_` is the first member, so SDL
  // itself shuts down last, after this body.
  screen_.reset();
  window_.reset();
  SettleLostWindow();
}

void Window::SetIcon(const std::string& asset) {
  const Bitmap icon = Rasterise(engine::Sprite::FromAsset(asset), kIconSize);
  if (!icon.IsEmpty()) SDL_SetWindowIcon(window_.get(), icon.View().get());
}

Vec2 Window::PixelSize() const {
  Size size;
  SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
  return size.ToVec2();
}

// SDL reports the mouse in window units, which can be larger than pixels. With 2560 pixels across
// 1280 units the scale is 2, and (100, 50) becomes (200, 100). The horizontal scale serves both
// axes.
Vec2 Window::ToPixels(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return Size{x, y}.ToVec2() * (PixelSize().x / static_cast<float>(width));
}

// With a null pointer SDL leaves the event in the queue, so `ReadEvents` still finds it.
void Window::Wait(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void Window::ReadEvents(const std::function<void(InputEvent)>& post) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<InputEvent> input = Translate(event)) post(std::move(*input));
  }
  if (TakeLostWindow()) post(engine::QuitRequest{});
}

bool Window::TakeExposure() { return std::exchange(isExposed_, false); }

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return engine::QuitRequest{};
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return engine::TypedText{event.text.text};
    case SDL_WINDOWEVENT:
      return TranslateWindow(event);
    default:
      return TranslateMouse(event);
  }
}

std::optional<InputEvent> Window::TranslateMouse(const SDL_Event& event) const {
  if (event.type == SDL_MOUSEWHEEL) {
    return engine::WheelTurn{ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                             event.wheel.preciseY};
  }
  // Motion counts only while the left button is down, as a finger has no hovering.
  if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
    return Touch{TouchPhase::Moved, ToPixels(event.motion.x, event.motion.y)};
  }
  const bool isPress = event.type == SDL_MOUSEBUTTONDOWN;
  if ((isPress || event.type == SDL_MOUSEBUTTONUP) && event.button.button == SDL_BUTTON_LEFT) {
    return Touch{isPress ? TouchPhase::Began : TouchPhase::Ended,
                 ToPixels(event.button.x, event.button.y)};
  }
  return {};
}

std::optional<InputEvent> Window::TranslateWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      Expose();
      return {};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      Expose();
      // The size is asked for anew, as the event carries window units, and a move to another
      // display can change the pixels alone.
      return engine::ScreenResize{PixelSize()};
    case SDL_WINDOWEVENT_MINIMIZED:
      return engine::PauseChange{true};
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return engine::PauseChange{false};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return engine::FocusChange{true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine::FocusChange{false};
    default:
      return {};
  }
}

void Window::Expose() {
  screen_->Invalidate();
  isExposed_ = true;
}

}  // namespace platform::sdl
