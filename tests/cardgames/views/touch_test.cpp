/*
 * Drives the table view with simulated touches and checks which cards lift and which drops are
 * reported. The fixture puts a note-taking controller and listener behind the view, deals, and
 * stores a resting height and a pixel for each card of the user's hand. Most tests send touch
 * phases at those pixels, then compare the heights with the stored ones and read the noted drops
 * and skips. The last ones call the drag methods of the view and of a separate touch handler
 * directly.
 */
#include "cardgames/twentynine/game_data_offline.h"
#include "cardgames/views/staged_table_test.h"
#include "cardgames/views/touch_input_handler.h"

namespace {

using core::GameState;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

// A game that only takes notes.
struct Game : core::IGameController, core::ITableViewListener {
  GameState GetGameState() const override { return state; }
  // Null stands for a game that has no table yet, and the view has to bear a touch then too.
  const core::IGameData* GetGameData() const override { return hasTable ? &data : nullptr; }
  void SkipForward() override { ++skips; }
  void CollectTricks() override { ++collections; }
  void PlayNextTrickOnTouch() override {}
  void CardInHandMoved(IHandView&, int, int) override {}
  void CardInHandDragged(IHandView&, int, int) override {}
  void CardInHanDropped(IHandView&, int index) override { drops.push_back(index); }

  twentynine::GameDataOffline data;
  GameState state = GameState::GS_WAITING_USER_DECISION;
  bool hasTable = true;
  int skips = 0;
  int collections = 0;
  std::vector<int> drops;
};

class Touch : public StagedTableTest {
 protected:
  static constexpr engine::Vec2 kBareFelt{400, 300};

  // Seat 0 is both the user's and the next to play, which together with the waiting state makes it
  // the user's choice. Heights and pixels are taken only after the deal has settled, since a card
  // still on its way would give the wrong ones.
  Touch() {
    game.data.userSeatNo = game.data.nextPlayer = 0;
    table.tableView->gameController = &game;
    table.tableView->AddTableViewListener(&game);
    DealBothSets();
    for (const CardView* card : Hand().activeCardViews) {
      restingHeights.push_back(card->object().position.y);
      // On the strip that the next card leaves free, and above the card before.
      const engine::Vec2 strip = card->object().WorldTransform().Apply(engine::Vec2{-0.6f, 0.5f});
      pixels.push_back(app.runtime().camera().WorldToScreen(strip));
    }
  }

  // The tenth of a second after the touch gives the cards time to move before a test looks at
  // them.
  void Send(TouchPhase phase, engine::Vec2 pixel) {
    app.Touch(phase, pixel);
    app.RunFor(0.1);
  }

  // Compares without tolerance, so a card counts as lifted until it is back at exactly its resting
  // height. The heights go by index, so this holds only while the hand keeps the cards it was
  // dealt.
  std::vector<int> Lifted() const {
    std::vector<int> lifted;
    for (int index = 0; index < Hand().ActiveCardsCount(); ++index) {
      if (Held(index).object().position.y != restingHeights[index]) lifted.push_back(index);
    }
    return lifted;
  }

