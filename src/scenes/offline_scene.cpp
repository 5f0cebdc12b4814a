/*
 * Builds the offline table and joins three parts: the widgets, the view controller that shows the
 * game, and the game controller that runs it. The widgets come first and are copied into the view,
 * whose menu buttons are then bound; the game controller is added last and given the view.
 */
#include "scenes/offline_scene.h"

#include "cardgames/twentynine/controller/offline/game_controller.h"
#include "multiplayer/player_profile.h"
#include "scenes/services.h"
#include "scenes/table/table.h"
#include "services/scene_glue.h"

namespace scenes {
namespace {

using controller::GameViewController;

GameViewController& AddViewController(Object& scene, const OfflineTable& table) {
  auto& view = scene.AddChild("gameViewController").Add<GameViewController>();
  // Copies the shared base part in one assignment; fields outside TableWidgets follow one by one.
  static_cast<controller::TableWidgets&>(view) = table;
  view.newGameButton = table.newGameButton;
  view.resumeButton = table.resumeButton;
  view.invalidDistribution = table.invalidDistribution;
  view.gameCompleteViewUserImages = table.gameOverPortraits;
  return view;
}

void BindMenu(const TableMenu& menu, GameViewController& view) {
  auto& loader = view.object().Add<LoadSceneOnClick>();
  // Both buttons open the same menu, told apart by the trigger.
  Bind(*view.navigationButton, view, &GameViewController::OnClickOpenMenu,
       controller::kBackKeyTrigger);
  Bind(*view.settingsButton, view, &GameViewController::OnClickOpenMenu,
       controller::kSettingsTrigger);
  Bind(*menu.exitDialog->btnPositive, loader, &LoadSceneOnClick::LoadLobby);
  for (engine::Button* button : menu.closeButtons) {
    Bind(*button, view, &GameViewController::OnClickCloseMenu);
  }
  Bind(*menu.dimButton, view, &GameViewController::OnClickDim);
}

}  // namespace

void BuildOfflineScene(Object& scene) {
  AddServices(scene);
  const OfflineTable table =
      AddOfflineTable(scene, PlayerProfile::Instance().HasOfflineSavedGame());
  GameViewController& view = AddViewController(scene, table);
  BindMenu(table.menu, view);
  SoundButtonsWith(scene, view.Guard([&view] { view.PlayUISound(); }));

  Object& root = scene.AddChild("gameController");
  root.Add<controller::OfflineGamePlayTimes>();
  auto& game = root.Add<controller::GameController>();
  game.uiController = &view;
  game.isSaveGame = true;
}

}  // namespace scenes
