// The pieces that every scene is built from, in the theme's look. Each function adds a named child
// to `parent` and answers its main component. The names are those by which tests find widgets.
#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "scenes/theme.h"

namespace scenes {

using engine::Object;
using engine::Sprite;
using engine::Vec2;

inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// Where a rectangle lies in its parent's; y points up.
struct Place {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 position;
  Vec2 size;
};

// The rectangle's own `anchor` point lies `offset` from the same point of its parent.
constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, anchor, offset, size};
}

// The rectangle's centre lies `offset` from the parent's `anchor` point.
constexpr Place CentredAt(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, kCentre, offset, size};
}

// Covers the parent but for the given margins.
constexpr Place Fill(float left, float top, float right, float bottom) {
  return {kBottomLeft,
          kTopRight,
          kCentre,
          {(left - right) / 2, (bottom - top) / 2},
          {-left - right, -top - bottom}};
}

constexpr Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

// As wide as the parent but for `margin` on each side, and `fromTop` below its top.
constexpr Place Band(float fromTop, float height, float margin = 0) {
  return {kTopLeft, kTopRight, kTop, {0, -fromTop}, {-2 * margin, height}};
}

void Put(Object& object, const Place& place);

Sprite SurfaceSprite(const theme::Surface& surface);
Sprite IconSprite(const std::string& icon);

Object& AddCanvas(Object& scene, std::string name, int sortingOrder);
Object& AddBox(Object& parent, std::string name, const Place& place);

// A picture that keeps its proportions.
engine::Image& AddImage(Object& parent, std::string name, const Place& place, Sprite sprite);
// Named after the icon: "menuIcon".
engine::Image& AddIcon(Object& parent, const std::string& icon, const Place& place,
                       engine::Color color = theme::kIvory);
engine::Image& AddSurface(Object& parent, std::string name, const Place& place,
                          const theme::Surface& surface);
// The ground of a popup. It shields what lies behind it.
engine::Image& AddPanel(Object& parent, std::string name, const Place& place);
// Darkens and shields the whole parent.
engine::Image& AddDim(Object& parent, std::string name);
engine::Text& AddText(Object& parent, std::string name, const Place& place, std::string text,
                      const theme::TextLook& look = theme::kLabel);

// A button with nothing on it, for content of the caller's own.
engine::Button& AddBlankButton(Object& parent, std::string name, const Place& place,
                               const theme::ButtonLook& look);
// Its text is the child "label"; an icon, if named, stands left of it.
engine::Button& AddButton(Object& parent, std::string name, const Place& place, std::string label,
                          const theme::ButtonLook& look = theme::kPlainButton,
                          const std::string& icon = {});
engine::Button& AddIconButton(Object& parent, std::string name, const Place& place,
                              const std::string& icon,
                              const theme::ButtonLook& look = theme::kRoundButton);
// The round button "close" on a panel's top right corner.
engine::Button& AddCloseButton(Object& panel);

engine::Slider& AddSlider(Object& parent, std::string name, const Place& place);
// A choice that is ringed in gold while it is on. Its text is the child "Label".
engine::Toggle& AddToggle(Object& parent, std::string name, const Place& place, std::string label);
Sprite SwitchSprite(bool isOn);
// A row of settings, named after its icon. The answer is its child "switch", which shows off; the
// caller gives the row its control.
engine::Image& AddSwitchRow(Object& parent, const std::string& icon, const Place& place,
                            std::string label);
engine::InputField& AddInputField(Object& parent, std::string name, const Place& place,
                                  std::string placeholder);
// A vertical list. Its `content` lines up whatever is added to it.
engine::ScrollView& AddList(Object& parent, std::string name, const Place& place,
                            engine::Layout::Flow flow = engine::Layout::Flow::Column);

}  // namespace scenes
