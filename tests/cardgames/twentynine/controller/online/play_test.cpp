// The races of an online round, the user who is away, and the payout.
#include "cardgames/twentynine/controller/online/online_table.h"

namespace {

using com::quarnel::multiplayer::requests::SendProxyTurnDataRequest;

constexpr char kTakeTurn[] = "takeTurnRequest";
constexpr char kUnlock[] = "unlockTrumpRequest";

// Keeps the order in which the hand is seen. The result can be empty, so callers that take the
// front card first wait for the user's turn.
std::vector<driver::SeenCard> PlayableCards(driver::Driver& app) {
  std::vector<driver::SeenCard> hand = driver::SeeHand(app);
  std::erase_if(hand, [](const auto& card) { return card.isGrey || card.isCovered; });
  return hand;
}

// The server has no card to go by for a user who leads, and takes the first that it dealt.
TEST_F(OnlineTest, TheServersCardReplacesOneThatCameTooLate) {
  SitAtPublicTable();
  ASSERT_TRUE(PlayUntilTurn([&] { return table().trickCompleteCount == 0; }));
  // The card that the server will choose is left out of those to tap. Whatever the user taps then
  // differs from it, and the replacement can be told from the user's own card.
  const int serversCard = guest.serverTable()->round().LegalCards(0).front();
  std::vector<driver::SeenCard> others = PlayableCards(app);
  std::erase_if(others, [&](const auto& seen) { return seen.card == serversCard; });
  // Set before the tap, because it holds only for the next such request. The delay brings the card
  // to the server after it has already played for the user.
  harness.OnNext(Kind::Request, kTakeTurn, [](auto& request) { request.delay = 12.5; });
  app.TapAt(others.at(0).pixel);

  ASSERT_TRUE(app.RunUntil([&] { return table().trickCompleteCount == 1; }));
  app.RunFor(0.9);
  EXPECT_EQ(table().GetPlayedActiveValue(0), serversCard);
  simulate::CheckTable(table(), ServersRoom());
  simulate::CheckScreen(guest);
  // The correction has to come with the ordinary updates, without restoring the whole table.
  EXPECT_EQ(guest.restoreCount, 0);
}

TEST_F(OnlineTest, ARefusedCardFliesBackAndIsNotAskedForAgain) {
  SitAtPublicTable();
  ASSERT_TRUE(PlayUntilTurn());
  const std::size_t handSize = driver::SeeHand(app).size();
  const std::size_t sent = CountOf(kTakeTurn);
  // Only the first request is refused. The first tap sends it and the card comes back; the second
  // tap must send nothing, though the hand looks the same after both.
  harness.RefuseNext(kTakeTurn, {});
  for (int attempt = 0; attempt < 2; ++attempt) {
    app.TapAt(PlayableCards(app).front().pixel);
    app.RunFor(1);
    EXPECT_EQ(driver::SeeHand(app).size(), handSize);
  }
  // The hand shrinks without another request, once the server has played for the user. Counting
  // only afterwards covers the second tap and the wait as well: one request in all, not two.
  ASSERT_TRUE(app.RunUntil([&] { return table().playerCards[0].size() < handSize; }));
  EXPECT_EQ(CountOf(kTakeTurn), sent + 1);
}

TEST_F(OnlineTest, TheTrumpIsAskedForOnceAndOnlyInTurn) {
  // Long enough for both situations to turn up, whatever the cards.
  settings.roundLength = settings.gameLength = 100;
  SitAtPublicTable();
  const auto mayReveal = [&] { return controller::MayRevealTrump(table()); };
  // With one card down the user plays second and two seats still follow, so the taps on the trump
  // after the user's card come out of turn.
  ASSERT_TRUE(PlayUntilTurn([&] { return mayReveal() && table().trickCompleteCount == 1; }));
  const std::size_t asked = CountOf(kUnlock);
  app.TapAt(PlayableCards(app).front().pixel);
  app.Tap("trump");
  app.RunFor(0.5);
  app.Tap("trump");
  EXPECT_EQ(CountOf(kUnlock), asked);

  ASSERT_TRUE(PlayUntilTurn(mayReveal));
  const std::size_t before = CountOf(kUnlock);
  // Half a second on the line keeps the first request unanswered while the other two taps are
  // made. With a quick answer they would meet a trump already revealed and prove nothing.
  guest.line.minLatency = guest.line.maxLatency = 0.5;
  for (int tap = 0; tap < 3; ++tap) app.Tap("trump");
  app.RunFor(2);
  EXPECT_EQ(CountOf(kUnlock), before + 1);
  simulate::CheckTable(table(), ServersRoom());
}

// The user never touches a card, so every one is the computer player's, after a reveal too.
TEST(OnlinePlay, AutomaticCardsAreNeverRefused) {
  OnlineTable online;
  online.settings.roundLength = online.settings.gameLength = 12;
  int refusals = 0;
  online.harness.onMessage = [&](lobby_server::Message& message) {
    // Request and answer share the event name, so a refusal is told by the start of its JSON. A
    // bool adds 0 or 1 to the count.
    refusals += message.event == kTakeTurn && message.json.starts_with("{\"hasError\":true");
  };
  online.SitAtPublicTable();
  ASSERT_TRUE(online.app.RunUntil([&] { return online.table().IsGameOver(); }, kLongestGame));
  // Without a single reveal the run would not have tested the cards played after one.
  EXPECT_GT(online.CountOf(kUnlock), 0);
  EXPECT_EQ(refusals, 0);
}

TEST_F(OnlineTest, TheTrumpIsRevealedBeforeTheSeventhCardIsLedAutomatically) {
  SitAtPublicTable();
  ASSERT_TRUE(
      PlayUntilTurn([&] { return table().trickCompleteCount == 0 && !table().isTrumpShowed; }));
  // Only the app's own table is altered and the server knows nothing of it. The test therefore
  // looks at what the app sends, not at how the trick goes on.
  twentynine::GameDataOnline& changed = *guest.game()->gameData;
  changed.biddedPlayerNo = 0;
  controller::SetUserTrumpChoice(changed, twentynine::TableValues::card7th);
  controller::LayDownSeventhCard(changed);
  ASSERT_TRUE(changed.card7thTrump);
  // The seventh card becomes the whole hand, so the automatic player has nothing else to lead. It
  // has to be laid down first, as that is what sets the pointer.
  changed.playerCards[0] = {changed.card7thTrump};

  const std::size_t asked = CountOf(kUnlock);
  const std::size_t played = CountOf(kTakeTurn);
  // Stops as soon as the trump is asked for. At that moment no card may have been sent, which
  // gives the order of the two requests.
  ASSERT_TRUE(app.RunUntil([&] { return CountOf(kUnlock) > asked; }, 12));
  EXPECT_EQ(CountOf(kTakeTurn), played);
}

TEST(OnlinePlay, ProposesNothingForATrickThatTheRoundsEndOvertakes) {
  for (const int code : {Update::kRoundSkipped, Update::kAllOtherTeamsLeft}) {
    OnlineTable online;
    online.SitAtPublicTable();
    ASSERT_TRUE(online.PlayUntil([&] { return online.IsIn(GS_WAITING_FOR_TAKING_CARD); }));
    const std::size_t uploads = online.CountOf(SendProxyTurnDataRequest::kEvent);
    // No frame runs between the two updates. The trick start arrives while the last trick is still
    // being taken, and the round is over before the start can be acted on.
    online.Receive({.code = Update::kTrickRoundStarted, .seat = 1, .trickRoundCount = 1});
    online.Receive({.code = code});
    online.app.Step();
    // Relies on the order of the states in the enum: this one or a later one will do, as the two
    // codes need not end in the same state.
    EXPECT_GE(online.table().GameDataState(), GS_WAITING_FOR_NEW_ROUND);
    EXPECT_EQ(online.CountOf(SendProxyTurnDataRequest::kEvent), uploads);
  }
}

TEST_F(OnlineTest, AnAutomaticCardDoesNotOutliveItsTurn) {
  SitAtPublicTable();
  // Nobody steps the user here, so turns pass unanswered until the app takes the user for absent.
  ASSERT_TRUE(RunUntilShown("away", kLongestGame));
  // Waits out the turn in progress, so that what follows starts at the beginning of a fresh one.
  ASSERT_TRUE(app.RunUntil([&] { return !driver::IsUsersTurn(app); }));
  ASSERT_TRUE(RunUntilShown("yourTurn"));
  const std::size_t sent = CountOf(kTakeTurn);
  // The leap carries the game past the turn while its automatic card is still to come. A card sent
  // in the seconds after it would belong to a turn that is over.
  harness.Leap(15);
  app.RunFor(2.5);
  EXPECT_EQ(CountOf(kTakeTurn), sent);
}

TEST_F(OnlineTest, TheServersBidForTheUserClosesTheQuestion) {
  SitAtPublicTable();
  // One second and one extra make two, and so the popup has to be gone within 2.5.
  settings.config.bidWaitTime = settings.config.bidWaitTimeExtra = 1;
  app.WaitFor("bidPopup/pass");
  ASSERT_TRUE(app.RunUntil([&] { return app.IsShown("bid") && !app.IsShown("bidPopup"); }, 2.5));
  app.RunFor(10);
  // The app must neither answer along with the server nor catch up with an answer later.
  EXPECT_EQ(CountOf("takeBidRequest"), 0);
}

// The server never reports the end of the bidding, and deals, starts tricks, rounds and games
// before the app has shown the last ones.
TEST(OnlinePlay, KeepsUpWithAServerThatDoesNotWait) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    OnlineTable online(seed);
    online.settings.roundLength = 3;
    // The computer players keep a pace of their own, while nearly every other pause shrinks to
    // nothing. Odd seeds also start the next game almost at once, and even ones leave six seconds.
    online.settings.pauses = {.afterDeal = 0.1,
                              .beforeSingleHandOffer = 0.1,
                              .beforeFirstTrick = 0,
                              .computerMove = 0.7,
                              .afterTrick = 0,
                              .afterRound = 0.1,
                              .afterPrivateGame = seed % 2 ? 0.1 : 6};
    online.OnUpdates([](Update& update, auto&) {
      if (update.room && update.room->GameDataState() == RoundData::COMPLETE_BIDDING) {
        // The room in the update still says that the bidding is complete, but the code no longer
        // does. The app has to find it out from the room.
        update.code = Update::kParticipantActivated;
      }
    });
    online.guest.CreateTable(1);
    online.settings.config.singleHandWaitTime = online.settings.config.bidWaitTimeExtra = 0;
    while (online.ServersRoom().game.gameId < 3) {
      ASSERT_TRUE(online.PlayUntilTurn());
      simulate::CheckTable(online.table(), online.ServersRoom());
      // Compared at every turn, so a payout booked late or twice shows up in the game where it
      // happens.
      ASSERT_EQ(online.Chips(), online.ServersChips());
      ASSERT_FALSE(online.app.IsShown("singleHandDialog") || online.app.IsShown("gameOverAlert"));
      // Plays the turn to its end. Otherwise the next pass of the loop would find the same turn
      // again and compare the same moment.
      ASSERT_TRUE(online.PlayUntil([&] { return !driver::IsUsersTurn(online.app); }));
    }
    EXPECT_EQ(online.guest.restoreCount, 0);
  }
}

