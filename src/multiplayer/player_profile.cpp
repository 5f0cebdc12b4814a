/*
 * Keeps a copy of the profile in memory beside the one in the preferences. The constructor loads
 * the stored values, and the online setters here change the member and write the same value to its
 * key. The offline counters and the two stored flags have no member: their getters and setters go
 * straight to the preferences. `Clear` resets the account through the same setters, apart from the
 * country, which it changes in memory alone.
 */
#include "multiplayer/player_profile.h"

#include <fmt/core.h>

#include "multiplayer/stored_chips.h"
#include "util/environment.h"

namespace quarnel {
namespace {

using com::quarnel::multiplayer::BoundedChips;
using com::quarnel::multiplayer::BoundedCount;
using com::quarnel::multiplayer::StoreChips;
using com::quarnel::multiplayer::StoredChips;

// These keys name values already stored on devices. Changing one makes the next load miss what was
// saved under the old name.
constexpr char kNameKey[] = "displayName";
constexpr char kImageKey[] = "displayImage";
constexpr char kCountryKey[] = "countryName";
constexpr char kChipsKey[] = "chips";
constexpr char kHighestChipsKey[] = "highestChips";
constexpr char kPlayedKey[] = "handPlayed";
constexpr char kWonKey[] = "handWon";
constexpr char kPlayedOfflineKey[] = "handPlayedOffline";
constexpr char kWonOfflineKey[] = "handWonOffline";
constexpr char kLostOfflineKey[] = "handLostOffline";
constexpr char kRatedKey[] = "isRatedApp";
constexpr char kSavedGameKey[] = "hasOfflineSavedGame";

// Stands for the country both when none is stored and after `Clear`.
constexpr char kNoCountry[] = "ZZ";

util::Preferences& Store() { return util::Preferences::Current(); }
// Bounds the count on reading too, so a number outside the range does not reach the callers,
// whichever way it was written.
int StoredCount(const char* key) { return BoundedCount(Store().GetInt(key)); }

}  // namespace

// Without a stored name the user is "Unknown", and without a stored country "ZZ". The user id is
// not loaded, so a new process starts signed out until `SetUserId` is called.
PlayerProfile::PlayerProfile()
    : displayName(Store().GetString(kNameKey, "Unknown")),
      countryName(Store().GetString(kCountryKey, kNoCountry)),
      displayImage(Store().GetInt(kImageKey)),
      chips(StoredChips(kChipsKey)),
      highestChips(StoredChips(kHighestChipsKey)),
      handWon(StoredCount(kWonKey)),
      handPlayed(StoredCount(kPlayedKey)) {}

PlayerProfile& PlayerProfile::Instance() { return util::Single<PlayerProfile>(); }

void PlayerProfile::SetDisplayName(std::string name) {
  // The member takes the string first and is then the source for the write, because `name` must
  // not be relied on after the move.
  displayName = std::move(name);
  Store().SetString(kNameKey, displayName);
}

void PlayerProfile::SetDisplayImage(int avatar) {
  displayImage = avatar;
  Store().SetInt(kImageKey, avatar);
}

void PlayerProfile::SetCountryIso(std::string iso) {
  countryName = std::move(iso);
  Store().SetString(kCountryKey, countryName);
}

void PlayerProfile::SetCurrentChips(std::int64_t amount) {
  // Bounded before both uses, so that memory and storage hold the same amount.
  chips = BoundedChips(amount);
  StoreChips(kChipsKey, chips);
}

void PlayerProfile::SetHighestChips(std::int64_t amount, bool overrideData) {
  // With a record of 500, an amount of 300 or 500 returns here without a write, while 700 replaces
  // it. With `overrideData` even 0 is taken.
  if (!overrideData && amount <= highestChips) return;
  highestChips = amount;
  StoreChips(kHighestChipsKey, amount);
}

void PlayerProfile::SetHandPlayedCount(int count) {
  handPlayed = BoundedCount(count);
  Store().SetInt(kPlayedKey, handPlayed);
}

void PlayerProfile::SetHandWonCount(int count) {
  handWon = BoundedCount(count);
  Store().SetInt(kWonKey, handWon);
}

int PlayerProfile::HandPlayedCountOffline() const { return StoredCount(kPlayedOfflineKey); }
int PlayerProfile::HandWonCountOffline() const { return StoredCount(kWonOfflineKey); }
int PlayerProfile::HandLostCountOffline() const { return StoredCount(kLostOfflineKey); }
bool PlayerProfile::IsRatedApp() const { return Store().GetInt(kRatedKey) == 1; }
// Flags are stored as numbers: the setter's bool becomes 1 or 0, and a stored number other than 1
// reads as false.
bool PlayerProfile::HasOfflineSavedGame() const { return Store().GetInt(kSavedGameKey) == 1; }

void PlayerProfile::SetHandPlayedCountOffline(int count) {
  Store().SetInt(kPlayedOfflineKey, count);
}
void PlayerProfile::SetHandWonCountOffline(int count) { Store().SetInt(kWonOfflineKey, count); }
void PlayerProfile::SetHandLostCountOffline(int count) { Store().SetInt(kLostOfflineKey, count); }
void PlayerProfile::SetIsRatedApp(bool isRated) { Store().SetInt(kRatedKey, isRated); }
void PlayerProfile::SetHasOfflineSavedGame(bool hasGame) { Store().SetInt(kSavedGameKey, hasGame); }

void PlayerProfile::Clear() {
  // This name is stored, so the next start loads "User" and not the constructor's fallback.
  SetDisplayName("User");
  SetDisplayImage(0);
  userId.clear();
  // Assigned directly, since `SetCountryIso` would also overwrite the stored country. `CountryIso`
  // gives "ZZ" from here on, and a later start loads the stored country again.
  countryName = kNoCountry;
  SetCurrentChips(0);
  // Without the override, 0 would not exceed a record of 0 or more and the old one would stay.
  SetHighestChips(0, /*overrideData=*/true);
  _goldCoin = 0;
  SetHandPlayedCount(0);
  SetHandWonCount(0);
}

std::string PlayerProfile::ToString() const {
  // The lost hands are computed and not stored: 10 played and 4 won print 6 lost.
  return fmt::format(
      "displayName: {}\ncreationTime: {}\nchips: {}\nhighestChips: {}\nhandPlayed: {}\n"
      "handWon: {}\nhandLost: {}",
      displayName, creationTime, chips, highestChips, handPlayed, handWon, HandLostCount());
}

}  // namespace quarnel
