#include "multiplayer/game_config.h"

#include "engine/net/server_address.h"
#include "engine/runtime.h"
#include "multiplayer/stored_chips.h"
#include "util/log.h"
#include "util/save_and_load.h"
#include "util/text.h"

namespace {

ServerConfig BuiltInSettings() {
  return {.clientVersion = 3,
          .isServerReadyToUpdate = true,
          .rewardVideoAdBonus = 5000,
          .isPrivateTableActive = true,
          .onlineTableConfigs = {{.id = 1, .betAmount = 5000, .minChipsRequired = 0}},
          .isShowLobbyAd = true};
}

ServerConfig SavedOrBuiltInSettings() {
  try {
    if (const auto saved = util::SaveAndLoad::Load<ServerConfig>(GameConfig::kFileName)) {
      return *saved;
    }
  } catch (const util::DataError&) {
    // The file is only a copy, which the next connection writes again.
  }
  return BuiltInSettings();
}

std::string BuiltInAddress(const engine::Configuration::Lobby& lobby, int port) {
  const bool isBareIpv6 = lobby.host.find(':') != lobby.host.npos && !lobby.host.starts_with('[');
  return fmt::format("{}://{}:{}/lobby", lobby.useTls ? "https" : "http",
                     isBareIpv6 ? '[' + lobby.host + ']' : lobby.host, port);
}

// An address is of use only when it is a web address with a host, and over TLS when the app is set
// to use TLS: one bad reply, saved, would otherwise cut every later run off from the server.
bool IsUsableAddress(const std::optional<std::string>& address, bool mustBeSecure) {
  if (!address) return false;
  const std::string scheme = util::ToLower(address->substr(0, address->find(':')));
  const bool isWeb = scheme == "https" || (scheme == "http" && !mustBeSecure);
  return isWeb && engine::ParseServerAddress(*address, engine::EngineIoVersion::V4).has_value();
}

void FillAddress(std::optional<std::string>& address, const engine::Configuration::Lobby& lobby,
                 int port) {
  if (IsUsableAddress(address, lobby.useTls)) return;
  const std::string builtIn = BuiltInAddress(lobby, port);
  if (address) util::LogWarning("A lobby address of no use was replaced with {}", builtIn);
  address = builtIn;
}

// The app adds these to others.
void BoundNumbers(ServerConfig& config) {
  for (std::int64_t* amount : {&config.rewardVideoAdBonus, &config.offlineTableBetAmount}) {
    *amount = com::quarnel::multiplayer::BoundedChips(*amount);
  }
  for (int* seconds : {&config.bidWaitTime, &config.bidWaitTimeExtra, &config.turnWaitTime,
                       &config.turnWaitTimeExtra, &config.doubleWaitTime, &config.redoubleWaitTime,
                       &config.setTrumpWaitTime, &config.singleHandWaitTime}) {
    *seconds = com::quarnel::multiplayer::BoundedCount(*seconds);
  }
}

}  // namespace

GameConfig::GameConfig() {
  SetLatestServerConfig(SavedOrBuiltInSettings());
  activeServerURL = latestServerConfig_.MainServerURL();
}

GameConfig& GameConfig::Instance() { return util::Single<GameConfig>(); }

void GameConfig::SetLatestServerConfig(ServerConfig config) {
  const engine::Configuration::Lobby& lobby = engine::Runtime::Current().configuration().lobby;
  FillAddress(config.mainServerURL, lobby, lobby.mainPort);
  FillAddress(config.backupServerURL, lobby, lobby.backupPort);
  BoundNumbers(config);
  latestServerConfig_ = std::move(config);
}

void GameConfig::SaveLatestServerConfig() const {
  try {
    util::SaveAndLoad::Save(kFileName, latestServerConfig_);
  } catch (const util::DataError& error) {
    util::LogError("Could not save the server's settings: {}", error.what());
  }
}
