/*
 * Sets the animator's flags and the pictures for the trump card. Both ways of showing the trump go
 * through Reveal, which also ends peeking.
 */
#include "cardgames/views/trump_button_view.h"

void TrumpButtonView::Awake() {
  btnTrump = &object().Get<engine::Button>();
  animator->SetBool(keyIsTrumpCover, true);
  imgBack->sprite = spriteCover;
}

void TrumpButtonView::SetType(int type) {
  const bool hasPicture = type >= 0 && type < std::ssize(spriteTrumpTypes);
  // With five pictures, type 2 takes the third, while -1 and 7 take the fifth. The list must not
  // be empty.
  imgFace->sprite = hasPicture ? spriteTrumpTypes[type] : spriteTrumpTypes.back();
}

void TrumpButtonView::ShowCover() {
  animator->SetBool(keyIsRevealed, false);
  animator->SetBool(keyIsPeeking, false);
}

void TrumpButtonView::ShowTrump(int type) {
  animator->SetBool(keyIsTrumpCover, true);
  Reveal(type, true);
}

void TrumpButtonView::Reveal(int type, bool isAnimate) {
  SetType(type);
  animator->SetBool(keyIsAnimated, isAnimate);
  animator->SetBool(keyIsRevealed, true);
  DisablePeeking();
}

void TrumpButtonView::DisablePeeking() {
  isPeekable = false;
  animator->SetBool(keyIsPeeking, false);
  ShowPeekButton(false);
}

void TrumpButtonView::SetVisible(bool flag) {
  object().SetActive(flag);
  txtTitle->object().SetActive(flag);
  // Hiding takes the peek button along, but showing brings it back only while peeking is allowed.
  if (!flag || isPeekable) ShowPeekButton(flag);
}
