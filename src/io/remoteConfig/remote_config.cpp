/*
 * Loads the feature switches from the cache or the web and tells listeners how a fetch ended.
 * Start reads the cache through LoadData and calls Get if that fails or the cached switches have
 * online play closed. The answer reaches OnFetched, which adopts it, saves it and then raises the
 * events.
 */
#include "io/remoteConfig/remote_config.h"

#include "engine/runtime.h"
#include "util/save_and_load.h"

namespace com::quarnel::io::remoteConfig {

void RemoteConfigData::Fields(util::Archive& field) {
  field("serverURL", serverURL, util::Role::kUnread);
  field("isOnlineAvailable", isOnlineAvailable);
  field("isPrivateAvailable", isPrivateAvailable);
  field("isOfflineAvailable", isOfflineAvailable);
  field("isFreeChipsAvailable", isFreeChipsAvailable);
}

void RemoteConfig::Start() {
  LoadData();
  // When the cache was unusable LoadData has already called Get, and isLoaded or
  // isUpdatedThisSession keeps this line from fetching twice.
  if (isLoaded && !config.isOnlineAvailable && !isUpdatedThisSession) Get();
}

void RemoteConfig::LoadData() {
  isLoading = true;
  // A cache hit raises no event, so code that waits for OnLoadCompletedEvent must check isLoaded
  // as well.
  isLoaded = ReadCache();
  isLoading = false;
  if (!isLoaded) Get();
}

bool RemoteConfig::ReadCache() {
  try {
    const auto cached = util::SaveAndLoad::Load<RemoteConfigData>(KEY_SAVE);
    if (cached) config = *cached;
    // Once true it stays true: a later read that finds no cache does not take away the switches in
    // hand.
    holdsData_ = holdsData_ || cached != nullptr;
    return cached != nullptr;
  } catch (const util::DataError& error) {
    util::LogInfo("{}", util::FromOutside(error.what()));
    // An unreadable cache counts as a missing one, so LoadData goes on to fetch.
    return false;
  }
}

bool RemoteConfig::SaveData() const {
  try {
    util::SaveAndLoad::Save(KEY_SAVE, config);
    return true;
  } catch (const util::DataError& error) {
    util::LogError("Could not save the feature switches: {}", error.what());
    return false;
  }
}

void RemoteConfig::Get() {
  isLoading = true;
  isLoaded = false;
  runtime().http().Get(RemoteCongifURL, Guard(std::bind_front(&RemoteConfig::OnFetched, this)));
}

void RemoteConfig::OnFetched(const engine::HttpResponse& response) {
  // Saves only what was adopted, so a failed fetch never overwrites the cache. If just the saving
  // fails, the failure event is raised although config already holds the new switches.
  isLoaded = Adopt(response) && SaveData();
  isLoading = false;
  if (isLoaded) {
    // The flags are final before the event is raised, so a listener may read them or start another
    // fetch.
    isUpdatedThisSession = true;
    OnLoadCompletedEvent();
    util::Invoke(onLoadCompletedAction);
  } else {
    OnLoadFailedEvent();
    util::Invoke(onLoadFailedAction);
  }
}

// An error page may be JSON too, and would then read as "everything is closed".
bool RemoteConfig::Adopt(const engine::HttpResponse& response) {
  if (!response.IsSuccess()) {
    util::LogInfo("{}", util::FromOutside(response.Problem()));
    return false;
  }
  util::LogInfo("{}", util::FromOutside(response.body));
  try {
    // FromJson throws before the assignment takes place, so a malformed body leaves the former
    // switches in force.
    config = util::FromJson<RemoteConfigData>(response.body);
    holdsData_ = true;
    return true;
  } catch (const util::DecodeError& error) {
    util::LogError("Could not read the feature switches: {}", util::FromOutside(error.what()));
    return false;
  }
}

}  // namespace com::quarnel::io::remoteConfig
