// The look of the app: every colour, text style and common size. Lengths are canvas pixels.
#pragma once

#include "engine/draw_list.h"

namespace scenes::theme {

using engine::Color;

inline constexpr Color kFelt = Color::Hex(0x0f5a3c);
inline constexpr Color kPanelTop = Color::Hex(0x123338);
inline constexpr Color kPanelBottom = Color::Hex(0x081c20);
inline constexpr Color kWell = Color::Hex(0x041114);
inline constexpr Color kTeal = Color::Hex(0x24626a);
inline constexpr Color kDarkTeal = Color::Hex(0x16444b);
inline constexpr Color kLightGold = Color::Hex(0xfbdf86);
inline constexpr Color kGold = Color::Hex(0xf0c352);
inline constexpr Color kDarkGold = Color::Hex(0xd29a2c);
inline constexpr Color kRed = Color::Hex(0xbc3a33);
inline constexpr Color kDarkRed = Color::Hex(0x8a2320);
inline constexpr Color kGreen = Color::Hex(0x5fd68f);
inline constexpr Color kAlarm = Color::Hex(0xff6a55);
inline constexpr Color kIvory = Color::Hex(0xfbf5e4);
inline constexpr Color kMist = Color::Hex(0xa9c6c4);
inline constexpr Color kInk = Color::Hex(0x241a06);
inline constexpr Color kDim = engine::kBlack.WithAlpha(0.6f);

// The least height of anything that is tapped.
inline constexpr float kTouchSize = 96;
// Between the screen's edge and what is anchored to it.
inline constexpr float kScreenMargin = 32;
// Between a panel's edge and its content, and between neighbours in it.
inline constexpr float kPadding = 48;
inline constexpr float kGap = 24;

struct TextLook {
  engine::TextStyle style;
  Color color;

  constexpr TextLook Colored(Color newColor) const { return {style, newColor}; }

  constexpr TextLook Sized(float size) const {
    TextLook look = *this;
    look.style.size = size;
    return look;
  }

  constexpr TextLook Aligned(engine::Align align, engine::VerticalAlign verticalAlign =
                                                      engine::VerticalAlign::Middle) const {
    TextLook look = *this;
    look.style.align = align;
    look.style.verticalAlign = verticalAlign;
    return look;
  }
};

inline constexpr TextLook kTitle{{.size = 56, .typeface = engine::Typeface::Title}, kGold};
inline constexpr TextLook kLabel{{.size = 40, .typeface = engine::Typeface::Bold}, kIvory};
inline constexpr TextLook kBody{{.size = 38, .wraps = true}, kIvory};
inline constexpr TextLook kCaption{{.size = 30, .smallestShare = 0.8f}, kMist};

// A rounded rectangle that stretches to any size. With a radius of half its height it is a pill.
struct Surface {
  float radius = 0;
  Color top;  // The fill runs from `top` to `bottom`.
  Color bottom;
  Color edge = engine::kTransparent;
  float edgeWidth = 0;
  float shadow = 0;  // How far the shadow reaches.
  // At this height the gradient is even. On a taller surface it slows down between the corners.
  float usualHeight = 0;
};

inline constexpr Surface kPanel{36, kPanelTop, kPanelBottom, kDarkGold, 3, 32, 400};
// A translucent ground for a name or a number that lies on the felt.
inline constexpr Surface kPlate{
    24, kPanelTop.WithAlpha(0.88f), kPanelBottom.WithAlpha(0.88f), kGold.WithAlpha(0.4f), 2, 8};
// Sunk into a panel: a field, a track, a list.
inline constexpr Surface kSunken{20, kWell, kWell, kTeal.WithAlpha(0.7f), 2};
// Raised a little from a well: a row of a list.
inline constexpr Surface kRow{16, kDarkTeal.WithAlpha(0.55f), kDarkTeal.WithAlpha(0.4f)};
inline constexpr Surface kBubble{24, kIvory, kIvory, kDarkGold, 2, 10};

struct ButtonLook {
  Surface surface;
  Color content;  // Of the label and the icon.
};

// Gold is for the one main action in sight.
inline constexpr ButtonLook kMainButton{{26, kLightGold, kDarkGold, kLightGold, 2, 12, kTouchSize},
                                        kInk};
inline constexpr ButtonLook kPlainButton{
    {26, kTeal, kDarkTeal, kMist.WithAlpha(0.35f), 2, 12, kTouchSize}, kIvory};
inline constexpr ButtonLook kDangerButton{
    {26, kRed, kDarkRed, kIvory.WithAlpha(0.3f), 2, 12, kTouchSize}, kIvory};
inline constexpr ButtonLook kRoundButton{
    {kTouchSize / 2, kPanelTop, kPanelBottom, kDarkGold, 3, 10}, kIvory};

// Sorting orders of the canvases. The cards lie between `kBackground` and `kOverCards`.
inline constexpr int kBackground = -200;
inline constexpr int kOverCards = 500;
inline constexpr int kPopups = 1000;
inline constexpr int kNotices = 2000;
// For what the system would draw: an ad, the share sheet.
inline constexpr int kAboveTheApp = 3000;

}  // namespace scenes::theme
