/*
 * Works the lobby's on/off switches, its paged about view and the button that promotes another
 * app. A tap on a switch and a call from outside both pass through SetActive, which draws the
 * state and may store it, while Start only draws. The about view funnels its moves through TurnTo,
 * which refreshes scroll position and buttons together. The promotion keeps no state here and
 * reads the latest server settings on each call.
 */
#include "lobby/menu_views.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "lobby/account.h"
#include "multiplayer/game_config.h"
#include "services/native_android.h"
#include "services/sound_controller.h"
#include "util/text.h"

namespace {

constexpr char kReadToTheEndKey[] = "isInfoViewOpened";
constexpr char promoURLFormat[] = "{}?id={}&hl=en";

const ServerConfig& Settings() { return GameConfig::Instance().LatestServerConfig(); }

}  // namespace

void SwitchButtonView::Start() {
  auto& button = object().Get<engine::Button>();
  Bind(button, *this, &SwitchButtonView::Switch);
  // Leaves the state that the lobby may already have set; drawing here would overwrite it.
  if (type == ButtonType::Login) return;
  const bool isSet =
      isSaveStateInPreferences ? util::Preferences::Current().GetInt(key, ON) == ON : defaultStatus;
  // A button that cannot be pressed is drawn as off even if ON is stored. Show does not write, so
  // the stored value survives.
  Show(button.isInteractable && isSet);
}

void SwitchButtonView::Switch() {
  if (type == ButtonType::Login) return;
  SetActive(!isOn_);
  auto* sounds = runtime().Find<SoundController>();
  // SetActive has already run, so isOn_ is the new state: true starts the theme, false stops it.
  if (type == ButtonType::ThemeControll && sounds) {
    isOn_ ? sounds->PlayTheme(name) : sounds->Stop(name);
  }
}

void SwitchButtonView::SetActive(bool flag) {
  Show(flag);
  if (isSaveStateInPreferences) util::Preferences::Current().SetInt(key, flag ? ON : OFF);
}

void SwitchButtonView::Show(bool isOn) {
  isOn_ = isOn;
  image->sprite = isOn ? onSprite : offSprite;
}

void UpdateFacebookLoginSwitchButton::UpdateFBLoginSwitchButton() {
  if (!facebookLoginSwitchButton) return util::LogInfo("facebooklogin buttons is null");
  const bool isLinked = lobby::IsFacebookLinked();
  facebookLoginSwitchButton->SetActive(isLinked);
  util::LogInfo("{}", isLinked ? "user logged in" : "user is not logged in");
}

void InfoViewController::Open() {
  TurnTo(0);
  object().SetActive(true);
}

void InfoViewController::Next() { TurnTo(std::min(currentPosition_ + 1, elementCount - 1)); }

void InfoViewController::Previous() { TurnTo(std::max(currentPosition_ - 1, 0)); }

void InfoViewController::TurnTo(int page) {
  const int lastPage = elementCount - 1;
  util::Preferences& preferences = util::Preferences::Current();
  // Must come before the closing button is updated below, so that the first arrival at the last
  // page reveals it in the same call.
  if (page == lastPage) preferences.SetInt(kReadToTheEndKey, 1);

  currentPosition_ = page;
  // Maps pages to 0 through 1: with three pages, page 1 gives 1 / 2 = 0.5. A single page would
  // divide by zero.
  scrollRect->SetHorizontalPosition(static_cast<float>(page) / static_cast<float>(lastPage));
  prevButton->object().SetActive(page > 0);
  nextButton->object().SetActive(page < lastPage);
  closeButton->object().SetActive(preferences.GetInt(kReadToTheEndKey) == 1);
}

bool AppPromo::IsShowButton() const {
  return Settings().isShowPromoButton &&
         !util::NativeAndroidPackageChecker::HasPackage(Settings().promoPackageName);
}

void AppPromo::ShowPromoButton() {
  if (!IsShowButton()) return HidePromoButton();
  promoAppName->text = Settings().promoAppsName;
  promoButton->object().SetActive(true);
}

void AppPromo::OpenPromoLink() {
  runtime().device().OpenUrl(fmt::format(promoURLFormat,
                                         runtime().configuration().store.detailsLink,
                                         util::PercentEncode(Settings().promoPackageName)));
}
