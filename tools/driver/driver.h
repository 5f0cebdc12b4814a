// Runs an app in virtual time and uses it as a person would: by what is on the screen, through real
// input events. The scene tests, `screens` and `simulate` all stand on it.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/fake_ads.h"
#include "driver/fake_device.h"
#include "driver/net/memory_web_sockets.h"
#include "driver/net/scripted_facebook.h"
#include "driver/net/scripted_http.h"
#include "engine/runtime.h"

namespace driver {

// The screen does not offer what was asked for.
class DriverError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A widget is named by a path such as "bidPopup/pass": each name is that of a descendant of the
// one before. Of several matches the first shown one counts.
class Driver {
 public:
  // Ports that `setup` leaves empty get the fakes below, where there is one.
  explicit Driver(engine::Runtime::Setup setup = {});

  engine::Runtime& runtime() { return runtime_; }
  // Makes this app's environment the current one while the result lives.
  [[nodiscard]] util::Environment::Scope Enter() {
    return util::Environment::Scope(runtime_.environment());
  }
  // Loads a scene that is built on the spot.
  void Show(engine::SceneBuilder build);

  // Time.

  void Step();
  // Whether the last frame read input or made a new picture, as a platform's loop paces by.
  // Without a display only an app that `comparesPictures` sees its new pictures.
  bool HasLastFrameChanged() const { return hasLastFrameChanged_; }
  void RunFor(double seconds);
  // False when `limit` seconds pass first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 60);
  // Runs until the widget can be tapped; raises `DriverError` after `limit` seconds.
  void WaitFor(std::string_view path, double limit = 60);

  // Looking.

  // Null unless the widget is shown.
  engine::Object* Find(std::string_view path);
  // Raises `DriverError` unless the widget is shown.
  engine::Object& Get(std::string_view path);
  bool IsShown(std::string_view path) { return Find(path) != nullptr; }
  // The middle of the object, in screen pixels.
  engine::Vec2 PixelOf(const engine::Object& object);
  // Whether a tap at its middle would reach the widget, and the widget would react.
  bool CanTap(std::string_view path);
  bool CanTap(const engine::Object& object);
  // The first text on the widget or below it.
  std::string TextOf(std::string_view path);
  // Every text that is drawn, from back to front.
  std::vector<std::string> Texts();
  bool SeesText(std::string_view part);

  // Acting. Each runs the frames that it takes.

  // Raises `DriverError` when the widget is hidden, covered or disabled.
  void Tap(std::string_view path);
  void TapAt(engine::Vec2 pixel);
  void Touch(engine::TouchPhase phase, engine::Vec2 pixel);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Type(std::string text);
  void Press(engine::Key key);
  void Send(engine::InputEvent event);

  FakeDevice device;
  FakeAudio audio;
  MemoryWebSockets network;
  ScriptedHttp http;
  ScriptedFacebook facebook;
  FakeAdNetwork googleAds;
  FakeAdNetwork audienceNetwork;
  FakeAndroid android;
  double frameTime = 1.0 / 60;
  // Without a display, compares each frame's picture with the last one's: it costs a painting a
  // frame.
  bool comparesPictures = false;
  // Runs before each frame: the place to move on a server, or other apps.
  std::function<void(double elapsed)> beforeFrame;

 private:
  engine::Runtime::Setup WithFakes(engine::Runtime::Setup setup);
  bool HasNewPicture();

  engine::Runtime runtime_;
  bool hasLastFrameChanged_ = false;
  engine::DrawList lastPicture_;
};

// A driver whose environment is the current one for as long as it lives: for tests of one app.
class SoleDriver : public Driver {
 public:
  using Driver::Driver;

 private:
  util::Environment::Scope scope_{runtime().environment()};
};

}  // namespace driver
