#pragma once

#include <vector>

#include "engine/graphic.h"
#include "util/random.h"

namespace engine {

// Sparks or confetti thrown from the object's origin. Lengths are in the object's units.
class ParticleSystem : public Graphic {
 public:
  struct Range {
    float min = 0;
    float max = 0;
  };

  struct Settings {
    Sprite sprite;
    std::vector<Color> colors{kWhite};
    int burst = 0;       // Particles thrown at once by `Play`.
    float rate = 0;      // Particles a second after that.
    float duration = 1;  // Seconds of throwing, unless it loops.
    bool loops = false;
    Range lifetime{1, 1};
    Range speed;
    Range direction{0, 360};
    Range spin;  // Degrees a second.
    float size = 1;
    float gravity = 0;
  };

  void Play();
  // Throws no more; those in the air fly on.
  void Stop() { isThrowing_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return isThrowing_ || !particles_.empty(); }

  Settings settings;
  int sortingOrder = 0;  // Off a canvas only.

 protected:
  void Update() override;
  void OnDisable() override;
  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 velocity;
    float spin;
    float scale;
    Color color;
    float lifetime;
    float age = 0;
  };

  void Throw();
  float Pick(Range range) { return random_.Between(range.min, range.max); }

  // Its own, so that a look never changes the course of a seeded game.
  util::Random random_{0};
  std::vector<Particle> particles_;
  bool isThrowing_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // Particles due but not yet thrown.
};

}  // namespace engine
