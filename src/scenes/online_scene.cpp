/*
 * Builds the online table and links it to a view controller and a game controller. AddOnlineTable
 * returns a struct of pointers to the widgets; those are copied into the view, and the buttons are
 * then divided between the two. What concerns the display, such as menus, chat and profiles, is
 * bound to the view, and what affects the room or the match goes to the game. The game is added
 * last, because it needs the finished view.
 */
#include "scenes/online_scene.h"

#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "scenes/services.h"
#include "scenes/table/online_table.h"

namespace scenes {
namespace {

using Game = controller::GameControllerOnline;
using View = controller::GameViewControllerOnline;

constexpr float kSortTime = 0.3f;

// The same five widgets come from two similar screens, searching and reconnecting, so the lines
// have to be kept in matching pairs.
void LinkWaitingScreens(View& view, const OnlineTable& table) {
  view.searchingOverlay = table.searching.overlay;
  view.searchingBackButton = table.searching.backButton;
  view.searchingExitToLobbyPopup = table.searching.exitPopup;
  view.searchingExitYesButton = table.searching.yesButton;
  view.searchingExitNoButton = table.searching.noButton;
  view.reconnectingPopupObject = table.reconnecting.overlay;
  view.reconnectingBackButton = table.reconnecting.backButton;
  view.reconnectingExitToLobbyPopup = table.reconnecting.exitPopup;
  view.reconnectExitYesButton = table.reconnecting.yesButton;
  view.reconnectExitNoButton = table.reconnecting.noButton;
  view.quickSearchDialogObject = table.quickSearchDialogObject;
  view.joinGameErrorPopup = table.joinGameErrorPopup;
  view.joinRoomErrorText = table.joinRoomErrorText;
}

void LinkRoom(View& view, const OnlineTable& table) {
  view.switchRoomButton = table.switchRoomButton;
  view.PrivateTableCreateInfoObject = table.PrivateTableCreateInfoObject;
  view.privateTableCodeText = table.privateTableCodeText;
  view.roomInfoButton = table.roomInfoButton;
  view.roomInfoPopup = table.roomInfoPopup;
  view.roomNumberInfoText = table.roomNumberInfoText;
  view.betAmountText = table.betAmountText;
  view.roundStartText = table.roundStartText;
  view.tlRoundNumberInfo = table.tlRoundNumberInfo;
}

void LinkPeople(View& view, const OnlineTable& table) {
  view.toastDropDownTop = table.toastDropDownTop;
  view.centralMessageAlert = table.centralMessageAlert;
  view.chatOptionsButton = table.chatOptionsButton;
  view.chatOptionsCloseButton = table.chatOptionsCloseButton;
  view.participantProfileView = table.participantProfileView;
  view.imgGameOverAlrertProfiles = table.gameOverPortraits;
  view.animGlassPaneNoEvent = table.animGlassPaneNoEvent;
  view.animAFKView = table.animAFKView;
}

View& AddViewController(Object& scene, const OnlineTable& table) {
  auto& view = scene.AddChild("gameViewController").Add<View>();
  // Assigns only the TableWidgets base, shared with the offline table. It has to come before the
  // lines below, which read trumpButton and handViews from the view.
  static_cast<controller::TableWidgets&>(view) = table;
  view.hasTimer = true;
  // The peek button is part of the trump button, so the view holds a second pointer to the same
  // widget.
  view.peekTrumpButton = view.trumpButton->btnPeek;
  for (views::HandView* hand : view.handViews) hand->timeSortCards = kSortTime;
  LinkWaitingScreens(view, table);
  LinkRoom(view, table);
  LinkPeople(view, table);
  return view;
}

void BindView(const OnlineTable& table, View& view) {
  for (engine::Button* close : table.menu.closeButtons) {
    Bind(*close, view, &View::OnClickCloseMenu);
  }
  Bind(*table.menu.dimButton, view, &View::OnClickDim);
  Bind(*table.shareCodeButton, view, &View::OnClickSharePrivateTableCode);
  Bind(*table.codeBackButton, view, &View::OnClickBackInPrivateTableInfo);
  // The event passes a number that the view does not need here; picking a message just closes the
  // chat options.
  table.roomMessageController->OnMessageClickHandler.Add(view,
                                                         [&view](int) { view.HideChatOptions(); });
  for (engine::Button* player : table.playerButtons) {
    // The pointer is captured by value, because the loop variable changes with each round. The
    // player's info is fetched from the button's own object when it is pressed.
    player->onClick.Add(view, [&view, player] {
      view.FireParticipantInfoViewClicked(player->object().Get<ParticipantInfoView>());
    });
  }
}

void BindGame(const OnlineTable& table, Game& game) {
  // Leaving goes through the game, which has a room to give up, whereas the offline table loads
  // the lobby directly.
  Bind(*table.menu.exitDialog->btnPositive, game, &Game::LeaveGameAndRoom);
  // Play again and switch room share one handler, so both look for another game in the same way.
  Bind(*table.playAgainButton, game, &Game::OnClickQuickSwitch);
  Bind(*table.switchRoomButton, game, &Game::OnClickQuickSwitch);
  Bind(*table.roomInfoButton, game, &Game::OnClickRoomInfo);
  Bind(*table.joinErrorOkButton, game, &Game::OnClickRoomJoinErrorOk);
  Bind(*table.stayOfflineButton, game, &Game::OnClickBackOnReconnecting);
  Bind(*table.afkButton, game, &Game::OnClickAFK);
}

}  // namespace

void BuildOnlineScene(Object& scene) {
  AddServices(scene);
  const OnlineTable table = AddOnlineTable(scene);
  View& view = AddViewController(scene, table);
  BindView(table, view);
  SoundButtonsWith(scene, view.Guard([&view] { view.PlayUISound(); }));

  Object& root = scene.AddChild("gameController");
  root.Add<LoadSceneOnClick>();
  auto& game = root.Add<Game>();
  // The view and the message controller are set before BindGame makes the game reachable from the
  // buttons.
  game.uiController = &view;
  game.roomMessageController = table.roomMessageController;
  BindGame(table, game);
}

}  // namespace scenes
