/*
 * Flips a switch's picture on each click and turns a spinner a little each update.
 */
#include "ui/widgets.h"

#include <cmath>

#include "engine/runtime.h"

namespace com::quarnel::ui {

void SwitchButtonView::Start() {
  btnSwitch->onClick.Add(*this, [this] { OnclickButton(); });
}

void SwitchButtonView::OnclickButton() {
  isOn = !isOn;
  imgSwitch->sprite = isOn ? spriteOn : spriteOff;
}

}  // namespace com::quarnel::ui

void Rotate::Update() {
  constexpr float kFullTurn = 360;
  const float step = speed * runtime().clock().smoothDeltaTime;
  // Stays within one turn: 350 plus 20 gives 10.
  object().rotation = std::fmod(object().rotation + step, kFullTurn);
}
