/*
 * Measures and draws a line of text by cutting it into runs that share a font and a direction.
 * `SplitIntoRuns` takes the levels and places from FriBidi, asks `FontFor` about each character,
 * and sorts the runs from left to right. `WidthOf` and `Draw` both walk these runs, so they agree
 * on the fonts. Each font maps its file and opens at the first question about a glyph, then stays
 * open; its direction and size are state that `Prepare` sets again before each use.
 */
#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <fribidi.h>

#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/sdl/assets.h"
#include "util/text.h"

namespace platform::sdl {
namespace {

using engine::Typeface;

// The values index both `kFontFiles` and `fonts_`. The constructor loops from the first to the
// last, so `kEmoji` has to stay at the end.
enum Face {
  kSans,
  kSansBold,
  kSerifBold,
  kBengali,
  kBengaliBold,
  kDevanagari,
  kDevanagariBold,
  kArabic,
  kArabicBold,
  kSymbols,
  kMoreSymbols,
  kEmoji,
};

struct FontFile {
  const char* name;
  const char* script = "Latn";  // ISO 15924; it selects the shaping rules.
};

// In the order of `Face`. cmake/Fonts.cmake stages them.
constexpr FontFile kFontFiles[] = {
    {"NotoSans-Regular"},
    {"NotoSans-Bold"},
    {"NotoSerif-Bold"},
    {"NotoSansBengali-Regular", "Beng"},
    {"NotoSansBengali-Bold", "Beng"},
    {"NotoSansDevanagari-Regular", "Deva"},
    {"NotoSansDevanagari-Bold", "Deva"},
    {"NotoSansArabic-Regular", "Arab"},
    {"NotoSansArabic-Bold", "Arab"},
    {"NotoSansSymbols2-Regular"},
    {"NotoSansSymbols-Regular"},
    {"NotoColorEmoji"},
};

// Characters that look for their glyph in a particular font first.
struct Block {
  char32_t first;
  char32_t last;
  Face regular;
  Face bold;
};

constexpr Block kBlocks[] = {
    {0x0600, 0x08ff, kArabic, kArabicBold},
    {0x0900, 0x097f, kDevanagari, kDevanagariBold},
    {0x0980, 0x09ff, kBengali, kBengaliBold},
    {0xfb50, 0xfdff, kArabic, kArabicBold},
    {0xfe70, 0xfefc, kArabic, kArabicBold},
    // Arrows, shapes, suits and ticks take the text's colour, though there are emoji for some.
    {0x2190, 0x21ff, kMoreSymbols, kMoreSymbols},
    {0x25a0, 0x25ff, kSymbols, kSymbols},
    {0x2660, 0x2667, kSymbols, kSymbols},
    {0x2713, 0x2718, kSymbols, kSymbols},
};

constexpr char32_t kAsEmoji = 0xfe0f;  // A variation selector.

// Sizes are whole points, so at this resolution they go in steps of an eighth of a pixel.
constexpr int kDotsPerInch = 9;
// Eight points to a pixel: a size of 16.3 pixels asks for 130.4 points, is rounded to 130 and
// comes out at 16.25.
constexpr float kPointsPerPixel = 72.f / kDotsPerInch;

// Emoji come in one size only and are scaled. All in ems.
constexpr float kEmojiHeight = 1.17f;
constexpr float kEmojiAscent = 0.93f;

Face LatinFace(Typeface typeface) {
  if (typeface == Typeface::Regular) return kSans;
  return typeface == Typeface::Bold ? kSansBold : kSerifBold;
}

// The variation selector is looked for ahead of the blocks, so U+2665 alone is a symbol in the
// text's colour, but followed by U+FE0F it is an emoji.
Face FirstChoice(std::u32string_view character, Typeface typeface) {
  if (character.find(kAsEmoji) != character.npos) return kEmoji;
  for (const Block& block : kBlocks) {
    if (character.front() < block.first || character.front() > block.last) continue;
    return typeface == Typeface::Regular ? block.regular : block.bold;
  }
  return LatinFace(typeface);
}

// The Unicode bidirectional algorithm, for a line of an interface that reads from the left.
struct Directions {
  explicit Directions(std::u32string_view line) : levels(line.size()), places(line.size()) {
    const std::vector<FriBidiChar> codePoints(line.begin(), line.end());
    FriBidiParType base = FRIBIDI_PAR_LTR;
    if (!fribidi_log2vis(codePoints.data(), static_cast<FriBidiStrIndex>(line.size()), &base,
                         nullptr, places.data(), nullptr, levels.data())) {
      // Without an answer from FriBidi the code points keep the order they are stored in.
      std::iota(places.begin(), places.end(), 0);
    }
  }

