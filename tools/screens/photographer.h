// Takes pictures of an app that a driver runs:
//
//   driver::SoleDriver app(photographer.NewSetup());
//   scenes::StartApp(app.runtime());
//   app.Tap("settings");
//   app.RunFor(1);
//   photographer.Save(app, "lobby_settings");
#pragma once

#include <memory>
#include <string>

#include "driver/driver.h"

namespace platform::sdl {
class Display;
}

namespace screens {

class Photographer {
 public:
  Photographer(std::string folder, engine::Vec2 screenSize);
  ~Photographer();

  // For a driver: the screen's size, and a display that measures texts with the real fonts. Frames
  // cost no drawing, and any number of apps may share it.
  engine::Runtime::Setup NewSetup();

  // Writes what the app shows now to `name`.png, and any warning of the drawing to the terminal.
  void Save(driver::Driver& app, const std::string& name);

  // Missing pictures and glyphs, so far.
  int warningCount() const { return warningCount_; }

 private:
  std::string folder_;
  engine::Vec2 screenSize_;
  std::unique_ptr<platform::sdl::Display> display_;
  int warningCount_ = 0;
};

}  // namespace screens
