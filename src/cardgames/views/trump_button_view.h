// The trump card on the table. It lies covered until it is revealed, and a tap on it asks for that.
// The user who chose the trump may peek at it.
#pragma once

#include <vector>

#include "engine/animator.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class TrumpButtonView : public engine::Component {
 public:
  static constexpr char keyIsRevealed[] = "isRevealed";
  static constexpr char keyIsAnimated[] = "isAnimated";
  static constexpr char keyIsTrumpCover[] = "isTrumpCover";
  static constexpr char keyIsPeeking[] = "isPeeking";

  // A negative type, like one without a picture, takes the last picture.
  void SetType(int type);
  void ShowCover();
  void ShowTrump(int type);
  void ShowTrumpImmediate(int type) { Reveal(type, false); }
  void Peek() { animator->SetBool(keyIsPeeking, true); }
  void DisablePeeking();
  void ShowPeekButton(bool flag) { btnPeek->object().SetActive(flag); }
  void SetVisible(bool flag);
  // `call` is tied to its owner with `Guard`.
  void AddOnclickListener(util::Action call) { btnTrump->onClick.Add(*this, std::move(call)); }

  engine::Sprite spriteCover;
  std::vector<engine::Sprite> spriteTrumpTypes;  // By trump type.
  engine::Image* imgFace = nullptr;
  engine::Image* imgBack = nullptr;
  engine::Animator* animator = nullptr;
  engine::Text* txtTitle = nullptr;
  bool isPeekable = false;
  engine::Button* btnPeek = nullptr;

 protected:
  void Awake() override;

 private:
  void Reveal(int type, bool isAnimate);

  engine::Button* btnTrump = nullptr;
};
