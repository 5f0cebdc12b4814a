/*
 * Builds a still scene that shows the widgets side by side. `Build` lays a canvas with a felt,
 * then three panels in a row for controls, texts and a list, and below them fills, a fan of cards
 * and icon buttons straight on the canvas. Places are offsets from an edge or corner with y
 * growing upwards, so helpers that take a distance from the top negate it. Nothing is kept here:
 * the scene owns what is added.
 */
#include "gallery/gallery.h"

#include <fmt/core.h>

#include "scenes/kit.h"

namespace gallery {
namespace {

using namespace scenes;
using engine::Align;
using engine::FillMethod;

constexpr Vec2 kPanelSize{592, 720};
// Leaves a gap of 628 - 592 = 36 between panels, the same as the margin inside them.
constexpr float kPanelPitch = 628;
constexpr float kMargin = 36;
// Two halves and two margins take 2 * 248 + 2 * 36 = 568 of a panel's 592, which leaves 24 between
// the halves.
constexpr Vec2 kHalfRow{248, theme::kTouchSize};

Object& AddSection(Object& canvas, const std::string& title, float column) {
  // Columns count from the middle: -1, 0 and 1 put the panel's centre at -628, 0 and 628.
  Object& panel =
      AddPanel(canvas, title, At(kTop, {column * kPanelPitch, -40}, kPanelSize)).object();
  AddText(panel, "title", Band(20, 84, kMargin), title, theme::kTitle);
  return panel;
}

Place LeftHalf(float fromTop) { return At(kTopLeft, {kMargin, -fromTop}, kHalfRow); }
Place RightHalf(float fromTop) { return At(kTopRight, {-kMargin, -fromTop}, kHalfRow); }

void AddControls(Object& panel) {
  AddButton(panel, "play", LeftHalf(116), "Play", theme::kMainButton);
  AddButton(panel, "leave", RightHalf(116), "Leave", theme::kDangerButton, "exit");
  AddButton(panel, "pressed", LeftHalf(236), "Pressed");
  AddButton(panel, "disabled", RightHalf(236), "Disabled").isInteractable = false;

  auto& group = panel.Add<engine::ToggleGroup>();
  engine::Toggle& chosen = AddToggle(panel, "on", LeftHalf(356), "On");
  // The assignment runs from right to left, so both toggles have the group before one of them is
  // switched on.
  chosen.group = AddToggle(panel, "off", RightHalf(356), "Off").group = &group;
  chosen.SetIsOn(true);
  AddSlider(panel, "slider", Band(472, theme::kTouchSize, kMargin)).SetValue(0.6f);
  AddInputField(panel, "name", Band(584, theme::kTouchSize, kMargin), "Your name");
}

void AddTexts(Object& panel) {
  constexpr theme::TextLook kLine = theme::kBody.Aligned(Align::Left);
  AddText(panel, "scripts", Band(116, 56, kMargin), "Ana শ্রেয়া क्षितिज علي حسن 29", kLine);
  AddText(panel, "bold", Band(176, 56, kMargin), "Bold বন্ধু दोस्त صديق");
  // Several of these signs are made of more than one code point: the thumb has a skin tone, the
  // heart a variation selector, and the flag is a pair of letters. Text drawn one code point at a
  // time would break them up.
  AddText(panel, "symbols", Band(236, 56, kMargin),
          "♠ ♥ ♦ ♣ ✓ → 😀👍🏽🎉❤️🇧🇩", kLine);
  AddText(panel, "wrapped", Band(308, 160, kMargin),
          "A jack is worth three points, a nine two, and an ace or a ten one each.", theme::kBody);
  AddText(panel, "shrunk", Band(476, 56, kMargin), "A long line shrinks to fit its box");
  AddText(panel, "cut", Band(532, 56, kMargin),
          "One that is far too long even when shrunk is cut short", theme::kLabel);
  Object& bubble = AddSurface(panel, "bubble", LeftHalf(596), theme::kBubble).object();
  AddText(bubble, "text", Fill(12), "Well played!", theme::kCaption.Colored(theme::kInk));
  AddText(panel, "caption", RightHalf(596), "A caption", theme::kCaption.Aligned(Align::Right));
}

void AddRanking(Object& panel) {
  constexpr const char* kCountries[] = {"BD", "IN", "NP", "PK", "GB", "AE", "CA"};
  Object& well =
      AddSurface(panel, "well", Fill(kMargin, 116, kMargin, kMargin), theme::kSunken).object();
  Object& rows = *AddList(well, "list", Fill(2)).content;
  // Seven rows of 112 need at least 784, more than the well's 720 - 116 - 36 = 568, so the list
  // has something to scroll. Every row asks for the same place, as stacking them is the list's
  // work.
  for (int i = 0; i < std::ssize(kCountries); ++i) {
    Object& row = AddSurface(rows, "row", Band(0, 112, 12), theme::kRow).object();
    AddImage(row, "avatar", At(kLeft, {16, 0}, {88, 88}),
             Sprite::FromAsset(fmt::format("avatars/{}.svg", i)));
    // The insets clear the pictures: the avatar ends at 16 + 88 = 104 on the left, and the flag
    // takes 20 + 72 = 92 on the right.
    AddText(row, "player", Fill(124, 0, 110, 0), fmt::format("Player {}", i + 1),
            theme::kLabel.Aligned(Align::Left));
    AddImage(row, "flag", At(kRight, {-20, 0}, {72, 72}),
             Sprite::FromAsset(fmt::format("flags/rect/{}.png", kCountries[i])))
        .isRound = i % 2 == 1;
  }
  AddCloseButton(panel);
}

void AddFills(Object& canvas) {
  constexpr theme::Surface kRing{64, engine::kTransparent, engine::kTransparent, theme::kGold, 12};
  const auto fill = [](engine::Image& image, FillMethod method) {
    image.fillMethod = method;
    // The caption on the plate below quotes this amount, so the two must change together.
    image.fillAmount = 0.65f;
  };
  const auto place = [](float x) { return At(kBottomLeft, {x, 130}, {128, 128}); };
  const Sprite chip = Sprite::FromAsset("table/chip.svg");
  fill(AddImage(canvas, "horizontal", place(80), chip), FillMethod::Horizontal);
  fill(AddImage(canvas, "vertical", place(210), chip), FillMethod::Vertical);
  fill(AddImage(canvas, "radial", place(360), chip), FillMethod::Radial);
  fill(AddSurface(canvas, "ring", place(510), kRing), FillMethod::Radial);
  Object& plate =
      AddSurface(canvas, "plate", At(kBottomLeft, {80, 52}, {560, 60}), theme::kPlate).object();
  AddText(plate, "text", Fill(), "Filled to 65%", theme::kCaption.Colored(theme::kIvory));
}

void AddCards(Object& canvas) {
  for (int i = -2; i <= 2; ++i) {
    const auto step = static_cast<float>(i);
    // The faces are 8, 15, 22 and 29. The last place shows the back, so the formula's 36 is never
    // asked for.
    const std::string path = i == 2 ? "cards/back.svg" : fmt::format("cards/{}.svg", 22 + 7 * i);
    // The square bends the row into a fan: the middle card is centred at a height of 172, its
    // neighbours at 166 and the outer ones at 148, while the rotation goes from 14 to -14.
    AddImage(canvas, "card", CentredAt(kBottom, {step * 90, 172 - step * step * 6}, {180, 245}),
             Sprite::FromAsset(path))
        .object()
        .rotation = -7 * step;
  }
}

void AddIconButtons(Object& canvas) {
  float x = -80;
  for (const char* icon : {"settings", "share", "trophy", "chat"}) {
    AddIconButton(canvas, icon, At(kBottomRight, {x, 120}, {theme::kTouchSize, theme::kTouchSize}),
                  icon);
    // Offsets count from the right edge, so the first icon is the rightmost and the others follow
    // to its left.
    x -= theme::kTouchSize + theme::kPadding;
  }
}

}  // namespace

void Build(Object& scene) {
  Object& canvas = AddCanvas(scene, "canvas", theme::kBackground);
  // The felt must cover a canvas of any shape, so it may be stretched out of proportion.
  AddImage(canvas, "felt", Fill(), Sprite::FromAsset("table/felt.svg")).preserveAspect = false;
  AddControls(AddSection(canvas, "Controls", -1));
  AddTexts(AddSection(canvas, "Text", 0));
  AddRanking(AddSection(canvas, "List", 1));
  AddFills(canvas);
  AddCards(canvas);
  AddIconButtons(canvas);
}

}  // namespace gallery
