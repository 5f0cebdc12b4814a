// A small synthesiser: decaying partials and filtered noise, mixed on a mono track.
// Times are in seconds, pitches in hertz, and full scale is 1.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "util/random.h"

namespace assets {

// One sine of a timbre.
struct Partial {
  double ratio;  // to the note's pitch
  double level;
  double decay;  // the time in which it falls to 1/e
};

struct Note {
  double start;
  double pitch;
  double level = 1;
  double attack = 0.001;
};

// Band-passed noise whose centre glides from one pitch to another.
struct Rustle {
  double start;
  double fromPitch;
  double toPitch;
  double level = 1;
  double attack;
  double decay;
};

// A track is a circle: what sounds past its end comes back in at its start, so music loops
// without a seam. An effect is given a track long enough to die away on.
class Track {
 public:
  Track(int sampleRate, double length);

  void Add(const Note& note, std::span<const Partial> timbre);
  void Add(const Rustle& rustle);
  // Adds a quieter, later copy of everything so far.
  void Echo(double delay, double level);

  // A 16-bit WAV file, scaled so that its loudest sample is `peak`.
  std::string ToWav(double peak) const;

 private:
  std::size_t SamplesIn(double time) const;

  int sampleRate_;
  std::vector<double> samples_;
  util::Random noise_{29};
};

}  // namespace assets
