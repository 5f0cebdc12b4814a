/*
 * Shows and hides popups by switching their object on and off, with an optional animator in
 * between. Opening stops the animator, shows the object and plays forwards; closing plays
 * backwards and hides the object from the animator's completion.
 */
#include "ui/popup.h"

namespace com::quarnel::ui {

void BasePopupView::Open() {
  ShowAnimated();
  if (isAutoClose) AutoClose(timeWaitToClose, nullptr);
}

void BasePopupView::OpenImmediate() {
  Show();
  if (isAutoClose) AutoClose(timeWaitToClose, nullptr);
}

void BasePopupView::OpenAndClose(float waitToClose, util::Action onClose) {
  ShowAnimated();
  AutoClose(waitToClose, std::move(onClose));
}

void BasePopupView::Close(util::Action onComplete) {
  if (!animator) {
    object().SetActive(false);
    util::Invoke(std::move(onComplete));
    return;
  }
  SetTakesTaps(false);
  // A split that is still expanding would otherwise show its content again when its fill ends.
  animator->Stop();
  onCompleteAction_ = Guard([this, onComplete = std::move(onComplete)] {
    util::Invoke(onComplete);
    object().SetActive(false);
  });
  // The animator must call its completion, or the popup stays visible and takes no taps.
  animator->AnimateReverse(onCompleteAction_);
}

void BasePopupView::CloseImmediate() {
  if (animator) animator->Stop();
  StopAutoClose();
  object().SetActive(false);
}

void BasePopupView::AutoClose(float wait, util::Action onComplete) {
  onCompleteAction_ = std::move(onComplete);
  crAutoClose_ = RunAfter(wait, [this] { Close(onCompleteAction_); });
}

void BasePopupView::Show() {
  SetTakesTaps(true);
  object().SetActive(true);
}

void BasePopupView::ShowAnimated() {
  // Ends a close still under way, whose completion would hide the popup again.
  if (animator) animator->Stop();
  Show();
  if (animator) animator->Animate();
}

void BasePopupView::SetTakesTaps(bool takesTaps) {
  auto* group = object().Find<engine::CanvasGroup>();
  if (!group) group = &object().Add<engine::CanvasGroup>();
  group->isInteractable = takesTaps;
}

void DialogView::Open(std::string message) {
  SetMessage(std::move(message));
  Open();
}

void DialogView::Open(std::string title, std::string message) {
  SetTitle(std::move(title));
  Open(std::move(message));
}

}  // namespace com::quarnel::ui
