/*
 * Turns a sprite's content into pixels, or tells its natural size, on one of two paths. Photo
 * bytes are told apart by signature, and reach SDL_image only once the size in their header has
 * passed. SVG text is split at its root tag, and each rasterising writes new attributes between
 * tag and body. Failure travels as an empty bitmap or optional.
 */
#include "platform/sdl/decoder.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>

#include "platform/sdl/assets.h"

namespace platform::sdl {
namespace {

using engine::Sprite;

// Inclusive, for each side: 2048 by 2048 pixels of four bytes come to 16 MiB.
constexpr int kLongestPhotoSide = 2048;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// The stream reads `bytes` in place, so they must outlive the call. The loaders leave it open,
// hence the close here, and a null surface comes back as an empty bitmap.
Bitmap Load(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  SDL_Surface* surface = load(stream);
  SDL_RWclose(stream);
  return Bitmap::Take(surface);
}

// 0 beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) return 0;
  std::uint32_t number = 0;
  // Unsigned, or a byte from 0x80 up would be sign-extended into the upper bits. The bytes 02 80
  // give 2 << 8 | 128 = 640.
  for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
  return number;
}

// Zero is also what `BigEndian` answers past the end, so a header that is cut off is refused here.
std::optional<Vec2> SensibleSize(std::uint32_t width, std::uint32_t height) {
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestPhotoSide) return {};
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Vec2> PngSize(std::string_view bytes) {
  constexpr std::size_t kFirstChunkType = 12;
  constexpr std::size_t kWidth = 16;
  constexpr std::size_t kHeight = 20;
  // The type follows the 8 bytes of the signature and the 4 of the chunk's length.
  if (bytes.find("IHDR") != kFirstChunkType) return {};
  return SensibleSize(BigEndian(bytes, kWidth, 4), BigEndian(bytes, kHeight, 4));
}

// A JPEG is a chain of segments, each a marker and its own length. The frame's holds the size.
std::optional<Vec2> JpegSize(std::string_view bytes) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0;
  constexpr std::uint32_t kProgressiveFrame = 0xffc2;
  // Counted from the marker: 2 bytes of marker, 2 of length and 1 of sample precision come first.
  constexpr std::size_t kHeight = 5;
  constexpr std::size_t kWidth = 7;
  const auto precedesFrame = [](std::uint32_t marker) {
    const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool isMetadata = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
    return isTable || isMetadata;
  };

  std::size_t segment = kJpegSignature.size();
  while (precedesFrame(BigEndian(bytes, segment, 2))) {
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
    // leads to 20. Past the end the marker reads as 0, which ends the loop.
    segment += 2 + BigEndian(bytes, segment + 2, 2);
  }
  const std::uint32_t marker = BigEndian(bytes, segment, 2);
  if (marker < kBaselineFrame || marker > kProgressiveFrame) return {};
  return SensibleSize(BigEndian(bytes, segment + kWidth, 2),
                      BigEndian(bytes, segment + kHeight, 2));
}

std::optional<Vec2> PhotoSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngSize(bytes);
  if (bytes.starts_with(kJpegSignature)) return JpegSize(bytes);
  return {};
}

// Takes the attribute out of `tag`, and answers its value.
std::istringstream TakeAttribute(std::string& tag, const std::string& name) {
  // The leading space keeps `width` from matching within `stroke-width`.
  const std::string opening = ' ' + name + "=\"";
  const std::size_t start = tag.find(opening);
  if (start == tag.npos) return {};
  const std::size_t valueStart = start + opening.size();
  const std::size_t valueEnd = tag.find('"', valueStart);
  std::istringstream value(tag.substr(valueStart, valueEnd - valueStart));
  tag.erase(start, valueEnd - start + 1);
  return value;
}

bool IsSvg(const Sprite& sprite) {
  return sprite.kind() == Sprite::Kind::Svg ||
         (sprite.kind() == Sprite::Kind::Asset && sprite.source().ends_with(".svg"));
}

