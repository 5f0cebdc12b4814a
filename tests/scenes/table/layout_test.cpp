/*
 * Checks the table's geometry on several screen shapes, and its menu. The layout tests deal cards,
 * resize the screen and compare world-space boxes, so a view that does not adapt to the resize
 * shows up as an overlap or as a misplaced hand. The menu test fires animator triggers and lets
 * each transition settle before it looks at what is shown.
 */
#include "cardgames/views/staged_table_test.h"
#include "services/sound_controller.h"

namespace {

using engine::Box;
using engine::Vec2;

bool Overlap(const Box& first, const Box& second) { return !first.Intersection(second).IsEmpty(); }

std::vector<const engine::Object*> ButtonsOf(const ui::BasePopupView* popup) {
  std::vector<const engine::Object*> buttons;
  popup->object().ForEach([&](const engine::Object& part) {
    if (part.IsActive() && part.Find<engine::Button>()) buttons.push_back(&part);
  });
  return buttons;
}

// The table is built for one screen and then resized to the test's.
class Layout : public StagedTableTest, public testing::WithParamInterface<Vec2> {
 protected:
  // The resize comes after the seating and the deal, so views that already have their places must
  // move. The step lets them do so before a test measures.
  Layout() {
    table.SeatPlayers();
    DealBothSets();
    app.Send(engine::ScreenResize{GetParam()});
    app.Step();
  }

  // The box is built in the card's own space and then transformed, so the card's position, turn
  // and scale all count. A size of {2, 4} at offset {0, 1} gives corners {-1, -1} and {1, 3}.
  static Box BoundsOf(const CardView& card) {
    const Vec2 half = card.boxCollider->size * 0.5f;
    const Vec2 centre = card.boxCollider->offset;
    return card.object().WorldTransform().Apply(Box{centre - half, centre + half});
  }

  // The user is never asked both to double and to redouble, so those two lie alike.
  std::vector<const ui::BasePopupView*> Questions() const {
    return {table.bidView, table.trumpSelectView, table.redoubleView, table.singleHandView,
            table.roundOverAlert};
  }
};

TEST_P(Layout, NothingHidesTheHand) {
  // Questions leaves doubleView out, so its panel is listed here.
  std::vector<const engine::Object*> covers{
      &scenes::PanelOf(*table.doubleView), &scenes::PanelOf(*table.trumpAlertView),
      &table.settingsButton->object(), &table.playerButtons[0]->object(),
      &table.skipButton->object()};
  for (const auto* question : Questions()) covers.push_back(&scenes::PanelOf(*question));
  for (const CardView* card : Hand().activeCardViews) {
    EXPECT_LT(app.PixelOf(card->object()).y, GetParam().y);
    for (const engine::Object* cover : covers) {
      EXPECT_FALSE(Overlap(cover->WorldBounds(), BoundsOf(*card))) << cover->parent()->name;
    }
  }
}

TEST_P(Layout, NoButtonOfOneQuestionLiesOnAButtonOfAnother) {
  std::vector<const engine::Object*> seen;
  for (const auto* question : Questions()) {
    for (const engine::Object* button : ButtonsOf(question)) {
      for (const engine::Object* other : seen) {
        EXPECT_FALSE(Overlap(button->WorldBounds(), other->WorldBounds()))
            << question->object().name << "/" << button->name << " and " << other->name;
      }
      // Buttons are added as the question is walked, so those of one question are also compared
      // with each other.
      seen.push_back(button);
    }
  }
}

TEST_P(Layout, HandsAndTheDealerChipKeepToTheirSeats) {
  const auto avatarOf = [&](int view) { return table.Player(view).object().WorldPosition(); };
  for (const int view : {1, 2, 3}) {
    EXPECT_LT(engine::Distance(Hand(view).object().WorldPosition(), avatarOf(view)), 0.01f);
  }
  // The user's own hand lies away from the avatar, so its chips position is compared instead.
  EXPECT_LT(engine::Distance(Hand().chipsPosition, avatarOf(0)), 0.01f);
  // The chip only has to lie near its seat, hence a far wider tolerance than the rounding allowed
  // above.
  EXPECT_LT(engine::Distance(table.rtDelaerChip->WorldPosition(), avatarOf(2)), 2.5f);
}

// Shapes of 16:9, 19.5:9 and 4:3, so both a wider and a narrower screen than 16:9 are covered.
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         testing::Values(Vec2{1280, 720}, Vec2{2340, 1080}, Vec2{1024, 768}));

using Menu = StagedTableTest;

TEST_F(Menu, ShowsOnePageAtATimeAndStoresItsSwitches) {
  table.animator->SetTrigger("settingsOpen");
  Settle();
  app.Tap("settingsPage/sound");
  EXPECT_FALSE(app.runtime().Find<SoundController>()->IsSoundEffectEnabled());

  // Fired while the settings are open: the exit dialog must take their place, not lie over them.
  table.animator->SetTrigger("backKey");
  Settle();
  EXPECT_TRUE(app.CanTap("exitDialog/positive"));
  EXPECT_FALSE(app.IsShown("settingsPage"));

  table.animator->SetTrigger("menuClose");
  Settle();
  EXPECT_FALSE(app.IsShown("exitDialog") || app.IsShown("menuDim"));
}

}  // namespace
