// The Facebook port: login, the access token, and pictures from the Graph API.
// Callbacks run only from `Poll`. A token is a secret: it is never logged or shown.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "util/lifetime.h"
#include "util/record.h"

namespace engine {

struct FacebookAccessToken {
  std::string tokenString;
  std::string userId;
  std::vector<std::string> permissions;

  void Fields(util::Archive& field) {
    field("access_token", tokenString);
    field("user_id", userId);
    field("permissions", permissions);
  }

  std::string ToJson() const { return util::ToJson(*this); }
};

// A token, an error or a cancellation.
struct FacebookLoginResult {
  std::optional<FacebookAccessToken> accessToken;
  std::string error;
  bool isCancelled = false;
};

struct GraphResult {
  std::string picture;  // The bytes of an image file.
  std::string error;    // Empty on success.
};

class Facebook {
 public:
  using LoginCallback = std::function<void(const FacebookLoginResult&)>;
  using GraphCallback = std::function<void(const GraphResult&)>;
  using HideAppCallback = std::function<void(bool isAppShown)>;
  using FormData = std::map<std::string, std::string>;

  virtual ~Facebook() = default;

  // `onInitComplete` also runs after a failure, which leaves `IsInitialized` false. `onHideApp`
  // runs when a Facebook dialog covers or uncovers the app.
  virtual void Init(util::Action onInitComplete, HideAppCallback onHideApp) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                        LoginCallback onResult) = 0;
  virtual void LogOut() = 0;
  // A login outlives the process: it is back once the next one is initialised.
  virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

  // A GET of `path`, such as "me/picture?type=large", whose parts the caller has percent-encoded.
  // It goes out under the user's login unless `formData` has an "access_token".
  virtual void GraphGet(const std::string& path, const FormData& formData,
                        GraphCallback onResult) = 0;

  virtual void Poll() = 0;
};

}  // namespace engine
