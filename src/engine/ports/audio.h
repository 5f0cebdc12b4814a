#pragma once

#include <string>

namespace engine {

// The path of a sound file among the assets; empty for none.
using AudioClip = std::string;

class Audio {
 public:
  using SourceId = int;

  struct Playback {
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loops = false;
  };

  virtual ~Audio() = default;

  // Adds a voice to whatever the source is playing.
  virtual void Play(SourceId source, const Playback& playback) = 0;
  // Ends every voice of the source.
  virtual void Stop(SourceId source) = 0;
};

}  // namespace engine
