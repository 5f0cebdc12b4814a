// Draws the theme's rounded surfaces as nine-slice SVG pictures.
#include <fmt/core.h>

#include <cmath>

#include "scenes/kit.h"

namespace scenes {
namespace {

// The least length of the part between the corners, which is stretched. A pill has no room for it,
// so a longer one would leave a step in the pill's gradient.
constexpr float kLeastMiddle = 4;
// The loader has no blur, so a shadow is a stack of faint layers, each reaching less far.
constexpr int kShadowLayers = 8;
constexpr float kShadowLayerAlpha = 0.06f;
constexpr float kShadowDrop = 0.35f;  // As a share of its reach.

// Without the shadow.
Vec2 BodySize(const theme::Surface& surface) {
  const float least = 2 * surface.radius + kLeastMiddle;
  return {least, std::max(least, surface.usualHeight)};
}

// `attribute` and its opacity, as SVG attributes.
std::string Paint(std::string_view attribute, std::string_view opacity, engine::Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format(R"({}="#{:02x}{:02x}{:02x}" {}="{}")", attribute, byte(color.r), byte(color.g),
                     byte(color.b), opacity, color.a);
}

// The surface's outline, grown by `growth` and moved down by `drop`.
std::string Outline(const theme::Surface& surface, float growth, float drop,
                    std::string_view paint) {
  const float corner = surface.shadow - growth;
  const float radius = std::max(surface.radius + growth, 0.f);
  const Vec2 size = BodySize(surface) + Vec2{2, 2} * growth;
  return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", corner,
                     corner + drop, size.x, size.y, radius, paint);
}

std::string Shadow(const theme::Surface& surface) {
  const std::string paint =
      Paint("fill", "fill-opacity", engine::kBlack.WithAlpha(kShadowLayerAlpha));
  const float drop = surface.shadow * kShadowDrop;
  std::string layers;
  for (int layer = 0; layer < kShadowLayers && surface.shadow > 0; ++layer) {
    const float share = 1 - static_cast<float>(layer) / kShadowLayers;
    layers += Outline(surface, (surface.shadow - drop) * share * share, drop, paint);
  }
  return layers;
}

std::string Body(const theme::Surface& surface) {
  const std::string gradient = fmt::format(
      R"(<defs><linearGradient id="fill" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" )"
      R"(y2="{}"><stop offset="0" {}/><stop offset="1" {}/></linearGradient></defs>)",
      surface.shadow, surface.shadow + BodySize(surface).y,
      Paint("stop-color", "stop-opacity", surface.top),
      Paint("stop-color", "stop-opacity", surface.bottom));
  return gradient + Outline(surface, 0, 0, "fill=\"url(#fill)\"");
}

std::string Edge(const theme::Surface& surface) {
  if (surface.edgeWidth <= 0) return {};
  const std::string paint = fmt::format(R"(fill="none" stroke-width="{}" {})", surface.edgeWidth,
                                        Paint("stroke", "stroke-opacity", surface.edge));
  return Outline(surface, -surface.edgeWidth / 2, 0, paint);
}

}  // namespace

Sprite SwitchSprite(bool isOn) {
  const auto fill = [](engine::Color color) { return Paint("fill", "fill-opacity", color); };
  return Sprite::FromSvg(
      isOn ? "switchOn" : "switchOff",
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="112" height="60">)"
                  R"(<rect x="1" y="1" width="110" height="58" rx="29" stroke-width="2" {} {}/>)"
                  R"(<circle cx="{}" cy="30" r="23" {}/></svg>)",
                  fill(isOn ? theme::kGold : theme::kWell),
                  Paint("stroke", "stroke-opacity", isOn ? theme::kGold : theme::kTeal),
                  isOn ? 82 : 30, fill(isOn ? theme::kPanelTop : theme::kMist)));
}

Sprite SurfaceSprite(const theme::Surface& surface) {
  const float border = surface.radius + surface.shadow;
  const Vec2 size = BodySize(surface) + Vec2{2, 2} * surface.shadow;
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
      "{2}{3}{4}</svg>",
      size.x, size.y, Shadow(surface), Body(surface), Edge(surface));
  return Sprite::FromSvg("surface", std::move(svg), {size, border, surface.shadow});
}

}  // namespace scenes
