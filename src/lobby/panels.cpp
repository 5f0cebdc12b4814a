// How popups, side panels, dim layers and notices come and go.
//
// Popups can pile up: a sign-in opens the table picker and then the daily bonus. They share one dim
// layer, which always lies just behind the foremost.
#include "lobby/lobby_controller.h"

namespace {

using engine::Ease;
using engine::Object;

constexpr float defaultViewShowTime = 0.3f;
constexpr float defaultViewHideTime = 0.15f;
constexpr engine::Color dimColor = engine::kBlack.WithAlpha(0.72f);
constexpr float kFadedInDim = 0.8f;

}  // namespace

void LobbyController::ShowDropDown(std::string text) {
  toast->Hide();  // It would cover the banner.
  // Moves the text in before the trigger, so the banner never starts with the previous message.
  dropDownInfoText->text = std::move(text);
  popupAnimator->SetTrigger(kDropDownInfo);
}

// Of several shows, the first sets the time limit.
void LobbyController::ShowWaitingPanel(bool flag) {
  popupAnimator->SetBool(kIsWaiting, flag);
  if (!flag) return waitingPanelCountDown_.Stop();
  if (!waitingPanelCountDown_.IsRunning()) {
    waitingPanelCountDown_ = StartRoutine(WaitingPanelCounDown());
  }
}

engine::Routine LobbyController::WaitingPanelCounDown() {
  co_await engine::Seconds{kLongestWait};
  // Goes through the same method as a normal hide, which also stops the countdown, that is, this
  // very routine. Keep it the last step.
  ShowWaitingPanel(false);
}

// A view stays active while its closing animation plays, so being active is not enough.
// closingViews_ holds the views that are on their way out, and those count as closed.
bool LobbyController::IsOpen(const Object& view) const {
  return view.IsActive() && !closingViews_.contains(&view);
}

bool LobbyController::IsMenuOpen() const {
  const auto menus = {settingsView,
                      &playerProfileView->object(),
                      &avatarSelectView->object(),
                      dailyBonusPopup,
                      weeklyRewardPopup,
                      &onlineTableSelectView->object(),
                      &leaderboardView->object()};
  return std::ranges::any_of(menus, [this](const Object* menu) { return IsOpen(*menu); });
}

void LobbyController::HideUIView() {
  // The IsOpen tests here and below keep a view that is already closing from having its animation
  // started again.
  if (IsOpen(playerProfileView->object())) HideUserProfileView();
  if (IsOpen(*settingsView)) HideSettingsView();
  if (IsOpen(*dailyBonusPopup)) HideDailyBonusView();
  if (IsOpen(*weeklyRewardPopup)) HideWeeklyRewardView();
  if (IsOpen(onlineTableSelectView->object())) HideOnlineTableSelectView();
}

void LobbyController::ShowPopup(Object& popup) {
  BringToFront(popup);
  Reopen(popup);
  Reopen(dimWithoutPointerEvents->object());
  // Set outright, because an earlier fade may have left the layer partly or wholly transparent.
  dimWithoutPointerEvents->color = dimColor;
}

void LobbyController::OpenPopup(Object& popup, float fromScale) {
  ShowPopup(popup);
  Grow(popup, fromScale);
}

void LobbyController::OpenMenu(Object& popup, float delay) {
  BringToFront(popup);
  // The delay holds back only the popup; the dim layer starts to fade in at once.
  Grow(popup, 0, delay);
  ShowDimView(defaultViewShowTime, /*pointerEvent=*/false);
}

void LobbyController::HidePopup(Object& popup) {
  // Must precede the dim step, or FrontPopup would find this popup still open and keep the layer
  // up behind it.
  popup.SetActive(false);
  HideDimAction();
}

void LobbyController::OnClickClosePopup(Object* popup) {
  constexpr float kDimTime = 0.1f;
  popup->SetActive(false);
  HideDimView(kDimTime);
}

void LobbyController::Grow(Object& view, float fromScale, float delay) {
  Reopen(view);
  // Set before the tween, so the view does not appear at its old size during the delay. OutBack
  // then carries it slightly past full size before it settles.
  view.scale = {fromScale, fromScale};
  ScaleTo(view, {1, 1}, {.time = defaultViewShowTime, .delay = delay, .ease = Ease::OutBack});
}

