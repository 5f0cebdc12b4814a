// The faults of one app's line: it is cut for a frame or for rounds, also just as a request or its
// acknowledgement travels; updates are repeated, overtaken and lost; the app is paused.
#pragma once

#include "simulate/common/run.h"
#include "simulate/online/guest.h"

namespace simulate {

class Saboteur {
 public:
  Saboteur(Run& run, Guest& guest, std::uint64_t seed);

  void Step(double elapsed);
  // For each message of the guest's.
  void Meet(lobby_server::Message& message);
  // The line is cut, or the app paused: the app cannot keep up with the server.
  bool IsInterfering() const { return guest_.line.IsCut() || untilResume_.has_value(); }
  // Starts no more faults. Those under way run their course.
  void Retire() { isRetired_ = true; }

 private:
  bool Chance(int perMille) { return !isRetired_ && random_.Range(0, 1000) < perMille; }
  double AnyDuration();
  void Cut(const std::string& kind);
  void Pause();

  Run& run_;
  Guest& guest_;
  util::Random random_;
  bool isRetired_ = false;
  bool isCutDue_ = false;
  // Seconds.
  double untilFault_;
  double untilRestore_ = 0;
  std::optional<double> untilResume_;
  // Cuts that follow each other before the app is back at its table make one outage: how long it
  // has lasted, and how often the app had come back before it.
  double outage_ = 0;
  std::optional<int> restoresBeforeOutage_;
};

}  // namespace simulate
