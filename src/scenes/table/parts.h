// What the source files of the table share: its plan, and the builders of its parts.
//
// Lengths are canvas pixels, a hundred to a world unit on a screen of any shape.
#pragma once

#include <array>

#include "scenes/table/table.h"

namespace scenes::table {

inline constexpr float kUnitsPerPixel = 0.01f;
inline constexpr float kRimMargin = 48;  // From the screen's edge to what lies on the felt.

// A point that keeps its distance from an edge or a corner of the screen.
struct Spot {
  Vec2 anchor;
  Vec2 offset;

  constexpr Spot operator+(Vec2 shift) const { return {anchor, offset + shift}; }
  // Of a rectangle centred here.
  constexpr Place Around(Vec2 size) const { return CentredAt(anchor, offset, size); }
  // From the middle of a canvas of that size.
  constexpr Vec2 On(Vec2 canvas) const { return (anchor - kCentre) * canvas + offset; }
};

constexpr engine::Vec3 ToWorld(Vec2 point) { return engine::Vec3::From(point * kUnitsPerPixel); }

inline constexpr int kViewCount = 4;
using controller::kUserView;
inline constexpr int kTopView = 2;

// The middles of the avatars.
inline constexpr std::array<Spot, kViewCount> kSeats{{
    {kBottomLeft, {176, 220}},
    {kRight, {-176, 52}},
    {kTop, {0, -108}},
    {kLeft, {176, 52}},
}};
inline constexpr Spot kFan{kBottom, {0, 140}};  // The middle of the fan's highest card.
inline constexpr Spot kAboveFan{kBottom, {0, 364}};
inline constexpr Vec2 kTrickCentre{0, 38};
inline constexpr Vec2 kPotCentre{564, 312};
// A notice that drops from the top covers both game scores whole, not in part.
inline constexpr float kTopBannerWidth = 960;

// Sorting orders.
inline constexpr int kUserCards = 100;
inline constexpr int kChips = 200;
inline constexpr int kBoards = theme::kOverCards;
inline constexpr int kPlayers = kBoards + 1;
inline constexpr int kAwayNotice = theme::kPopups + 10;
inline constexpr int kMenu = theme::kPopups + 20;
inline constexpr int kWaitingScreens = theme::kPopups + 30;

template <class Widget>
Widget* Hidden(Widget& widget) {
  widget.object().SetActive(false);
  return &widget;
}

inline Object* Hidden(Object& object) {
  object.SetActive(false);
  return &object;
}

// A card with two sides, which turns about its upright axis. Its object holds both.
class Turnover : public engine::Component {
 public:
  Turnover(Object& front, Object& back) : front_(front), back_(back) {}

  // A turn may begin in the middle of another.
  void Show(bool isFront, bool isAnimate);

 private:
  void SetTurn(float turn);

  Object& front_;
  Object& back_;
  float turn_ = 0;  // From 0, face down, to 1.
  float goal_ = 0;
};

// Swells the object for a moment.
void Pulse(Object& object, float growth);

// The template of the deck's cards.
Object& AddCard(Object& parent);
void AddCards(Object& scene, Table& table);
void AddSeats(Object& scene, Table& table);
void AddBoards(Object& scene, Table& table);
void AddQuestions(Object& scene, Table& table);
void AddMenu(Object& scene, Table& table);

// A dialog in the middle of the table, with "OK" as its only answer.
ui::DialogView& AddAlert(Object& popups, std::string name, std::string title);
// A low dialog that is one message and no more; its title and buttons are hidden.
ui::DialogView& AddBanner(Object& popups, std::string name, const Place& place);

// The corner has room for two rows of two buttons, counted from the corner.
engine::Button& AddCornerButton(Object& controls, std::string name, const std::string& icon,
                                Vec2 cell);
// A page of the menu, shown when the menu's animator gets `trigger`. It has a close button.
ui::BasePopupView& AddMenuPage(Table& table, std::string name, std::string trigger,
                               std::string title, Vec2 size);

}  // namespace scenes::table
