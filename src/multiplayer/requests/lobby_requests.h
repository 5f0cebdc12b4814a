// The requests that need no room (settings, profiles, leaderboards, the account), with their
// replies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/requests/request.h"
#include "multiplayer/server_config.h"

enum class LeaderboardRegionScope { LOCAL, GLOBAL, FRIENDS };

struct LeaderboardEntry {
  std::string userId;
  std::int64_t score = 0;
  std::string displayName;
  int displayImage = 0;
  std::string countryISO = "zz";

  LeaderboardEntry() = default;
  LeaderboardEntry(std::string userId, std::string displayName, int displayImage,
                   std::string countryISO, std::int64_t score);

  std::string ToString() const;
  void Fields(util::Archive& field);
};

// Success needs no result from the server: `ResponseResult` is empty, and `Response::IsComplete`
// accepts an empty type without one. A data member added to `ResponseResult` would make the result
// compulsory for every request that uses it.
struct UpdateDisplayImageRequest : com::quarnel::multiplayer::requests::Request {
  using UpdateDisplayImageResult = com::quarnel::multiplayer::requests::ResponseResult;
  using Result = UpdateDisplayImageResult;
  static constexpr char kEvent[] = "updateDisplayImageRequest";

  std::string sender;
  int newDisplayImageId = 0;
  int previousDisplayImageId = 0;

  // `Request` can be named here without its namespace because a base class's name is visible
  // inside the derived class.
  UpdateDisplayImageRequest() : Request(kEvent) {}
  void Fields(util::Archive& field) override;

 protected:
  void LogSending(std::string_view json) const override;
};

namespace com::quarnel::multiplayer::requests {

// Asks without parameters, so it keeps the base's empty `Fields`.
struct GetServerConfigRequest : Request {
  struct GetServerConfigResult {
    std::optional<ServerConfig> serverConfig;

    // `Response::IsComplete` finds this method by its name and calls it. A success without a
    // configuration therefore ends in `onFailure` with `UnusableReply`, and a success handler can
    // rely on the value being there.
    bool IsComplete() const { return serverConfig.has_value(); }
    void Fields(util::Archive& field) { field("serverConfig", serverConfig); }
  };

  using Result = GetServerConfigResult;
  static constexpr char kEvent[] = "getServerConfigRequest";

  GetServerConfigRequest() : Request(kEvent) {}
};

struct GetLeaderboardRequest : Request {
  // It has no `IsComplete`, so a result that could be read counts as a success even without a
  // `userEntry` or with empty lists. Handlers must check these before use.
  struct GetLeaderboardResult {
    // When the lobby cached this, in seconds since 1970. Saved, but never on the wire.
    double fetchTime = 0;
    // Milliseconds on the server's clock: the difference is what is left of the board's period.
    double endTime = 0;
    // With an `endTime` of 90,000 and a `currentTime` of 30,000, one minute is left. As both come
    // from the server, an error in the device's clock does not matter to the difference.
    double currentTime = 0;
    std::vector<std::int64_t> rewards;  // For the top ranks.
    int userRank = 0;                   // 0 or less for a user without one.
    std::optional<LeaderboardEntry> userEntry;
    std::vector<LeaderboardEntry> topEntries;

    // Names this record's type for a snapshot. Saved snapshots may carry the name, so it should
    // stay as it is when the struct is renamed.
    std::string_view SnapshotType() const { return "GetLeaderboardResult"; }
    void Fields(util::Archive& field);
  };

  using Result = GetLeaderboardResult;
  static constexpr char kEvent[] = "getLeaderboardRequest";

  std::string name;
  std::string sender;
  LeaderboardRegionScope regionScope = LeaderboardRegionScope::LOCAL;
  std::string countryISO;
  int limit = 0;

  GetLeaderboardRequest() : Request(kEvent) {}
  // Sets the board's name alone. The sender, country and limit keep their defaults until the
  // caller fills them in.
  explicit GetLeaderboardRequest(std::string name) : Request(kEvent), name(std::move(name)) {}
  void Fields(util::Archive& field) override;
};

struct GetParticipantProfileRequest : Request {
  struct ParticipantProfile {
    std::string countryISO;
    int currentChips = 0;
    int highestChips = 0;
    int handPlayed = 0;
    int handWon = 0;

    void Fields(util::Archive& field);
  };

  struct GetParticipantProfileResult {
    static constexpr int kFound = 200;

    int code = 0;
    std::optional<ParticipantProfile> participantProfile;

    // A code of 200 without a profile is incomplete and becomes a failure. Another code, such as
    // 404, is complete without one and reaches `onSuccess`, so the handler has to look at `code`
    // or at the profile before reading it.
    bool IsComplete() const { return code != kFound || participantProfile; }
    void Fields(util::Archive& field);
  };

  using Result = GetParticipantProfileResult;
  static constexpr char kEvent[] = "getParticipantProfileRequest";

  std::string sender;
  std::string participantId;

  GetParticipantProfileRequest() : Request(kEvent) {}
  void Fields(util::Archive& field) override;
};

struct DeleteUserAccountRequest : Request {
  using DeleteUserAccountResult = ResponseResult;
  using Result = DeleteUserAccountResult;
  // The server knows the request by this text, which differs from the struct's name. Renaming the
  // struct leaves the wire as it is; editing the text does not.
  static constexpr char kEvent[] = "removeUserWithIdRequest";

  std::string sender;

  DeleteUserAccountRequest() : Request(kEvent) {}
  void Fields(util::Archive& field) override { field("sender", sender, util::Role::kIdentifies); }
};

// Unlike most requests here it overrides `LogSending`, so the sender and the pending amounts
// appear in the log.
struct UpdateUserChipsDataRequest : Request {
  using UpdatePlayerChipsDataResult = ResponseResult;
  using Result = UpdatePlayerChipsDataResult;
  static constexpr char kEvent[] = "updateUserChipsDataRequest";

  std::string sender;
  std::int64_t pendingChips = 0;
  int pendingAdViewCount = 0;

  UpdateUserChipsDataRequest() : Request(kEvent) {}
  void Fields(util::Archive& field) override;

 protected:
  void LogSending(std::string_view json) const override;
};

// Keeps the silent `LogSending`, so the new name is not logged when it is sent.
struct UpdateUserInfoRequest : Request {
  using UpdateUserInfoResult = ResponseResult;
  using Result = UpdateUserInfoResult;
  static constexpr char kEvent[] = "updateUserInfoRequest";

  std::string sender;
  std::string displayName;

  UpdateUserInfoRequest() : Request(kEvent) {}
  void Fields(util::Archive& field) override;
};

}  // namespace com::quarnel::multiplayer::requests
