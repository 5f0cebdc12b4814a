/*
 * Synthesises the app's sound effects and writes them, with the theme, as WAV files. Each effect
 * is a function that lays sounds on a `Track` by their start times. Sweeps are given a `fromPitch`
 * and a `toPitch`, while struck sounds have one pitch and one of the tables of partials below.
 * `StageSounds` builds the tracks one after another and picks the peak at which each is saved.
 */
#include <fmt/core.h>

#include "assets/files.h"
#include "assets/stages.h"
#include "assets/synth.h"
#include "assets/theme.h"

namespace assets {
namespace {

constexpr int kSampleRate = 44100;

constexpr Partial kFeltThud[] = {{1, 1, 0.016}, {1.7, 0.5, 0.01}, {2.9, 0.25, 0.006}};
constexpr Partial kClayChip[] = {
    {1, 1, 0.009}, {1.47, 0.7, 0.007}, {2.09, 0.5, 0.005}, {2.9, 0.25, 0.003}, {0.31, 0.4, 0.006}};
constexpr Partial kWoodBlock[] = {{1, 1, 0.018}, {2.4, 0.3, 0.008}, {4.1, 0.1, 0.004}};
constexpr Partial kChime[] = {{1, 1, 0.11}, {2, 0.25, 0.07}, {3, 0.08, 0.04}};

// The thud begins at 0.05, once the sweep's attack of 0.035 is over.
Track DealCard() {
  Track track(kSampleRate, 0.2);
  track.Add({.start = 0, .fromPitch = 1800, .toPitch = 4600, .attack = 0.035, .decay = 0.018});
  track.Add({.start = 0.05, .pitch = 260, .level = 0.1}, kFeltThud);
  return track;
}

Track PlayCard() {
  Track track(kSampleRate, 0.2);
  track.Add({.start = 0,
             .fromPitch = 1400,
             .toPitch = 2600,
             .level = 0.3,
             .attack = 0.025,
             .decay = 0.01});
  // This sweep and the thud start together, just after the first sweep's attack ends at 0.025, so
  // they are heard as one landing.
  track.Add({.start = 0.028, .fromPitch = 3600, .toPitch = 1500, .attack = 0.001, .decay = 0.014});
  track.Add({.start = 0.028, .pitch = 190, .level = 0.3}, kFeltThud);
  return track;
}

// Four cards swept together and squared up.
Track TakeCard() {
  Track track(kSampleRate, 0.5);
  track.Add({.start = 0,
             .fromPitch = 3200,
             .toPitch = 1000,
             .level = 0.7,
             .attack = 0.11,
             .decay = 0.045});
  // The gaps shrink from 0.045 to 0.035 to 0.03, so the cards quicken before the thud at 0.21.
  for (const double start : {0.07, 0.115, 0.15, 0.18}) {
    track.Add({.start = start,
               .fromPitch = 3400,
               .toPitch = 2400,
               .level = 0.5,
               .attack = 0.002,
               .decay = 0.007});
  }
  track.Add({.start = 0.21, .pitch = 210, .level = 0.14}, kFeltThud);
  return track;
}

// Chips that fall on one another, each softer than the last.
void AddChips(Track& track, int count) {
  // Built from the count alone, so neither the clock nor an earlier sound has a say in it.
  util::Random random(count);
  double start = 0;
  for (int i = 0; i < count; ++i) {
    // The second factor falls with each chip: of 5 chips the first has 1 and the last 1 - 0.6 * 4
    // / 5 = 0.52. Multiplying by 0.6 first keeps the division from being one of integers.
    const double level = random.Between(0.6f, 1) * (1 - 0.6 * i / count);
    track.Add(
        {.start = start, .pitch = random.Between(2300, 3100), .level = level, .attack = 0.0004},
        kClayChip);
    // Bounds how long the track must be. The last of 5 chips starts by 4 * 0.06 = 0.24, inside the
    // 0.35 of `BlindBet`, and the last of 15 by 0.84, inside the 1.3 of `TakeChips`. More chips
    // may need a longer track.
    start += random.Between(0.025f, 0.06f);
  }
}

Track BlindBet() {
  Track track(kSampleRate, 0.35);
  AddChips(track, 5);
  return track;
}

// The pot slides over, under a rising chord in the theme's key.
Track TakeChips() {
  Track track(kSampleRate, 1.3);
  AddChips(track, 15);
  track.Add(
      {.start = 0, .fromPitch = 900, .toPitch = 1800, .level = 0.4, .attack = 0.2, .decay = 0.1});
  double start = 0.1;
  // The notes start at 0.1, 0.19, 0.28 and 0.37, so they overlap the falling chips. The last is
  // the first an octave higher.
  for (const double pitch : {587.33, 739.99, 880.0, 1174.66}) {
    track.Add({.start = start, .pitch = pitch, .level = 0.35, .attack = 0.004}, kChime);
    start += 0.09;
  }
  return track;
}

Track Click(double pitch) {
  Track track(kSampleRate, 0.18);
  track.Add({.start = 0, .pitch = pitch}, kWoodBlock);
  // A softer second knock follows at one and a half times the pitch: 440 is answered by 660.
  track.Add({.start = 0.022, .pitch = pitch * 1.5, .level = 0.35}, kWoodBlock);
  return track;
}

}  // namespace

void StageSounds(const std::string& output) {
  // The peaks set the balance, and leave room for effects that overlap.
  const auto save = [&](const char* name, const Track& track, double peak) {
    // The name becomes the file's name, so changing one here changes what the app has to ask for.
    WriteWhole(fmt::format("{}/sounds/{}.wav", output, name), track.ToWav(peak));
  };
  save("dealCard", DealCard(), 0.3);
  save("playCard", PlayCard(), 0.5);
  save("takeCard", TakeCard(), 0.36);
  save("blindBet", BlindBet(), 0.42);
  save("takeChips", TakeChips(), 0.48);
  save("button", Click(440), 0.32);
  save("uiButtonClick", Click(587.33), 0.28);
  save("theme", Theme(), 0.3);
}

}  // namespace assets
