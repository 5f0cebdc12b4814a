#include "engine/tween.h"

#include <cmath>

#include "engine/graphic.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Tweens a member of `object`, or of one of its components.
template <class T>
void Animate(Object& object, Tweens::Kind kind, T& value, T to, Tween tween) {
  const auto begin = [&value, to]() -> Tweens::Apply {
    return [&value, from = value, to](float share) { value = Lerp(from, to, share); };
  };
  object.runtime().tweens().Add(object, kind, begin, std::move(tween));
}

}  // namespace

void MoveTo(Object& object, Vec3 position, Tween tween) {
  Animate(object, Tweens::Kind::Move, object.position, position, std::move(tween));
}

void MoveToWorld(Object& object, Vec3 worldPosition, Tween tween) {
  const auto begin = [&object, to = worldPosition]() -> Tweens::Apply {
    return [&object, from = object.WorldPosition(), to](float share) {
      object.SetWorldPosition(Lerp(from, to, share));
    };
  };
  object.runtime().tweens().Add(object, Tweens::Kind::Move, begin, std::move(tween));
}

void ScaleTo(Object& object, Vec2 scale, Tween tween) {
  Animate(object, Tweens::Kind::Scale, object.scale, scale, std::move(tween));
}

void RotateTo(Object& object, float degrees, Tween tween) {
  const auto begin = [&object, to = degrees]() -> Tweens::Apply {
    const float from = to + std::remainder(object.rotation - to, 360.f);
    return [&object, from, to](float share) { object.rotation = Lerp(from, to, share); };
  };
  object.runtime().tweens().Add(object, Tweens::Kind::Rotate, begin, std::move(tween));
}

void FadeTo(Object& object, float alpha, Tween tween) {
  CanvasGroup* group = object.Find<CanvasGroup>();
  float& value = group ? group->alpha : object.Get<Graphic>().color.a;
  Animate(object, Tweens::Kind::Fade, value, alpha, std::move(tween));
}

void ShareTo(Object& object, std::function<void(float)> onUpdate, Tween tween) {
  const auto begin = [onUpdate = std::move(onUpdate)] { return onUpdate; };
  object.runtime().tweens().Add(object, Tweens::Kind::Value, begin, std::move(tween));
}

void StopTweens(const Object& object) { object.runtime().tweens().Stop(object); }

bool HasTweens(const Object& object) { return object.runtime().tweens().Has(object); }

struct Tweens::Entry {
  const Object* object;
  Kind kind;
  Begin begin;
  Tween tween;
  double startTime;
  Apply apply;  // Empty during the delay.
  bool hasEnded = false;
};

Tweens::Tweens(const Clock& clock) : clock_(clock) {}

Tweens::~Tweens() = default;

void Tweens::Add(const Object& object, Kind kind, Begin begin, Tween tween) {
  if (object.IsDestroyed()) return;
  const double startTime = clock_.gameTime + tween.delay;
  entries_.push_back(
      std::make_unique<Entry>(Entry{&object, kind, std::move(begin), std::move(tween), startTime}));
}

void Tweens::Stop(const Object& object) {
  for (const auto& entry : entries_) {
    if (entry->object == &object) entry->hasEnded = true;
  }
}

bool Tweens::Has(const Object& object) const {
  return std::ranges::any_of(
      entries_, [&](const auto& entry) { return entry->object == &object && !entry->hasEnded; });
}

void Tweens::Advance() {
  // Tweens that the callbacks add wait for the next frame. All due ones begin before any steps, so
  // that one about to be replaced cannot complete first.
  const std::size_t count = entries_.size();
  for (std::size_t index = 0; index < count; ++index) BeginIfDue(*entries_[index]);
  for (std::size_t index = 0; index < count; ++index) Step(*entries_[index]);
  std::erase_if(entries_, [](const auto& entry) { return entry->hasEnded; });
}

void Tweens::BeginIfDue(Entry& entry) {
  if (entry.hasEnded || entry.apply || !Clock::IsDue(entry.startTime, clock_.gameTime)) return;
  for (const auto& other : entries_) {
    const bool isRival = other->object == entry.object && other->kind == entry.kind;
    if (isRival && other->apply && entry.kind != Kind::Value) other->hasEnded = true;
  }
  entry.apply = entry.begin();
  if (entry.tween.onStart) entry.tween.onStart();
}

void Tweens::Step(Entry& entry) {
  if (entry.hasEnded || !entry.apply) return;
  const Tween& tween = entry.tween;
  const bool isLast =
      tween.time <= 0 || Clock::IsDue(entry.startTime + tween.time, clock_.gameTime);
  const auto elapsed = static_cast<float>(clock_.gameTime - entry.startTime);
  entry.apply(Evaluate(tween.ease, isLast ? 1 : elapsed / tween.time));
  if (!isLast || entry.hasEnded) return;

  entry.hasEnded = true;
  if (tween.onComplete) tween.onComplete();
}

}  // namespace engine