std::optional<std::string> ContentOf(const Sprite& sprite) {
  return sprite.kind() == Sprite::Kind::Asset ? ReadAsset(sprite.source()) : sprite.source();
}

void WarnUnreadable(const Sprite& sprite) {
  WarnOnce(fmt::format("The picture {} cannot be decoded", sprite.name()));
}

Bitmap RasterisePhoto(std::string_view bytes, Size size, const Box& part) {
  // The whole photo is decoded, however small the part.
  const Bitmap photo = DecodePhoto(bytes);
  const Vec2 pixels = photo.size().ToVec2();
  return photo.Resampled({part.min * pixels, part.max * pixels}, size);
}

}  // namespace

Svg::Svg(std::string_view text) {
  const std::size_t start = std::min(text.find("<svg"), text.size());
  const std::size_t end = std::min(text.find('>', start), text.size());
  rootTag_ = text.substr(start, end - start);
  // Begins with the bracket that `rootTag_` lacks.
  body_ = text.substr(end);

  // `TakeAttribute` wants a space before the name, and would miss an attribute that starts a line.
  std::ranges::replace(rootTag_, '\n', ' ');
  TakeAttribute(rootTag_, "preserveAspectRatio");
  TakeAttribute(rootTag_, "width") >> viewSize_.x;
  TakeAttribute(rootTag_, "height") >> viewSize_.y;
  // Read last, so that a view box overrides width and height. Without one the reads fail and leave
  // both as they are.
  TakeAttribute(rootTag_, "viewBox") >> viewCorner_.x >> viewCorner_.y >> viewSize_.x >>
      viewSize_.y;
}

std::unique_ptr<Svg> Svg::Of(const Sprite& sprite) {
  if (!IsSvg(sprite)) return nullptr;
  auto svg = std::make_unique<Svg>(ContentOf(sprite).value_or(""));
  return svg->NaturalSize() ? std::move(svg) : nullptr;
}

std::optional<Vec2> Svg::NaturalSize() const {
  return viewSize_.x > 0 && viewSize_.y > 0 ? std::optional(viewSize_) : std::nullopt;
}

Bitmap Svg::Rasterise(Size size, const Box& part) const {
  if (!NaturalSize()) return {};
  // With a view box of 0 0 24 24, the part from (0.5, 0) to (1, 0.5) becomes 12 0 12 12.
  const Vec2 corner = viewCorner_ + viewSize_ * part.min;
  const Vec2 view = viewSize_ * part.Size();
  return Load(
      fmt::format(R"({} width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" )"
                  R"(preserveAspectRatio="none"{})",
                  rootTag_, size.width, size.height, corner.x, corner.y, view.x, view.y, body_),
      IMG_LoadSVG_RW);
}

Bitmap DecodePhoto(std::string_view bytes) {
  if (!PhotoSize(bytes)) return {};
  return Load(bytes, bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW);
}

std::optional<Vec2> NaturalSize(const Sprite& sprite) {
  if (sprite.kind() == Sprite::Kind::Solid) return Vec2{1, 1};
  const std::optional<std::string> content = ContentOf(sprite);
  if (!content) return {};
  const auto size = IsSvg(sprite) ? Svg(*content).NaturalSize() : PhotoSize(*content);
  if (!size) WarnUnreadable(sprite);
  return size;
}

Bitmap Rasterise(const Sprite& sprite, Size size, const Box& part) {
  // White takes on a tint exactly: in the compositor 255 * (t + 1) >> 8 is t.
  if (sprite.kind() == Sprite::Kind::Solid) return Bitmap(size, kOpaqueWhite);
  const std::optional<std::string> content = ContentOf(sprite);
  if (!content) return {};
  Bitmap bitmap =
      IsSvg(sprite) ? Svg(*content).Rasterise(size, part) : RasterisePhoto(*content, size, part);
  if (bitmap.IsEmpty()) WarnUnreadable(sprite);
  return bitmap;
}

}  // namespace platform::sdl
