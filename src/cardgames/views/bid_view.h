// The user's bid popup. It only closes itself: the controllers add their own handlers to the Bid
// and Pass buttons.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "ui/popup.h"

namespace com::quarnel::cardgames::views {

class BidView : public ui::BasePopupView {
 public:
  int GetValue() const { return slider ? static_cast<int>(slider->Value()) : minValue; }
  // The slider's bounds. With the lowest bid above the highest, only Pass is possible.
  void SetMinValue(int lowest);
  void SetMaxValue(int highest);

  using BasePopupView::Open;
  void Open(bool isResetToMin);
  void Open(int value);
  void Hide(bool isAnimate);

  engine::Slider* slider = nullptr;  // May be absent.
  engine::Button* btnInc = nullptr;
  engine::Button* btnDec = nullptr;
  engine::Button* btnBid = nullptr;
  engine::Button* btnPass = nullptr;
  engine::Text* txtValue = nullptr;
  int minValue = 0;
  int maxValue = 0;
  bool isHideOnStart = true;

 protected:
  void Start() override;

 private:
  void SetValue(int value);
  void ShowValue();
};

}  // namespace com::quarnel::cardgames::views

namespace views = com::quarnel::cardgames::views;