TEST_F(OnlineTest, ALateSingleHandOfferDoesNotInterruptTheFirstTrick) {
  SitAtPublicTable();
  ASSERT_TRUE(
      PlayUntil([&] { return IsIn(GS_CARD_DISTRIBUTING_SECOND) && table().scoreFactor == 1; }));
  // From here on no update of the server arrives, and the two below are the only ones that the app
  // sees.
  OnUpdates([](Update&, lobby_server::Message& message) { message.copies = 0; });
  app.RunFor(1.2);
  Receive({.code = Update::kScoreMultiplierCalled, .seat = 1, .rawValue = 3});
  // The start follows the call at once, so the app has no time to ask the user in between. It must
  // drop the question and wait for the leader instead.
  Receive({.code = Update::kTrickRoundStarted, .seat = 1});
  EXPECT_FALSE(RunUntilShown("singleHandDialog", 3));
  EXPECT_TRUE(IsIn(GS_WAITING_PARTICIPANT_DECISION));
}

// The first trick may start before the second set has been dealt on the screen. When its start is
// let through, the auction is long over: nobody is asked for the trump again, neither the user nor
// another bidder, and the contract stands.
TEST(OnlinePlay, AFirstTrickHeldBackAsksForNoTrumpAgain) {
  constexpr int kRaisesToTheHighestBid = 12;
  for (const bool isUserTheBidder : {false, true}) {
    SCOPED_TRACE(isUserTheBidder);
    OnlineTable online;
    online.SitAtPublicTable();
    online.app.WaitFor("bidPopup/pass");
    // With a count of 0 the vector starts empty and the user just passes. As bidder the user first
    // raises twelve times, so that nobody can bid higher.
    std::vector<std::string_view> answer(isUserTheBidder ? kRaisesToTheHighestBid : 0,
                                         "bidPopup/more");
    answer.push_back(isUserTheBidder ? "bidPopup/bid" : "bidPopup/pass");
    for (const std::string_view button : answer) online.app.Tap(button);
    ASSERT_TRUE(online.PlayUntil([&] { return online.IsIn(GS_CARD_DISTRIBUTING_SECOND); }));
    // A reference to the live table, read again after each step below. The bid is copied instead,
    // to have the old value to compare with.
    const twentynine::GameDataOnline& table = online.table();
    ASSERT_EQ(table.biddedPlayerNo == table.GetUserSeat(), isUserTheBidder);
    const int bid = table.bidValue;

    online.OnUpdates([](Update&, lobby_server::Message& message) { message.copies = 0; });
    online.Receive({.code = Update::kTrickRoundStarted, .seat = table.firstPlayingPlayer});
    // Makes sure that the start really was held back; let through at once, it would not reach the
    // case under test.
    ASSERT_TRUE(table.isNewTrickRoundStarted);
    ASSERT_TRUE(online.app.RunUntil([&] { return !table.isNewTrickRoundStarted; }, 5));
    online.app.RunFor(1);
    EXPECT_FALSE(online.app.IsShown("trumpPopup"));
    EXPECT_FALSE(online.app.SeesText("to set trump"));
    EXPECT_EQ(table.bidValue, bid);
    EXPECT_EQ(table.trickRoundCount, 0);
  }
}

