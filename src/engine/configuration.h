// The configuration file: all that differs between one deployment and the next. The defaults name
// no real host and hold no key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/record.h"

namespace engine {

struct Configuration {
  struct Lobby {
    std::string host = "lobby.invalid";
    int mainPort = 80;
    int backupPort = 8080;
    bool useTls = false;
    int engineIoVersion = 4;  // 3 for servers of Socket.IO 2.

    void Fields(util::Archive& field);
  };

  struct Store {
    std::string appLink = "https://store.invalid/zandoril";
    // The page of any app; its package name is added as a query.
    std::string detailsLink = "https://store.invalid/details";

    void Fields(util::Archive& field);
  };

  struct Ads {
    bool showTestAds = false;
    std::string googleAppId;
    std::string googleBannerId;
    std::string googleInterstitialId;
    std::string googleInterstitialVideoId;
    std::string googleRewardedId;
    std::vector<std::string> googleTestDeviceIds;
    std::string audienceInterstitialId;
    std::string audienceRewardedId;
    std::string audienceTestDeviceId;

    void Fields(util::Archive& field);
  };

  struct Facebook {
    std::string graphAddress;
    std::string appAccessToken;
    // The desktop has no login dialog: a login succeeds as this user when the token is given.
    std::string userId;
    std::string userAccessToken;

    void Fields(util::Archive& field);
  };

  // Raises `util::DecodeError` for a malformed text, an unknown key or an impossible value.
  static Configuration Parse(std::string_view json);

  void Fields(util::Archive& field);

  Lobby lobby;
  std::string switchesAddress;  // Of the remote feature switches; empty for none.
  std::string probeAddress;     // A public web site, for the connectivity diagnostic.
  Store store;
  Ads ads;
  Facebook facebook;
};

}  // namespace engine
