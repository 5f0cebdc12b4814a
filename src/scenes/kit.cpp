/*
 * Builds the scenes' widgets in layers. Apart from canvases they start in `AddBox`, which adds a
 * named child and places it with `Put`; an image, surface or text goes on top, and the larger
 * widgets add engine controls and children of their own. Anchors are fractions of the parent, and
 * a size is added to the span between them, so a stretched widget has a zero or negative size.
 * Controls such as sliders and input fields are handed references to the children they work on.
 */
#include "scenes/kit.h"

#include "services/sound_controller.h"

namespace scenes {
namespace {

using com::quarnel::cardgames::views::OnClickPlaySound;
using engine::Button;
using engine::Image;
using engine::Text;

constexpr Vec2 kIconSize{52, 52};
constexpr float kLabelMargin = 20;
// Puts the button's centre 24 to the left of the panel's corner and 24 below it.
constexpr Vec2 kCloseButtonOffset{-24, -24};

constexpr float kTrackHeight = 24;
constexpr float kHandleSize = 64;
// A radius of half the height rounds the ends fully: 12 for the track's 24. The handle's 32 on a
// square of 64 makes it a circle.
constexpr theme::Surface kTrack{kTrackHeight / 2, theme::kWell, theme::kWell, theme::kTeal, 2};
constexpr theme::Surface kTrackFill{kTrackHeight / 2, theme::kLightGold, theme::kDarkGold};
constexpr theme::Surface kHandle{
    kHandleSize / 2, theme::kIvory, theme::kLightGold, theme::kDarkGold, 3, 10};

// Shares the plain button's radius, so that the ring follows the edge of the toggle, which is
// drawn with that button's surface.
constexpr theme::Surface kToggleRing{theme::kPlainButton.surface.radius,
                                     theme::kPanelBottom,
                                     theme::kDarkTeal,
                                     theme::kGold,
                                     6,
                                     0,
                                     theme::kTouchSize};
constexpr float kListSpacing = 12;

}  // namespace

// Sets the whole placement, so it can also move an object that already has one.
void Put(Object& object, const Place& place) {
  object.anchorMin = place.anchorMin;
  object.anchorMax = place.anchorMax;
  object.pivot = place.pivot;
  object.SetAnchoredPosition(place.position);
  object.size = place.size;
}

// The icon "menu" is read from "icons/menu.svg".
Sprite IconSprite(const std::string& icon) { return Sprite::FromAsset("icons/" + icon + ".svg"); }

// Answers the object and not the canvas component, ready to take children.
Object& AddCanvas(Object& scene, std::string name, int sortingOrder) {
  return scene.AddChild(std::move(name)).Add<engine::Canvas>(sortingOrder).object();
}

Object& AddBox(Object& parent, std::string name, const Place& place) {
  Object& box = parent.AddChild(std::move(name));
  Put(box, place);
  return box;
}

Image& AddImage(Object& parent, std::string name, const Place& place, Sprite sprite) {
  auto& image = AddBox(parent, std::move(name), place).Add<Image>();
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  return image;
}

Image& AddIcon(Object& parent, const std::string& icon, const Place& place, engine::Color color) {
  Image& image = AddImage(parent, icon + "Icon", place, IconSprite(icon));
  image.color = color;
  return image;
}

// Unlike `AddImage` this does not ask for the proportions to be kept, as a surface has to fill
// whatever box it gets.
Image& AddSurface(Object& parent, std::string name, const Place& place,
                  const theme::Surface& surface) {
  auto& image = AddBox(parent, std::move(name), place).Add<Image>();
  image.sprite = SurfaceSprite(surface);
  return image;
}

Image& AddPanel(Object& parent, std::string name, const Place& place) {
  Image& panel = AddSurface(parent, std::move(name), place, theme::kPanel);
  panel.blocksTouches = true;
  return panel;
}

// The solid sprite gets its look from `color` alone, so a caller can recolour the result, as the
// test ad does for its ground.
Image& AddDim(Object& parent, std::string name) {
  auto& dim = AddBox(parent, std::move(name), Fill()).Add<Image>();
  dim.sprite = Sprite::Solid();
  dim.color = theme::kDim;
  dim.blocksTouches = true;
  return dim;
}

Text& AddText(Object& parent, std::string name, const Place& place, std::string text,
              const theme::TextLook& look) {
  auto& widget = AddBox(parent, std::move(name), place).Add<Text>();
  widget.text = std::move(text);
  widget.style = look.style;
  widget.color = look.color;
  return widget;
}

// The sound sits on the same object as the button, so the buttons built on this one, with a label,
// an icon or the close cross, have it too.
Button& AddBlankButton(Object& parent, std::string name, const Place& place,
                       const theme::ButtonLook& look) {
  Object& object = AddSurface(parent, std::move(name), place, look.surface).object();
  object.Add<OnClickPlaySound>();
  return object.Add<Button>();
}

Button& AddButton(Object& parent, std::string name, const Place& place, std::string label,
                  const theme::ButtonLook& look, const std::string& icon) {
  Button& button = AddBlankButton(parent, std::move(name), place, look);
  // Without an icon the label starts 20 from the left. With one it starts after the gap, the
  // icon's 52 and half a margin, which is 62 past the gap.
  const float left = icon.empty() ? kLabelMargin : theme::kGap + kIconSize.x + kLabelMargin / 2;
  AddText(button.object(), "label", Fill(left, 0, kLabelMargin, 0), std::move(label),
          theme::kLabel.Colored(look.content));
  if (!icon.empty()) {
    AddIcon(button.object(), icon, At(kLeft, {theme::kGap, 0}, kIconSize), look.content);
  }
  return button;
}

Button& AddIconButton(Object& parent, std::string name, const Place& place, const std::string& icon,
                      const theme::ButtonLook& look) {
  Button& button = AddBlankButton(parent, std::move(name), place, look);
  AddIcon(button.object(), icon, At(kCentre, {}, kIconSize), look.content);
  return button;
}

Button& AddCloseButton(Object& panel) {
  constexpr Vec2 kSize{theme::kTouchSize, theme::kTouchSize};
  return AddIconButton(panel, "close", CentredAt(kTopRight, kCloseButtonOffset, kSize), "close");
}

engine::Slider& AddSlider(Object& parent, std::string name, const Place& place) {
  auto& slider = AddBox(parent, std::move(name), place).Add<engine::Slider>();
  // The track is one handle narrower than the slider, so that the handle stays inside at both
  // ends. In a slider 400 wide the track is 336 and runs from 32 to 368; a handle centred on its
  // ends covers 0 to 64 or 336 to 400.
  constexpr Place kTrackPlace{kLeft, kRight, kCentre, {}, {-kHandleSize, kTrackHeight}};
  Object& track = AddSurface(slider.object(), "track", kTrackPlace, kTrack).object();
  // Fill and handle are children of the track and not of the slider, so their anchors refer to the
  // track's length.
  slider.fill = &AddSurface(track, "fill", Fill(), kTrackFill).object();
  constexpr Place kHandlePlace = CentredAt(kLeft, {}, {kHandleSize, kHandleSize});
  slider.handle = &AddSurface(track, "handle", kHandlePlace, kHandle).object();
  return slider;
}

engine::Toggle& AddToggle(Object& parent, std::string name, const Place& place, std::string label) {
  Object& object = AddSurface(parent, std::move(name), place, theme::kPlainButton.surface).object();
  auto& toggle = object.Add<engine::Toggle>();
  object.Add<OnClickPlaySound>();
  // The ring covers the whole toggle and serves as the engine's checkmark.
  toggle.checkmark = &AddSurface(object, "checkmark", Fill(), kToggleRing).object();
  // The capital in "Label" sets it apart from the "label" of buttons and rows; a search by name
  // has to match it.
  AddText(object, "Label", Fill(kLabelMargin, 0, kLabelMargin, 0), std::move(label));
  return toggle;
}

Image& AddSwitchRow(Object& parent, const std::string& icon, const Place& place,
                    std::string label) {
  Object& row = AddSurface(parent, icon, place, theme::kRow).object();
  row.Add<OnClickPlaySound>();
  AddIcon(row, icon, At(kLeft, {theme::kGap, 0}, kIconSize));
  // The left margin of 100 makes room for the icon. The right one of 160 holds the switch's 112
  // and leaves 48 for the gap beside it.
  AddText(row, "label", Fill(100, 0, 160, 0), std::move(label),
          theme::kLabel.Aligned(engine::Align::Left));
  // Nothing here changes the picture later: whoever gives the row its control must also swap the
  // sprite.
  return AddImage(row, "switch", At(kRight, {-theme::kGap, 0}, {112, 60}), SwitchSprite(false));
}

engine::InputField& AddInputField(Object& parent, std::string name, const Place& place,
                                  std::string placeholder) {
  // Typed text and placeholder share this box and the left alignment, so that the one appears just
  // where the other stood.
  constexpr Place kInside = Fill(theme::kGap, 0, theme::kGap, 0);
  constexpr theme::TextLook kLook = theme::kLabel.Aligned(engine::Align::Left);
  Object& object = AddSurface(parent, std::move(name), place, theme::kSunken).object();
  auto& field = object.Add<engine::InputField>();
  field.label = &AddText(object, "label", kInside, {}, kLook);
  field.placeholder = &AddText(object, "placeholder", kInside, std::move(placeholder),
                               theme::kBody.Aligned(engine::Align::Left).Colored(theme::kMist))
                           .object();
  return field;
}

engine::ScrollView& AddList(Object& parent, std::string name, const Place& place,
                            engine::Layout::Flow flow) {
  auto& list = AddBox(parent, std::move(name), place).Add<engine::ScrollView>();
  // Starts with no height, as wide as the list. Its pivot is at the top, so any height it gains
  // extends downwards.
  list.content = &AddBox(list.object(), "content", Band(0, 0));
  list.content->Add<engine::Layout>(flow, kListSpacing, kListSpacing);
  return list;
}

}  // namespace scenes
