// A web whose answers the test sets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "util/action_queue.h"

namespace driver {

class ScriptedHttp final : public engine::HttpPort {
 public:
  void Get(std::string url, Callback onDone) override {
    requests.push_back(url);
    due_.Add([this, url, onDone] {
      const auto known = answers.find(url);
      const engine::HttpResponse unreachable{.error = "Couldn't connect to server"};
      util::Invoke(onDone, known == answers.end() ? unreachable : known->second);
    });
  }

  void Poll() override {
    if (!isHolding) due_.Run();
  }

  std::map<std::string, engine::HttpResponse> answers;  // By URL; any other is unreachable.
  bool isHolding = false;                               // While set, no request ends.
  std::vector<std::string> requests;

 private:
  util::ActionQueue due_;
};

}  // namespace driver
