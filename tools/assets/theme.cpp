#include "assets/theme.h"

#include <cmath>
#include <string_view>

namespace assets {
namespace {

// Nothing in the theme is bright enough to need more, and it halves the file.
constexpr int kSampleRate = 22050;
constexpr double kTonic = 293.66;  // D above middle C
constexpr double kPulse = 0.3125;  // an eighth note at 96 beats a minute
constexpr std::size_t kPulsesPerBar = 8;
constexpr double kBar = kPulse * kPulsesPerBar;

// One letter to a pulse: S R G P D are the raga's notes, p d lie an octave below, and 1 2 3 are
// S R G an octave above. A dash lets the last note ring. Four bars to a line.
constexpr std::string_view kMelody =
    "G--RS-dSR-G-----G-PGR-SRS-d-p---"
    "d-S-R-GPG--RG---P-GRG-RdS-------"
    "G-P-D-PD1---1-D12-1-D-PGP-----GP"
    "D-1DP-GPG-R-S-RGR--Sd-pdS-----SR";
// The note that the bass plays under each bar.
constexpr std::string_view kBass = "SSSpdSpSSdppdSpS";
constexpr std::string_view kScale = "pdSRGPD123";
constexpr int kSemitones[] = {-5, -3, 0, 2, 4, 7, 9, 12, 14, 16};

// Each note has two strings, tuned a hair apart, which makes it shimmer.
constexpr Partial kSantoor[] = {{1, 0.7, 0.8},      {1.003, 0.35, 0.7}, {2, 0.4, 0.5},
                                {2.005, 0.2, 0.45}, {3.004, 0.24, 0.3}, {4.01, 0.13, 0.2},
                                {5.02, 0.08, 0.13}, {6.03, 0.04, 0.09}, {8.06, 0.02, 0.05}};
constexpr Partial kTanpura[] = {{1, 0.6, 1.5}, {2, 0.5, 1.5},     {3.002, 0.35, 1.4},
                                {4, 0.2, 1.2}, {6.004, 0.1, 1.1}, {8, 0.05, 0.9}};
constexpr Partial kBassString[] = {{1, 1, 0.6}, {2, 0.5, 0.4}, {3, 0.15, 0.2}};
constexpr Partial kHighDrum[] = {
    {1, 0.5, 0.09}, {2, 0.7, 0.08}, {3, 0.5, 0.05}, {4, 0.25, 0.03}, {5.1, 0.15, 0.015}};
constexpr Partial kLowDrum[] = {{1, 1, 0.14}, {1.9, 0.3, 0.05}};

double PitchOf(char letter) { return kTonic * std::exp2(kSemitones[kScale.find(letter)] / 12.0); }

void PlayMelody(Track& track) {
  for (std::size_t pulse = 0; pulse < kMelody.size(); ++pulse) {
    if (kMelody[pulse] == '-') continue;
    const double start = pulse * kPulse;
    const double pitch = PitchOf(kMelody[pulse]);
    track.Add({start, pitch, pulse % 2 == 0 ? 1 : 0.75, 0.003}, kSantoor);
    // On a long note the mallet bounces.
    if (kMelody.substr(pulse + 1).starts_with("---")) {
      track.Add({start + 1.5 * kPulse, pitch, 0.2, 0.003}, kSantoor);
      track.Add({start + 2 * kPulse, pitch, 0.3, 0.003}, kSantoor);
    }
  }
}

void PlayDrone(Track& track, double bar, char bass) {
  track.Add({bar, PitchOf('p') / 2, 0.16, 0.15}, kTanpura);
  track.Add({bar + 4 * kPulse, kTonic / 2, 0.18, 0.15}, kTanpura);
  track.Add({bar, PitchOf(bass) / 2, 0.35, 0.01}, kBassString);
}

// The lilting eight-pulse cycle of folk song.
void PlayDrums(Track& track, double bar) {
  for (const int pulse : {0, 3, 6}) {
    track.Add({bar + pulse * kPulse, kTonic / 3, 0.32, 0.004}, kLowDrum);
  }
  for (const int pulse : {2, 4, 6}) track.Add({bar + pulse * kPulse, kTonic, 0.2}, kHighDrum);
  for (const double pulse : {1.0, 5.0, 7.0, 7.5}) {
    track.Add({.start = bar + pulse * kPulse,
               .fromPitch = 2400,
               .toPitch = 1800,
               .level = 0.14,
               .attack = 0.002,
               .decay = 0.014});
  }
}

}  // namespace

Track Theme() {
  Track track(kSampleRate, kMelody.size() * kPulse);
  PlayMelody(track);
  for (std::size_t bar = 0; bar < kBass.size(); ++bar) {
    PlayDrone(track, bar * kBar, kBass[bar]);
    PlayDrums(track, bar * kBar);
  }
  // Echoes of echoes, at unrelated delays, blur into the sound of a room.
  for (const double delay : {0.031, 0.047, 0.073, 0.113, 0.181, 0.293, 0.469}) {
    track.Echo(delay, 0.14);
  }
  return track;
}

}  // namespace assets
