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

bool IsSignedIn();
bool IsSignedInWith(auth::AuthClient::Method method);
// What the settings' Facebook switch shows. A guest whose link was refused is logged in to Facebook
// too, but not linked.
bool IsFacebookLinked();

// A server knows of a sign-in only when it went to that server. The lobby notes where each of its
// sign-ins went, and forgets one that failed for the last one accepted; one that is under way
// still counts. `address` is where the sign-in went.
void NoteSignInSent(auth::AuthClient::Method method);
void NoteSignInSucceeded(const std::string& address);
void NoteSignInFailed(const std::string& address);
// How to sign in again over the active address, after the last sign-in went elsewhere: `None`
// when nothing is to be done.
auth::AuthClient::Method SignInToRepeatHere();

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
