/*
 * Keeps a card's logical state, such as its side, playability and order, together with the
 * renderers, animator and collider that show it. Layout code places or tweens the card from
 * outside and calls back through the OnTween methods when a flight ends.
 */
#include "cardgames/views/card_view.h"

#include "cardgames/core/card_util.h"

namespace {

constexpr engine::Color kUnplayableTint{0.5f, 0.5f, 0.5f, 1};

engine::SpriteRenderer& RendererOf(const engine::Object* part) {
  return part->Get<engine::SpriteRenderer>();
}

}  // namespace

void CardView::Awake() {
  // ShowSide and SetTouchable use these pointers unchecked, so neither may be called before this
  // has run.
  animator = &object().Get<engine::Animator>();
  boxCollider = &object().Get<engine::BoxCollider>();
}

void CardView::SetRawValue(int value) {
  rawValue = value;
  cardString =
      CardUtil::GetCardRankString(value) + " of " + CardUtil::GetCardSuitString(value, true);
}

void CardView::SetViewSortingOrder(int order) {
  sortingOrder = order;
  RendererOf(front).sortingOrder = order;
  RendererOf(back).sortingOrder = order;
  // The seventh-card mark is drawn one order above its own card: a card at 5 has its mark at 6.
  RendererOf(imgOverlay7th).sortingOrder = order + 1;
}

void CardView::SetFront(engine::Sprite face) { RendererOf(front).sprite = std::move(face); }

void CardView::SetBack(engine::Sprite backSprite) {
  RendererOf(back).sprite = std::move(backSprite);
}

void CardView::ShowSide(bool isFront, bool isAnimate) {
  // The mode is set before the side, so the animator already knows whether to turn or switch when
  // the side changes. isFrontVisible changes at once, even while a turn is still playing.
  animator->SetBool(kIsAnimated, isAnimate);
  animator->SetBool(kIsRevealed, isFront);
  isFrontVisible = isFront;
}

void CardView::SetPlayable(bool flag) {
  isPlayable = flag;
  if (!flag && imgOverlay7th->IsActive()) return;
  RendererOf(front).color = RendererOf(back).color = flag ? engine::kWhite : kUnplayableTint;
}

void CardView::RotateAndHide(engine::Vec3 eulerAngle) {
  object().rotation = eulerAngle.z;
  Hide();
}

void CardView::FadeOut(float time) {
  engine::FadeTo(isFrontVisible ? *front : *back, 0, {.time = time});
}

void CardView::OnTweenComplete() {
  if (isHideOnCompleteTween) Hide();
}

void CardView::OnTweenCompleteInDistribution() {
  OnTweenComplete();
  ShowFront(true);
}

// Does not stop a running tween, which could move the card away again; ResetDeckView stops the
// tweens first for that reason.
void CardView::PlaceAt(engine::Vec3 position, float rotation) {
  object().position = position;
  object().rotation = rotation;
  object().scale = viewScale;
}

namespace com::quarnel::cardgames::views {

engine::Tween CardTween(float time, engine::Ease ease, float delay, util::Action onComplete) {
  return {.time = time,
          .delay = delay,
          .ease = ease,
          .name = "card",
          .onComplete = std::move(onComplete)};
}

float RowX(int index, int count, float gap) {
  // The cast comes before the halving, so half gaps are kept. Four cards with a gap of 2 stand at
  // -3, -1, 1 and 3.
  return gap * static_cast<float>(2 * index - (count - 1)) / 2;
}

}  // namespace com::quarnel::cardgames::views
