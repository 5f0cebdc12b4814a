/*
 * Plays the Facebook login from configured settings and sends Graph requests over HTTP. Being
 * logged in means that a permission list is stored in the preferences. Answers to `Init` and to a
 * login wait in `due_` until `Poll` runs it, so callers don't get their callback inside their own
 * call.
 */
#include "platform/standin/desktop_facebook.h"

#include "util/preferences.h"
#include "util/text.h"

namespace platform {
namespace {

// Holds the permissions granted, as a JSON list, while the user is logged in. The token itself
// stays in the configuration.
constexpr char kLoginKey[] = "facebook.login";

// No value means logged out, and so does a list that cannot be decoded. A stored "[]" is still a
// login, with no permissions.
std::optional<std::vector<std::string>> GrantedPermissions() {
  const std::string stored = util::Preferences::Current().GetString(kLoginKey);
  if (stored.empty()) return std::nullopt;
  try {
    return util::FromJson<std::vector<std::string>>(stored);
  } catch (const util::DecodeError&) {
    return std::nullopt;
  }
}

}  // namespace

void DesktopFacebook::Init(util::Action onInitComplete, HideAppCallback) {
  due_.Add([this, onInitComplete] {
    // Set when the queue runs and before the callback, which may therefore log in at once.
    isInitialized_ = true;
    util::Invoke(onInitComplete);
  });
}

void DesktopFacebook::LogInWithReadPermissions(std::vector<std::string> permissions,
                                               LoginCallback onResult) {
  // The checks in `LogIn` are made when the queue runs, so an `Init` that completes in the
  // meantime counts.
  due_.Add([this, permissions, onResult] { util::Invoke(onResult, LogIn(permissions)); });
}

engine::FacebookLoginResult DesktopFacebook::LogIn(const std::vector<std::string>& permissions) {
  if (!isInitialized_) return {.error = "Facebook is not initialised"};
  if (settings_.accessToken.empty()) return {.error = "No Facebook access token is configured"};
  // Stored first, because `CurrentAccessToken` reads the list back to build the result.
  util::Preferences::Current().SetString(kLoginKey, util::ToJson(permissions));
  return {.accessToken = CurrentAccessToken()};
}

void DesktopFacebook::LogOut() { util::Preferences::Current().DeleteKey(kLoginKey); }

std::optional<engine::FacebookAccessToken> DesktopFacebook::CurrentAccessToken() const {
  if (!isInitialized_ || settings_.accessToken.empty()) return std::nullopt;
  const auto permissions = GrantedPermissions();
  if (!permissions) return std::nullopt;
  return engine::FacebookAccessToken{settings_.accessToken, settings_.userId, *permissions};
}

void DesktopFacebook::GraphGet(const std::string& path, const FormData& formData,
                               GraphCallback onResult) {
  if (settings_.graphUrl.empty()) {
    return due_.Add([onResult] {
      util::Invoke(onResult, engine::GraphResult{.error = "No Graph API address is configured"});
    });
  }
  http_.Get(GraphUrl(path, formData), [onResult](const engine::HttpResponse& response) {
    util::Invoke(onResult, response.IsSuccess() ? engine::GraphResult{.picture = response.body}
                                                : engine::GraphResult{.error = response.Problem()});
  });
}

// Takes the form by value, to add the token without touching the caller's copy; a token the caller
// has put in himself is kept. A path may bring its own query: "me?a=1" with the field b=2 ends in
// "me?a=1&b=2".
std::string DesktopFacebook::GraphUrl(const std::string& path, FormData formData) const {
  if (IsLoggedIn()) formData.try_emplace("access_token", settings_.accessToken);
  std::string url = settings_.graphUrl + (settings_.graphUrl.ends_with('/') ? "" : "/") + path;
  for (const auto& [name, value] : formData) {
    url += url.find('?') == url.npos ? '?' : '&';
    url += util::PercentEncode(name) + '=' + util::PercentEncode(value);
  }
  return url;
}

}  // namespace platform
