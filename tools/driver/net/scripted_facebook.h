// A Facebook whose answers the test sets. Left alone, it initialises and lets the user in.
#pragma once

#include "engine/ports/facebook.h"
#include "util/action_queue.h"

namespace driver {

class ScriptedFacebook final : public engine::Facebook {
 public:
  struct GraphRequest {
    std::string path;
    FormData formData;
  };

  void Init(util::Action onInitComplete, HideAppCallback) override {
    due_.Add([this, onInitComplete] {
      isInitialized = !isInitFailing;
      util::Invoke(onInitComplete);
    });
  }

  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                LoginCallback onResult) override {
    logins.push_back(std::move(permissions));
    due_.Add([this, onResult] {
      if (loginResult.accessToken) token = loginResult.accessToken;
      util::Invoke(onResult, loginResult);
    });
  }

  void GraphGet(const std::string& path, const FormData& formData,
                GraphCallback onResult) override {
    graphRequests.push_back({path, formData});
    due_.Add([this, path, onResult] {
      const auto known = pictures.find(path);
      util::Invoke(onResult, known == pictures.end()
                                 ? engine::GraphResult{.error = "no such picture"}
                                 : engine::GraphResult{.picture = known->second});
    });
  }

  void Poll() override {
    if (!isHolding) due_.Run();
  }

  bool IsInitialized() const override { return isInitialized; }
  void ActivateApp() override { ++activations; }
  void LogOut() override { token.reset(); }
  std::optional<engine::FacebookAccessToken> CurrentAccessToken() const override { return token; }

  // The script.
  bool isInitFailing = false;
  bool isHolding = false;  // While set, no callback runs.
  engine::FacebookLoginResult loginResult{engine::FacebookAccessToken{"test-token", "1001"}};
  std::map<std::string, std::string> pictures;  // By path.

  // The state, and what the app has asked for.
  bool isInitialized = false;
  std::optional<engine::FacebookAccessToken> token;
  int activations = 0;
  std::vector<std::vector<std::string>> logins;  // The permissions of each.
  std::vector<GraphRequest> graphRequests;

 private:
  util::ActionQueue due_;
};

}  // namespace driver
