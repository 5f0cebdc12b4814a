// What the fuzzer attacks. A target passes when it returns: a crash, a sanitizer's report, an
// exception or a dead end is a finding. `scripts/fuzz` looks for new ones, and the tests replay
// those kept in tests/fuzz/cases/.
#pragma once

#include <span>
#include <string_view>

#include "fuzz/tamperer.h"

namespace fuzz {

// The one target that takes plain bytes. Each line is a WebSocket message from the server, and an
// empty one lets some seconds pass.
inline constexpr char kSocketTarget[] = "socket";
void FeedSocket(std::string_view lines);

struct Target {
  std::string_view name;
  void (*play)(Tamperer& tamperer);
  int variants;
  // A file is refused as a whole, so most of its edits must come alone. A table recovers from a bad
  // message, and one run can try many.
  int editsAtOnce;
  bool hasMessages = false;
};

std::span<const Target> Targets();
// Raises `std::invalid_argument` for an unknown name.
const Target& FindTarget(std::string_view name);

}  // namespace fuzz
