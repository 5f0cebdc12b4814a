// What covers the game: the menu, the questions about leaving, and the overlays.
#include <fmt/core.h>

#include "cardgames/twentynine/controller/online/game_view_controller_online.h"
#include "engine/runtime.h"
#include "multiplayer/requests/request.h"
#include "services/native_android.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using View = GameViewControllerOnline;
using multiplayer::requests::IsConnected;

constexpr float kQuestionInTime = 0.15f;
constexpr float kQuestionOutTime = 0.1f;
constexpr char kCloseTableQuestion[] = "If you leave, the table will no longer exist.";
// The first placeholder takes the table code and the second the store link, in the order in which
// OnClickSharePrivateTableCode passes them.
constexpr char kShareFormat[] =
    "Let's play Zandoril in my private table. Table number: {} \nDownload Link: \n{}";

}  // namespace

// A tap beside the menu answers no question.
void View::OnClickDim() {
  if (!roomInfoPopup->IsActive() && !exitDialogObject->IsActive()) OnClickCloseMenu();
}

// The label is shared with AskToExit, which may have left another question in it, so the text is
// set again before each opening.
void View::OnClickOpenExitToLobbySubMenu(std::string_view subMenuTrigger) {
  exitToLobbyText->text = kExitQuestion;
  OnClickOpenSubMenu(subMenuTrigger);
}

void View::AskToExit(const char* question) {
  exitToLobbyText->text = question;
  OnClickOpenMenu(kBackKeyTrigger);
}

// The order of the cases matters. Without a connection the reconnecting question comes up whatever
// else is open; a running search then swallows the key; an open menu is closed; and only when none
// of these applies is the user asked about leaving.
void View::OnClickBackButton() {
  if (!IsConnected()) {
    // A slide out that is still running would carry the popup away again and hide it at its end.
    engine::StopTweens(*reconnectingExitToLobbyPopup);
    reconnectingExitToLobbyPopup->SetAnchoredPosition({});
    reconnectingExitToLobbyPopup->SetActive(true);
    // Stays off while the question is up. HideReconnectingExitToLobby switches it on again.
    reconnectingBackButton->isInteractable = false;
    return;
  }
  if (searchingOverlay->IsActive()) return;
  if (IsMenuOpen(*this)) return OnClickCloseMenu();
  AskToExit(PrivateTableCreateInfoObject->IsActive() ? kCloseTableQuestion : kExitQuestion);
}

void View::ShowPrivateTableCreateInfo(const std::string& roomId) {
  // The label also serves as the store of the code: sharing reads it back from here, so this must
  // have run before.
  privateTableCodeText->text = roomId;
  PrivateTableCreateInfoObject->SetActive(true);
}

void View::OnClickSharePrivateTableCode() {
  util::NativeAndroidShare::Share("", fmt::format(kShareFormat, privateTableCodeText->text,
                                                  runtime().configuration().store.appLink));
}

void View::OnClickBackInPrivateTableInfo() { AskToExit(kCloseTableQuestion); }

void View::ShowReconnectingExitToLobby() {
  SlideQuestionIn(*reconnectingExitToLobbyPopup, &View::MoveReconnectingExitPopup);
}

void View::HideReconnectingExitToLobby() {
  reconnectingBackButton->isInteractable = true;
  SlideQuestionOut(*reconnectingExitToLobbyPopup, &View::MoveReconnectingExitPopup);
}

void View::ShowSearchingExitToLobby() {
  SlideQuestionIn(*searchingExitToLobbyPopup, &View::MoveSearchingExitPopup);
}

void View::HideSearchingExitToLobby() {
  SlideQuestionOut(*searchingExitToLobbyPopup, &View::MoveSearchingExitPopup);
}

void View::MoveReconnectingExitPopup(engine::Vec2 position) {
  reconnectingExitToLobbyPopup->SetAnchoredPosition(position);
}

void View::MoveSearchingExitPopup(engine::Vec2 position) {
  searchingExitToLobbyPopup->SetAnchoredPosition(position);
}

// One question at a time: if either popup is active, the call does nothing. A popup that is still
// sliding out counts as active until its tween has ended.
void View::SlideQuestionIn(engine::Object& popup, MoveQuestion move) {
  if (reconnectingExitToLobbyPopup->IsActive() || searchingExitToLobbyPopup->IsActive()) return;
  popup.SetActive(true);
  engine::StopTweens(popup);
  // Starts from where the popup is now, so an interrupted slide continues without a jump. The move
  // passed in must belong to the same popup.
  engine::ValueTo(popup, popup.AnchoredPosition(), {}, Guard(std::bind_front(move, this)),
                  {.time = kQuestionInTime});
}

// The popup is hidden when the slide ends, not before, or the movement would not be seen. It is
// captured by reference and so must outlive the tween.
void View::SlideQuestionOut(engine::Object& popup, MoveQuestion move) {
  engine::StopTweens(popup);
  engine::ValueTo(popup, popup.AnchoredPosition(), kQuestionOutOfSight,
                  Guard(std::bind_front(move, this)),
                  {.time = kQuestionOutTime, .onComplete = [&popup] { HideObject(popup); }});
}

void View::ShowSlowConnectionPopup() {
  Toast& toast = *toastDropDownTop;
  // An active toast is not overwritten, and the notice is not repeated while the label still holds
  // its text. Without a connection the notice would be pointless.
  if (toast.object().IsActive() || toast.message->text == kSlowConnectionText || !IsConnected()) {
    return;
  }
  // Keeps the notice up until HideSlowConnectionPopup takes it down.
  toast.isAutoHide = false;
  toast.Show(kSlowConnectionText);
}

void View::HideSlowConnectionPopup() {
  toastDropDownTop->Hide();
  toastDropDownTop->object().SetActive(false);
}

void View::AFKMode(bool flag) {
  for (ui::BaseAnimator* layer :
       std::initializer_list<ui::BaseAnimator*>{animGlassPaneNoEvent, animAFKView}) {
    engine::Object& object = layer->object();
    // Stopped first, so that a quick change of the flag does not leave two opposite animations
    // running on one layer.
    layer->Stop();
    if (flag) {
      object.SetActive(true);
      layer->Animate();
    } else if (object.IsActive()) {
      // The layer is switched off after the reverse animation has played. A layer that is already
      // inactive is left alone, so repeated calls with false do nothing more.
      layer->AnimateReverse([&object] { object.SetActive(false); });
    }
  }
}

}  // namespace com::quarnel::cardgames::twentynine::controller
