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
  static_cast<controller::TableWidgets&>(view) = table;
  view.newGameButton = table.newGameButton;
  view.resumeButton = table.resumeButton;
  view.invalidDistribution = table.invalidDistribution;
  view.gameCompleteViewUserImages = table.gameOverPortraits;
  return view;
}

void BindMenu(const TableMenu& menu, GameViewController& view) {
  const auto bind = [&view](engine::Button* button, util::Action action) {
    button->onClick.Add(view, std::move(action));
  };
  auto& loader = view.object().Add<LoadSceneOnClick>();
  bind(view.navigationButton, [&view] { view.OnClickOpenMenu(controller::kBackKeyTrigger); });
  bind(view.settingsButton, [&view] { view.OnClickOpenMenu(controller::kSettingsTrigger); });
  bind(menu.exitDialog->btnPositive, [&loader] { loader.LoadLobby(); });
  for (engine::Button* button : menu.closeButtons) {
    bind(button, [&view] { view.OnClickCloseMenu(); });
  }
  bind(menu.dimButton, [&view] { view.OnClickDim(); });
}

}  // namespace

void BuildOfflineScene(Object& scene) {
  AddServices(scene);
  const OfflineTable table =
      AddOfflineTable(scene, PlayerProfile::Instance().HasOfflineSavedGame());
  GameViewController& view = AddViewController(scene, table);
  BindMenu(table.menu, view);

  Object& root = scene.AddChild("gameController");
  root.Add<controller::OfflineGamePlayTimes>();
  auto& game = root.Add<controller::GameController>();
  game.uiController = &view;
  game.isSaveGame = true;
}

}  // namespace scenes
