#include "multiplayer/game_config.h"

#include "engine/runtime.h"
#include "multiplayer/stored_chips.h"
#include "util/save_and_load.h"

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
  if (!config.mainServerURL) config.SetMainServerURL(BuiltInAddress(lobby, lobby.mainPort));
  if (!config.backupServerURL) config.SetBackupServerURL(BuiltInAddress(lobby, lobby.backupPort));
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
