// Four feature switches, fetched from a web address and cached on the device. The cache is trusted
// while it says that online play is open; otherwise every visit of the lobby fetches again.
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/net/http.h"
#include "util/event.h"
#include "util/record.h"

namespace com::quarnel::io::remoteConfig {

struct RemoteConfigData {
  std::optional<std::string> serverURL;
  bool isOnlineAvailable = false;
  bool isPrivateAvailable = false;
  bool isOfflineAvailable = false;
  bool isFreeChipsAvailable = false;

  std::string_view SnapshotType() const { return "RemoteConfigData"; }
  void Fields(util::Archive& field);
};

class RemoteConfig : public engine::Component {
 public:
  static constexpr char KEY_SAVE[] = "remoteConfig.json";

  // `initial` holds until switches are read from the cache or fetched.
  explicit RemoteConfig(std::string url, RemoteConfigData initial = {})
      : RemoteCongifURL(std::move(url)), config(std::move(initial)) {}

  RemoteConfigData& Config() { return config; }
  // The switches in hand were read from the cache or fetched, and are not merely the initial ones.
  bool HoldsData() const { return holdsData_; }
  void SetRemoteConfigURL(std::string url) { RemoteCongifURL = std::move(url); }

  // Reads the cache; without a usable one, fetches.
  void LoadData();
  // Starts a fetch. One that fails leaves the cache as it was.
  void Get();
  // False, with an error in the log, when the cache could not be written.
  bool SaveData() const;

  bool isUpdatedThisSession = false;  // This component has fetched with success.
  bool isLoading = false;
  bool isLoaded = false;

  // When a fetch ends: first the event, then the action.
  util::Event<> OnLoadCompletedEvent;
  util::Action onLoadCompletedAction;
  util::Event<> OnLoadFailedEvent;
  util::Action onLoadFailedAction;

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Start() override;

 private:
  bool ReadCache();
  void OnFetched(const engine::HttpResponse& response);
  bool Adopt(const engine::HttpResponse& response);

  std::string RemoteCongifURL;
  RemoteConfigData config;
  bool holdsData_ = false;
};

}  // namespace com::quarnel::io::remoteConfig
