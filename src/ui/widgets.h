// The small widgets: a text on a background, a two-picture switch and a spinner.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace com::quarnel::ui {

// Its background is the image on its own object.
class TextLabelView : public engine::Component {
 public:
  const std::string& LabelText() const { return txtLabel->text; }
  void SetLabelText(std::string text) { txtLabel->text = std::move(text); }
  void SetBackGroundColor(engine::Color color) { object().Get<engine::Image>().color = color; }
  void SetTextColor(engine::Color color) { txtLabel->color = color; }
  void SetTextSize(int size) { txtLabel->style.size = static_cast<float>(size); }
  void SetVisible(bool flag) { object().SetActive(flag); }
  bool IsVisible() const { return object().IsActive(); }

  engine::Text* txtLabel = nullptr;
};

// It stores nothing and tells no one.
class SwitchButtonView : public engine::Component {
 public:
  void OnclickButton();

  engine::Sprite spriteOn;
  engine::Sprite spriteOff;
  engine::Image* imgSwitch = nullptr;
  engine::Button* btnSwitch = nullptr;
  bool isOn = false;

 protected:
  void Start() override;
};

}  // namespace com::quarnel::ui

// Turns its object for as long as that is shown.
class Rotate : public engine::Component {
 public:
  float speed = 0;  // Degrees a second, anticlockwise.

 protected:
  void Update() override;
};

// Marks an object; it has no behaviour.
class ScaleUpDown : public engine::Component {};
