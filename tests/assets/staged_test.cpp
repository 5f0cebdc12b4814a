// Checks what the build has staged, as the app's own loaders read it.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "assets/bitmap.h"
#include "assets/files.h"
#include "util/json.h"

namespace assets {
namespace {

// STAGED_ASSETS has to be a quoted string, since it is joined to the slash as a neighbouring
// literal. An empty path gives the staged root, where the picture test starts its walk.
std::string Staged(const std::string& path) { return STAGED_ASSETS "/" + path; }

int CountPixels(const Bitmap& picture, bool (*matches)(const SDL_Color&)) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) count += matches(picture.At(x, y));
  }
  return count;
}

bool IsSolid(const SDL_Color& pixel) { return pixel.a > 200; }
bool IsRedInk(const SDL_Color& pixel) { return pixel.r > 180 && pixel.g < 60; }
// Faint edge pixels, with alpha 200 or less, are left out. A solid (255, 255, 249) counts as
// tinted, (250, 250, 250) still as white.
bool IsTinted(const SDL_Color& pixel) {
  return IsSolid(pixel) && std::min({pixel.r, pixel.g, pixel.b}) < 250;
}

// The bytes are taken as 16-bit samples in native order without a look at format, so the sounds
// must be stored that way. Copying them lets the SDL buffer be freed before returning.
std::vector<Sint16> Samples(const std::string& sound) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(Staged("sounds/" + sound + ".wav").c_str(), &format, &bytes, &size)) {
    throw std::runtime_error(SDL_GetError());
  }
  std::vector<Sint16> samples(size / sizeof(Sint16));
  SDL_memcpy(samples.data(), bytes, size);
  SDL_FreeWAV(bytes);
  return samples;
}

TEST(StagedAssets, EveryPictureDrawsSomethingAndIconsAreWhite) {
  for (const std::filesystem::path& path :
       std::filesystem::recursive_directory_iterator(Staged(""))) {
    if (path.extension() != ".svg" && path.extension() != ".png") continue;
    const Bitmap picture = Bitmap::Load(path);
    // Integer arithmetic: a 100 by 100 picture needs more than 200 solid pixels, two percent of
    // its area.
    EXPECT_GT(CountPixels(picture, IsSolid), picture.Width() * picture.Height() / 50) << path;
    EXPECT_FALSE(path.parent_path().filename() == "icons" && CountPixels(picture, IsTinted) > 0)
        << path;
  }
}

TEST(StagedAssets, DiamondsAndHeartsHaveARedIndex) {
  constexpr SDL_Rect kIndex{.x = 15, .y = 20, .w = 55, .h = 120};
  for (int rawValue = 1; rawValue <= 32; ++rawValue) {
    const Bitmap face = Bitmap::Load(Staged(fmt::format("cards/{}.svg", rawValue)));
    // Raw values run in blocks of eight per suit: 8 and 24 end the red blocks, 9 and 25 start the
    // black ones.
    const bool isRed = rawValue <= 8 || (rawValue >= 17 && rawValue <= 24);
    EXPECT_EQ(CountPixels(face.Resampled(kIndex, kIndex.w, kIndex.h), IsRedInk) > 0, isRed)
        << rawValue;
  }
}

TEST(StagedAssets, EveryCountryHasAnEverydayNameAndBothFlags) {
  const util::Json countries =
      util::ParseJson(ReadWhole(Staged("Files/countryISO.json"))).at("Wrapper");
  EXPECT_GT(countries.size(), 240u);
  for (const util::Json& country : countries) {
    const std::string code = country.at("Code");
    EXPECT_EQ(country.at("Name").get<std::string>().find(','), std::string::npos) << code;
    EXPECT_TRUE(std::filesystem::exists(Staged("flags/square/" + code + ".png"))) << code;
    const Bitmap flag = Bitmap::Load(Staged("flags/rect/" + code + ".png"));
    // Comparing the two booleans works both ways: a square flag fails for any other code, and an
    // oblong one fails for these two.
    EXPECT_EQ(flag.Width() == flag.Height(), code == "NP" || code == "CH") << code;
  }
}

TEST(StagedAssets, EffectsStartAndEndInSilence) {
  for (const char* effect :
       {"dealCard", "playCard", "takeCard", "blindBet", "takeChips", "button", "uiButtonClick"}) {
    const std::vector<Sint16> samples = Samples(effect);
    EXPECT_GT(std::ranges::max(samples), 4000) << effect;
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 30) << effect;
  }
}

TEST(StagedAssets, TheThemeRingsOnAcrossItsSeam) {
  const std::vector<Sint16> samples = Samples("theme");
  // The wave bends no more sharply from its end to its start than it does just before.
  const auto bendAt = [&](std::size_t i) {
    // Second difference: 10, 20, 30 gives 0 and 10, 20, 10 gives 20. The modulo makes sample 0
    // follow the last one; i must be at least 1.
    return std::abs(samples[i - 1] - 2 * samples[i] + samples[(i + 1) % samples.size()]);
  };
  int sharpest = 0;
  // Stops one short of the last index, whose bend crosses the seam. There must be more than 100
  // samples for i - 1 to exist.
  for (std::size_t i = samples.size() - 100; i + 1 < samples.size(); ++i) {
    sharpest = std::max(sharpest, bendAt(i));
  }
  EXPECT_LE(bendAt(samples.size() - 1), 2 * sharpest);
}

}  // namespace
}  // namespace assets
