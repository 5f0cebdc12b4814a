#include <SDL_ttf.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "assets/bitmap.h"
#include "assets/stages.h"

namespace assets {
namespace {

// A reaction travels between players as its place in this list: add new ones at the end.
constexpr std::u32string_view kReactions = U"😀😂😎😍🤔😮😢😡👍👏🙏🔥";

// The font holds its pictures at this one size.
constexpr int kFontSize = 109;
constexpr int kSide = 136;

}  // namespace

void StageEmoji(const std::string& fontFile, const std::string& output) {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
      TTF_OpenFont(fontFile.c_str(), kFontSize), TTF_CloseFont);
  if (!font) throw std::runtime_error(TTF_GetError());

  for (std::size_t i = 0; i < kReactions.size(); ++i) {
    const Bitmap glyph(
        TTF_RenderGlyph32_Blended(font.get(), kReactions[i], {.a = SDL_ALPHA_OPAQUE}));
    const SDL_Rect centred{(glyph.Width() - kSide) / 2, (glyph.Height() - kSide) / 2, kSide, kSide};
    glyph.Resampled(centred, kSide, kSide).SavePng(fmt::format("{}/emoji/{}.png", output, i));
  }
}

}  // namespace assets
