// Lays a public hand out as a fan: the cards stand on an arc whose top is `offset`, each turned to
// follow it. The cards of a private hand only go to its origin and disappear.
#pragma once

#include "cardgames/views/hand_view.h"

namespace com::quarnel::cardgames::views {

class ArchedHandViewDecorator : public AbstractHandViewDecorator {
 public:
  void Decor(int set, DealCompletion onComplete, bool isAnimate) override;
  void Decor(DealCompletion onComplete, bool isAnimate) override;
  void Decor(float seconds, float delay) override;

  HandView* handView = nullptr;
  float radius = 33.5f;
  float radiusFor2 = 15;  // For a hand that is down to two cards.
  float spread = 1.5f;    // Length of the chord for each card.
  engine::Vec3 offset;
  float angleOffset = 0;
  engine::Ease easeTypeMove = engine::Ease::Linear;
  engine::Ease easeTypeScale = engine::Ease::Linear;
  engine::Ease easeTypeRotate = engine::Ease::Linear;
  float time = 0.7f;  // Of a deal.

 private:
  struct Arc {
    float chord;  // From the first card to the last.
    float radius;
    float depthStep = HandView::kDepthStep;
  };

  CardSpot SpotOn(const Arc& arc, int index) const;
  CardSpot SpotAfterChange(int index) const;
  float CardCount() const { return static_cast<float>(handView->ActiveCardsCount()); }
  float WideChord() const { return spread * CardCount() - 1; }
  CardMotion Motion(float seconds, float delay) const;
  void PutAwayAfterChange(float seconds, float delay);
};

}  // namespace com::quarnel::cardgames::views
