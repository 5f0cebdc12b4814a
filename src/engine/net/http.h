// The HTTP port: GET requests for text and pictures, over http and https only.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
  int status = 0;     // 0 after a network failure.
  std::string body;   // With an error status too.
  std::string error;  // What failed on the network. It never quotes the URL, which may be secret.

  // No connection or no answer, as opposed to an answer with an error status.
  bool IsNetworkError() const { return status == 0; }
  bool IsSuccess() const { return status >= 200 && status <= 299; }
  // Why the request was no success.
  std::string Problem() const {
    return IsNetworkError() ? error : "HTTP status " + std::to_string(status);
  }
};

class HttpPort {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpPort() = default;

  // Follows redirections. `onDone` runs once, from a later `Poll`.
  virtual void Get(std::string url, Callback onDone) = 0;
  // Runs the callbacks of the requests that have ended.
  virtual void Poll() = 0;
};

}  // namespace engine
