#include "simulate/offline/offline_game.h"

#include "cardgames/twentynine/controller/offline/game_controller.h"
#include "multiplayer/player_profile.h"
#include "scenes/scenes.h"
#include "services/scene_glue.h"
#include "simulate/common/chance.h"
#include "simulate/common/screen_check.h"
#include "simulate/common/user.h"
#include "simulate/offline/table_watcher.h"

namespace simulate {
namespace {

using enum core::GameState;

constexpr int kUserSeat = 0;

// Seconds.
constexpr double kTimeToRest = 1;      // After a move, until its cards lie still.
constexpr double kLongestPause = 8;    // Of the game's own, with nothing to tap.
constexpr double kLongestStall = 120;  // Without a move, however the user dawdles.
constexpr float kLongestFuse = 1.5f;   // From the choice to end the app until it ends.

// Percentages.
constexpr int kEndsInCommonState = 3;
constexpr int kEndsInRareState = 25;
constexpr int kIdleVisits = 15;

// The states that every card or trick passes through.
bool IsCommon(core::GameState state) {
  return state >= GS_WAITING_PARTICIPANT_DECISION && state <= GS_GAINER_TAKING_CARD &&
         state != GS_COMPARING;
}

// The offline games that the profile has counted.
struct Record {
  static Record Read() {
    const PlayerProfile& profile = PlayerProfile::Instance();
    return {profile.HandPlayedCountOffline(), profile.HandWonCountOffline(),
            profile.HandLostCountOffline()};
  }

  bool operator==(const Record&) const = default;

  int played;
  int won;
  int lost;
};

// One run of the app, with its user.
struct App {
  App(engine::Runtime::Setup setup, User::Temper temper, std::uint64_t userSeed)
      : driver(std::move(setup)), user(driver, temper, userSeed) {}

  const twentynine::GameDataOffline& table() const {
    Require(game && game->gameData, "the app is not at the offline table");
    return *game->gameData;
  }

  std::string firstError;  // Ahead of the driver, which may still log as it ends.
  driver::SoleDriver driver;
  User user;
  util::Ref<controller::GameController> game;
  int adsSeen = 0;
};

class OfflineGame {
 public:
  explicit OfflineGame(Run& run) : run_(run), random_(run.gameSeed()), watcher_(run) {}

  void Play() {
    Launch();
    SetUpRecord();
    app_->driver.Tap("newGame");
    while (app_ && state_ != GS_GAME_OVER) {
      Step();
      if (fuse_ && *fuse_ <= 0) Interrupt();
    }
    if (app_) PlayAgain();
  }

 private:
  void Launch() {
    constexpr std::array kFrameRates{30, 60, 60, 120};
    app_.reset();
    app_.emplace(engine::Runtime::Setup{.dataFolder = folder_, .seed = random_.NextBits()}, temper_,
                 random_.NextBits());
    driver::Driver& driver = app_->driver;
    driver.frameTime = 1.0 / kFrameRates[random_.Range(0, kFrameRates.size())];
    driver.googleAds.loads = driver.audienceNetwork.loads = driver::FakeAdNetwork::Loads::Succeed;

    scenes::StartApp(driver.runtime());
    driver.runtime().LoadScene(LoadSceneOnClick::kOfflineScene);
    util::Log::Current().AddHook([&error = app_->firstError](auto level, std::string_view line) {
      if (level != util::LogLevel::Information && error.empty()) error = line;
    });
    driver.Step();
    app_->game = driver.runtime().Find<controller::GameController>();
  }

  // The record decides how well the opponents play.
  void SetUpRecord() {
    constexpr int kMostEarlierGames = 5;
    PlayerProfile& profile = PlayerProfile::Instance();
    profile.SetHandWonCountOffline(random_.Range(0, kMostEarlierGames));
    profile.SetHandLostCountOffline(random_.Range(0, kMostEarlierGames));
    before_ = Record::Read();
  }

  void Step() {
    const double elapsed = app_->driver.frameTime;
    app_->user.Step(elapsed);
    app_->driver.Step();
    run_.AddGameTime(elapsed);
    if (fuse_) *fuse_ -= elapsed;
    stillTime_ += elapsed;
    Observe();
    CountAds();
    if (stillTime_ < nextCheck_) return;
    nextCheck_ += kTimeToRest;
    CheckProgress();
    CheckScreen();
  }

  bool IsGameOverShown() const { return app_->table().GameDataState() == GS_GAME_OVER; }

  void Observe() {
    Require(app_->firstError.empty(), "the app logged: {}", app_->firstError);
    // Only Play Again leaves the end of a game, and it checks the game that it begins.
    if (state_ == GS_GAME_OVER && !IsGameOverShown()) return;
    watcher_.Observe(app_->table());
    const core::GameState state = app_->table().GameDataState();
    const bool hasMoved = std::exchange(moveCount_, watcher_.moveCount()) != moveCount_;
    if (std::exchange(state_, state) == state && !hasMoved) return;
    RestartClocks();
    const int chance = IsCommon(state) ? kEndsInCommonState : kEndsInRareState;
    if (run_.options().hasFaults && !fuse_ && Chance(chance, random_)) {
      fuse_ = Chance(50, random_) ? 0 : random_.Between(0, kLongestFuse);
    }
  }

