/*
 * Drives the card views through dealing, fanning, sorting, playing, collecting and resetting, and
 * checks where the cards end up and what the callbacks report. Movement takes time on the app's
 * clock, so a test uses RunFor to look at cards in flight and Settle to look at them at rest. Hand
 * and Held mean the user's seat unless another seat is given. Hold fills a hand straight from the
 * deck view, so layouts can be tested without a deal.
 */
#include "cardgames/views/arched_hand_view_decorator.h"
#include "cardgames/views/staged_table_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class Cards : public StagedTableTest {
 protected:
  // Gives the user's hand a fan with the default settings, and that many cards.
  void HoldInPlainFan(int count) {
    auto& fan = Hand().object().Add<views::ArchedHandViewDecorator>();
    // Hand and fan refer to each other, so both links are set before the cards arrive.
    fan.handView = &Hand();
    Hand().decorator = &fan;
    Hold(count);
  }

  void Hold(int count) {
    // Clearing first lets one test call this again with another count.
    Hand().Clear();
    for (int entry = 0; entry < count; ++entry) {
      Hand().AddActiveCardToHand(table.deckView->GetCardView(entry));
    }
  }

  // Compares the position relative to the parent to within 0.001; z is left out.
  void ExpectSpot(int index, float x, float y, float rotation) {
    const engine::Object& card = Held(index).object();
    EXPECT_THAT((std::vector{card.position.x, card.position.y, card.rotation}),
                Pointwise(FloatNear(1e-3f), std::vector{x, y, rotation}))
        << "card " << index << " of " << Hand().ActiveCardsCount();
  }

  static engine::Color TintOf(const CardView& card) {
    return card.front->Get<engine::SpriteRenderer>().color;
  }
};

// After 0.8 seconds the current set is still on its way, so only the earlier set has been
// reported. Seat 1's first card is visible then during set 1 but no longer during set 2, having
// vanished on arrival.
TEST_F(Cards, OnlyTheUsersHandReportsEachSetOnceAndTheOthersVanish) {
  std::vector<int> reports;
  for (const int set : {1, 2}) {
    table.Deal(set, [&](int dealt) { reports.push_back(dealt); });
    app.RunFor(0.8);
    EXPECT_EQ(std::ssize(reports), set - 1);
    EXPECT_EQ(Held(0, 1).object().IsShown(), set == 1) << "the first set is not dealt twice";
    Settle();
  }
  EXPECT_THAT(reports, ElementsAre(1, 2));
  for (int index = 0; index < 8; ++index) {
    EXPECT_TRUE(Held(index).front->IsShown() && Held(index).IsTouchable());
    EXPECT_FALSE(Held(index, 1).object().IsShown() || Held(index, 1).IsTouchable());
  }
}

TEST_F(Cards, TheFanFollowsItsArcDownToOneCard) {
  HoldInPlainFan(8);
  Hand().UpdateDistributedCards(2, {}, true);
  Settle();
  ExpectSpot(0, -5.5f, -0.4546f, 9.4496f);
  ExpectSpot(3, -0.7892f, -0.0093f, 1.35f);
  // Passing false puts the cards in place at once, so no Settle is needed before looking.
  Hand().UpdateDistributedCards(2, {}, false);
  EXPECT_NEAR(Held(7).object().position.x, 5.25f, 1e-3f);

  Hold(2);
  Hand().UpdateDistributedCards(true);
  ExpectSpot(1, 0.75f, -0.0188f, -2.866f);

  // One card has no neighbour to spread from and must lie upright in the centre, whichever update
  // places it.
  Hold(1);
  Hand().UpdateActiveCards(true);
  Settle();
  ExpectSpot(0, 0, 0, 0);
  Hand().UpdateDistributedCards(2, {}, false);
  ExpectSpot(0, 0, 0, 0);
}