// Cards of the next trick, and a reveal, come while the last one is still on the table.
TEST_F(OnlineTest, ARevealWaitsForTheCardsHeldBackBeforeIt) {
  settings.roundLength = settings.gameLength = 12;
  settings.pauses.afterTrick = 0;
  // Faster than the app can clear a trick, so cards and reveals pile up behind the one still on
  // the table.
  settings.pauses.computerMove = 0.1;
  SitAtPublicTable();
  while (!table().IsGameOver()) {
    ASSERT_TRUE(PlayUntil([&] { return IsIn(GS_WAITING_FOR_NEW_ROUND); }));
    // The points agree only if every trick held back was counted once and in its order.
    ASSERT_EQ(table().topDownPoint, ServersRoom().game.gameData.points[0]);
    // Moves on to the next auction or the end of the game. The state awaited at the top of the
    // loop would otherwise still hold, and the same round would be checked again.
    ASSERT_TRUE(PlayUntil([&] { return table().IsGameOver() || IsIn(GS_BIDDING_CALL); }));
  }
  EXPECT_EQ(guest.restoreCount, 0);
}

// The leader's card is already on its way when the held-back start is let through. After the first
// trick the leader's ring stopped with its last card, so a ring would be a bar of this start.
TEST_F(OnlineTest, AHeldBackTrickStartRunsNoBarForAnotherLeader) {
  settings.pauses.afterTrick = 0;
  SitAtPublicTable();
  int replays = 0;
  bool wasHeldBack = false;
  ASSERT_TRUE(app.RunUntil(
      [&] {
        const bool isHeldBack = table().isNewTrickRoundStarted;
        const int leader = table().nextPlayer;
        // The exchange stores this frame's flag and returns that of the frame before, so the test
        // holds only on the frame where true turns to false. It stands first in the condition
        // because it has to run on every frame.
        if (std::exchange(wasHeldBack, isHeldBack) && !isHeldBack &&
            table().trickCompleteCount == 0 && table().trickRoundCount > 0 && leader != 0) {
          EXPECT_FALSE(app.IsShown("seat" + std::to_string(leader) + "/timer"));
          ++replays;
        }
        // Steps the user only after the look at the screen, so that no tap can change the frame
        // being checked.
        user.Step(app.frameTime);
        return replays == 3;
      },
      kLongestGame));
}

