/*
 * Defines the fuzz targets, each a function that runs the app in a `Sitting` with edited files or
 * messages. The file targets start from sound files, which `UsedFolder` and `SavedGames` gather by
 * playing, and pass them through `UseFiles`: it edits them, gives up if one no longer loads, and
 * otherwise starts a sitting on them. The message targets, `PlayLobby` and `PlayOnline`, expose
 * the sitting's server to the tamperer instead. The variant picks the path through the app, and
 * these targets end by finding the way home, which fails the run if there is none.
 */
#include "fuzz/targets.h"

#include <cmath>

#include "cardgames/twentynine/controller/offline/game_controller.h"
#include "fuzz/files.h"
#include "fuzz/sitting.h"
#include "io/remoteConfig/remote_config.h"
#include "multiplayer/game_config.h"
#include "multiplayer/player_profile.h"
#include "util/save_and_load.h"

namespace fuzz {
namespace {

using controller::GameController;
using Mood = simulate::Monkey::Mood;

constexpr auto& kSwitchesFile = com::quarnel::io::remoteConfig::RemoteConfig::KEY_SAVE;
constexpr auto& kPreferencesFile = util::Preferences::kFileName;

// Seconds.
constexpr double kGlance = 15;
constexpr double kRound = 140;  // Also long enough to tell a table that stands still.

void AddRivals(lobby_server::Accounts& accounts) {
  for (int rank = 1; rank <= 4; ++rank) {
    accounts.Put({.userId = fmt::format("rival{}", rank),
                  .displayName = "Rival",
                  .countryISO = "IN",
                  .highestChips = 900'000 / rank,
                  .weeklyEarnings = 90'000 / rank});
  }
}

// What a user who has tried everything leaves behind.
struct UsedFolder {
  // The order matters: the leaderboards are read while the server can still be reached, and the
  // line is cut before the steps whose chips are to stay unreported.
  UsedFolder() {
    Sitting sitting(0);
    AddRivals(sitting.server.accounts());
    sitting.SignIn();
    sitting.ReadLeaderboards();
    sitting.CutLine(kGlance);  // Chips stay unreported.
    sitting.UseAccount();
    PlayerProfile::Instance().SetHandWonCountOffline(1);
    PlayerProfile::Instance().SetHandLostCountOffline(1);
    sitting.PlayOffline(kRound);
    sitting.GoHome();
    std::vector<std::string> names = LeaderboardFiles();
    names.insert(names.end(), {GameController::SAVE_KEY, core::Deck::KEY, GameConfig::kFileName,
                               kSwitchesFile, kPreferencesFile});
    // `value()` throws if a file was never written, so a file that the app stops saving shows up
    // here and not as a target that tests nothing.
    for (const std::string& name : names) files[name] = sitting.folder->Read(name).value();
  }

  Files files;
};

// Saves from every state that some games pass through, the rare ones as well as the common.
class SavedGames {
 public:
  SavedGames() {
    constexpr double kPlayTime = 45 * 60;
    Sitting sitting(0);
    sitting.PlayOffline(kGlance);
    engine::Runtime& runtime = sitting.phone.app.runtime();
    const GameController& game = *runtime.Find<GameController>();
    // The clock is the app's own, so the 45 minutes are played time and not time spent waiting.
    for (Moment last; runtime.clock().realTime < kPlayTime; sitting.Step()) {
      const Moment moment{game.gameData->GameDataState(), game.gameData->isSingleHandPlaying};
      // Only a change of moment counts as a visit. Visits count from 0 and those with a square
      // number are saved, so the 1st, 2nd, 5th and 10th: a common moment gets a few saves spread
      // over the games, and a rare one is caught at its first visit.
      if (std::exchange(last, moment) == moment || !IsSquare(visits_[moment]++)) continue;
      util::SaveAndLoad::Save(GameController::SAVE_KEY, *game.gameData);
      saves_[moment].push_back(sitting.folder->Read(GameController::SAVE_KEY).value());
    }
  }

  const std::string& Of(std::size_t variant) const {
    const auto& saves = std::next(saves_.begin(), variant % saves_.size())->second;
    // Neighbouring variants differ in the moment first, then in the save. With 10 moments, variant
    // 23 takes the moment at index 3 and there the save at index 2, or index 0 if there are just
    // two.
    return saves[variant / saves_.size() % saves.size()];
  }

 private:
  using Moment = std::pair<core::GameState, bool>;  // With whether a single hand is played.

  static bool IsSquare(int number) { return std::fmod(std::sqrt(number), 1) == 0; }

  std::map<Moment, int> visits_;
  std::map<Moment, std::vector<std::string>> saves_;
};

// Nothing when one of the edited files is refused: the app then runs as it does without the file.
std::optional<Files> Edited(Files files, const std::vector<std::string>& names,
                            Tamperer& tamperer) {
  // `files` is a copy, so the sound files stay as they are for the next case. All edits are made
  // before the first file is loaded.
  for (const std::string& name : names) tamperer.Meet(name, files.at(name));
  util::Environment reader;
  // The trial load happens in an environment of its own, which ends with this function and leaves
  // nothing behind for the sitting.
  const util::Environment::Scope scope(reader);
  try {
    for (const std::string& name : names) {
      reader.dataFolder().Write(name, files.at(name));
      LoadStrictly(name);
    }
  } catch (const util::DataError&) {
    // Only a `DataError` counts as a refusal; another exception goes on to the caller as a
    // finding.
    return std::nullopt;
  }
  return files;
}

void UseFiles(const Files& sound, const std::vector<std::string>& names, Tamperer& tamperer,
              const std::function<void(Sitting&)>& use) {
  constexpr double kAgeOfFiles = 120;  // Seconds; the cached leaderboards still hold.
  const std::optional<Files> files = Edited(sound, names, tamperer);
  if (!files) return;
  Sitting sitting(tamperer.variant(), *files, kAgeOfFiles);
  use(sitting);
  // `GoHome` raises a failure when the app is stuck, so this is a check as much as a step.
  sitting.GoHome();
}

const Files& UsedFiles() { return util::Single<UsedFolder>().files; }

void PlayARound(Sitting& sitting) { sitting.PlayOffline(kRound); }

// In odd variants the server cannot be reached at first, so that what the files say is not
// replaced.
void TourLobby(Sitting& sitting, int variant) {
  if (variant % 2 == 1) sitting.CutLine(2 * kGlance);
  sitting.GoHome();
  sitting.UseAccount();
  sitting.SignIn();
  sitting.ReadLeaderboards();
  // With the parity above, four variants cover all pairs: 0 and 1 join a public table, 2 and 3
  // create a private one, and 1 and 3 do so after a cut line.
  variant % 4 < 2 ? sitting.JoinPublicTable() : sitting.CreatePrivateTable();
  sitting.Spend(Mood::Playful, kGlance);
  sitting.GoHome();
  sitting.Spend(Mood::Wild, kGlance);
}

void PlaySavedGame(Tamperer& tamperer) {
  Files files = UsedFiles();
  files[GameController::SAVE_KEY] = util::Single<SavedGames>().Of(tamperer.variant());
  UseFiles(files, {GameController::SAVE_KEY}, tamperer, PlayARound);
}

void PlayDeck(Tamperer& tamperer) {
  // The folder holds the deck alone, so no saved game is there to be resumed in place of a fresh
  // deal.
  const Files deck{*UsedFiles().find(core::Deck::KEY)};
  UseFiles(deck, {core::Deck::KEY}, tamperer, PlayARound);
}

// The file is a template argument because `Target::play` is a plain function pointer, which cannot
// carry a captured name.
template <const auto& kFile>
void PlayLobbyFile(Tamperer& tamperer) {
  UseFiles(UsedFiles(), {kFile}, tamperer, [&](Sitting& sitting) {
    TourLobby(sitting, tamperer.variant());
    sitting.GoHome();
    sitting.PlayOffline(kGlance);
  });
}

void PlayLeaderboards(Tamperer& tamperer) {
  UseFiles(UsedFiles(), LeaderboardFiles(), tamperer, [](Sitting& sitting) {
    sitting.SignIn();
    sitting.ReadLeaderboards();
  });
}

void PlayLobby(Tamperer& tamperer) {
  Sitting sitting(tamperer.variant());
  AddRivals(sitting.server.accounts());
  // Exposed before signing in, so that the reply to the sign-in can be edited as well.
  sitting.Expose(tamperer);
  sitting.SignIn(tamperer.variant() < 2 ? "signIn/guest" : "signIn/facebook");
  // Doubling keeps the number even, so the tour never cuts the line, and still switches tables:
  // variants 0 and 2 join a public one, 1 and 3 create a private one.
  TourLobby(sitting, 2 * tamperer.variant());
  sitting.GoHome();
}

// A short game with its end. In odd variants the link keeps breaking, each time in another state.
void PlayOnline(Tamperer& tamperer) {
  const int variant = tamperer.variant();
  const double interval = 7 + variant % 9;
  Sitting sitting(variant);
  sitting.server.settings().roundLength = variant % 5 == 0 ? 2 : 1;
  sitting.server.settings().config.waitTimeForPreferredParticipants = 3;
  sitting.SignIn();
  // The sign-in is over by now, so edits reach only what comes after it.
  sitting.Expose(tamperer);
  constexpr std::array kWaysIn{&Sitting::JoinPublicTable, &Sitting::CreatePrivateTable,
                               &Sitting::JoinPublicTableWithCompanion};
  // Halving first gives each way in both an even and an odd variant: 0 and 1 join, 2 and 3 create,
  // 4 and 5 bring a companion, and 6 starts over.
  std::invoke(kWaysIn[variant / 2 % kWaysIn.size()], sitting);
  const double length = kRound * sitting.server.settings().roundLength;
  // Once all edits have met their documents, the loop ends early; the time spent after it lets
  // their effects show.
  for (double played = 0; played < length && !tamperer.IsSpent(); played += interval) {
    sitting.Spend(Mood::Playful, interval);
    if (!sitting.phone.monkey.IsAtTable()) break;
    if (variant % 2 == 1) sitting.CutLine(1);
    // Variant 4 has an interval of 11, so the companion goes in the third pass, when 22 exceeds
    // 12. The call is repeated in later passes and is also made in runs without a companion.
    if (played > 3 * variant) sitting.DismissCompanion();
    // True in the second pass alone; the comparison is exact, since the sum is then 0 plus the
    // interval.
    if (played == interval) sitting.Try({"chat", "chatPage/text", "seat0"});
  }
  sitting.Spend(Mood::Playful, 2 * kGlance);
  sitting.GoHome();
}

constexpr Target kTargets[] = {
    {.name = "saved_game", .play = PlaySavedGame, .variants = 200, .editsAtOnce = 2},
    {.name = "deck", .play = PlayDeck, .variants = 4, .editsAtOnce = 2},
    {.name = "server_config",
     .play = PlayLobbyFile<GameConfig::kFileName>,
     .variants = 4,
     .editsAtOnce = 4},
    {.name = "switches", .play = PlayLobbyFile<kSwitchesFile>, .variants = 4, .editsAtOnce = 2},
    {.name = "preferences",
     .play = PlayLobbyFile<kPreferencesFile>,
     .variants = 4,
     .editsAtOnce = 4},
    {.name = "leaderboards", .play = PlayLeaderboards, .variants = 1, .editsAtOnce = 4},
    {.name = "lobby", .play = PlayLobby, .variants = 4, .editsAtOnce = 6, .hasMessages = true},
    {.name = "online", .play = PlayOnline, .variants = 30, .editsAtOnce = 16, .hasMessages = true},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target& FindTarget(std::string_view name) {
  const Target* target = std::ranges::find(kTargets, name, &Target::name);
  if (target == std::end(kTargets)) {
    throw std::invalid_argument(fmt::format("there is no target \"{}\"", name));
  }
  return *target;
}

}  // namespace fuzz
