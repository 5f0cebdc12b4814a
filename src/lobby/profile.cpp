// The user's profile, name and avatar. A change is stored at once, whatever the server then says.
#include "lobby/lobby_controller.h"
#include "multiplayer/player_profile.h"
#include "services/view_util.h"

namespace {

namespace requests = lobby::requests;
using engine::Sprite;

constexpr int kNamePlateLength = 15;  // Characters of the name on the home screen.
constexpr char kSocialLoginRequired[] = "Social account login required";
constexpr float userProfrofileViewShowTime = 0.3f;
constexpr float userProfileViewHideTime = 0.2f;

bool UsesFacebookPicture() {
  return PlayerProfile::Instance().DisplayImage() == ResourceController::kFacebookAvatar;
}

}  // namespace

void LobbyController::UpdatePlayerProfile() {
  const PlayerProfile& profile = PlayerProfile::Instance();
  userChipsText->text = ViewUtil::FormatNumber(profile.CurrentChips());
  userNameText->text = ViewUtil::FormatDisplayName(profile.DisplayName(), kNamePlateLength);

  PlayerProfileView& view = *playerProfileView;
  // Goes through ShowName and not straight to the field, because it also resets the accepted name
  // that later typing is checked against.
  view.ShowName(profile.DisplayName());
  view.countryName->text = resourceController_->GetCountryName(profile.CountryIso());
  view.currentCoin->text = ViewUtil::FormatNumber(profile.CurrentChips());
  view.HighestCoin->text = ViewUtil::FormatNumber(profile.HighestChips());
  view.handsWin->text = ViewUtil::Percentage(profile.HandWonCount(), profile.HandPlayedCount());
  view.handloss->text = std::to_string(profile.HandPlayedCount());
  ShowUserPicture();
}

void LobbyController::ShowUserPicture() {
  // Without a sign-in even a profile set to the Facebook picture takes this branch; if the lookup
  // yields no sprite, ShowPicture falls back to the default.
  if (!lobby::IsSignedIn() || !UsesFacebookPicture()) {
    return ShowPicture(
        resourceController_->GetAvatarSprite(PlayerProfile::Instance().DisplayImage()));
  }
  resourceController_->GetUserFacebookProfileImage(Guard([this](auto&, const Sprite& picture) {
    // The picture arrives later, and the user may have picked another avatar by then. Without this
    // second test the late answer would cover the new choice.
    if (UsesFacebookPicture()) ShowPicture(picture);
  }));
}

void LobbyController::ShowPicture(const Sprite& picture) {
  // Sets the home screen button and the profile panel together, so the two cannot show different
  // pictures. An empty sprite gives the default on both.
  playerProfileButton->sprite = playerProfileView->playerImage->sprite =
      picture ? picture : playerProfileView->defaultPlayerImage;
}

void LobbyController::OnClickProfileButton() {
  const Sprite picture =
      resourceController_->GetAvatarSprite(PlayerProfile::Instance().DisplayImage());
  playerProfileView->playerImage->sprite =
      picture ? picture : playerProfileView->defaultPlayerImage;
}

// The panel serves online play.
void LobbyController::ShowUserProfileView() {
  // Without a remote configuration the panel simply opens. With one, it must have loaded and must
  // allow online or private play, or the tap does nothing.
  if (remoteConfig_) {
    const auto& switches = remoteConfig_->Config();
    const bool hasOnlinePlay = switches.isOnlineAvailable || switches.isPrivateAvailable;
    if (!remoteConfig_->isLoaded || !hasOnlinePlay) return;
  }
  SlideIn(playerProfileView->object(), &LobbyController::MoveUserPorfileView,
          userProfrofileViewShowTime);
}

void LobbyController::HideUserProfileView() {
  SlideProfileOut();
  HideDimView(userProfileViewHideTime);
}

void LobbyController::SlideProfileOut() {
  SlideOut(playerProfileView->object(), &LobbyController::MoveUserPorfileView,
           initialUserProfileViewPosition, userProfileViewHideTime);
}

void LobbyController::MoveUserPorfileView(engine::Vec2 position) {
  playerProfileView->object().SetAnchoredPosition(position);
}