// Each seat's ring from the deal runs on until that seat speaks.
TEST_F(OnlineTest, TheDealsTimersOutliveTheOpeningOfTheAuctionAndTheSort) {
  SitAtPublicTable();
  for (const char* question : {"bidPopup/pass", "singleHandDialog/positive"}) {
    SCOPED_TRACE(question);
    // The condition is tested before the user takes a step, so the question is still open when the
    // rings are looked at.
    ASSERT_TRUE(PlayUntil([&] { return app.IsShown(question); }));
    for (const char* timer : {"seat1/timer", "seat2/timer", "seat3/timer"}) {
      EXPECT_TRUE(app.IsShown(timer)) << timer;
    }
  }
}

// A trick start runs the leader's bar and stops no other seat's ring: each stops with the seat's
// card.
TEST_F(OnlineTest, ATrickStartLeavesTheRingsOfTheSeatsYetToPlay) {
  SitAtPublicTable();
  // Unlike PlayUntil, this does not wait for a tap to end before it tests the condition. The check
  // below needs the very first frame after the trick start.
  const auto step = [&](const std::function<bool()>& condition) {
    return app.RunUntil(
        [&] {
          if (condition()) return true;
          user.Step(app.frameTime);
          return false;
        },
        kLongestGame);
  };
  ASSERT_TRUE(step([&] { return IsIn(GS_WAITING_FOR_TRICK_ROUND_START); }));
  {
    // The interface is called from outside the app's own loop, so the app has to be entered first,
    // as Receive does.
    const auto scope = app.Enter();
    for (int seat = 1; seat < 4; ++seat) {
      // Rings are put on all three other seats by hand, so that one missing later must have been
      // stopped by the start or by a card.
      guest.game()->uiController->ShowParticipantTimer(table(), seat, 60, 60, true);
    }
  }
  ASSERT_TRUE(step([&] { return !IsIn(GS_WAITING_FOR_TRICK_ROUND_START); }));
  for (int seat = 1; seat < 4; ++seat) {
    // A raw value of 0 means that the seat has not played. If only seat 1 has a card down, its
    // ring is gone and those of seats 2 and 3 still run.
    const bool hasPlayed = table().GetPlayedRawValue(seat) != 0;
    EXPECT_EQ(app.IsShown("seat" + std::to_string(seat) + "/timer"), !hasPlayed) << seat;
  }
}

