/*
 * Paints what an app shows onto one shared display and writes the result as a PNG. Setups carry a
 * plain pointer to that display, so the photographer must outlive the apps made from them.
 */
#include "screens/photographer.h"

#include <filesystem>
#include <fstream>

#include "platform/sdl/display.h"

namespace screens {

Photographer::Photographer(std::string folder, engine::Vec2 screenSize)
    : folder_(std::move(folder)),
      screenSize_(screenSize),
      display_(std::make_unique<platform::sdl::Display>()) {
  std::filesystem::create_directories(folder_);
}

// Defined here because `Display` is complete only in this file, and the `unique_ptr` needs the
// whole type to delete it.
Photographer::~Photographer() = default;

engine::Runtime::Setup Photographer::NewSetup() {
  return {.ports = {.display = display_.get()}, .screenSize = screenSize_};
}

void Photographer::Save(driver::Driver& app, const std::string& name) {
  // An environment of its own keeps the drawing's warnings apart from the app's log.
  util::Environment darkroom;
  darkroom.log().AddHook([&](util::LogLevel, std::string_view line) {
    fmt::print(stderr, "{}: {}\n", name, line);
    ++warningCount_;
  });
  {
    const auto inApp = app.Enter();
    display_->Draw(app.runtime().Paint());
  }
  const util::Environment::Scope inDarkroom(darkroom);

  const std::string path = fmt::format("{}/{}.png", folder_, name);
  std::ofstream file(path, std::ios::binary);
  // The flush brings a failed write to light here, as well as a file that did not open, before the
  // path is printed.
  if (!(file << display_->Capture().EncodePng() << std::flush)) {
    throw std::runtime_error("cannot write " + path);
  }
  fmt::print("{}\n", path);
}

}  // namespace screens
