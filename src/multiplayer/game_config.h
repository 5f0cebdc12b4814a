// The server settings in force and the lobby address in use. Until the server's own arrive, the
// settings are those saved by an earlier run, or else built-in ones that keep online play closed.
#pragma once

#include <string>

#include "multiplayer/server_config.h"

class GameConfig {
 public:
  static constexpr char kFileName[] = "serverconfig";

  GameConfig();

  static GameConfig& Instance();

  ServerConfig& LatestServerConfig() { return latestServerConfig_; }
  // An address that `config` lacks, or that is no http or https address with a host (no https one
  // when the app is set to use TLS), becomes the built-in one. The active address stays.
  void SetLatestServerConfig(ServerConfig config);
  // A failure is only logged.
  void SaveLatestServerConfig() const;

  // The server's settings have arrived in this run.
  bool IsLatestServerConfigLoaded() const { return isLatestServerConfigLoaded_; }
  void SetIsLatestServerConfigLoaded(bool isLoaded) { isLatestServerConfigLoaded_ = isLoaded; }

  // The main or the backup address.
  const std::string& ActiveServerURL() const { return activeServerURL; }
  void SetActiveServerURL(std::string url) { activeServerURL = std::move(url); }

 private:
  ServerConfig latestServerConfig_;
  std::string activeServerURL;
  bool isLatestServerConfigLoaded_ = false;
};