  // For each code point.
  std::vector<FriBidiLevel> levels;
  std::vector<FriBidiStrIndex> places;  // Counted from the left.
};

}  // namespace

// The text stays in reading order and SDL_ttf turns it round where the level asks for that.
// `place` is where the run's first code point falls on the line, and serves only to sort the runs.
struct Fonts::Run {
  Font* font;
  FriBidiLevel level;
  int place;
  std::string text;
};

// A font that cannot be opened has no glyphs and draws nothing.
class Fonts::Font {
 public:
  explicit Font(Face face) : face_(face) {}

  bool Has(char32_t codePoint) { return Open() && TTF_GlyphIsProvided32(font_.get(), codePoint); }

  int WidthOf(const Run& run, float size) {
    int width = 0;
    if (!Prepare(run, size) || TTF_SizeUTF8(font_.get(), run.text.c_str(), &width, nullptr) != 0) {
      return 0;
    }
    return face_ == kEmoji ? EmojiSize(width, size).width : width;
  }

  // Answers the run's width.
  int Draw(const Run& run, float size, engine::Color color, Bitmap& target, int left,
           int baseline) {
    if (!Prepare(run, size)) return 0;
    // Made opaque first, so that premultiplying leaves the channels as they are; the colour's own
    // alpha plays no part here.
    const Pixel ink = Premultiplied(color.WithAlpha(1));
    const SDL_Color channels{Uint8(ink >> 16), Uint8(ink >> 8), Uint8(ink), SDL_ALPHA_OPAQUE};
    Bitmap glyphs =
        Bitmap::Take(TTF_RenderUTF8_Blended(font_.get(), run.text.c_str(), channels),
                     face_ == kEmoji ? Bitmap::Alpha::Premultiplied : Bitmap::Alpha::Straight);
    int ascent = TTF_FontAscent(font_.get());
    if (face_ == kEmoji) {
      glyphs = glyphs.Resampled({{}, glyphs.size().ToVec2()}, EmojiSize(glyphs.width(), size));
      ascent = static_cast<int>(std::lround(kEmojiAscent * size));
    }
    target.Paste(glyphs, left, baseline - ascent);
    return glyphs.width();
  }

