// The accounts, all in one snapshot file that is replaced after every change.
//
// A guest is known by the device, a Facebook user by the id in the token; neither is verified. The
// first sign-in of each later day (UTC) brings a bonus. A week ends on Sunday night; those who won
// the most chips in it get their rewards at their next sign-in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lobby_server/world.h"
#include "multiplayer/auth/auth_requests.h"
#include "multiplayer/requests/lobby_requests.h"

namespace lobby_server {

namespace auth = com::quarnel::multiplayer::auth;
namespace requests = com::quarnel::multiplayer::requests;

struct Account {
  // A Facebook user's is the Facebook id, by which the apps fetch the picture.
  std::string userId;
  std::string deviceId;  // Empty unless a guest's.
  std::string displayName;
  int displayImage = 0;
  std::string countryISO = "ZZ";
  Chips chips = 0;
  Chips highestChips = 0;
  int handPlayed = 0;
  int handWon = 0;
  Chips weeklyEarnings = 0;
  int lastBonusDay = 0;  // Days since 1970.
  // A reward that waits for the next sign-in.
  Chips weeklyReward = 0;
  int weeklyRewardRank = 0;

  void Credit(Chips amount);
  void Fields(util::Archive& field);
};

class Accounts {
 public:
  static constexpr char kFileName[] = "accounts.json";

  // Raises `util::DataError` for a file that is there but cannot be read.
  explicit Accounts(World& world);

  // Null when there is none. Valid until the next change.
  const Account* Find(std::string_view userId) const;
  const Account* FindGuest(std::string_view deviceId) const;
  // Refuses an unknown user.
  const Account& Get(std::string_view userId) const;

  // Adds an account, or replaces the one with its `userId`.
  void Put(Account account);

  // The requests. One whose change cannot be saved is refused and undone.
  auth::AuthResult SignIn(const auth::AuthWithDeviceIdRequest& request);
  auth::AuthResult SignIn(const auth::AuthWithFacebookRequest& request);
  void AddChips(const requests::UpdateUserChipsDataRequest& request);
  void Rename(const requests::UpdateUserInfoRequest& request);
  void ChangeImage(const UpdateDisplayImageRequest& request);
  void Remove(std::string_view userId);
  requests::GetParticipantProfileRequest::Result Profile(std::string_view userId) const;
  requests::GetLeaderboardRequest::Result Leaderboard(
      const requests::GetLeaderboardRequest& request) const;

  // A game goes on even when these cannot be saved.
  void TakeBet(std::string_view userId, Chips bet);
  void PayWinnings(std::string_view userId, Chips winnings);

  // Ranks the last week once a new one has begun.
  void CloseWeekIfDue();

 private:
  struct Book {
    int week = 0;
    std::vector<Account> accounts;

    std::string_view SnapshotType() const { return "Accounts"; }
    void Fields(util::Archive& field);
  };

  using Score = Chips Account::*;

  Account NewGuest(const std::string& deviceId);
  Account NewAccount(std::string userId, std::string displayName) const;
  auth::AuthResult Welcome(Account account, const auth::AuthRequest& request,
                           const std::string& formerId);
  // Those with a score, the best first.
  std::vector<const Account*> Ranking(Score score) const;

  void Store(Account account);
  // Takes out the account `formerId` and puts in `account`, if any.
  void Commit(std::string formerId, std::optional<Account> account);
  bool Save();

  World& world_;
  Book book_;
};

}  // namespace lobby_server
