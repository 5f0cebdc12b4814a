// Tweens: values of an object that change over time.
//
// A tween takes its start values when its delay is over. A move, scale, rotation or fade then
// replaces a running tween of the same kind on that object, whose completion is never called;
// tweens of different kinds, and all value tweens, run side by side. Tweens keep running on a
// hidden object and end, without completion, when it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/clock.h"
#include "engine/ease.h"
#include "engine/geometry.h"
#include "util/lifetime.h"

namespace engine {

class Object;

struct Tween {
  float time = 1;  // Seconds.
  float delay = 0;
  Ease ease = Ease::OutExpo;
  std::string name;
  // Callbacks into something that the animated object may outlive need that thing's `Guard`.
  util::Action onStart;
  util::Action onComplete;
};

// To a position in the parent's space; for a UI object that is its anchored position.
void MoveTo(Object& object, Vec3 position, Tween tween);
void MoveToWorld(Object& object, Vec3 worldPosition, Tween tween);
void ScaleTo(Object& object, Vec2 scale, Tween tween);
// To a local angle, the short way round.
void RotateTo(Object& object, float degrees, Tween tween);
// The alpha of the object's canvas group, or else of its graphic.
void FadeTo(Object& object, float alpha, Tween tween);
// Reports the eased share of the way, every frame.
void ShareTo(Object& object, std::function<void(float)> onUpdate, Tween tween);

// For a float, a Vec2 or a Vec3.
template <class T>
void ValueTo(Object& object, T from, std::type_identity_t<T> to,
             std::type_identity_t<std::function<void(T)>> onUpdate, Tween tween) {
  static_assert(!std::is_integral_v<T>, "write 0.f, not 0");
  ShareTo(
      object, [=](float share) { onUpdate(Lerp(from, to, share)); }, std::move(tween));
}

// Stops the object's tweens where they are, delayed ones too, without their completions.
void StopTweens(const Object& object);
bool HasTweens(const Object& object);

// The tweens of one runtime.
class Tweens {
 public:
  enum class Kind { Move, Scale, Rotate, Fade, Value };
  using Apply = std::function<void(float share)>;
  // Takes the start values, and answers how to apply a share of the way from them.
  using Begin = std::function<Apply()>;

  explicit Tweens(const Clock& clock);
  ~Tweens();

  void Add(const Object& object, Kind kind, Begin begin, Tween tween);
  void Stop(const Object& object);
  bool Has(const Object& object) const;
  void Advance();

 private:
  struct Entry;

  void BeginIfDue(Entry& entry);
  void Step(Entry& entry);

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