 private:
  bool Open() {
    // The file is set before the font is tried, so a font that failed is neither tried nor warned
    // about again.
    if (file_) return font_ != nullptr;
    const std::string path = fmt::format("fonts/{}.ttf", kFontFiles[face_].name);
    const std::string_view bytes = file_.emplace(path).bytes();
    font_.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), SDL_TRUE, 1));
    if (!font_) {
      WarnOnce(fmt::format("The font {} cannot be opened", path));
      return false;
    }
    TTF_SetFontScriptName(font_.get(), kFontFiles[face_].script);
    if (face_ != kEmoji) TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return true;
  }

  bool Prepare(const Run& run, float size) {
    if (!Open()) return false;
    // Set for each run, as runs of both directions can share one font.
    TTF_SetFontDirection(font_.get(),
                         FRIBIDI_LEVEL_IS_RTL(run.level) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    const int points = static_cast<int>(std::lround(std::max(size, 1.f) * kPointsPerPixel));
    // The size is set only when it differs from the last one, because SDL_ttf drops its cached
    // glyphs when it is set. Emoji keep the size they were opened at and are resampled instead.
    if (face_ == kEmoji || std::exchange(points_, points) == points) return true;
    return TTF_SetFontSizeDPI(font_.get(), points, kDotsPerInch, kDotsPerInch) == 0;
  }

  // Scales by height and keeps the proportions. At a size of 20 the height is 23.4 pixels, so a
  // run of 136 by 128 shrinks to about 25 by 23.
  Size EmojiSize(int unscaledWidth, float size) const {
    const Vec2 unscaled = Size{unscaledWidth, TTF_FontHeight(font_.get())}.ToVec2();
    return Size::Nearest(unscaled * (kEmojiHeight * size / unscaled.y));
  }

  Face face_;
  std::optional<MappedAsset> file_;  // Read from the disk, each glyph would cost system calls.
  // Declared after `file_` and so destroyed before it: the open font goes on reading the mapped
  // bytes, which SDL does not copy.
  std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font_{nullptr, TTF_CloseFont};
  // Zero stands for no size yet. `Prepare` never asks for fewer than 8 points, so the first call
  // always sets one.
  int points_ = 0;
};

Fonts::Fonts() {
  TTF_Init();  // Should it fail, no font opens, and each says so.
  for (int face = kSans; face <= kEmoji; ++face) {
    fonts_.push_back(std::make_unique<Font>(static_cast<Face>(face)));
  }
}

Fonts::~Fonts() {
  // Members outlive the destructor's body, so without this the fonts would be closed after SDL_ttf
  // had shut down.
  fonts_.clear();
  TTF_Quit();
}

int Fonts::WidthOf(std::u32string_view line, const Pen& pen) {
  int width = 0;
  for (const Run& run : SplitIntoRuns(line, pen.typeface)) {
    width += run.font->WidthOf(run, pen.size);
  }
  return width;
}

void Fonts::Draw(std::u32string_view line, const Pen& pen, engine::Color color, Bitmap& target,
                 int left, int baseline) {
  for (const Run& run : SplitIntoRuns(line, pen.typeface)) {
    left += run.font->Draw(run, pen.size, color, target, left, baseline);
  }
}

std::vector<Fonts::Run> Fonts::SplitIntoRuns(std::u32string_view line, Typeface typeface) {
  if (line.empty()) return {};
  const Directions directions(line);
  std::vector<Run> runs;
  for (const std::u32string_view character : util::SplitCharacters(line)) {
    // The characters are views into `line`, so the distance between the pointers is the index of
    // the first code point, whose level then counts for the whole character.
    const std::size_t index = character.data() - line.data();
    Font* font = &FontFor(character, typeface);
    const FriBidiLevel level = directions.levels[index];
    if (runs.empty() || runs.back().font != font || runs.back().level != level) {
      runs.push_back({font, level, directions.places[index]});
    }
    runs.back().text += util::EncodeUtf8(character);
  }
  // Two neighbouring right-to-left characters in different fonts have places 1 and 0, so the run
  // that is read second is drawn first.
  std::ranges::sort(runs, {}, &Run::place);
  return runs;
}

// Only the first code point is looked up; marks that follow it go to the same font. The order
// matters, as each font asked is opened. When none has the glyph, the Latin font takes the
// character.
Fonts::Font& Fonts::FontFor(std::u32string_view character, Typeface typeface) {
  const Face latin = LatinFace(typeface);
  for (const Face face :
       {FirstChoice(character, typeface), latin, kEmoji, kSymbols, kMoreSymbols}) {
    if (fonts_[face]->Has(character.front())) return *fonts_[face];
  }
  WarnOnce(fmt::format("No font has U+{:04X}", static_cast<std::uint32_t>(character.front())));
  return *fonts_[latin];
}

}  // namespace platform::sdl