void LobbyController::OnChangeDisplayName() {
  const std::string name = displayNameInputField->GetText();
  // A device account is signed in but may not rename, so it ends in the last branch with the
  // request for a social login.
  const bool mayRename = requests::IsConnected() && lobby::IsSignedIn() &&
                         !lobby::IsSignedInWith(AuthClient::Method::Device);
  if (name.empty()) {
    ShowToast("Name Cannot be Empty");
  } else if (name == PlayerProfile::Instance().DisplayName()) {
    // The field already shows this name, so there is nothing to restore, store or send.
    return;
  } else if (!IsInternetReachable()) {
    toast->Show(kSocialLoginRequired);
  } else if (mayRename) {
    Rename(name);
  } else {
    ShowToast(kSocialLoginRequired);
  }
  // Puts the profile's name back in the field. If Ann typed Bob and Rename ran, the profile
  // already holds Bob and the field keeps it; after a refusal it returns to Ann.
  playerProfileView->ShowName(PlayerProfile::Instance().DisplayName());
}

void LobbyController::Rename(const std::string& name) {
  PlayerProfile::Instance().SetDisplayName(name);
  // Updates the home screen's plate only; the profile panel is refreshed by the caller once this
  // returns.
  userNameText->text = ViewUtil::FormatDisplayName(name, kNamePlateLength);
  requests::UpdateUserInfoRequest request;
  request.sender = PlayerProfile::Instance().UserId();
  request.displayName = name;
  requests::SendRequest(request,
                        Guard([this](const auto&) { ShowToast("Name changed successfully"); }),
                        Guard([this](const ResponseError& error) {
                          ShowToast("Unable to Change name : " + error.ToString());
                        }));
}

void LobbyController::ShowAvatarSelectView() {
  constexpr float kStartScale = 0.2f;
  constexpr float kDelay = 0.1f;
  const bool isFacebookUser = lobby::IsSignedInWith(AuthClient::Method::Facebook);
  avatarSelectView->Select(PlayerProfile::Instance().DisplayImage());
  avatarSelectView->ShowFacebookProfileImageInSelection(isFacebookUser);
  if (isFacebookUser) {
    // Fills the Facebook item with the default picture first, so it does not show an old or empty
    // one until the download answers.
    avatarSelectView->AddFacebookProfileImage(playerProfileView->defaultPlayerImage);
    resourceController_->GetUserFacebookProfileImage(Guard([this](auto&, const Sprite& picture) {
      avatarSelectView->AddFacebookProfileImage(picture);
    }));
  }
  // Slides the panel out without touching the dim layer, which stays up behind the avatar view.
  // HideAvatarSelectView releases it later.
  SlideProfileOut();
  avatarSelectView->Show();
  Grow(avatarSelectView->object(), kStartScale, kDelay);
}

void LobbyController::HideAvatarSelectView() {
  constexpr float kDimTime = 0.45f;
  // Shrink marks the view as closing at once, so the dim step that follows no longer counts it as
  // an open side panel.
  Shrink(avatarSelectView->object());
  HideDimView(kDimTime);
}

void LobbyController::OnClickCloseAvatarSelect() {
  HideAvatarSelectView();
  PlayerProfile& profile = PlayerProfile::Instance();
  UpdateDisplayImageRequest request;
  request.sender = profile.UserId();
  request.newDisplayImageId = avatarSelectView->GetSelectedId();
  // Read before SetDisplayImage below overwrites it: both the comparison and the request need the
  // old id.
  request.previousDisplayImageId = profile.DisplayImage();
  // Closing without a new choice sends nothing and leaves the picture as it is.
  if (request.newDisplayImageId == request.previousDisplayImageId) return;

  if (lobby::IsSignedIn()) {
    profile.SetDisplayImage(request.newDisplayImageId);
    requests::SendRequest(request,
                          Guard([this](const auto&) { ShowToast("Avatar changed successfully"); }),
                          Guard([this](const ResponseError& error) { ShowToast(error.message); }));
  } else {
    ShowToast("Network Problem");
  }
  // Draws from the profile without waiting for the server: the new avatar after a change, the old
  // one when the user was not signed in.
  ShowUserPicture();
}
