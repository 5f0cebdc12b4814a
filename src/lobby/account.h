// What the lobby does to the user's account. None of it needs the screen, so a reply
// that arrives after the lobby was left still takes effect.
#pragma once

#include <string>

#include "multiplayer/auth/auth_client.h"
#include "multiplayer/requests/lobby_requests.h"
#include "util/log.h"

namespace lobby {

namespace auth = com::quarnel::multiplayer::auth;
namespace requests = com::quarnel::multiplayer::requests;

// The lobby's ways of signing in, which are not `AuthClient`'s codes.
enum class SignIn {
  None,
  AUTH_WITH_FACEBOOK,
  AUTH_WITH_FACEBOOK_SILENTLY,
  AUTH_WITH_GOOGLE,  // Reserved: when pending it is only cleared.
  AUTH_WITH_DEVICE
};

// The sign-in is one record of the whole run, apart from the lobby's visits: the account (the
// method and the user of the last accepted sign-in, or before any the method that the start chose
// from what is stored) and the addresses where the server accepted it. A server knows of a sign-in
// only when it went there, so the user is signed in only where the socket now is: on the active
// address, when that accepted the account.
bool IsSignedIn();
bool IsSignedInWith(auth::AuthClient::Method method);
// What the settings' Facebook switch shows. A guest whose link was refused is logged in to Facebook
// too, but not linked.
bool IsFacebookLinked();

// The start's choice, before any sign-in of this run was accepted.
void ChooseAccount(auth::AuthClient::Method method);

// A connect event on the active address: a new connection, over which the account has sent nothing.
void NoteConnected();
// Makes `way` the sign-in that waits for the connection and its settings.
void AskToSignIn(SignIn way);
// This connection has yet to sign the account in.
bool AccountNeedsSignInHere();
// A sign-in that the user asked for waits, or this connection still has to sign the account in.
bool IsSignInPending();
// Takes what `IsSignInPending` names: the asked one first, else the account's own, silently and
// once for each connection.
SignIn TakePendingSignIn();
// The account's own sign-in is on its way over the active address, unanswered.
bool IsSigningInHere();

// Signs in by `way` over the active address, and keeps the record and the profile whatever becomes
// of whoever asked: the callbacks come after. A sign-in of the account that is already on its way
// over this address is waited for instead of sent again. A success that leaves the active address
// without the account (it was accepted elsewhere) asks `SignInHereLater` of the lobby, or signs in
// there at once when no lobby is there to wait for the settings.
void SendSignIn(SignIn way, auth::AuthClient::Success onSuccess,
                auth::AuthClient::Failure onFailure);
// The lobby that now waits for the settings, and that arranges a sign-in here after them.
void SetSignInHereLater(const util::Lifetime& lobby, util::Action arrange);

// Replaces the stored profile with the server's values.
void AdoptProfile(const auth::AuthResult& result);
// Signs out, and clears the profile, the Facebook picture and the cached leaderboards.
void ForgetAccount();

// Reports the chips of one rewarded ad, or as many of them as are pending and not already on their
// way. They stay pending until the server confirms them. A report carries no id, so a lost reply
// looks like a lost request; the doubt is settled in the user's favour, and the report repeated.
void ReportAdChips(util::LogLevel failureLevel);

// "You are 21st".
std::string RankLine(int rank);

}  // namespace lobby
