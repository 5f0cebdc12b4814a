// Somebody who uses the whole app without a plan. It taps whatever reacts and much that does not,
// drags, types, presses the back key, turns the phone and switches to other apps.
//
// Like `User`, it never runs a frame itself.
#pragma once

#include "simulate/common/user.h"

namespace simulate {

class Monkey {
 public:
  enum class Mood {
    Wild,      // Anything, anywhere, several times a second.
    Playful,   // Stays at a table and plays; wild only in the lobby.
    Asleep,    // Lets every countdown run out.
    Homesick,  // Makes for the lobby's home screen, and rests there.
  };

  Monkey(driver::Driver& app, std::uint64_t seed)
      : app_(app), random_(seed), user_(app, User::Temper::Bold, random_.NextBits()) {}

  // Call before each frame of the app.
  void Step(double elapsed);
  bool IsAtTable();
  // In the lobby, with nothing over its home screen.
  bool IsAtHome();
  void TapAt(engine::Vec2 pixel);

  Mood mood = Mood::Wild;
  // Whether it presses the back key even where that closes the app.
  bool mayQuit = false;

 private:
  engine::Vec2 AnyPixel();
  engine::Vec2 PixelOfAnyControl();

  void Act();
  bool EndAd();
  void HeadHome();
  void TapOnce();
  void TapInAFlurry();
  void TapAnywhere();
  void Drag();
  void Scroll();
  void Type();
  void PressBack();
  void TurnPhone();
  void SwitchApps();

  bool TapFirstOf(std::initializer_list<std::string_view> paths);
  void Post(engine::InputEvent event) { app_.runtime().Post(std::move(event)); }

  driver::Driver& app_;
  util::Random random_;
  User user_;
  double wait_ = 0;
};

}  // namespace simulate
