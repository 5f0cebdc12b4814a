/*
 * Lists, for each record of the lobby's requests and replies, the JSON names of its fields and the
 * members they belong to. The same `Fields` serves writing and reading, so a name changed here
 * changes both directions. `Request::Send` turns a request into JSON through it, and `ReadPayload`
 * fills a reply through it. Two of the requests also let their JSON into the log.
 */
#include "multiplayer/requests/lobby_requests.h"

#include "util/log.h"

using enum util::Role;

// The arguments come in another order than the members: the name, image and country stand before
// the score. The initializers follow the order of declaration, and inside `std::move` each name
// means the parameter.
LeaderboardEntry::LeaderboardEntry(std::string userId, std::string displayName, int displayImage,
                                   std::string countryISO, std::int64_t score)
    : userId(std::move(userId)),
      score(score),
      displayName(std::move(displayName)),
      displayImage(displayImage),
      countryISO(std::move(countryISO)) {}

std::string LeaderboardEntry::ToString() const {
  // Doubled braces print as single ones, so the entry appears as "{displayName: ..., userId: ...}
  // " with a space at its end, which separates entries written in a row.
  return fmt::format("{{displayName: {}, score: {}, displayImage: {}, countryISO: {},userId: {}}} ",
                     displayName, score, displayImage, countryISO, userId);
}

void LeaderboardEntry::Fields(util::Archive& field) {
  field("userId", userId, kIdentifies);
  field("score", score);
  field("displayName", displayName);
  field("displayImage", displayImage);
  field("countryISO", countryISO);
}

void UpdateDisplayImageRequest::Fields(util::Archive& field) {
  field("sender", sender, kIdentifies);
  field("newDisplayImageId", newDisplayImageId);
  field("previousDisplayImageId", previousDisplayImageId);
}

// The sender is the server's user id, which may be of any length.
void UpdateDisplayImageRequest::LogSending(std::string_view json) const {
  // The JSON is an argument and not the format string, as its own braces would otherwise be taken
  // for placeholders.
  util::LogInfo("{}", util::FromOutside(json));
}

namespace com::quarnel::multiplayer::requests {

void GetLeaderboardRequest::Fields(util::Archive& field) {
  field("name", name);
  field("sender", sender, kIdentifies);
  field("regionScope", regionScope);
  field("countryISO", countryISO);
  field("limit", limit);
}

void GetLeaderboardRequest::GetLeaderboardResult::Fields(util::Archive& field) {
  // Replies are read in the `Wire` dialect, so this stays 0 in a fresh result until the lobby sets
  // it. A snapshot carries it along with the rest.
  if (field.dialect() == util::Dialect::Snapshot) field("fetchTime", fetchTime);
  field("endTime", endTime);
  field("currentTime", currentTime);
  field("rewards", rewards);
  field("userRank", userRank);
  field("userEntry", userEntry, kIdentifies);
  field("topEntries", topEntries, kIdentifies);
}

void GetParticipantProfileRequest::Fields(util::Archive& field) {
  field("sender", sender, kIdentifies);
  field("participantId", participantId, kIdentifies);
}

void GetParticipantProfileRequest::ParticipantProfile::Fields(util::Archive& field) {
  field("countryISO", countryISO);
  field("currentChips", currentChips);
  field("highestChips", highestChips);
  field("handPlayed", handPlayed);
  field("handWon", handWon);
}

void GetParticipantProfileRequest::GetParticipantProfileResult::Fields(util::Archive& field) {
  // The code tells whether a profile is to be expected: `IsComplete` demands one for `kFound`
  // alone.
  field("code", code, kIdentifies);
  field("participantProfile", participantProfile);
}

void UpdateUserChipsDataRequest::Fields(util::Archive& field) {
  field("sender", sender, kIdentifies);
  field("pendingChips", pendingChips);
  field("pendingAdViewCount", pendingAdViewCount);
}

void UpdateUserChipsDataRequest::LogSending(std::string_view json) const {
  util::LogInfo("{}", util::FromOutside(json));
}

void UpdateUserInfoRequest::Fields(util::Archive& field) {
  field("sender", sender, kIdentifies);
  field("displayName", displayName);
}

}  // namespace com::quarnel::multiplayer::requests