TEST(OnlinePlay, ProposesWholeTricksAndMarksAFruitlessReveal) {
  std::set<int> negativeValues;
  int singleHandPlans = 0;
  OnlineTable online;
  online.settings.roundLength = online.settings.gameLength = 1000;
  online.harness.onMessage = [&](lobby_server::Message& message) {
    if (message.kind != Kind::Request || message.event != SendProxyTurnDataRequest::kEvent) return;
    const auto turns = util::FromJson<SendProxyTurnDataRequest>(message.json).turnDatas;
    ASSERT_EQ(turns.size(), 4);
    // Values of 0 and above all become 0, and only the negative ones stay apart: 25 goes in as 0,
    // -200 as itself. A second element in the set thus means that a fruitless reveal has been
    // marked.
    for (const auto& turn : turns) negativeValues.insert(std::min(turn.playValue, 0));
    if (!online.table().isSingleHandPlaying) return;
    // Seat 1 plays the single hand, so its partner in seat 3 sits out. The plan still has four
    // turns, the last one blank but for its serial and seat.
    EXPECT_EQ(turns[3], (RoundData::TurnData{.serial = 3, .seat = 3}));
    ++singleHandPlans;
  };
  online.SitAtPublicTable();
  ASSERT_TRUE(online.PlayUntil([&] { return negativeValues.size() > 1; }));
  EXPECT_EQ(negativeValues, (std::set{-200, 0}));

  ASSERT_TRUE(online.PlayUntil([&] { return online.app.IsShown("singleHandDialog"); }));
  online.Receive({.code = Update::kScoreMultiplierCalled, .seat = 1, .rawValue = 3});
  EXPECT_EQ(online.app.TextOf("centralMessage/message"), "Right called single hand");
  // The start has to lead to one plan for the trick, made with the single hand already in force.
  online.Receive({.code = Update::kTrickRoundStarted, .seat = 1});
  online.app.Step();
  EXPECT_EQ(singleHandPlans, 1);
}

