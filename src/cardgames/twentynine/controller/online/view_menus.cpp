// What lies beside the game: pictures, profiles, chat, the menu, and the overlays.
#include <fmt/core.h>

#include <array>

#include "cardgames/twentynine/controller/online/game_view_controller_online.h"
#include "engine/runtime.h"
#include "multiplayer/auth/auth_client.h"
#include "services/native_android.h"
#include "services/view_util.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using View = GameViewControllerOnline;
using multiplayer::auth::AuthClient;
using multiplayer::requests::IsConnected;

constexpr std::array kPortraitSlotOfSeat{0, 2, 1, 3};
constexpr int kProfileNameLength = 25;
constexpr float kQuestionInTime = 0.15f;
constexpr float kQuestionOutTime = 0.1f;
constexpr char kCloseTableQuestion[] = "If you leave, the table will no longer exist.";
constexpr char kShareFormat[] =
    "Let's play Zandoril in my private table. Table number: {} \nDownload Link: \n{}";

}  // namespace

void View::SetParticipantProfilePicture(const Table& gameData, int seat,
                                        const std::string& participantId, int imageId) {
  const int view = ViewOf(gameData, seat);
  const bool isCached = view == kUserView && resourceController->facebookProfileSprite;
  if (imageId != ResourceController::kFacebookAvatar || isCached) {
    return SetParticipantProfilePicture(gameData, seat,
                                        resourceController->GetAvatarSprite(imageId));
  }
  ShowParticipantInfoView(seat, gameData);
  const auto onLoad = [this, seat, view](const std::string&, const engine::Sprite& sprite) {
    if (view == kUserView) resourceController->facebookProfileSprite = sprite;
    ShowPicture(seat, view, sprite);
  };
  const bool hasToken = AuthClient::Instance().AuthMethod() == AuthClient::Method::Facebook;
  resourceController->GetFacbookProfileImage(participantId, hasToken, Guard(onLoad),
                                             ResourceController::FB_IMG_SIZE_LARGE);
}

void View::SetParticipantProfilePicture(const Table& gameData, int seat,
                                        const engine::Sprite& sprite) {
  ShowParticipantInfoView(seat, gameData);
  ShowPicture(seat, ViewOf(gameData, seat), sprite);
}

void View::ShowPicture(int seat, int view, const engine::Sprite& sprite) {
  ParticipantInfoView& panel = *tableView->seatViews[view]->viewParticipantInfo;
  panel.SetProfilePicture(sprite);
  SetGameOverAlertProfilePicture(seat, panel.GetProfilePicture());
}

void View::SetGameOverAlertProfilePicture(int seat, const engine::Sprite& sprite) {
  if (seat < 0 || seat >= std::ssize(kPortraitSlotOfSeat)) return;
  imgGameOverAlrertProfiles[kPortraitSlotOfSeat[seat]]->sprite = sprite;
}

void View::FireParticipantInfoViewClicked(ParticipantInfoView& view) {
  FireProfileClicked(*this, view);
}

void View::ShowParticipantProfileView(int seat, const Table& gameData,
                                      const std::string& displayName) {
  views::ParticipantProfileView& profile = *participantProfileView;
  profile.SetValueToDefault();
  profile.SetDisplayName(ViewUtil::FormatDisplayName(displayName, kProfileNameLength));
  profile.profileImage->sprite = PanelOf(*this, gameData, seat).GetProfilePicture();
  profile.Show();
}

void View::UpdateParticipantProfileView(const std::string& country, std::int64_t currentChips,
                                        std::int64_t highestChips, int win, int played) {
  views::ParticipantProfileView& profile = *participantProfileView;
  profile.SetCountryName(resourceController->GetCountryName(country));
  profile.SetCurrentChips(currentChips);
  profile.SetHighestChips(highestChips);
  profile.SetWinCount(win, played);
  profile.SetPlayCount(played);
  profile.SetCountryFlag(resourceController->GetCountryRectFlagSprite(country));
}

void View::ShowParticipantInfoView(int seat, const Table& gameData) {
  PanelOf(*this, gameData, seat).SetActive(true);
}

void View::ShowUserParticipantInfoView(bool flag) {
  tableView->seatViews[kUserView]->viewParticipantInfo->SetActive(flag);
}

void View::ShowChatBox(const Table& gameData, int seat, const std::string& message) {
  SeatViewOf(*this, gameData, seat).ShowChatBox(message);
}

void View::ShowChatBox(const Table& gameData, int seat, const engine::Sprite& sprite) {
  SeatViewOf(*this, gameData, seat).ShowChatBox(sprite);
}

void View::DisableChatButton(float time) {
  chatOptionsButton->isInteractable = false;
  RunAfter(time, [this] { chatOptionsButton->isInteractable = true; });
}

// A tap beside the menu answers no question.
void View::OnClickDim() {
  if (!roomInfoPopup->IsActive() && !exitDialogObject->IsActive()) OnClickCloseMenu();
}

void View::OnClickOpenExitToLobbySubMenu(std::string_view subMenuTrigger) {
  exitToLobbyText->text = kExitQuestion;
  OnClickOpenSubMenu(subMenuTrigger);
}

void View::AskToExit(const char* question) {
  exitToLobbyText->text = question;
  OnClickOpenMenu(kBackKeyTrigger);
}

void View::OnClickBackButton() {
  if (!IsConnected()) {
    engine::StopTweens(*reconnectingExitToLobbyPopup);
    reconnectingExitToLobbyPopup->SetAnchoredPosition({});
    reconnectingExitToLobbyPopup->SetActive(true);
    reconnectingBackButton->isInteractable = false;
    return;
  }
  if (searchingOverlay->IsActive()) return;
  if (IsMenuOpen(*this)) return OnClickCloseMenu();
  AskToExit(PrivateTableCreateInfoObject->IsActive() ? kCloseTableQuestion : kExitQuestion);
}

void View::ShowPrivateTableCreateInfo(const std::string& roomId) {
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

void View::SlideQuestionIn(engine::Object& popup, MoveQuestion move) {
  if (reconnectingExitToLobbyPopup->IsActive() || searchingExitToLobbyPopup->IsActive()) return;
  popup.SetActive(true);
  engine::StopTweens(popup);
  engine::ValueTo(popup, popup.AnchoredPosition(), {}, Guard(std::bind_front(move, this)),
                  {.time = kQuestionInTime});
}

void View::SlideQuestionOut(engine::Object& popup, MoveQuestion move) {
  engine::StopTweens(popup);
  engine::ValueTo(popup, popup.AnchoredPosition(), kQuestionOutOfSight,
                  Guard(std::bind_front(move, this)),
                  {.time = kQuestionOutTime, .onComplete = [&popup] { HideObject(popup); }});
}

void View::ShowSlowConnectionPopup() {
  Toast& toast = *toastDropDownTop;
  if (toast.object().IsActive() || toast.message->text == kSlowConnectionText || !IsConnected()) {
    return;
  }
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
    layer->Stop();
    if (flag) {
      object.SetActive(true);
      layer->Animate();
    } else if (object.IsActive()) {
      layer->AnimateReverse([&object] { object.SetActive(false); });
    }
  }
}

}  // namespace com::quarnel::cardgames::twentynine::controller
