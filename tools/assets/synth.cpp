/*
 * Sounds are mixed by adding them into a track's circular buffer, and ToWav turns the sum into
 * bytes. Notes and rustles find their place from their own start, but Echo repeats only what the
 * buffer holds when it is called, so it belongs after them. Nothing is limited during mixing:
 * ToWav alone scales the sum.
 */
#include "assets/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>

namespace assets {
namespace {

// After this many decay times a sound is 70 dB down, and is dropped.
constexpr double kDecaysHeard = 8;
constexpr double kTurn = 2 * std::numbers::pi;

// A smooth rise from 0 to 1, so that no sound starts with a click.
double Rise(double time, double attack) {
  return time >= attack ? 1 : (1 - std::cos(std::numbers::pi * time / attack)) / 2;
}

// The lowest byte comes first. A negative sample arrives as a wrapped unsigned value whose low
// bytes are its two's complement, so -2 in two bytes gives FE FF.
std::string LittleEndian(std::size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

std::string Chunk(const std::string& tag, const std::string& content) {
  return tag + LittleEndian(content.size(), 4) + content;
}

std::string MonoPcmFormat(int sampleRate) {
  constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2, kSampleBits = 16;
  return LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(sampleRate, 4) +
         LittleEndian(sampleRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
         LittleEndian(kSampleBits, 2);
}

}  // namespace

Track::Track(int sampleRate, double length)
    : sampleRate_(sampleRate), samples_(SamplesIn(length)) {}

std::size_t Track::SamplesIn(double time) const { return std::lround(time * sampleRate_); }

void Track::Add(const Note& note, std::span<const Partial> timbre) {
  const double tick = 1.0 / sampleRate_;
  const std::size_t first = SamplesIn(note.start);
  for (const Partial& partial : timbre) {
    const double pitch = note.pitch * partial.ratio;
    // A sine at or above half the sample rate would fold back to a false lower pitch.
    if (pitch >= sampleRate_ / 2.0) continue;
    // Each multiplication turns the phasor by one sample's angle and shrinks it by one sample's
    // decay. It starts on the real axis, so the imaginary part, which is what sounds, starts at 0.
    const auto step = std::polar(std::exp(-tick / partial.decay), kTurn * pitch * tick);
    const std::size_t count = SamplesIn(note.attack + kDecaysHeard * partial.decay);
    std::complex<double> phasor = note.level * partial.level;
    for (std::size_t i = 0; i < count; ++i, phasor *= step) {
      samples_[(first + i) % samples_.size()] += phasor.imag() * Rise(i * tick, note.attack);
    }
  }
}

void Track::Add(const Rustle& rustle) {
  const std::size_t first = SamplesIn(rustle.start);
  const std::size_t count = SamplesIn(rustle.attack + kDecaysHeard * rustle.decay);
  // A state-variable filter, stable while the pitch is below a sixth of the sample rate.
  double low = 0, band = 0, soft = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / sampleRate_;
    // The glide ends two decay times after the attack: with 0.002 s and 0.014 s it arrives at 0.03
    // s, while the sound runs for 0.114 s.
    const double glide = std::min(1.0, time / (rustle.attack + 2 * rustle.decay));
    const double tuning = kTurn * std::lerp(rustle.fromPitch, rustle.toPitch, glide) / sampleRate_;
    low += tuning * band;
    band += tuning * (noise_.Between(-1, 1) - low - band);
    soft += tuning * (band - soft);
    const double fall = std::exp(-std::max(0.0, time - rustle.attack) / rustle.decay);
    samples_[(first + i) % samples_.size()] +=
        rustle.level * soft * Rise(time, rustle.attack) * fall;
  }
}

void Track::Echo(double delay, double level) {
  // Reading from a copy keeps samples that this call has already changed from being echoed again.
  const std::vector<double> dry = samples_;
  const std::size_t offset = SamplesIn(delay);
  for (std::size_t i = 0; i < dry.size(); ++i) {
    samples_[(i + offset) % dry.size()] += level * dry[i];
  }
}

std::string Track::ToWav(double peak) const {
  const auto [lowest, highest] = std::ranges::minmax(samples_);
  // The larger excursion of either sign sets the gain. With extremes of -2 and 1 and a peak of 0.5
  // it is 8191.75, and -2 becomes -16384.
  const double gain = peak * std::numeric_limits<std::int16_t>::max() / std::max(-lowest, highest);
  std::string data;
  for (const double sample : samples_) data += LittleEndian(std::lround(sample * gain), 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", MonoPcmFormat(sampleRate_)) + Chunk("data", data));
}

}  // namespace assets
