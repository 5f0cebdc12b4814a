/*
 * Checks the smaller widgets of the staged table, from the bid popup and the chat to timers, trump
 * and scores. Tests work them by taps or direct calls, run the app for a set time, and read texts,
 * visibility and fill back from the scene. The bulbs, the user's timer and the score table are put
 * together in their tests, with their fields set by hand before use. Many of the times are chosen
 * to fall just before or after a change, so they depend on the widgets' own durations.
 */
#include "cardgames/views/score_view.h"
#include "cardgames/views/staged_table_test.h"
#include "cardgames/views/trick_indicators.h"

namespace {

using testing::ElementsAre;

using Widgets = StagedTableTest;

TEST_F(Widgets, TheBidStaysWithinItsBoundsAndADoubleTapBidsOnce) {
  views::BidView& popup = *table.bidView;
  std::vector<int> bids;
  popup.btnBid->onClick.Add(popup, [&] { bids.push_back(popup.GetValue()); });
  // Leaves two possible bids: at 27 "less" changes nothing, and one tap on "more" reaches 28, the
  // highest.
  popup.SetMinValue(27);
  popup.Open(true);
  Settle();
  app.Tap("less");
  EXPECT_EQ(app.TextOf("bidPopup/value"), "27");
  app.Tap("more");
  EXPECT_FALSE(app.CanTap("more"));

  // Taken before the first tap, because that tap closes the popup and the second has to land on
  // the same spot.
  const engine::Vec2 button = app.PixelOf(popup.btnBid->object());
  app.TapAt(button);
  app.TapAt(button);
  Settle();
  EXPECT_THAT(bids, ElementsAre(28));
  EXPECT_FALSE(popup.IsVisible());
}

TEST_F(Widgets, AboveTheHighestBidOnlyPassIsPossibleUntilTheNextAuction) {
  // A minimum of 29 leaves no bid at all, and 28 leaves only itself. 16 comes last to show that
  // the popup recovers after it has been blocked.
  for (const int lowest : {29, 28, 16}) {
    table.bidView->SetMinValue(lowest);
    table.bidView->Open(true);
    Settle();
    EXPECT_EQ(app.CanTap("bidPopup/bid"), lowest <= 28);
    EXPECT_EQ(app.CanTap("bidPopup/more"), lowest < 28);
    // Compares both ways: at 29 the text must be something other than the number.
    EXPECT_EQ(app.TextOf("bidPopup/value") == std::to_string(lowest), lowest <= 28);
    app.Tap("bidPopup/pass");
  }
}

TEST_F(Widgets, ANewChatMessageReplacesTheLastAndStaysItsFullTime) {
  views::SeatView& seat = table.Seat(1);
  seat.ShowChatBox("one");
  app.RunFor(2);
  seat.ShowChatBox(table.roomMessageController->emojis[0]);
  EXPECT_FALSE(app.IsShown("chatText"));
  // This is 6.1 seconds after the text but only 4.1 after the emoji, so a countdown left over from
  // the text would have closed the box by now.
  app.RunFor(4.1);
  EXPECT_TRUE(app.IsShown("chatEmoji"));
  seat.ShowChatBox(table.roomMessageController->emojis[1]);  // While it shrinks.
  // The second emoji gets its time from the beginning: it has its full size at 3.9 seconds, though
  // the box was shrinking when it came, and is gone by 4.4.
  app.RunFor(3.9);
  EXPECT_EQ(app.Get("chatEmoji").scale, (engine::Vec2{1, 1}));
  app.RunFor(0.5);
  EXPECT_FALSE(app.IsShown("chatEmoji"));
}

TEST_F(Widgets, TheChatPanelTurnsTapsIntoMessageIds) {
  RoomMessageController& chat = *table.roomMessageController;
  std::vector<int> ids;
  chat.OnMessageClickHandler.Add(chat, [&](int id) { ids.push_back(id); });
  table.animator->SetTrigger("chatOptionOpen");
  Settle();
  app.TapAt(app.PixelOf(chat.goMessageContainer->Child(2)));
  app.Tap("chatPage/emojis");
  app.TapAt(app.PixelOf(chat.goEmojiContainer->Child(11)));
  // A text's id is its place in the container, and an emoji's is its place plus 100, so child 11
  // gives 111.
  EXPECT_THAT(ids, ElementsAre(2, 111));
  EXPECT_EQ(chat.GetMessageId("GOOD LUCK!"), 1);
  EXPECT_EQ(chat.GetMessageId("unheard of"), 0);
}

TEST_F(Widgets, ATimerRunsOneCountdownThatResumesAfterAPauseButNotAfterAStop) {
  views::TimerView& timer = *table.Seat(1).arrangeTimer;
  const auto expectShareAfterASecond = [&](float share) {
    app.RunFor(1);
    EXPECT_NEAR(timer.fill->fillAmount, share, 0.01);
  };
  timer.SetActive(true);
  timer.ResetCurrentTime();
  timer.StartTimer();
  // A second start must not add a second countdown. One takes a tenth of the circle each second;
  // two would leave 0.8 here instead of 0.9.
  timer.StartTimer();
  expectShareAfterASecond(0.9f);
  timer.PauseTimer();
  expectShareAfterASecond(0.9f);
  timer.ResumeTimer();
  expectShareAfterASecond(0.8f);
  timer.StopTimer();
  // Nothing is left to resume after a stop, so the share stays at 0.8.
  timer.ResumeTimer();
  expectShareAfterASecond(0.8f);
}

TEST_F(Widgets, TheUsersShadeFadesOutInTheSecondHalfOfTheTime) {
  views::TimerView& ring = *table.Seat(0).arrangeTimer;
  auto& timer = ring.object().Add<views::UserTimer>();
  timer.timer = &ring;
  timer.shade = &ring.object().Add<engine::Image>();
  timer.maxAlpha = 0.8f;
  timer.SetTime(4);
  timer.SetCurrentTime(4);
  timer.StartTimer();
  timer.StartTimer();
  // The shade keeps its full 0.8 down to half the time, then fades in step with the fill: at 0.25
  // left it is 0.8 * 0.25 / 0.5 = 0.4.
  for (const auto& [fill, alpha] : {std::pair{0.75, 0.8}, {0.5, 0.8}, {0.25, 0.4}, {0, 0}}) {
    app.RunFor(1);
    EXPECT_NEAR(ring.fill->fillAmount, fill, 0.02);
    EXPECT_NEAR(timer.shade->color.a, alpha, 0.02);
  }
  timer.StopTimer();
  EXPECT_FALSE(ring.IsActive());
}

TEST_F(Widgets, BulbsStartDarkAndShowOneStateEach) {
  engine::Object& board = table.popups->AddChild("bulbs");
  auto& row = board.Add<TrickWinIndicator>();
  // The row has to cope with the null in the middle, and index 2 still means the third bulb.
  row.lightBulbs = {&board.Add<engine::Image>(), nullptr, &board.Add<engine::Image>()};
  for (const char* state : {"none", "lose", "win"}) {
    row.bulbStateSprites.push_back(engine::Sprite::FromAsset(state));
  }
  auto& bulb = board.Add<LightBulb>();
  bulb.goNone = &board.AddChild("none");
  bulb.goLose = &board.AddChild("lose");
  bulb.goWin = &board.AddChild("win");
  // The bulbs get their dark sprite when the row starts, which takes a frame.
  app.Step();
  row.SetIndicatorState(2, TrickWinIndicator::WIN);
  EXPECT_EQ(row.lightBulbs[0]->sprite.name(), "none");
  EXPECT_EQ(row.lightBulbs[2]->sprite.name(), "win");

  bulb.SetState(LightBulb::LOSE);
  // An unknown state is stored, but the bulb goes on showing the last one it knew.
  bulb.SetState(5);
  EXPECT_EQ(bulb.GetSate(), 5);
  EXPECT_TRUE(bulb.goLose->IsActive());
  EXPECT_FALSE(bulb.goNone->IsActive() || bulb.goWin->IsActive());
}

TEST_F(Widgets, APeekShowsTheTrumpForAMomentAndARevealForGood) {
  table.ShowContract();
  app.Tap("peek");
  app.RunFor(1);
  EXPECT_TRUE(app.IsShown("trump/face"));
  app.RunFor(2);
  EXPECT_FALSE(app.IsShown("trump/face"));

  app.Tap("peek");
  // The reveal comes while the peek is still running. After a wait past the end of the peek, the
  // face must still carry the revealed sprite.
  table.trumpButton->ShowTrump(core::Card::SUIT_NONE);
  app.RunFor(3);
  EXPECT_EQ(app.Get("trump/face").Get<engine::Image>().sprite.name(), "none");
  table.trumpButton->SetVisible(false);

  table.trumpButton->SetType(core::Card::HEART);
  table.trumpButton->SetVisible(true);
  table.trumpButton->ShowCover();
  app.Step();
  EXPECT_FALSE(app.IsShown("trump/face")) << "the next trump must not be glimpsed";
  EXPECT_FALSE(app.IsShown("peek"));
}

TEST_F(Widgets, TheProfilesFlagFrameFitsTheFlag) {
  views::ParticipantProfileView& profile = *table.participantProfileView;
  // Nepal's flag is not a rectangle and goes without a border. Switzerland's is square, so it is
  // narrower than Bangladesh's.
  const std::tuple<std::string, float, bool> kCases[] = {
      {"NP", 64, false}, {"ch", 64, true}, {"BD", 100, true}};
  for (const auto& [country, width, hasBorder] : kCases) {
    profile.SetCountryFlag(engine::Sprite::FromAsset(country + ".png"));
    EXPECT_EQ(profile.countryFlag->object().Rect().Size().x, width) << country;
    EXPECT_EQ(profile.countryFagBorder->object().IsActive(), hasBorder) << country;
  }
}

// Serves as the template for the view's rows and also makes the final row: one heading cell and
// three scores.
engine::Object& AddScoreRow(engine::Object& parent) {
  auto& row = parent.AddChild("row").Add<views::RowView>();
  while (row.ColumnCount() < 4) row.txtColumns.push_back(&row.object().Add<engine::Text>());
  return row.object();
}

std::vector<std::string> CellsOf(const views::RowView* row) {
  std::vector<std::string> cells;
  for (const engine::Text* cell : row->txtColumns) cells.push_back(cell->text);
  return cells;
}

TEST_F(Widgets, ScoreRowsRepeatTheLastValueAndDropTheSurplus) {
  auto& scores = table.popups->AddChild("scores").Add<views::ScoreView>();
  scores.goRowTemplate = AddScoreRow;
  scores.trRowContainer = &scores.object().AddChild("rows");
  scores.rvFinalScore = &AddScoreRow(scores.object()).Get<views::RowView>();
  // Two values for three score cells: the last is repeated, giving 12.5, 3, 3. The four final
  // scores below are one too many, so the 7 is dropped.
  scores.AddScores(3, {12.5f, 3});
  scores.SetFinalScores({0.126f, -2, 100, 7});
  EXPECT_THAT(CellsOf(scores.GetRow(0)), ElementsAre("3 / 5", "12.5", "3", "3"));
  EXPECT_THAT(CellsOf(scores.FinalScoreView()), ElementsAre("", "0.13", "-2", "100"));

  scores.ResetBeforeNewRound();
  EXPECT_EQ(scores.GetRow(0), nullptr);
  // No frame runs after the reset, so the rows have to leave the container at once.
  EXPECT_EQ(scores.trRowContainer->ChildCount(), 0);
  EXPECT_THAT(CellsOf(scores.FinalScoreView()), ElementsAre("", "0", "0", "0"));
}

}  // namespace