  Game game;
  std::vector<float> restingHeights;
  std::vector<engine::Vec2> pixels;
};

TEST_F(Touch, APressLiftsASlideMovesTheLiftAndAReleaseReportsTheDrop) {
  // Sliding onto an unplayable card lifts nothing, but still ends the lift of card 2.
  Held(4).SetPlayable(false);
  Send(TouchPhase::Began, pixels[2]);
  EXPECT_THAT(Lifted(), ElementsAre(2));
  Send(TouchPhase::Moved, pixels[4]);
  EXPECT_THAT(Lifted(), IsEmpty());
  Send(TouchPhase::Moved, pixels[5]);
  EXPECT_THAT(Lifted(), ElementsAre(5));
  EXPECT_THAT(game.drops, IsEmpty());
  Send(TouchPhase::Ended, pixels[5]);
  EXPECT_THAT(game.drops, ElementsAre(5));
  EXPECT_EQ(game.skips, 0);
}

TEST_F(Touch, ACardPressedAtItsFootIsStillUnderTheFingerWhenLifted) {
  // Two pixels from the edge of the screen. The lift carries the card away from this point, yet
  // the release there has to count for card 4.
  const engine::Vec2 foot{pixels[4].x, app.runtime().camera().screenSize.y - 2};
  Send(TouchPhase::Began, foot);
  Send(TouchPhase::Ended, foot);
  EXPECT_THAT(game.drops, ElementsAre(4));
}

TEST_F(Touch, SlidingOffTheCardsOrACancelledTouchPlaysNothing) {
  Send(TouchPhase::Began, pixels[2]);
  Send(TouchPhase::Moved, kBareFelt);
  EXPECT_THAT(Lifted(), IsEmpty());
  Send(TouchPhase::Ended, kBareFelt);
  Send(TouchPhase::Began, pixels[3]);
  Send(TouchPhase::Canceled, pixels[3]);
  EXPECT_THAT(Lifted(), IsEmpty());
  EXPECT_THAT(game.drops, IsEmpty());
}

TEST_F(Touch, AQuickSlideToAndFroLeavesNoCardStandingOut) {
  Send(TouchPhase::Began, pixels[2]);
  // No time is run between these moves, so each one meets cards whose lift or return has not
  // finished.
  for (const int index : {3, 2, 3, 2, 3, 2}) app.Touch(TouchPhase::Moved, pixels[index]);
  Send(TouchPhase::Moved, kBareFelt);
  EXPECT_THAT(Lifted(), IsEmpty());
}

TEST_F(Touch, ARefusedCardThatWasCaughtOnItsWayStillReachesItsPlace) {
  const engine::Vec3 place = Held(4).object().position;
  Held(4).SetPlayable(false);
  // Puts the card aside and has the hand lay itself out again, so that the tap catches the card on
  // its way back. The drop is reported although the card is unplayable.
  Held(4).object().position.x -= 0.2f;
  Hand().UpdateActiveCards(true);
  app.TapAt(pixels[4]);
  app.RunFor(1);
  EXPECT_THAT(game.drops, ElementsAre(4));
  EXPECT_EQ(Held(4).object().position, place);
}

TEST_F(Touch, WithoutDraggingTheLiftStaysAndTheCardUnderTheFingerIsReported) {
  table.tableView->SetDragEnabled(false);
  Send(TouchPhase::Began, pixels[2]);
  Send(TouchPhase::Moved, pixels[6]);
  Send(TouchPhase::Ended, pixels[6]);
  // The lift stays with the card first pressed, while the drop goes by where the finger was
  // raised: 2 is lifted and 6 is reported.
  EXPECT_THAT(Lifted(), ElementsAre(2));
  EXPECT_THAT(game.drops, ElementsAre(6));
}

TEST_F(Touch, OutsideTheUsersChoiceATouchOnlySkipsForward) {
  game.data.nextPlayer = 1;
  app.TapAt(pixels[2]);
  game.data.nextPlayer = 0;
  game.state = GameState::GS_WAITING_TO_COMPARE;
  app.Touch(TouchPhase::Began, pixels[2]);
  // The touch alone collects no tricks. That happens in GetMouseEvent(), which is called here by
  // hand.
  EXPECT_EQ(game.collections, 0);
  table.tableView->GetMouseEvent();
  EXPECT_EQ(game.collections, 1);
  Send(TouchPhase::Ended, pixels[2]);
  game.hasTable = false;
  app.TapAt(pixels[2]);
  EXPECT_EQ(game.skips, 2);
  EXPECT_THAT(Lifted(), IsEmpty());
  EXPECT_THAT(game.drops, IsEmpty());
}

TEST_F(Touch, AnOpenMenuShieldsTheCards) {
  table.animator->SetTrigger("settingsOpen");
  Settle();
  app.TapAt(pixels[0]);
  EXPECT_THAT(game.drops, IsEmpty());
}

// The place under the finger counts, not where the touch began; but a touch that began on a layer
// over the whole screen, which may close as it begins, stays off the cards.
TEST_F(Touch, ATouchFromAWidgetReachesTheCardsButOneFromACoverDoesNot) {
  table.skipButton->object().SetActive(true);
  const engine::Vec2 skip = app.PixelOf(app.Get("skip"));
  Send(TouchPhase::Began, skip);
  Send(TouchPhase::Moved, pixels[3]);
  EXPECT_THAT(Lifted(), ElementsAre(3));
  Send(TouchPhase::Ended, pixels[3]);
  EXPECT_THAT(game.drops, ElementsAre(3));
  Hand().UpdateActiveCards(true);  // As the game lays the hand out after the card.

  table.animator->SetTrigger("settingsOpen");
  Settle();
  Send(TouchPhase::Began, pixels[2]);
  app.Get("menuDim").SetActive(false);
  Send(TouchPhase::Moved, pixels[4]);
  Send(TouchPhase::Ended, pixels[4]);
  EXPECT_THAT(Lifted(), IsEmpty());
  // The 3 comes from the first half of the test, so the second touch has added no drop.
  EXPECT_THAT(game.drops, ElementsAre(3));
}

TEST_F(Touch, ACardThatWasLiftedWhenTheTurnEndedIsNotPulledBackLater) {
  Send(TouchPhase::Began, pixels[0]);
  game.data.nextPlayer = 1;
  // The play lays the hand out anew while card 0 is still lifted. Should the view go on treating
  // the card as lifted, the next press would send it back to a place that is no longer its own.
  table.Play(0, 7);
  Send(TouchPhase::Ended, pixels[0]);
  Settle();
  const engine::Vec3 newPlace = Held(0).object().position;
  game.data.nextPlayer = 0;
  Send(TouchPhase::Began, pixels[4]);
  EXPECT_EQ(Held(0).object().position, newPlace);
}

TEST_F(Touch, OnlyAnUpwardSwipeIsADrag) {
  // A swipe straight up needs some length: 0.04 is too short, 0.06 is enough. With a sideways part
  // the slope decides, so {0.01, 0.02} passes although it is shorter, while {1, 1}, at exactly 45
  // degrees, does not.
  const std::pair<engine::Vec3, bool> kCases[] = {
      {{0, 0}, false}, {{0, 0.04f}, false}, {{0, 0.06f}, true}, {{0.01f, 0.02f}, true},
      {{1, 1}, false}, {{-1, 1}, false},    {{-0.9f, 1}, true}, {{0, -1}, false}};
  for (const auto& [swipe, isDrag] : kCases) {
    EXPECT_EQ(table.tableView->IsValidTouchForDrag(swipe), isDrag) << swipe.x << ", " << swipe.y;
  }
}

TEST_F(Touch, TheHandClosesBehindADraggedCardAndOpensWhenItComesBack) {
  views::TableView& view = *table.tableView;
  view.selectedCardView = &Held(2);
  const engine::Vec3 home = Held(2).object().WorldPosition();
  // Returns the distance between the neighbours of card 2 in card gaps: 2 while its place is kept
  // open, 1 once the hand has closed.
  const auto gapAfterDragging = [&](float rise) {
    view.DragCard(&Held(2), {0, rise});
    Settle();
    EXPECT_NEAR(Held(2).object().WorldPosition().y, home.y + rise, 1e-4);
    return (Held(3).object().position.x - Held(1).object().position.x) /
           Hand().gapBetweenPublicCard;
  };
  gapAfterDragging(0);
  // A tenth above the drop threshold closes the hand, and a tenth below it opens the hand again.
  EXPECT_NEAR(gapAfterDragging(view.dropThresholdY - home.y + 0.1f), 1, 1e-4);
  EXPECT_NEAR(gapAfterDragging(view.dropThresholdY - home.y - 0.1f), 2, 1e-4);
  // The selected card decides what is reported: index 2, not the 7 passed in.
  view.FireCardInHandDropped(Hand(), 7);
  EXPECT_THAT(game.drops, ElementsAre(2));
}

struct Tray : engine::Component, IDropArea {
  void OnDrop(engine::Object& dropObject, engine::Vec3) override { dropped = &dropObject; }

  engine::Object* dropped = nullptr;
};

TEST_F(Touch, ADraggedObjectGoesBackUnlessADropAreaTakesIt) {
  engine::Object& card = Held(7).object();
  const engine::Vec3 home = card.position;
  auto& handler = card.Add<TouchInputHandler>();
  const auto dragTo = [&](engine::Vec2 pixel) {
    handler.TouchDown(engine::Vec3::From(pixels[7]));
    handler.TouchMove(engine::Vec3::From(pixel));
    handler.EndDrag(engine::Vec3::From(pixel));
  };
  // The same drag is made twice. With no drop area at card 0 the card returns home, which also
  // puts it back under pixels[7] for the second drag. With the tray there it stays away.
  dragTo(pixels[0]);
  EXPECT_EQ(card.position, home);

  const Tray& tray = Held(0).object().Add<Tray>();
  dragTo(pixels[0]);
  EXPECT_EQ(tray.dropped, &card);
  EXPECT_NE(card.position, home);
}

}  // namespace