  void CountAds() {
    const int shown = app_->driver.googleAds.showCount + app_->driver.audienceNetwork.showCount;
    if (std::exchange(app_->adsSeen, shown) != shown) run_.Count("ads shown");
  }

  void RestartClocks() {
    stillTime_ = lastOffer_ = 0;
    nextCheck_ = kTimeToRest;
  }

  // Runs once in each second that passes without a move.
  void CheckProgress() {
    const int state = static_cast<int>(state_);
    Require(stillTime_ < kLongestStall, "the game is stuck in state {}", state);
    if (app_->user.HasSomethingToDo()) lastOffer_ = stillTime_;
    Require(stillTime_ - lastOffer_ < kLongestPause,
            "the game waits in state {} with nothing to tap", state);
  }

  void CheckScreen() {
    driver::Driver& driver = app_->driver;
    CheckScoresOnScreen(driver, watcher_.scores(), kUserSeat);
    if (watcher_.bidder() != kNone) CheckCallsOnScreen(driver, watcher_.bidder(), kUserSeat);
    if (driver::IsUsersTurn(driver)) {
      Require(watcher_.play() != nullptr, "the user is asked to play before the first trick");
      CheckTurnOnScreen(driver, *watcher_.play(), kUserSeat);
      run_.Count("turns compared with the screen");
    } else if (state_ == GS_BIDDING_CALL || state_ == GS_SINGLE_HAND_VIEW_SHOWING) {
      CheckHandOnScreen(driver, watcher_.UserHand());
    }
  }

  void Interrupt() {
    fuse_.reset();
    run_.AddFault(fmt::format("apps ended in state {:2}", static_cast<int>(state_)));
    const std::string_view question = app_->user.OpenQuestion();
    Launch();
    if (watcher_.WinningSide() != kNone) {
      Require(!app_->driver.IsShown("resume"), "a finished game can be resumed");
      CheckRecord();
      return app_.reset();
    }
    if (Chance(kIdleVisits, random_)) Launch();  // Entering and leaving must keep the save.
    Resume(question);
  }

  // A question that was open is asked again, before anything else happens.
  void Resume(std::string_view question) {
    driver::Driver& driver = app_->driver;
    const int movesBefore = watcher_.moveCount();
    const bool isRedeal = state_ == GS_INVALID_DIST_SHOWING;
    const bool isBeforeAuction =
        state_ == GS_CARD_DISTRIBUTING || state_ == GS_CARD_DISTRIBUTING_FIRST;
    driver.Tap("resume");
    if (isBeforeAuction) watcher_.HoldOpeningBid(kUserSeat);
    RestartClocks();
    Observe();
    if (question.empty() || isRedeal) return;
    const bool isAsked = driver.RunUntil([&] { return driver.IsShown(question); }, kLongestPause);
    Observe();
    Require(isAsked && watcher_.moveCount() == movesBefore, "{} was not asked again", question);
  }

  void CheckRecord() const {
    const bool isWon = watcher_.WinningSide() == SideOf(kUserSeat);
    const Record expected{before_.played + 1, before_.won + isWon, before_.lost + !isWon};
    Require(watcher_.WinningSide() != kNone, "the game ended before a side had won");
    Require(Record::Read() == expected, "the game was not counted exactly once");
    run_.Count(isWon ? "games won" : "games lost");
  }

  // The winners deal first. The user's own taps go on meanwhile, and one of them may reach the
  // button first: the second tap of a double tap on a dialog's answer lands on what lies beneath
  // once the dialog has closed. No other touch, and no key, begins the new game.
  void PlayAgain() {
    CheckRecord();
    fuse_.reset();
    while (IsGameOverShown() && (app_->user.IsTapping() || !app_->driver.CanTap("playAgain"))) {
      Step();
    }
    if (IsGameOverShown()) {
      app_->driver.Tap("playAgain");
    } else {
      app_->user.witness().RequireLastTouchOn("playAgain");
    }
    const auto& table = app_->table();
    Require(table.roundCount == 1 && table.dealer == watcher_.WinningSide() &&
                table.topDownScoreValue == 0 && table.leftRightScoreValue == 0,
            "Play Again did not begin a new game");
  }

  Run& run_;
  util::Random random_;
  User::Temper temper_ = Chance(50, random_) ? User::Temper::Cautious : User::Temper::Bold;
  TableWatcher watcher_;
  std::shared_ptr<util::DataFolder> folder_ = std::make_shared<util::MemoryFolder>();
  std::optional<App> app_;
  Record before_{};

  core::GameState state_ = GS_WAITING_FOR_START;
  int moveCount_ = 0;
  double stillTime_ = 0;  // Since the last move or change of state.
  double lastOffer_ = 0;  // The `stillTime_` at which there was last something to tap.
  double nextCheck_ = 0;
  std::optional<double> fuse_;  // Seconds until the app ends.
};

}  // namespace

void PlayOfflineGame(Run& run) { OfflineGame(run).Play(); }

}  // namespace simulate
