// Adds up the voices that are playing, each at its own volume and pitch.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ports/audio.h"

namespace platform::sdl {

// Mono, as is the mix.
struct Sound {
  int sampleRate = 0;
  std::span<const std::int16_t> samples;
};

class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr std::size_t kMostVoices = 32;

  // `sound` must outlive the voice. With all voices in use, the oldest that does not loop ends.
  void Play(engine::Audio::SourceId source, const Sound& sound,
            const engine::Audio::Playback& playback);
  void Stop(engine::Audio::SourceId source);
  // Overwrites `output` with the next stretch of the mix.
  void Mix(std::span<std::int16_t> output);

 private:
  struct Voice {
    void AddTo(std::span<float> sum);
    bool HasEnded() const { return position >= static_cast<double>(sound->samples.size()); }

    engine::Audio::SourceId source;
    const Sound* sound;
    float volume;
    bool loops;
    double step;  // Samples of the sound to one of the mix.
    double position = 0;
  };

  std::vector<Voice> voices_;
  std::vector<float> sum_;
};

}  // namespace platform::sdl
