// Facebook on the desktop, where there is no login dialog: a login succeeds with the token from the
// configuration and fails without one. Graph requests are real.
#pragma once

#include "engine/net/http.h"
#include "engine/ports/facebook.h"
#include "util/action_queue.h"

namespace platform {

class DesktopFacebook final : public engine::Facebook {
 public:
  struct Settings {
    std::string accessToken;
    std::string userId;
    std::string graphUrl;  // Without one, every Graph request fails.
  };

  // `http` is polled by its owner.
  DesktopFacebook(Settings settings, engine::HttpPort& http)
      : settings_(std::move(settings)), http_(http) {}

  void Init(util::Action onInitComplete, HideAppCallback onHideApp) override;
  bool IsInitialized() const override { return isInitialized_; }
  void ActivateApp() override {}
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                LoginCallback onResult) override;
  void LogOut() override;
  std::optional<engine::FacebookAccessToken> CurrentAccessToken() const override;
  void GraphGet(const std::string& path, const FormData& formData, GraphCallback onResult) override;
  void Poll() override { due_.Run(); }

 private:
  engine::FacebookLoginResult LogIn(const std::vector<std::string>& permissions);
  std::string GraphUrl(const std::string& path, FormData formData) const;

  Settings settings_;
  engine::HttpPort& http_;
  bool isInitialized_ = false;
  util::ActionQueue due_;
};

}  // namespace platform
