// What stands in for a port that the platform does not offer: a device that is off the network.
#pragma once

#include "engine/net/http.h"
#include "engine/ports/facebook.h"
#include "util/action_queue.h"

namespace engine {

inline constexpr char kNoNetwork[] = "There is no network";

// Answers each request with the same error, but only from Poll, so a caller never hears back
// before Get has returned.
class AbsentHttp final : public HttpPort {
 public:
  void Get(std::string, Callback onDone) override {
    due_.Add([onDone] { util::Invoke(onDone, HttpResponse{.error = kNoNetwork}); });
  }
  void Poll() override { due_.Run(); }

 private:
  util::ActionQueue due_;
};

// Initialization succeeds, while logins and graph requests end in an error. Callbacks wait in the
// queue until Poll runs them.
class AbsentFacebook final : public Facebook {
 public:
  void Init(util::Action onInitComplete, HideAppCallback) override {
    // Set at once, so IsInitialized is already true before the completion callback runs.
    isInitialized_ = true;
    due_.Add(std::move(onInitComplete));
  }
  void LogInWithReadPermissions(std::vector<std::string>, LoginCallback onResult) override {
    due_.Add([onResult] { util::Invoke(onResult, FacebookLoginResult{.error = kNoNetwork}); });
  }
  void GraphGet(const std::string&, const FormData&, GraphCallback onResult) override {
    due_.Add([onResult] { util::Invoke(onResult, GraphResult{.error = kNoNetwork}); });
  }
  bool IsInitialized() const override { return isInitialized_; }
  void ActivateApp() override {}
  void LogOut() override {}
  // No login here succeeds, so there is never a token to give.
  std::optional<FacebookAccessToken> CurrentAccessToken() const override { return std::nullopt; }
  void Poll() override { due_.Run(); }

 private:
  bool isInitialized_ = false;
  util::ActionQueue due_;
};

}  // namespace engine
