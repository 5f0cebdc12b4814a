// The sound port. The device is opened with the first sound, on a thread of its own, as a sound
// server can take a second to answer. Without a device the app is silent.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

#include "engine/ports/audio.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/mixer.h"

namespace platform::sdl {

class Audio final : public engine::Audio {
 public:
  Audio() = default;
  ~Audio() override;

  void Play(SourceId source, const Playback& playback) override;
  void Stop(SourceId source) override;
  // Holds every voice where it is.
  void SetPaused(bool isPaused) { isPaused_ = isPaused; }

 private:
  struct Clip {
    explicit Clip(const engine::AudioClip& path);

    MappedAsset file;
    Sound sound;  // Empty when the file cannot be read.
  };

  void OpenDevice();
  void Fill(std::span<std::int16_t> output);

  std::map<engine::AudioClip, Clip> clips_;
  std::mutex mutex_;  // Guards the mixer, which the device's thread runs.
  Mixer mixer_;
  std::atomic<bool> isPaused_ = false;
  std::atomic<bool> hasNoDevice_ = false;
  std::thread opener_;
};

}  // namespace platform::sdl
