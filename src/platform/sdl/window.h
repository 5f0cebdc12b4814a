// The app's window, and its events in the engine's terms: the mouse is the first finger, Escape is
// the back key, minimising is a pause, and closing, SIGTERM, SIGINT or losing the window is a quit.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input.h"
#include "platform/sdl/screen.h"

union SDL_Event;

namespace platform::sdl {

// Needs a window to be open. False when it fails.
bool CopyToClipboard(const std::string& text);

class Window {
 public:
  // Raises `std::runtime_error` when there is no display.
  Window(const std::string& title, Size size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void SetIcon(const std::string& asset);
  Screen& screen() { return *screen_; }
  // On a dense display this is more than the size that was asked for.
  Vec2 PixelSize() const;

  // Returns early when there is an event to read.
  void Wait(int milliseconds);
  void ReadEvents(const std::function<void(engine::InputEvent)>& post);
  // Whether the window has lost its picture since the last call.
  bool TakeExposure();

 private:
  struct VideoSystem {
    VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  Vec2 ToPixels(int x, int y) const;
  std::optional<engine::InputEvent> Translate(const SDL_Event& event);
  std::optional<engine::InputEvent> TranslateMouse(const SDL_Event& event) const;
  std::optional<engine::InputEvent> TranslateWindow(const SDL_Event& event);
  void Expose();

  VideoSystem videoSystem_;
  Handle<SDL_Window> window_;
  std::unique_ptr<Screen> screen_;
  bool isExposed_ = false;
};

}  // namespace platform::sdl
