// A player's panel at the table: name, picture and flag, and the marks of the round.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/animators.h"
#include "ui/widgets.h"

namespace ui = com::quarnel::ui;

class ParticipantInfoView : public engine::Component {
 public:
  bool IsActive() const { return object().IsActive(); }
  void SetActive(bool flag) { object().SetActive(flag && !IsAlwaysInvisible); }
  void SetInfoForActiveParticipant(bool isActive);
  // Empties the name. A picture that was set stays.
  void Clear();

  void SetDisplayName(std::string name) { playerName->text = std::move(name); }
  // No picture brings the default one back.
  void SetProfilePicture(engine::Sprite sprite);
  engine::Sprite GetProfilePicture() const { return customSprite ? customSprite : defaultSprite; }
  void SetCountryFlagVisible(bool flag);
  void SetCountryImage(engine::Sprite sprite);
  // An empty side keeps its text.
  void SetTags(const std::string& left, const std::string& right);
  void SetTagsVisible(bool flag);

  void SetRectText(std::string text) { tlRoundRect->SetLabelText(std::move(text)); }
  void ShowDoubleCall() { ShowCall("Double"); }
  void ShowRedoubleCall() { ShowCall("Redouble"); }
  void HideDoubleRedoubleImmediate();

  engine::Text* playerName = nullptr;
  engine::Sprite defaultSprite;
  engine::Image* playerImageBorder = nullptr;
  engine::Image* playerImage = nullptr;
  engine::Image* imgCountry = nullptr;  // May be absent.
  engine::Image* imgCountryBorder = nullptr;
  ui::TextLabelView* tlRoundRect = nullptr;  // Points won, over the target.
  ui::TextLabelView* tlCircle = nullptr;     // The bid, or "Pass".
  ui::TextLabelView* tlChips = nullptr;
  ui::TextLabelView* tlDoubleRedouble = nullptr;  // Its object has a `UIAnimator`.
  int seatNumber = 0;
  engine::Image* imgMarriage = nullptr;
  engine::Object* goTag = nullptr;  // May be absent.
  engine::Text* txtTagLeft = nullptr;
  engine::Text* txtTagRight = nullptr;
  bool IsAlwaysInvisible = false;
  bool isTop = false;  // The double label moves aside instead of up.

 protected:
  void Awake() override;

 private:
  void ShowCall(std::string call);

  engine::Sprite customSprite;
  ui::UIAnimator* animDoubleRedouble = nullptr;
};
