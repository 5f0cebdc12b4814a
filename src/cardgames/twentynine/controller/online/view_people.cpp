// The people at the table: their pictures, their profiles and their chat.
#include <array>

#include "cardgames/twentynine/controller/online/game_view_controller_online.h"
#include "multiplayer/auth/auth_client.h"
#include "services/view_util.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using View = GameViewControllerOnline;
using multiplayer::auth::AuthClient;

// Indexed by seat, not by view. Seats 0 and 2, which face each other, take slots 0 and 1; seats 1
// and 3 take slots 2 and 3.
constexpr std::array kPortraitSlotOfSeat{0, 2, 1, 3};
constexpr int kProfileNameLength = 25;

}  // namespace

// Avatars are set at once. A Facebook picture is downloaded, except for the user's own once it has
// been kept in the resource controller.
void View::SetParticipantProfilePicture(const Table& gameData, int seat,
                                        const std::string& participantId, int imageId) {
  const int view = ViewOf(gameData, seat);
  const bool isCached = view == kUserView && resourceController->facebookProfileSprite;
  if (imageId != ResourceController::kFacebookAvatar || isCached) {
    return SetParticipantProfilePicture(gameData, seat,
                                        resourceController->GetAvatarSprite(imageId));
  }
  // The panel is shown before the download begins, so the seat does not stay empty while the
  // picture is on its way.
  ShowParticipantInfoView(seat, gameData);
  // Seat and view are captured as numbers and the table is not captured at all, because the reply
  // comes after this call has returned and the reference may be gone by then.
  const auto onLoad = [this, seat, view](const std::string&, const engine::Sprite& sprite) {
    // Kept for the user alone; this is what makes isCached true the next time.
    if (view == kUserView) resourceController->facebookProfileSprite = sprite;
    ShowPicture(seat, view, sprite);
  };
  // Tells how the user of this app signed in, not how the participant did.
  const bool hasToken = AuthClient::Instance().AuthMethod() == AuthClient::Method::Facebook;
  resourceController->GetFacbookProfileImage(participantId, hasToken, Guard(onLoad),
                                             ResourceController::FB_IMG_SIZE_LARGE);
}

void View::SetParticipantProfilePicture(const Table& gameData, int seat,
                                        const engine::Sprite& sprite) {
  ShowParticipantInfoView(seat, gameData);
  ShowPicture(seat, ViewOf(gameData, seat), sprite);
}

// Needs both numbers: the view picks the panel at the table, and the seat picks the portrait in
// the game over alert. The portrait is read back from the panel, so both show the same picture.
void View::ShowPicture(int seat, int view, const engine::Sprite& sprite) {
  ParticipantInfoView& panel = *tableView->seatViews[view]->viewParticipantInfo;
  panel.SetProfilePicture(sprite);
  SetGameOverAlertProfilePicture(seat, panel.GetProfilePicture());
}

void View::SetGameOverAlertProfilePicture(int seat, const engine::Sprite& sprite) {
  // A seat outside 0 to 3 has no portrait and is ignored, which keeps the table lookup in range.
  if (seat < 0 || seat >= std::ssize(kPortraitSlotOfSeat)) return;
  imgGameOverAlrertProfiles[kPortraitSlotOfSeat[seat]]->sprite = sprite;
}

void View::FireParticipantInfoViewClicked(ParticipantInfoView& view) {
  FireProfileClicked(*this, view);
}

void View::ShowParticipantProfileView(int seat, const Table& gameData,
                                      const std::string& displayName) {
  views::ParticipantProfileView& profile = *participantProfileView;
  // Clears what the last profile left, so that its figures are not seen under the new name until
  // UpdateParticipantProfileView brings the right ones.
  profile.SetValueToDefault();
  profile.SetDisplayName(ViewUtil::FormatDisplayName(displayName, kProfileNameLength));
  // Reuses the picture already at the seat, so no second download is needed.
  profile.profileImage->sprite = PanelOf(*this, gameData, seat).GetProfilePicture();
  profile.Show();
}

// Fills in the figures without opening the view, so it can follow ShowParticipantProfileView
// whenever the data arrives.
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

// The button is released by the delayed action, so the caller has nothing to undo.
void View::DisableChatButton(float time) {
  chatOptionsButton->isInteractable = false;
  RunAfter(time, [this] { chatOptionsButton->isInteractable = true; });
}

}  // namespace com::quarnel::cardgames::twentynine::controller