TEST(OnlinePlay, RemovesAnAbsentUserOnlyFromAPublicTableWithOthers) {
  struct Case {
    bool isPrivate;
    bool hasRival;
    int afkTurnLeaveLimit;
    bool isRemoved;
  };
  // A public table with a rival removes the user even with a leave limit of 99, and one without a
  // rival keeps the user even with a limit of 1. At the private table the limit decides: 99 keeps
  // the user and 3 does not.
  for (const Case& test : {Case{false, true, 99, true}, Case{false, false, 1, false},
                           Case{true, true, 99, false}, Case{true, true, 3, true}}) {
    OnlineTable online;
    simulate::Guest rival(online.harness);
    online.settings.config.afk = {
        .afkLimit = 1, .afkTurnLimit = 2, .afkTurnLeaveLimit = test.afkTurnLeaveLimit};
    if (test.isPrivate) {
      rival.JoinTable(online.guest.CreateTable(2));
    } else {
      rival.OpenTablePicker();
      online.SitAtPublicTable();
      if (test.hasRival) rival.FindTable();
    }
    simulate::User attentive(rival.app, simulate::User::Temper::Cautious, 1);
    const auto hasLeft = [&] {
      // The rival has to go on playing, or both users would count as absent. The condition runs
      // once a frame and so serves as the rival's clock too.
      if (test.hasRival) attentive.Step(online.app.frameTime);
      return online.guest.game() == nullptr;
    };
    // Where the user is to stay, this runs for the whole 150 seconds and returns false.
    EXPECT_EQ(online.app.RunUntil(hasLeft, 150), test.isRemoved);
    EXPECT_EQ(online.app.IsShown("away"), !test.isRemoved);
  }
}

TEST(OnlinePlay, ADecidedGameIsNotForfeited) {
  for (const int code : {Update::kAllOtherParticipantsLeft, Update::kAllOtherTeamsLeft}) {
    for (const core::GameState moment :
         {GS_WAITING_FOR_TAKING_CARD, GS_WAITING_FOR_NEW_ROUND, GS_GAME_OVER}) {
      OnlineTable online;
      online.settings.roundLength = 1;
      online.settings.isSkipEnabled = false;
      online.SitAtPublicTable();
      ASSERT_TRUE(online.PlayUntil([&] {
        // The server has closed the game while the app is still at one of three stages of showing
        // it. A forfeit that comes now must not replace the result.
        return online.table().room->GameState() == Game::STATE_COMPLETE && online.IsIn(moment);
      }));
      online.Receive({.code = code});
      ASSERT_TRUE(online.PlayUntil([&] { return online.app.IsShown("playAgain"); }, 60));
      // A second payout, or one for the wrong side, would set the two counts apart.
      EXPECT_EQ(online.Chips(), online.ServersChips());
    }
  }
}

TEST_F(OnlineTest, AForfeitDuringTheBetsPaysTheWholePot) {
  settings.script.seats = {3, 0};
  settings.config.isBotTakeWinningChips = false;
  simulate::Guest rival(harness);
  rival.JoinTable(guest.CreateTable(2));
  ASSERT_TRUE(app.RunUntil([&] { return IsIn(GS_BETTING); }));
  rival.app.Send(engine::QuitRequest{});
  // The limit of one second means that the win is announced at once and not after the betting has
  // run its course.
  ASSERT_TRUE(RunUntilShown("gameOverAlert", 1));
  EXPECT_EQ(app.TextOf("gameOverAlert/title"), "You Won !");
  ASSERT_TRUE(RunUntilShown("playAgain"));
  app.RunFor(1);
  EXPECT_EQ(Chips(), 53'000);
  EXPECT_EQ(ServersChips(), 53'000);
  // The same sum is checked in the app's profile, in the server's account and, shortened, in the
  // label on the screen.
  EXPECT_EQ(app.TextOf("userChips"), "53K");
}

// The round's last cards never come, and the points so far would lose the game.
TEST_F(OnlineTest, AMissedRoundEndsNoGame) {
  SitAtPublicTable();
  // Set in the app's table alone: counting a single round would now end the game there.
  guest.game()->gameData->gameLength = 1;
  ASSERT_TRUE(PlayUntilTurn());
  // An altered copy of the server's room, whose own round goes on. It tells the app that the round
  // is over before its last tricks have been seen.
  auto room = std::make_shared<Room>(ServersRoom());
  room->game.gameData.state = RoundData::CONTINUE_NEW_ROUND;
  room->game.gameData.roundCount = 1;
  Receive({.code = Update::kGameDataStateChanged, .room = room});
  app.RunFor(6);
  // The app has to drop the round quietly: it waits for tricks again, announces no result and
  // leaves no card on the screen.
  EXPECT_TRUE(IsIn(WAIT_FOR_TRICK_ROUNDS_START));
  EXPECT_FALSE(app.IsShown("roundOverAlert") || app.IsShown("gameOverAlert"));
  EXPECT_TRUE(driver::SeeCards(app).empty());
}

}  // namespace