void LobbyController::Shrink(Object& view) {
  // BeginClosing stops the view's tweens, which does not harm this one: arguments are evaluated
  // before ScaleTo is called, so the new tween starts afterwards. Starting the tween first and
  // then calling BeginClosing would cancel it.
  ScaleTo(view, {},
          {.time = defaultViewHideTime, .ease = Ease::InExpo, .onComplete = BeginClosing(view)});
}

void LobbyController::SlideIn(Object& panel, MovePanel move, float time) {
  Reopen(panel);
  Slide(panel, move, {}, {.time = time});
  ShowDimView(time, /*pointerEvent=*/true);
}

void LobbyController::SlideOut(Object& panel, MovePanel move, engine::Vec2 hiddenPosition,
                               float time) {
  Slide(panel, move, hiddenPosition, {.time = time, .onComplete = BeginClosing(panel)});
}

void LobbyController::Slide(Object& panel, MovePanel move, engine::Vec2 to, engine::Tween tween) {
  // Starts from wherever the panel is now, so one caught halfway through closing turns back from
  // there without a jump.
  ValueTo(panel, panel.position.xy(), to, Guard(std::bind_front(move, this)), std::move(tween));
}

// Marks the view as closing at once and returns the action that finally deactivates it. Call it
// only when handing that action to a tween: without it the view would stay active yet count as
// closed.
util::Action LobbyController::BeginClosing(Object& view) {
  StopTweens(view);
  closingViews_.insert(&view);
  return Guard([this, &view] { OnUIAnimComplete(view); });
}

void LobbyController::OnUIAnimComplete(Object& view) {
  closingViews_.erase(&view);
  view.SetActive(false);
}

// Shows the view, and ends any animation that would hide it again.
void LobbyController::Reopen(Object& view) {
  StopTweens(view);
  closingViews_.erase(&view);
  view.SetActive(true);
}

void LobbyController::BringToFront(Object& popup) {
  // The order puts the layer directly behind the popup. From back to front, A, dim, B becomes A,
  // B, dim and then, for popup A, B, dim, A.
  dimWithoutPointerEvents->object().SetAsLastSibling();
  popup.SetAsLastSibling();
}

// Walks the layer's siblings from the last, which is drawn foremost, and returns the first open
// one, or null when none is left. Each open sibling counts as a popup, whatever its kind.
Object* LobbyController::FrontPopup() const {
  const Object& dim = dimWithoutPointerEvents->object();
  for (int index = dim.parent()->ChildCount() - 1; index >= 0; --index) {
    Object& popup = dim.parent()->Child(index);
    if (&popup != &dim && IsOpen(popup)) return &popup;
  }
  return nullptr;
}

void LobbyController::ShowDimView(float time, bool pointerEvent) {
  engine::Image& layer = pointerEvent ? *dimWithPointerEvents : *dimWithoutPointerEvents;
  Reopen(layer.object());
  // Fade begins at the layer's current alpha, so this makes it rise from zero even after an
  // earlier dimming.
  layer.color = engine::kTransparent;
  Fade(layer, kFadedInDim, {.time = time});
}

// Call this after the closing view has been marked or deactivated. The two layers are settled
// apart: the popups' layer moves behind the next open popup or fades out, and the side panels'
// layer fades only when no side panel remains open.
void LobbyController::HideDimView(float time) {
  Object* popup = FrontPopup();
  popup ? BringToFront(*popup) : FadeOut(*dimWithoutPointerEvents, time);
  const bool hasSidePanel = IsOpen(*settingsView) || IsOpen(playerProfileView->object()) ||
                            IsOpen(avatarSelectView->object());
  if (!hasSidePanel) FadeOut(*dimWithPointerEvents, time);
}

void LobbyController::HideDimAction() {
  Object* popup = FrontPopup();
  popup ? BringToFront(*popup) : dimWithoutPointerEvents->object().SetActive(false);
}

void LobbyController::FadeOut(engine::Image& layer, float time) {
  // Skips a layer that is hidden or already fading, so a second close does not restart the fade.
  if (!IsOpen(layer.object())) return;
  Fade(layer, 0, {.time = time, .ease = Ease::Linear, .onComplete = BeginClosing(layer.object())});
}

void LobbyController::Fade(engine::Image& layer, float to, engine::Tween tween) {
  const auto move = &layer == dimWithPointerEvents ? &LobbyController::MoveDimAlpha
                                                   : &LobbyController::MoveDimAlphaNoPointerEvent;
  ValueTo(layer.object(), layer.color.a, to, Guard(std::bind_front(move, this)), std::move(tween));
}
