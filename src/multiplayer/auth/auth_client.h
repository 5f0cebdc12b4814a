// Signs the user in, as a guest or with Facebook, and keeps the identity for this run.
//
// Every sign-in goes over the socket of the active address, which must be connected, and reports
// the values that the server has not heard of. It takes effect whether or not whoever asked for it
// is still there. Callbacks may be empty.
//
// Reported values become pending again whenever the sign-in fails, a success without the account
// included: the user keeps what was earned, and the next sign-in reports it. A reply that cannot be
// read fails, as does the loss of the link; only a reply that never comes over a live link leaves
// them with the request.
#pragma once

#include <functional>
#include <string>

#include "engine/ports/facebook.h"
#include "multiplayer/auth/auth_requests.h"
#include "multiplayer/offline_data_controller.h"

namespace com::quarnel::multiplayer::auth {

class AuthClient : private util::Lifetime {
 public:
  using Success = std::function<void(const AuthResult&)>;
  using Failure = requests::Failure;

  // The numbers are stored. A room's `loginMethod` counts differently.
  enum class Method { None = 0, Device = 2, Facebook = 4 };

  static AuthClient& Instance();

  // "N/A" while signed out.
  const std::string& UserId() const { return identity_.userId; }
  bool IsAuthenticated() const { return isAuthenticated_; }
  void SetIsAuthenticated(bool isAuthenticated) { isAuthenticated_ = isAuthenticated; }

  Method AuthMethod() const { return authMethod; }
  // Sets `LastAuthMethod` too.
  void SetAuthMethod(Method method);
  // Of the last sign-in, even in an earlier run.
  Method LastAuthMethod() const;
  void SetLastAuthMethod(Method method);

  void AuthWithDeviceId(Success onComplete, Failure onError);
  // Opens the Facebook login unless the user is logged in there.
  void AuthWithFacebook(Success onComplete, Failure onError);
  // Never opens the Facebook login.
  void AuthWithFacebookSilently(Success onComplete, Failure onError);
  // A user who is signed in already has the Facebook account linked to the present one.
  void AuthWithFacebook(const engine::FacebookAccessToken& token, Success onComplete,
                        Failure onError);

  // `carried` is what the answered request reported.
  void OnAuthSuccess(const AuthResult& result, const PendingValues& carried);
  void OnAuthFailure(const PendingValues& carried);

  // Logs out of Facebook as well.
  void Logout();

  // While a sign-in's callbacks run: the address over which it went, which may no longer be the
  // active one.
  const std::string& AnsweredAddress() const { return answeredAddress_; }

 private:
  struct Identity {
    std::string userId = "N/A";
    std::string displayName = "N/A";
    int displayImage = 0;
    std::string countryISO = "ZZ";
  };

  void OnFacebookLogin(const engine::FacebookLoginResult& login, Success onComplete,
                       Failure onError);
  void SignIn(AuthRequest& request, Method method, Success onComplete, Failure onError);

  Identity identity_;
  bool isAuthenticated_ = false;
  Method authMethod = Method::None;
  std::string answeredAddress_;
};

}  // namespace com::quarnel::multiplayer::auth
