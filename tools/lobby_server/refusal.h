// Whatever turns a request down raises a `Refusal` before it changes anything. The server answers
// it with an error reply.
#pragma once

#include <stdexcept>
#include <string>

namespace lobby_server {

struct Refusal : std::runtime_error {
  static constexpr int kBadRequest = 400;
  static constexpr int kServerFault = 500;

  explicit Refusal(const std::string& message, int code = kBadRequest)
      : runtime_error(message), code(code) {}

  int code;
};

inline void Require(bool condition, const char* message, int code = Refusal::kBadRequest) {
  if (!condition) throw Refusal(message, code);
}

}  // namespace lobby_server
