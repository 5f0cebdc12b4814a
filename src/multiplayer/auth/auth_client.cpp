/*
 * Sends guest and Facebook sign-ins and records who the user is when one succeeds. Both kinds pass
 * a socket check and end in one private method, which attaches the values earned offline, sends
 * the request and settles those values once the answer is in. Facebook first needs an access
 * token, taken from the present login or from the login dialog. The chosen method is kept in the
 * preferences as well, so a later run can repeat it.
 */
#include "multiplayer/auth/auth_client.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "multiplayer/player_profile.h"

namespace com::quarnel::multiplayer::auth {
namespace {

using requests::ResponseError;

constexpr char kMethodKey[] = "auth.method";

engine::Facebook& FacebookKit() { return engine::Runtime::Current().facebook(); }

// None when a sign-in can be sent. A Facebook sign-in's problem carries no words, so that the lobby
// says in its own that the login failed; the guest's has its own words.
std::optional<ResponseError> SocketProblem() {
  const engine::Socket* socket = requests::ActiveSocket();
  if (!socket) return ResponseError{ResponseError::kNoSocket};
  if (!socket->IsConnected()) return ResponseError{ResponseError::kNotConnected};
  return std::nullopt;
}

}  // namespace

AuthClient& AuthClient::Instance() { return util::Single<AuthClient>(); }

void AuthClient::SetAuthMethod(Method method) {
  authMethod = method;
  SetLastAuthMethod(method);
}

AuthClient::Method AuthClient::LastAuthMethod() const {
  return static_cast<Method>(util::Preferences::Current().GetInt(kMethodKey));
}

void AuthClient::SetLastAuthMethod(Method method) {
  util::Preferences::Current().SetInt(kMethodKey, static_cast<int>(method));
}

void AuthClient::AuthWithDeviceId(Success onComplete, Failure onError) {
  if (std::optional<ResponseError> problem = SocketProblem()) {
    problem->message = problem->code == ResponseError::kNoSocket
                           ? "Unable to connect to server"
                           : "Unable to connect to server. try reconnect..";
    return util::Invoke(onError, *problem);
  }
  // A local request is enough here: SignIn fills it in and hands it on before returning.
  AuthWithDeviceIdRequest request;
  SignIn(request, Method::Device, onComplete, onError);
}

void AuthClient::AuthWithFacebook(Success onComplete, Failure onError) {
  // Checked before the dialog opens, so the user is not asked to log in to Facebook for a request
  // that cannot be sent.
  if (const auto problem = SocketProblem()) return util::Invoke(onError, *problem);
  if (FacebookKit().IsLoggedIn()) return AuthWithFacebookSilently(onComplete, onError);
  FacebookKit().LogInWithReadPermissions(
      {"public_profile", "email", "gaming_profile", "gaming_user_picture"},
      Guard([this, onComplete, onError](const engine::FacebookLoginResult& login) {
        OnFacebookLogin(login, onComplete, onError);
      }));
}

void AuthClient::OnFacebookLogin(const engine::FacebookLoginResult& login, Success onComplete,
                                 Failure onError) {
  // A result counts as cancelled only when it carries no error. One with neither an error nor a
  // token is treated as a Facebook error.
  if (login.error.empty() && login.isCancelled) {
    util::Invoke(onError, ResponseError{ResponseError::kFacebookCancelled});
  } else if (!login.error.empty() || !login.accessToken) {
    util::LogError("{}", util::FromOutside(login.error));
    util::Invoke(onError, ResponseError{ResponseError::kFacebookError});
  } else {
    AuthWithFacebook(*login.accessToken, onComplete, onError);
  }
}

void AuthClient::AuthWithFacebookSilently(Success onComplete, Failure onError) {
  if (const auto token = FacebookKit().CurrentAccessToken()) {
    return AuthWithFacebook(*token, onComplete, onError);
  }
  // Without a token, a socket problem is reported in preference to the Facebook error.
  util::Invoke(onError, SocketProblem().value_or(ResponseError{ResponseError::kFacebookError}));
}

void AuthClient::AuthWithFacebook(const engine::FacebookAccessToken& token, Success onComplete,
                                  Failure onError) {
  // Checked again, since the link may have dropped while the login dialog was open.
  if (const auto problem = SocketProblem()) return util::Invoke(onError, *problem);
  AuthWithFacebookRequest request;
  request.accessTokenJson = token.ToJson();
  request.isLinkGuestAccount = isAuthenticated_;
  SignIn(request, Method::Facebook, onComplete, onError);
}

void AuthClient::SignIn(AuthRequest& request, Method method, Success onComplete, Failure onError) {
  // From here the pending values travel with this request. The handlers below capture them, so
  // that each answer settles exactly what its own request carried.
  const PendingValues carried = OfflineDataController::Instance().MovePendingValuesInTemp();
  request.deviceId = engine::Runtime::Current().device().UniqueIdentifier();
  request.isCreateAccount = true;
  request.pendingChips = carried.chips;
  request.pendingHandPlayedCount = PlayerProfile::Instance().HandPlayedCountOffline();
  request.pendingHandWonCount = PlayerProfile::Instance().HandWonCountOffline();
  // Copied now, because another socket may be active by the time the answer arrives.
  const std::string address = requests::ActiveSocket() ? requests::ActiveSocket()->address() : "";
  requests::SendRequest(
      request,
      [this, method, carried, onComplete, address](const AuthResult& result) {
        // The address, method, identity and pending values are all updated before the caller's
        // callback, which may read them or start another sign-in.
        answeredAddress_ = address;
        SetAuthMethod(method);
        OnAuthSuccess(result, carried);
        util::Invoke(onComplete, result);
      },
      [this, carried, onError, address](const ResponseError& error) {
        answeredAddress_ = address;
        OnAuthFailure(carried);
        util::Invoke(onError, error);
      });
}

void AuthClient::OnAuthSuccess(const AuthResult& result, const PendingValues& carried) {
  identity_.userId = result.userId;
  // A field that the reply leaves out keeps its present value: a first sign-in without a country
  // stays at "ZZ".
  identity_.displayName = result.displayName.value_or(identity_.displayName);
  identity_.displayImage = result.displayImage.value_or(identity_.displayImage);
  identity_.countryISO = result.countryISO.value_or(identity_.countryISO);
  isAuthenticated_ = true;
  OfflineDataController::Instance().ClearTemp(carried);
}

void AuthClient::OnAuthFailure(const PendingValues& carried) {
  OfflineDataController::Instance().MoveTempValuesInPending(carried);
}

void AuthClient::Logout() {
  if (FacebookKit().IsLoggedIn()) FacebookKit().LogOut();
  // Back to the defaults, so the user id reads "N/A" again.
  identity_ = {};
  // This overwrites the stored method too, so after a logout the next run finds None and has no
  // sign-in to repeat.
  SetAuthMethod(Method::None);
  isAuthenticated_ = false;
}

}  // namespace com::quarnel::multiplayer::auth