// With a gap of 2, four cards lie at x = -3, -1, 1 and 3. Lifting card 1 closes the row to -2, 0
// and 2, which moves card 2 from 1 to 0; cancelling the drop moves it back.
TEST_F(Cards, AHandWithoutAFanLiesInARowThatOpensAndClosesForADraggedCard) {
  Hand().decorator = nullptr;
  Hand().gapBetweenPublicCard = 2;
  Hold(4);
  int reports = 0;
  Hand().UpdateDistributedCards(
      1, [&](int) { ++reports; }, true);
  Settle();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Held(0).object().position, (engine::Vec3{-3, 0, -2}));

  Hand().ReadyToDropCardView(&Held(1));
  Settle();
  ExpectSpot(2, 0, 0, 0);
  Hand().CacenlCardViewDrop(&Held(1));
  Settle();
  ExpectSpot(2, 1, 0, 0);
}

// The 30 is not in the hand and the second 4 is already placed, so both are passed over, and the
// views are numbered anew in their sorted order.
TEST_F(Cards, SortingSkipsCardsThatAreNotHeld) {
  Hold(4);
  core::CardList order;
  for (const int rawValue : {30, 4, 4, 1, 3, 2}) {
    order.emplace_back(std::make_shared<core::Card>())->rawValue = rawValue;
  }
  Hand().SortView(order);
  std::vector<int> held;
  for (const CardView* card : Hand().activeCardViews) held.push_back(card->rawValue);
  EXPECT_THAT(held, ElementsAre(4, 1, 3, 2));
  EXPECT_EQ(Held(3).GetIndex(), 3);
  EXPECT_EQ(Hand().PlayCard(*order.front()), nullptr);
}

TEST_F(Cards, APlayedCardTurnsOnItsEdgeAndLaterFliesToTheWinner) {
  DealBothSets();
  CardView& card = Held(0, 1);
  table.Play(1, 0);
  // Early in the turn the back is still showing, already narrowed; the front replaces it later in
  // the turn.
  app.RunFor(0.15);
  EXPECT_TRUE(card.back->IsShown() && !card.front->IsShown());
  EXPECT_LT(card.back->parent()->scale.x, 0.8f);
  Settle();
  EXPECT_TRUE(card.front->IsShown() && !card.back->IsShown());
  EXPECT_EQ(card.object().WorldPosition(), table.playedSetViews[1]->object().WorldPosition());

  std::vector<views::WonCardArrival> arrivals;
  // The card came from seat 1 but is handed to seat 2, the winner, and its arrival must be
  // reported once.
  Hand(2).AddWonCardToHand(&card.object());
  Hand(2).UpdateWonCards(
      1, [&](auto& arrival) { arrivals.push_back(arrival); }, true, true);
  Settle();
  EXPECT_THAT(arrivals, ElementsAre(testing::FieldsAre(&card, true)));
  EXPECT_EQ(card.object().WorldPosition(), Hand(2).object().WorldPosition());
}

// The deal is stopped after 0.4 seconds, so its callback must not run at all, and it fails the
// test if it does.
TEST_F(Cards, AResetTakesBackCardsInFlightAndNothingIsReportedAfterIt) {
  table.Deal(1, [](int) { ADD_FAILURE(); });
  app.RunFor(0.4);
  CardView& seventh = Held(0);
  CardView& grey = Held(1);
  // The overlay goes on before the card is made unplayable: a seventh card keeps its white tint
  // where an ordinary one is greyed.
  seventh.Add7thCardOverlay();
  seventh.SetPlayable(false);
  grey.SetPlayable(false);
  EXPECT_EQ(TintOf(seventh), engine::kWhite);
  EXPECT_NE(TintOf(grey), engine::kWhite);

  table.deckView->ResetDeckView();
  // Gives any movement left over from the deal time to shift a card or report, which the checks
  // below would show.
  Settle();
  EXPECT_EQ(TintOf(grey), engine::kWhite);
  EXPECT_EQ(seventh.object().parent(), &table.deckView->object());
  EXPECT_EQ(seventh.object().position, engine::Vec3{});
  EXPECT_TRUE(seventh.object().IsActive() && seventh.back->IsActive());
  EXPECT_FALSE(seventh.imgOverlay7th->IsActive());
}

}  // namespace
