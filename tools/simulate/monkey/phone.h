// One run of the whole app beside the stand-in server, in a monkey's hands.
#pragma once

#include "lobby_server/harness/harness.h"
#include "simulate/monkey/monkey.h"

namespace simulate {

class Phone {
 public:
  // The app's first frame is still to come.
  Phone(lobby_server::Harness& server, engine::Runtime::Setup setup, std::string deviceId);

  // Call before each frame. Raises `Failure` at a dead end: a table that stands still although the
  // monkey wants to play, or a screen from which it finds no way home.
  void Step(double elapsed);
  // The fakes take notes for tests, which would pass for a leak of the app's.
  void ForgetNotes();

  driver::Driver app;
  lobby_server::Harness::Line& line;
  Monkey monkey;
  bool expectsProgress = true;  // Not of a table whose server misbehaves.

 private:
  void CheckForDeadEnd();
  bool IsGettingOn();

  double nextCheck_ = 0;
  double stillTime_ = 0;
  std::vector<int> cardsInSight_;
};

}  // namespace simulate
