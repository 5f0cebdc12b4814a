// Each stage of an offline game. A simulated user plays game after game, and holds still for the
// picture whenever the screen shows a stage for the first time.
#include "driver/table_screen.h"
#include "scenes/scenes.h"
#include "screens/groups.h"
#include "screens/stages.h"
#include "services/scene_glue.h"
#include "simulate/common/user.h"

namespace screens {
namespace {

using driver::Driver;

// Goes to the offline scene directly, without the lobby's button, and returns once a new game can
// be started.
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
  // The user now acts before every frame that `RunUntil` runs. The function refers to the local
  // `user`, so it is removed below, which also stops the play for the pictures.
  app.beforeFrame = [&user](double elapsed) { user.Step(elapsed); };
  // Three cards are then on the table and the turn is the user's. Waiting for the tap to end keeps
  // the scene from being left with a finger down.
  if (!app.RunUntil([&] { return IsUserLast(app) && !user.IsTapping(); }, kLongestGame)) {
    throw driver::DriverError("the user never plays last");
  }
  app.beforeFrame = nullptr;
  // Loading the scene anew leaves the game in the middle of a trick, and the start page must now
  // offer to resume it.
  app.runtime().LoadScene(LoadSceneOnClick::kOfflineScene);
  app.WaitFor("resume");
  photographer.Save(app, "offline_start_with_saved_game");
  tapAndSave("resume", "resumed");
  tapAndSave("settings", "settings");
  app.Tap("settingsPage/close");
  app.WaitFor("navigation");
  tapAndSave("navigation", "exit");
}

// Left while the first four cards come in, the game opens its auction at once on Resume.
void PhotographResumeDuringTheDeal(Photographer& photographer) {
  driver::SoleDriver app(photographer.NewSetup());
  scenes::StartApp(app.runtime());
  Enter(app);
  app.Tap("newGame");
  // No simulated user is needed, since the cards come in by themselves. The scene is left at the
  // first look that finds a card in the hand.
  if (!app.RunUntil([&] { return !driver::SeeHand(app).empty(); })) {
    throw driver::DriverError("the first cards never came");
  }
  app.runtime().LoadScene(LoadSceneOnClick::kOfflineScene);
  app.WaitFor("resume");
  app.Tap("resume");
  app.RunFor(kSettleTime);
  photographer.Save(app, "offline_resumed_in_the_deal");
}

void PhotographGame(Photographer& photographer, std::uint64_t seed, std::vector<Stage>& stages) {
  engine::Runtime::Setup setup = photographer.NewSetup();
  // The same seed drives the app and the user, so a game can be played again by its number.
  setup.seed = seed;
  driver::SoleDriver app(std::move(setup));
  scenes::StartApp(app.runtime());
  Enter(app);
  app.Tap("newGame");

  simulate::User user(app, simulate::User::Temper::Bold, seed);
  // Each pass of the loop is one frame of this length and one look at the screen, so a stage that
  // shows for less than 0.1 seconds can be missed.
  app.frameTime = kTimeBetweenLooks;
  for (bool isOver = false; !isOver && app.runtime().clock().gameTime < kLongestGame;) {
    user.Step(app.frameTime);
    app.Step();
    // Noted before the pictures are taken, so the last pass still looks for the stages of the
    // finished game, `play_again` among them.
    isOver = app.IsShown("playAgain");
    if (user.IsTapping() || app.IsShown("menuDim")) continue;
    PhotographStages(photographer, app, "offline_", stages);
  }
}

}  // namespace

void PhotographOfflineGame(Photographer& photographer) {
  PhotographStartAndResume(photographer);
  PhotographResumeDuringTheDeal(photographer);
  std::vector<Stage> stages = StagesOfAnyGame();
  stages.push_back({"void_deal", Shows("invalidDealAlert")});
  PhotographGames(photographer, PhotographGame, std::move(stages));
}

}  // namespace screens
