// The highest bidder's choice of a trump. It only closes itself: the controllers add their own
// handlers to the buttons.
#pragma once

#include "engine/ui/control.h"
#include "ui/popup.h"

namespace com::quarnel::cardgames::views {

class TrumpSelectView : public ui::BasePopupView {
 public:
  engine::Button* trumpDiamondsButton = nullptr;
  engine::Button* trumpClubsButton = nullptr;
  engine::Button* trumpHeartsButton = nullptr;
  engine::Button* trumpSpadesButton = nullptr;
  engine::Button* trump7thButton = nullptr;
  engine::Button* trumpJokerButton = nullptr;  // No game is played with a joker.

 protected:
  void Start() override {
    for (engine::Button* button : {trumpDiamondsButton, trumpClubsButton, trumpHeartsButton,
                                   trumpSpadesButton, trump7thButton}) {
      button->onClick.Add(*this, [this] { Close(); });
    }
  }
};

}  // namespace com::quarnel::cardgames::views

namespace views = com::quarnel::cardgames::views;
