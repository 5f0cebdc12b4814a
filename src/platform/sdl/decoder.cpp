#include "platform/sdl/decoder.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>
#include <thread>

#include "platform/sdl/assets.h"

namespace platform::sdl {
namespace {

using engine::Sprite;

constexpr int kLongestPhotoSide = 2048;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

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
  for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
  return number;
}

std::optional<Vec2> SensibleSize(std::uint32_t width, std::uint32_t height) {
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestPhotoSide) return {};
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Vec2> PngSize(std::string_view bytes) {
  constexpr std::size_t kFirstChunkType = 12;
  constexpr std::size_t kWidth = 16;
  constexpr std::size_t kHeight = 20;
  if (bytes.find("IHDR") != kFirstChunkType) return {};
  return SensibleSize(BigEndian(bytes, kWidth, 4), BigEndian(bytes, kHeight, 4));
}

// A JPEG is a chain of segments, each a marker and its own length. The frame's holds the size.
std::optional<Vec2> JpegSize(std::string_view bytes) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0;
  constexpr std::uint32_t kProgressiveFrame = 0xffc2;
  constexpr std::size_t kHeight = 5;
  constexpr std::size_t kWidth = 7;
  const auto precedesFrame = [](std::uint32_t marker) {
    const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool isMetadata = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
    return isTable || isMetadata;
  };

  std::size_t segment = kJpegSignature.size();
  while (precedesFrame(BigEndian(bytes, segment, 2)))
    segment += 2 + BigEndian(bytes, segment + 2, 2);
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

// An SVG text, taken apart at its root tag so that it can be given another size and view. Left to
// itself the loader keeps the proportions and rounds the size as it sees fit.
class Svg {
 public:
  explicit Svg(std::string_view text) {
    const std::size_t start = std::min(text.find("<svg"), text.size());
    const std::size_t end = std::min(text.find('>', start), text.size());
    rootTag_ = text.substr(start, end - start);
    body_ = text.substr(end);

    TakeAttribute("preserveAspectRatio");
    TakeAttribute("width") >> viewSize_.x;
    TakeAttribute("height") >> viewSize_.y;
    TakeAttribute("viewBox") >> viewCorner_.x >> viewCorner_.y >> viewSize_.x >> viewSize_.y;
  }

  std::optional<Vec2> NaturalSize() const {
    return viewSize_.x > 0 && viewSize_.y > 0 ? std::optional(viewSize_) : std::nullopt;
  }

  Bitmap Rasterise(Size size, const Box& part) const {
    if (!NaturalSize()) return {};
    const bool isLarge = size.width * size.height > kMostPixelsAtOnce;
    return isLarge ? RasteriseInBands(size, part) : RasteriseAtOnce(size, part);
  }

 private:
  // A backdrop takes longer than a frame, and holds up the start of a scene: several threads share
  // it.
  static constexpr int kMostPixelsAtOnce = 400'000;
  static constexpr int kBandCount = 4;

  Bitmap RasteriseInBands(Size size, const Box& part) const {
    Bitmap whole(size);
    const auto drawBand = [&](int top, int bottom) {
      const auto share = [&](int y) {
        return static_cast<float>(y) / static_cast<float>(size.height);
      };
      const Box band{part.At({0, share(top)}), part.At({1, share(bottom)})};
      whole.Paste(RasteriseAtOnce({size.width, bottom - top}, band), 0, top);
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < kBandCount; ++i) {
      workers.emplace_back(drawBand, size.height * i / kBandCount,
                           size.height * (i + 1) / kBandCount);
    }
    workers.clear();
    return whole;
  }

  Bitmap RasteriseAtOnce(Size size, const Box& part) const {
    const Vec2 corner = viewCorner_ + viewSize_ * part.min;
    const Vec2 view = viewSize_ * part.Size();
    return Load(
        fmt::format(R"({} width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" )"
                    R"(preserveAspectRatio="none"{})",
                    rootTag_, size.width, size.height, corner.x, corner.y, view.x, view.y, body_),
        IMG_LoadSVG_RW);
  }

  std::istringstream TakeAttribute(const std::string& name) {
    std::ranges::replace(rootTag_, '\n', ' ');
    const std::string opening = ' ' + name + "=\"";
    const std::size_t start = rootTag_.find(opening);
    if (start == rootTag_.npos) return {};
    const std::size_t valueStart = start + opening.size();
    const std::size_t valueEnd = rootTag_.find('"', valueStart);
    std::istringstream value(rootTag_.substr(valueStart, valueEnd - valueStart));
    rootTag_.erase(start, valueEnd - start + 1);
    return value;
  }

  std::string rootTag_;  // Without its closing bracket.
  std::string body_;
  Vec2 viewCorner_;
  Vec2 viewSize_;
};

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
  const Bitmap photo = DecodePhoto(bytes);
  const Vec2 pixels = photo.size().ToVec2();
  return photo.Resampled({part.min * pixels, part.max * pixels}, size);
}

}  // namespace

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
  if (sprite.kind() == Sprite::Kind::Solid) return Bitmap(size, kOpaqueWhite);
  const std::optional<std::string> content = ContentOf(sprite);
  if (!content) return {};
  Bitmap bitmap =
      IsSvg(sprite) ? Svg(*content).Rasterise(size, part) : RasterisePhoto(*content, size, part);
  if (bitmap.IsEmpty()) WarnUnreadable(sprite);
  return bitmap;
}

}  // namespace platform::sdl
