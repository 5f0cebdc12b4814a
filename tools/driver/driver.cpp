/*
 * Input, waiting and looking all go through one runtime, which moves on only when Step runs a
 * frame. Send posts an event and steps once, so the touches of a tap or drag fall in separate
 * frames. Widgets are found by path in the live object tree, and a tap is first checked against
 * what the runtime would really touch at that pixel.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace driver {
namespace {

using engine::Object;
using engine::TouchPhase;
using engine::Vec2;

// Searches depth first, and an inactive object hides all that is below it. For "bidPopup/pass", a
// child named bidPopup is searched for "pass" at any depth, while other children are searched for
// the whole path.
Object* FindShown(const Object& parent, std::string_view path) {
  const std::size_t slash = path.find('/');
  for (int index = 0; index < parent.ChildCount(); ++index) {
    Object& child = parent.Child(index);
    if (!child.IsActive()) continue;
    const bool isNamed = child.name == path.substr(0, slash);
    if (isNamed && slash == path.npos) return &child;
    if (Object* match = FindShown(child, isNamed ? path.substr(slash + 1) : path)) return match;
  }
  return nullptr;
}

}  // namespace

// WithFakes hands out the addresses of the fakes while runtime_ is being built. They must stay
// declared before runtime_, so that they are built first and destroyed last.
Driver::Driver(engine::Runtime::Setup setup) : runtime_(WithFakes(std::move(setup))) {}

engine::Runtime::Setup Driver::WithFakes(engine::Runtime::Setup setup) {
  if (!setup.ports.device) setup.ports.device = &device;
  if (!setup.ports.audio) setup.ports.audio = &audio;
  if (!setup.ports.webSockets) setup.ports.webSockets = &network;
  if (!setup.ports.http) setup.ports.http = &http;
  if (!setup.ports.facebook) setup.ports.facebook = &facebook;
  if (!setup.ports.googleAds) setup.ports.googleAds = &googleAds;
  if (!setup.ports.audienceNetwork) setup.ports.audienceNetwork = &audienceNetwork;
  if (!setup.ports.android) setup.ports.android = &android;
  return setup;
}

void Driver::Show(engine::SceneBuilder build) {
  runtime_.AddScene("test", std::move(build));
  runtime_.LoadScene("test");
  Step();
}

// The server or other apps move first, then the clock, then this app. Pending input is asked for
// before the frame has a chance to use it up. The picture is compared only if neither input nor
// drawing has settled the answer, which saves a painting.
void Driver::Step() {
  if (beforeFrame) beforeFrame(frameTime);
  device.unixTime += frameTime;
  const bool hasInput = runtime_.HasPendingInput();
  const bool hasDrawn = runtime_.Frame(frameTime);
  hasLastFrameChanged_ = hasInput || hasDrawn || HasNewPicture();
}

bool Driver::HasNewPicture() {
  const bool isDrawing = !runtime_.ports().display && !runtime_.IsPaused() && !runtime_.HasQuit();
  if (!comparesPictures || !isDrawing) return false;
  const engine::DrawList& picture = runtime_.Paint();
  if (picture == lastPicture_) return false;
  lastPicture_ = picture;
  return true;
}

void Driver::RunFor(double seconds) {
  // Rounds to whole frames: 0.25 s at the default frame time is 15 steps, and less than half a
  // frame is none.
  for (auto frames = std::llround(seconds / frameTime); frames > 0; --frames) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before the first step, so one that already holds costs no frame, and a
  // limit of 0 still tests it once.
  for (double waited = 0; !condition(); waited += frameTime) {
    if (waited >= limit) return false;
    Step();
  }
  return true;
}

void Driver::WaitFor(std::string_view path, double limit) {
  // A widget that is still sliding or growing would move away between the press and the release.
  std::optional<engine::Box> lastBounds;
  const auto isAtRest = [&] {
    const auto bounds = CanTap(path) ? std::optional(Get(path).WorldBounds()) : std::nullopt;
    // Two checks in a row must give the same bounds, so at least one frame passes even for a still
    // widget. The last test is needed because two empty values also compare equal.
    return std::exchange(lastBounds, bounds) == bounds && bounds;
  };
  if (!RunUntil(isAtRest, limit)) {
    throw DriverError(fmt::format("{} could not be tapped within {} s", path, limit));
  }
}

Object* Driver::Find(std::string_view path) { return FindShown(runtime_.root(), path); }

Object& Driver::Get(std::string_view path) {
  Object* object = Find(path);
  if (!object) throw DriverError(fmt::format("{} is not shown", path));
  return *object;
}

Vec2 Driver::PixelOf(const Object& object) {
  return runtime_.camera().WorldToScreen(object.WorldBounds().Centre());
}

bool Driver::CanTap(std::string_view path) {
  const Object* object = Find(path);
  return object && CanTap(*object);
}

bool Driver::CanTap(const Object& object) {
  const auto* control = object.FindInParents<engine::Control>();
  if (!control || !control->IsUsable()) return false;
  const Object* touched = runtime_.FindTouched(PixelOf(object));
  // Comparing controls, not objects, lets a touch on a button's label count for the button, while
  // one that lands on another control does not.
  return touched && touched->FindInParents<engine::Control>() == control;
}

std::string Driver::TextOf(std::string_view path) {
  const auto* text = Get(path).FindInChildren<engine::Text>();
  if (!text) throw DriverError(fmt::format("{} has no text", path));
  return text->text;
}

std::vector<std::string> Driver::Texts() {
  std::vector<std::string> texts;
  for (const engine::DrawItem& item : runtime_.Paint().items) {
    if (const auto* lettering = std::get_if<engine::Lettering>(&item.content)) {
      texts.push_back(lettering->text);
    }
  }
  return texts;
}

bool Driver::SeesText(std::string_view part) {
  return std::ranges::any_of(Texts(), [&](auto& text) { return text.find(part) != text.npos; });
}

void Driver::Tap(std::string_view path) {
  const Object& object = Get(path);
  // A covered widget raises an error here; otherwise the tap would go to whatever lies over it.
  if (!CanTap(object)) throw DriverError(fmt::format("{} is covered or disabled", path));
  TapAt(PixelOf(object));
}

void Driver::TapAt(Vec2 pixel) {
  Touch(TouchPhase::Began, pixel);
  Touch(TouchPhase::Ended, pixel);
}

void Driver::Touch(TouchPhase phase, Vec2 pixel) { Send(engine::Touch{phase, pixel}); }

// Moves in eighths of the way, one a frame, then holds still before lifting. At the default frame
// time that takes 1 + 8 + 15 + 1 = 25 frames.
void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 8;
  constexpr double kRestBeforeLifting = 0.25;  // So that nothing is flung.
  Touch(TouchPhase::Began, from);
  for (int move = 1; move <= kMoves; ++move) {
    Touch(TouchPhase::Moved, engine::Lerp(from, to, static_cast<float>(move) / kMoves));
  }
  RunFor(kRestBeforeLifting);
  Touch(TouchPhase::Ended, to);
}

void Driver::Type(std::string text) { Send(engine::TypedText{std::move(text)}); }

void Driver::Press(engine::Key key) { Send(engine::KeyPress{key}); }

void Driver::Send(engine::InputEvent event) {
  runtime_.Post(std::move(event));
  Step();
}

}  // namespace driver
