// The settings' switches, the about pages and the button that promotes another app.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

// An on/off switch, worked by the button on its own object.
class SwitchButtonView : public engine::Component {
 public:
  static constexpr int ON = 1;
  static constexpr int OFF = 0;

  // A `Login` switch never flips itself: the lobby sets it.
  enum class ButtonType { Default, SoundControll, ThemeControll, Login };

  void SetActive(bool flag);
  bool IsActive() const { return isOn_; }
  void Switch();

  ButtonType type = ButtonType::Default;
  std::string name;  // Of the sound that a `ThemeControll` switch starts and stops.
  std::string key;   // In the preferences; on is the default there.
  engine::Image* image = nullptr;
  engine::Sprite onSprite;
  engine::Sprite offSprite;
  bool defaultStatus = false;  // For a switch that is not stored.
  bool isSaveStateInPreferences = false;

 protected:
  void Start() override;

 private:
  void Show(bool isOn);

  bool isOn_ = false;
};

class UpdateFacebookLoginSwitchButton : public engine::Component {
 public:
  void UpdateFBLoginSwitchButton();

  SwitchButtonView* facebookLoginSwitchButton = nullptr;
};

// Pages side by side. The close button appears once the user has ever reached the last one.
class InfoViewController : public engine::Component {
 public:
  void Open();
  void Close() { object().SetActive(false); }
  void Next();
  void Previous();

  int elementCount = 2;  // At least 2.
  engine::ScrollView* scrollRect = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* prevButton = nullptr;
  engine::Button* closeButton = nullptr;

 protected:
  void Start() override { TurnTo(0); }

 private:
  void TurnTo(int page);

  int currentPosition_ = 0;
};

class AppPromo : public engine::Component {
 public:
  // The server asks for it, and the promoted app is not installed.
  bool IsShowButton() const;
  // Shows or hides the button, as `IsShowButton` says.
  void ShowPromoButton();
  void HidePromoButton() { promoButton->object().SetActive(false); }
  void OpenPromoLink();

  engine::Button* promoButton = nullptr;
  engine::Text* promoAppName = nullptr;
};
