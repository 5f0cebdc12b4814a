// The user's profile on this device. It lives in the preferences, apart from the user id and the
// kicked-out flag, which end with the process. Each sign-in replaces it with the server's values.
#pragma once

#include <cstdint>
#include <string>

namespace quarnel {

class PlayerProfile {
 public:
  // Loads the stored values.
  PlayerProfile();

  static PlayerProfile& Instance();

  // Empty while signed out.
  const std::string& UserId() const { return userId; }
  void SetUserId(std::string id) { userId = std::move(id); }

  const std::string& DisplayName() const { return displayName; }
  void SetDisplayName(std::string name);
  int DisplayImage() const { return displayImage; }
  void SetDisplayImage(int avatar);
  const std::string& CountryIso() const { return countryName; }
  void SetCountryIso(std::string iso);

  std::int64_t CurrentChips() const { return chips; }
  void SetCurrentChips(std::int64_t amount);
  std::int64_t HighestChips() const { return highestChips; }
  // Only raises the record, unless `overrideData` is set.
  void SetHighestChips(std::int64_t amount, bool overrideData = false);

  // Online hands, as the server last reported them.
  int HandPlayedCount() const { return handPlayed; }
  void SetHandPlayedCount(int count);
  int HandWonCount() const { return handWon; }
  void SetHandWonCount(int count);
  std::int64_t HandLostCount() const { return std::int64_t{handPlayed} - handWon; }

  // Offline, whole games are counted.
  int HandPlayedCountOffline() const;
  void SetHandPlayedCountOffline(int count);
  int HandWonCountOffline() const;
  void SetHandWonCountOffline(int count);
  int HandLostCountOffline() const;
  void SetHandLostCountOffline(int count);

  bool IsRatedApp() const;
  void SetIsRatedApp(bool isRated);
  bool HasOfflineSavedGame() const;
  void SetHasOfflineSavedGame(bool hasGame);

  // The online table sent the user back to the lobby because the seat was lost.
  bool IsKickedOutOfRoom() const { return isKickedOutOfRoom_; }
  void SetIsKickedOutOfRoom(bool isKickedOut) { isKickedOutOfRoom_ = isKickedOut; }

  // Forgets the account. The stored country, the offline counters and the flags stay.
  void Clear();

  std::string ToString() const;

 private:
  std::string displayName;
  std::string userId;
  std::string countryName;
  int displayImage;
  std::int64_t chips;
  std::int64_t highestChips;
  int _goldCoin = 0;
  int handWon;
  int handPlayed;
  std::int64_t creationTime = 0;
  bool isKickedOutOfRoom_ = false;
};

}  // namespace quarnel

// Inside `com::quarnel` the qualified name would be looked up in the wrong namespace.
using quarnel::PlayerProfile;
