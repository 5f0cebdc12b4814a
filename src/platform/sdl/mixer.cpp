/*
 * Keeps a list of voices and adds them into a buffer of floats, which is clamped to 16 bits only
 * at the end, so that loud voices can cancel out first. Voices that reach their end are dropped
 * after each mix.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace platform::sdl {

void Mixer::Play(engine::Audio::SourceId source, const Sound& sound,
                 const engine::Audio::Playback& playback) {
  // Written as negations so that a NaN is refused too.
  if (sound.samples.empty() || !(playback.pitch > 0) || !(playback.volume > 0)) return;
  if (voices_.size() == kMostVoices) {
    // Voices stand in the order they were started. If all of them loop, the new sound is dropped.
    const auto oldest = std::ranges::find(voices_, false, &Voice::loops);
    if (oldest == voices_.end()) return;
    voices_.erase(oldest);
  }
  // A sound at 22050 Hz and pitch 1 moves half a sample for each one of the mix.
  const double step = double{playback.pitch} * sound.sampleRate / kSampleRate;
  voices_.push_back({source, &sound, engine::Clamp01(playback.volume), playback.loops, step});
}

void Mixer::Stop(engine::Audio::SourceId source) {
  std::erase_if(voices_, [source](const Voice& voice) { return voice.source == source; });
}

void Mixer::Mix(std::span<std::int16_t> output) {
  sum_.assign(output.size(), 0);
  for (Voice& voice : voices_) voice.AddTo(sum_);
  std::erase_if(voices_, [](const Voice& voice) { return voice.HasEnded(); });
  std::ranges::transform(sum_, output.begin(), [](float level) {
    return static_cast<std::int16_t>(std::clamp<float>(level, INT16_MIN, INT16_MAX));
  });
}

void Mixer::Voice::AddTo(std::span<float> sum) {
  const std::span<const std::int16_t> samples = sound->samples;
  const std::int64_t count = std::ssize(samples);
  // What the last sample blends into: a loop's own start, or silence.
  const float afterLast = loops ? samples.front() : 0;
  for (float& level : sum) {
    const auto index = static_cast<std::int64_t>(position);
    if (index >= count) return;
    const float next = index + 1 < count ? samples[index + 1] : afterLast;
    level += volume * engine::Lerp<float>(samples[index], next, position - index);
    position += step;
    // Keeps the fraction, so a loop of 100 samples goes on from 100.5 at 0.5.
    if (loops && position >= count) position = std::fmod(position, count);
  }
}

}  // namespace platform::sdl
