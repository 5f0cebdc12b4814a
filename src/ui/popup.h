// Popups and dialogs. A popup is shown exactly while its own object is active.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "ui/animators.h"

namespace com::quarnel::ui {

class BasePopupView : public engine::Component {
 public:
  // Both also start the auto-close if `isAutoClose` is set.
  virtual void Open();
  virtual void OpenImmediate();

  // With an animator, `onComplete` runs when that has played backwards, just before the popup
  // hides; a second `Close` before then replaces the first one's callback. Without an animator the
  // popup hides first. Its controls take no taps on the way out, so a double tap answers once.
  virtual void Close() { Close(nullptr); }
  virtual void Close(util::Action onComplete);
  // Calls nothing.
  virtual void CloseImmediate();

  // Closes after `wait` seconds, with the callback that was given last. Hiding cancels it.
  virtual void AutoClose(float wait, util::Action onComplete);
  virtual void AutoClose(util::Action onComplete) { AutoClose(timeWaitToClose, onComplete); }
  virtual void OpenAndClose(float waitToClose, util::Action onClose);
  // Reaches only the auto-close that was started last.
  void StopAutoClose() { std::exchange(crAutoClose_, {}).Stop(); }

  // Still true while it animates out.
  bool IsVisible() const { return object().IsActive(); }

  BaseAnimator* animator = nullptr;  // Optional.
  bool isAutoClose = false;
  float timeWaitToClose = 0;

 private:
  void Show();
  void ShowAnimated();
  void SetTakesTaps(bool takesTaps);

  util::Action onCompleteAction_;
  engine::RoutineHandle crAutoClose_;
};

// Whoever owns the dialog listens to its buttons.
class DialogView : public BasePopupView {
 public:
  using BasePopupView::Open;
  void Open(std::string message);
  void Open(std::string title, std::string message);
  void SetTitle(std::string title) { txtTitle->text = std::move(title); }
  void SetMessage(std::string msg) { txtMessage->text = std::move(msg); }

  engine::Text* txtTitle = nullptr;
  engine::Text* txtMessage = nullptr;
  engine::Button* btnPositive = nullptr;
  engine::Button* btnNegetive = nullptr;
};

}  // namespace com::quarnel::ui
