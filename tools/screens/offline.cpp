// Each stage of an offline game. A simulated user plays game after game, and holds still for the
// picture whenever the screen shows a stage for the first time.
#include "scenes/scenes.h"
#include "screens/groups.h"
#include "services/scene_glue.h"
#include "simulate/common/user.h"

namespace screens {
namespace {

using driver::Driver;

constexpr int kMostGames = 300;
constexpr double kLongestGame = 3600;  // Seconds.
constexpr double kSettleTime = 0.9;
constexpr double kTimeBetweenLooks = 0.1;

struct Stage {
  std::string name;
  std::function<bool(Driver&)> isShown;
  double wait = kSettleTime;
};

auto Shows(std::string path) {
  return [path](Driver& app) { return app.IsShown(path); };
}

auto Reads(std::string path, std::string text) {
  return [path, text](Driver& app) {
    return app.IsShown(path) && app.TextOf(path).find(text) != std::string::npos;
  };
}

bool IsTrickOf(Driver& app, std::size_t cards) {
  return app.IsShown("pointsBoard") &&
         driver::SeeCards(app).size() - driver::SeeHand(app).size() == cards;
}

bool IsUserLast(Driver& app) { return driver::IsUsersTurn(app) && IsTrickOf(app, 3); }

std::vector<Stage> AllStages() {
  return {
      {"dealing", [](Driver& app) { return !driver::SeeHand(app).empty(); }, 0.1},
      {"bid", [](Driver& app) { return app.IsShown("bidPopup") && app.IsShown("seat3/bid"); }},
      {"trump", Shows("trumpPopup")},
      {"double", Shows("doubleDialog")},
      {"redouble", Shows("redoubleDialog")},
      {"void_deal", Shows("invalidDealAlert")},
      {"single_hand_question", Reads("singleHandDialog/message", "7th")},
      {"single_hand",
       [](Driver& app) { return Reads("bidInfo", "Single")(app) && IsTrickOf(app, 3); }, 0.5},
      {"turn", IsUserLast},
      {"turn_with_seventh_card",
       [](Driver& app) { return driver::IsUsersTurn(app) && app.IsShown("hand0/seventh"); }},
      {"may_reveal", Shows("trump/reveal")},
      {"trick_won", [](Driver& app) { return IsTrickOf(app, 4); }, 1.3},
      {"marriage", Shows("marriageAlert")},
      {"skip", [](Driver& app) { return app.IsShown("skip") && IsUserLast(app); }},
      {"round_over", Shows("roundOverAlert")},
      {"game_lost", Reads("gameOverAlert/title", "Lost")},
      {"game_won", Reads("gameOverAlert/title", "Won")},
      {"play_again", Shows("playAgain")},
  };
}

void Enter(Driver& app) {
  app.runtime().LoadScene(LoadSceneOnClick::kOfflineScene);
  app.WaitFor("newGame");
}

void PhotographStartAndResume(Photographer& photographer) {
  driver::SoleDriver app(photographer.NewSetup());
  const auto tapAndSave = [&](std::string_view button, const std::string& name) {
    app.Tap(button);
    app.RunFor(kSettleTime);
    photographer.Save(app, "offline_" + name);
  };
  scenes::StartApp(app.runtime());
  Enter(app);
  photographer.Save(app, "offline_start");

  app.Tap("newGame");
  simulate::User user(app, simulate::User::Temper::Bold, 1);
  app.beforeFrame = [&user](double elapsed) { user.Step(elapsed); };
  if (!app.RunUntil([&] { return IsUserLast(app) && !user.IsTapping(); }, kLongestGame)) {
    throw driver::DriverError("the user never plays last");
  }
  app.beforeFrame = nullptr;
  app.runtime().LoadScene(LoadSceneOnClick::kOfflineScene);
  app.WaitFor("resume");
  photographer.Save(app, "offline_start_with_saved_game");
  tapAndSave("resume", "resumed");
  tapAndSave("settings", "settings");
  app.Tap("settingsPage/close");
  app.WaitFor("navigation");
  tapAndSave("navigation", "exit");
}

// Takes out of `stages` those that this game has shown.
void PhotographGame(Photographer& photographer, std::uint64_t seed, std::vector<Stage>& stages) {
  engine::Runtime::Setup setup = photographer.NewSetup();
  setup.seed = seed;
  driver::SoleDriver app(std::move(setup));
  scenes::StartApp(app.runtime());
  Enter(app);
  app.Tap("newGame");

  simulate::User user(app, simulate::User::Temper::Bold, seed);
  app.frameTime = kTimeBetweenLooks;
  for (bool isOver = false; !isOver && app.runtime().clock().gameTime < kLongestGame;) {
    user.Step(app.frameTime);
    app.Step();
    isOver = app.IsShown("playAgain");
    if (user.IsTapping() || app.IsShown("menuDim")) continue;
    std::erase_if(stages, [&](const Stage& stage) {
      if (!stage.isShown(app)) return false;
      app.RunFor(stage.wait);
      if (!stage.isShown(app)) return false;
      photographer.Save(app, "offline_" + stage.name);
      return true;
    });
  }
}

}  // namespace

void PhotographOfflineGame(Photographer& photographer) {
  PhotographStartAndResume(photographer);
  std::vector<Stage> stages = AllStages();
  for (int game = 1; game <= kMostGames && !stages.empty(); ++game) {
    PhotographGame(photographer, game, stages);
  }
  if (!stages.empty()) throw driver::DriverError("no game showed " + stages.front().name);
}

}  // namespace screens
