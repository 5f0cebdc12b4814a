/*
 * Computes a place and a turn for each card of a hand and either flies the card there or puts it
 * there at once. The Decor overloads for a deal report the set when the last card lands; the one
 * for a changed hand picks its arc by the number of cards left. Both go through SpotOn, which
 * holds the geometry.
 */
#include "cardgames/views/arched_hand_view_decorator.h"

#include <cmath>
#include <numbers>

#include "util/log.h"

namespace com::quarnel::cardgames::views {
namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

}  // namespace

void ArchedHandViewDecorator::Decor(int set, DealCompletion onComplete, bool isAnimate) {
  const CardMotion motion = Motion(time, HandView::kDealDelay);
  // A private hand returns here without using onComplete, so only an animated deal of a public
  // hand reports its end.
  if (!handView->isPublic) {
    if (isAnimate) handView->PutAwayCards(HandView::FirstCardOf(set), motion);
    return;
  }
  // With 8 cards and a spread of 1.5 the chord is 11 for an animated deal and 10.5 otherwise.
  const Arc arc{isAnimate ? WideChord() : spread * (CardCount() - 1), radius};
  for (int index = 0; index < handView->ActiveCardsCount(); ++index) {
    CardView& card = handView->SetUpPublicCard(index);
    const CardSpot spot = SpotOn(arc, index);
    isAnimate ? HandView::Fly(card, spot, motion, handView->DealReport(index, set, onComplete))
              : card.PlaceAt(spot.position, spot.rotation);
  }
}

void ArchedHandViewDecorator::Decor(DealCompletion onComplete, bool isAnimate) {
  Decor(core::kSecondSet, std::move(onComplete), isAnimate);
}

void ArchedHandViewDecorator::Decor(float seconds, float delay) {
  if (!handView->isPublic) return PutAwayAfterChange(seconds, delay);
  for (int index = 0; index < handView->ActiveCardsCount(); ++index) {
    CardView& card = handView->SetUpPublicCard(index);
    const CardSpot spot = SpotAfterChange(index);
    seconds != 0 ? HandView::Fly(card, spot, Motion(seconds, HandView::kDealDelay))
                 : card.PlaceAt(spot.position, spot.rotation);
  }
}

void ArchedHandViewDecorator::PutAwayAfterChange(float seconds, float delay) {
  if (seconds == 0) return handView->PutAwayCardsAtOnce();
  util::LogInfo("ArchedHandViewDecorator->Decor");
  handView->PutAwayCards(0, Motion(seconds, delay));
}

CardSpot ArchedHandViewDecorator::SpotOn(const Arc& arc, int index) const {
  // Half the chord over the radius is the sine of half the fan's angle, so the chord must not
  // exceed twice the radius. A chord of 11 on a radius of 33.5 gives about 9.45 degrees, and 8
  // cards then stand 2.7 degrees apart. A single card gets step 0, which avoids a division by
  // zero.
  const float halfAngle = std::asin(arc.chord / 2 / arc.radius) * kDegreesPerRadian;
  const float step = CardCount() > 1 ? 2 * halfAngle / (CardCount() - 1) : 0;
  const auto place = static_cast<float>(index);
  const float angle = halfAngle + angleOffset - place * step;
  // The circle's centre lies one radius below the offset, so a card at angle 0 stands exactly on
  // the offset.
  const engine::Vec2 centre = offset.xy() - engine::Vec2{0, arc.radius};
  const engine::Vec2 point = centre + engine::Rotated({0, arc.radius}, angle);
  return {engine::Vec3::From(point, -place * arc.depthStep), angle};
}

CardSpot ArchedHandViewDecorator::SpotAfterChange(int index) const {
  const float depthStep = offset.z + HandView::kDepthStep;
  const int count = handView->ActiveCardsCount();
  if (count > 2) return SpotOn({WideChord(), radius, depthStep}, index);
  // Two cards use their own radius: a chord of 1.5 on 15 turns them about 2.87 degrees to either
  // side. A single card needs no arc and takes the offset itself.
  if (count == 2) return SpotOn({spread, radiusFor2, depthStep}, index);
  return {offset};
}

CardMotion ArchedHandViewDecorator::Motion(float seconds, float delay) const {
  return {seconds, delay, easeTypeMove, easeTypeScale, easeTypeRotate};
}

}  // namespace com::quarnel::cardgames::views
