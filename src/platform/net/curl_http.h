// HTTP GET through libcurl. The transfers run on a thread that starts with the first request and
// sleeps while there is none, so that no frame waits for a look-up or a TLS handshake.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/net/http.h"

namespace platform {

struct HttpOptions {
  // This many seconds without a connection, or without a byte of the answer, is a network failure.
  int patience = 15;
  // A PEM file to trust in place of the system's authorities.
  std::string trustedCertificates;
};

class CurlHttp final : public engine::HttpPort {
 public:
  explicit CurlHttp(HttpOptions options = {});
  // Abandons the requests under way.
  ~CurlHttp() override;

  void Get(std::string url, Callback onDone) override;
  void Poll() override;

 private:
  class Worker;

  HttpOptions options_;
  int lastId_ = 0;
  std::map<int, Callback> callbacks_;  // They stay on the main thread.
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform
