/*
 * Picks the type that belongs to a file name and loads the file as that type, turning quiet
 * failures into errors. LoadStrictly returns false just for a name it does not know; bad content
 * leaves it as an exception, so callers must handle both.
 */
#include "fuzz/files.h"

#include "cardgames/twentynine/controller/offline/game_controller.h"
#include "cardgames/twentynine/controller/offline/saved_game.h"
#include "io/remoteConfig/remote_config.h"
#include "lobby/leaderboard_cache.h"
#include "multiplayer/game_config.h"
#include "util/environment.h"
#include "util/save_and_load.h"

namespace fuzz {
namespace {

namespace remote = com::quarnel::io::remoteConfig;

// A null result becomes an error here, so callers may dereference what they get.
template <class T>
std::unique_ptr<T> Load(const std::string& name) {
  std::unique_ptr<T> data = util::SaveAndLoad::Load<T>(name);
  if (!data) throw util::DecodeError("it is empty");
  return data;
}

// A damaged file is moved out of the way.
void LoadPreferences() {
  // Called for its effect on the folder alone. The check must follow it, since the file's absence
  // afterwards is what reveals the damage.
  util::Preferences::Current();
  if (!util::Environment::Current().dataFolder().Exists(util::Preferences::kFileName)) {
    throw util::DecodeError("it was set aside");
  }
}

}  // namespace

std::vector<std::string> LeaderboardFiles() {
  return {"WeeklyEarnGLOBAL", "WeeklyEarnLOCAL", "HighestChipsGLOBAL", "HighestChipsLOCAL"};
}

bool LoadStrictly(const std::string& name) {
  if (name == controller::GameController::SAVE_KEY) {
    // Parsing is not enough for a saved game: it must also pass this second check.
    controller::ValidateSavedGame(*Load<twentynine::GameDataOffline>(name));
  } else if (name == core::Deck::KEY) {
    Load<TwentyNineDeck>(name);
  } else if (name == GameConfig::kFileName) {
    Load<ServerConfig>(name);
  } else if (name == remote::RemoteConfig::KEY_SAVE) {
    Load<remote::RemoteConfigData>(name);
  } else if (std::ranges::count(LeaderboardFiles(), name) > 0) {
    Load<lobby::GetLeaderboardResult>(name);
  } else if (name == util::Preferences::kFileName) {
    LoadPreferences();
  } else {
    return false;
  }
  return true;
}

}  // namespace fuzz
