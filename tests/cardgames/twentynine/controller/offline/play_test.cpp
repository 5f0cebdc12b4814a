/*
 * Plays the offline scene from the new game button to the end of a game, through taps, keys and
 * the passing of time. Most tests resume a prepared position, act as the user and then compare the
 * screen with the live table and the profile. Waiting is part of many checks: a condition is
 * awaited where something must happen, and time is simply run on where nothing more may happen.
 * Several tests leave the scene and resume in the middle, to show that a step already taken is
 * neither lost nor repeated.
 */
#include "cardgames/twentynine/controller/offline/offline_table.h"
#include "multiplayer/game_session.h"

namespace {

using twentynine::Player;

TEST_F(OfflineTable, ANewGameIsDealtBySeatZeroAndCounted) {
  EXPECT_FALSE(app.IsShown("resume"));
  app.Tap("newGame");
  EXPECT_FALSE(app.IsShown("newGame"));
  // Seat 0 deals, so the auction opens with seat 1, and seat 2 has not spoken yet.
  Await([&] { return app.IsShown("seat1/bid"); });
  EXPECT_EQ(driver::SeeCards(app).size(), 4);
  EXPECT_EQ(Seen("hand0"), NamesOf(Live().playerCards[kUser]));
  EXPECT_FALSE(app.IsShown("seat2/bid"));
  EXPECT_EQ(app.device.vibrations, 1);
  EXPECT_EQ(Profile().HandPlayedCountOffline(), 1);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The user's own bid and pass are given in the dialog, and show in no bubble.
TEST_F(OfflineTable, TheUsersAnswersInTheAuctionGetNoBubble) {
  for (const char* answer : {"bidPopup/bid", "bidPopup/pass"}) {
    Game().OnClickNewGame();
    Answer(answer);
    // Shows that the answer did reach the auction, so the missing bubble is not just a missing
    // bid.
    EXPECT_NE(Live().GetCurrentBid(kUser), Table::BID_MIN) << answer;
    EXPECT_FALSE(app.IsShown("seat0/bid")) << answer;
  }
}

TEST_F(OfflineTable, TheTablesButtonsPlayTheTablesOwnSound) {
  for (const char* button : {"newGame", "navigation", "exitDialog/negative"}) Answer(button);
  EXPECT_EQ(app.audio.CountOf("sounds/button.wav"), 3);
  EXPECT_EQ(app.audio.CountOf("sounds/uiButtonClick.wav"), 0);
}

TEST_F(OfflineTable, TheUsersRecordSetsTheOpponentsStrength) {
  constexpr int kNormal = Player::NORMAL_PLAYER;
  constexpr int kStrong = Player::STRONG_PLAYER;
  const struct {
    int won, lost, level, right, left;
  } cases[] = {{0, 0, Table::GAME_LEVEL_MEDIUM, kStrong, kNormal},
               {2, 4, Table::GAME_LEVEL_HARD, kStrong, kStrong},
               {2, 5, Table::GAME_LEVEL_MEDIUM, kStrong, kNormal},
               {1, 3, Table::GAME_LEVEL_MEDIUM, kStrong, kNormal},
               {1, 4, Table::GAME_LEVEL_EASY, kNormal, kNormal}};
  for (const auto& each : cases) {
    Profile().SetHandWonCountOffline(each.won);
    Profile().SetHandLostCountOffline(each.lost);
    Game().OnClickNewGame();
    EXPECT_EQ(Live().gameLevel, each.level) << each.won << ":" << each.lost;
    EXPECT_EQ(Live().players[kRight]->PLAYER_TYPE, each.right);
    EXPECT_EQ(Live().players[kLeft]->PLAYER_TYPE, each.left);
  }
}

TEST_F(OfflineTable, EachTrumpButtonNamesItsSuitAndTheSeventhCardStandsAsSpades) {
  const std::pair<std::string, int> choices[] = {{"diamonds", Table::DIAMOND},
                                                 {"clubs", Table::CLUB},
                                                 {"hearts", Table::HEART},
                                                 {"spades", Table::SPADE},
                                                 {"seventh", Table::SPADE}};
  for (const auto& [button, suit] : choices) {
    Resume(*Position(GS_TRUMP_SETUP_SHOWING, kFirstSet));
    Answer("trumpPopup/" + button);
    EXPECT_EQ(Live().players[kUser]->ownTrumpType, suit) << button;
    EXPECT_EQ(Live().is7thCardTrump, button == "seventh") << button;
  }
}

TEST_F(OfflineTable, TheUsersDoubleRaisesTheFactorUnmarkedAndEitherAnswerDealsOn) {
  for (const bool doubles : {true, false}) {
    // The user is asked because an opponent, the left seat, holds the bid.
    auto table = Position(GS_BIDDING_CALL, kFirstSet, kLeft);
    table->isTrumpSettingComplete = true;
    Resume(*table);
    EXPECT_EQ(MessageOf("doubleDialog"), "Left Bid : 18");
    Answer(doubles ? "doubleDialog/positive" : "doubleDialog/negative");
    EXPECT_EQ(Live().scoreFactor > Table::kPlainFactor, doubles);
    EXPECT_EQ(Live().GameDataState(), GS_CARD_DISTRIBUTING_SECOND);
    EXPECT_FALSE(app.IsShown("seat0/call"));
  }
}

TEST_F(OfflineTable, AVoidDealIsExplainedAndDealtAgainOnce) {
  const struct {
    Hands hands;
    const char* message;
    bool isConfirmed;
  } cases[] = {
      {{"JS 9S AS TS 7H* KC QD TD", kWholeDeal[1], kWholeDeal[2], kWholeDeal[3]},
       "7th trump & No trump point",
       true},
      {{"JS 9S AS TS 7H KC QD TD", "JH 9H AH TH 8C 7C KS AD*", kWholeDeal[2], kWholeDeal[3]},
       "7th trump & only 1 trump card",
       false},
      {{"JS 9S AS TS KS QS 8S 7S", "JH 9H AH TH KH QH 8H 7H", "JC 9C AC TC KC QC 8C 7C",
        "JD 9D AD TD KD QD 8D 7D"},
       "All trump cards in one side",
       true}};
  for (const auto& each : cases) {
    Resume(*Position(GS_CARD_DISTRIBUTING_SECOND, each.hands));
    EXPECT_EQ(MessageOf("invalidDealAlert"), each.message);
    app.RunFor(2.9);
    // The alert is either confirmed here or left to close by itself. In both cases the round may
    // advance by just one, and the dealer stays, unlike after a round that was played out.
    if (each.isConfirmed) app.Tap("invalidDealAlert/positive");
    app.RunFor(2);
    EXPECT_EQ(Live().roundCount, 2);
    EXPECT_EQ(Live().dealer, kUser);
    EXPECT_EQ(driver::SeeHand(app).size(), 4);
  }
}

TEST_F(OfflineTable, TheSeventhCardStandsApartUntilASingleHandFreesIt) {
  Hands hands = kWholeDeal;
  hands[kUser] = "JS 9S* AS TS 7H KC QD TD";
  Resume(*Position(GS_CARD_DISTRIBUTING_SECOND, hands));
  EXPECT_EQ(MessageOf("singleHandDialog"),
            "Your Bid : 18  Type : 7th card\nDo you want to play single hand ?");
  // The covered 9S stands at the end, out of its order. Once the single hand begins, it is back
  // beside the JS.
  EXPECT_EQ(Seen("hand0"), "JS AS TS 7H KC TD QD 9S*");
  Answer("singleHandDialog/positive");
  AwaitTurn();
  EXPECT_EQ(Seen("hand0"), "JS 9S AS TS 7H KC TD QD");
  EXPECT_EQ(app.TextOf("bidInfo"), "SingleHand");
  EXPECT_FALSE(app.IsShown("peek") || app.IsShown("trump/face"));
}

TEST_F(OfflineTable, ASingleHandIsWorthThreeAndEndsWithTheFirstLostTrick) {
  // The top seat is the idle partner and still has eight cards, while the others are down to two.
  // The 7H loses to the 8H and the 9H, and the round ends although the JS is still in hand.
  auto table = Trick({"JS 7H", "7S 8H", "JD 9D AD TD KD QD 8D 7D", "8S 9H"}, kRight, kUser);
  controller::BeginSingleHand(*table, kUser);
  Resume(*table);
  Play("7H");
  EXPECT_EQ(MessageOf("roundOverAlert"), "You Lost Single Hand");
  EXPECT_EQ(Live().topDownScoreValue, -3);

  // Here the JS wins the last trick, so no trick has been lost.
  table = Trick({"JS", "7S", "JD 9D AD TD KD QD 8D 7D", "8S"}, kRight, kUser);
  controller::BeginSingleHand(*table, kUser);
  Resume(*table);
  Play("JS");
  EXPECT_EQ(MessageOf("roundOverAlert"), "You Won Single Hand");
  EXPECT_EQ(Live().topDownScoreValue, 3);
}

TEST_F(OfflineTable, TheTrumpIsRevealedOnlyInTheUsersTurnAndThenMustBePlayed) {
  Resume(*Trick({"KS QS 7C", "8C 8D 7D", "JH 9H AH", "7H 8H TH"}, kRight, kTop));
  Await([&] { return !Seen("trick3").empty(); });
  // With the flag set by hand, the turn is the one thing left that can refuse the tap.
  Live().isTrumpEnable = true;  // As when a void seat has just played.
  app.Tap("trump");
  EXPECT_FALSE(Live().isTrumpShowed);

  AwaitTurn();
  app.Tap("trump");
  EXPECT_EQ(MessageOf("marriageAlert"), "You got Marriage");
  app.RunFor(2.5);
  EXPECT_FALSE(app.IsShown("marriageAlert"));
  // The duty to trump must outlast the resume: the 7C is grey, and the tap on it leaves all three
  // cards in the hand. The user's marriage counts against the bid of the right seat, hence 18 + 4.
  LeaveAndResume();
  Play("7C");
  EXPECT_EQ(Seen("hand0"), "KS QS (7C)");
  EXPECT_EQ(app.TextOf("bidInfo"), "18 + 4");
}

TEST_F(OfflineTable, TheUserMayRevealWithTheLastCardButNotWhenLeadingOrFollowing) {
  const struct {
    Hands hands;
    Seat leader;
    bool isRevealed;
  } cases[] = {{{"7S", "JH", "9H", "8H"}, kRight, true},
               {{"7H", "JH", "9H", "8H"}, kRight, false},
               {{"7S", "JH", "9H", "8H"}, kUser, false}};
  for (const auto& each : cases) {
    Resume(*Trick(each.hands, kRight, each.leader));
    AwaitTurn();
    app.Tap("trump");
    EXPECT_EQ(Live().isTrumpShowed, each.isRevealed) << &each - cases;
  }
}

TEST_F(OfflineTable, AComputersRevealMovesTheBidOnceAndItsCardSurvivesAResume) {
  Resume(*Trick({"JH 9H 7C", "KS QS 7D", "7H 8H 8D", "AH TH 8C"}, kRight, kUser));
  // From 23 the bid can fall by the full 4, where from 18 it would stop at 16.
  Live().bidValue = 23;
  Play("JH");
  EXPECT_EQ(MessageOf("marriageAlert"), "Right got Marriage");
  // The reveal is announced before the card is laid. After the resume the card lies there, one of
  // the two spades, and the bid has still moved only once.
  EXPECT_EQ(Seen("trick1"), "");
  LeaveAndResume();
  EXPECT_THAT(Seen("trick1"), testing::AnyOf("KS", "QS"));
  EXPECT_EQ(Live().playerCards[kRight].size(), 2);
  EXPECT_EQ(app.TextOf("bidInfo"), "23 - 4");
}

TEST_F(OfflineTable, ASkippedRoundIsScoredOnceEvenAcrossAResume) {
  auto table = Trick({"JS 7C", "7H 8C", "8H 8D", "9H 7D"}, kUser, kUser);
  // With 13 points gone to the other side, at most 15 of the 28 are left for a bid of 18, so the
  // round can be skipped as lost.
  table->leftRightPoint = 13;
  Resume(*table);
  Answer("skip");
  EXPECT_EQ(MessageOf("roundOverAlert"), "You Lost The Round");
  EXPECT_FALSE(app.IsShown("skip"));

  LeaveAndResume();
  app.RunFor(10);
  // The alert stands again after the resume, now without its message. The score of -1 below shows
  // that the loss was not counted a second time.
  EXPECT_EQ(MessageOf("roundOverAlert"), "");
  EXPECT_FALSE(app.IsShown("skip"));
  Answer("roundOverAlert/positive");
  Await([&] { return Live().roundCount == 2; });
  EXPECT_EQ(app.TextOf("ourScore/number"), "-1");
  EXPECT_EQ(Live().dealer, kRight);
}

TEST_F(OfflineTable, AnInterstitialHoldsTheNextRoundUntilItCloses) {
  app.audienceNetwork.loads = driver::FakeAdNetwork::Loads::Succeed;
  Game().adManager->CreateAndLoadInterstitialAd();
  Resume(*LastTrick(0));
  Play("JS");
  Answer("roundOverAlert/positive");
  // Long enough for the next round to begin if the advertisement did not hold it back.
  app.RunFor(5);
  ASSERT_TRUE(app.audienceNetwork.showing);
  EXPECT_EQ(Live().roundCount, 1);
  app.audienceNetwork.showing->Close();
  app.RunFor(2);
  EXPECT_EQ(Live().roundCount, 2);

  // An advertisement closed at any other time must not start a round.
  Game().adManager->ShowInterstitialAd();
  app.audienceNetwork.showing->Close();
  app.RunFor(2);
  EXPECT_EQ(Live().roundCount, 2);
}

TEST_F(OfflineTable, AWonGameCrownsTheUsersSideAndOffersAnother) {
  // The won round lifts the score from 5 to 6, which ends the game.
  Resume(*LastTrick(5));
  Play("JS");
  Answer("roundOverAlert/positive");
  app.RunFor(4);
  EXPECT_EQ(app.TextOf("gameOverAlert/title"), "You Won !");
  std::vector<bool> crowns;
  for (const auto* crown : Game().uiController->imgGameOverAlertCrowns) {
    crowns.push_back(crown->object().IsShown());
  }
  EXPECT_THAT(crowns, testing::ElementsAre(true, true, false, false));
  // The button comes some time after the title, and Answer waits for it.
  EXPECT_FALSE(app.IsShown("playAgain"));

  Answer("playAgain");
  EXPECT_EQ(Profile().HandWonCountOffline(), 1);
  EXPECT_EQ(GameSession::Instance().offlineGameCompleted, 1);
  EXPECT_EQ(app.TextOf("ourScore/number"), "0");
  EXPECT_FALSE(app.IsShown("playAgain"));
}

TEST_F(OfflineTable, APotFliesToTheWinnerAndIsCountedUp) {
  auto table = LastTrick(5);
  table->bet = 25;
  table->pot = 100;
  Profile().SetCurrentChips(500);
  Resume(*table);
  Play("JS");
  Answer("roundOverAlert/positive");
  app.WaitFor("playAgain");
  // Gives the counter time to reach the sum, 500 and the pot of 100.
  app.RunFor(1);
  EXPECT_EQ(Profile().CurrentChips(), 600);
  EXPECT_EQ(Game().uiController->userChipsText->text, "600");
}

TEST_F(OfflineTable, WithEveryFlagOnAGamePlaysItself) {
  Game().isUserAutoBid = Game().isUserAutoPlay = Game().isAutoCompleteRound = true;
  // Coarse frames, so that a whole game takes fewer steps.
  app.frameTime = 0.25;
  app.Tap("newGame");
  EXPECT_TRUE(app.RunUntil([&] { return app.IsShown("playAgain"); }, 20'000));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(OfflineTable, WithSteppingOnTheTrickWaitsForEachTouch) {
  Resume(*Trick({"7H", "JH", "9H", "8H"}, kRight, kLeft));
  Game().isAutoPlayTricks = Game().isAutoCollectTricks = false;
  // The left seat leads and the table waits with one card. After a touch the user plays, the right
  // seat adds its card, and the table waits again with three. The next touch brings the fourth.
  for (const int cards : {1, 3}) {
    app.RunFor(10);
    EXPECT_EQ(Live().GameDataState(), GS_WAITING_TO_PLAY_NEXT_TRICK);
    EXPECT_EQ(Live().middleCards.size(), cards);
    Game().PlayNextTrickOnTouch();
    if (cards == 1) Play("7H");
  }
  app.RunFor(10);
  EXPECT_EQ(Live().GameDataState(), GS_WAITING_TO_COMPARE);
  Game().CollectTricks();
  // The JH of the right seat wins the trick: 3 points for itself and 2 for the 9H.
  EXPECT_EQ(Live().leftRightPoint, 5);
}

TEST_F(OfflineTable, TheMenuClosesByKeyOrBesideItButTheExitQuestionWantsAnAnswer) {
  constexpr engine::Vec2 kBesideTheMenu{20, 360};
  // Gives the confirmed exit a scene to go to.
  app.runtime().AddScene("lobby", [](engine::Object&) {});
  Answer("settings");
  app.WaitFor("settingsPage/close");
  app.TapAt(kBesideTheMenu);
  app.WaitFor("navigation");

  app.Press(engine::Key::Back);
  app.WaitFor("exitDialog/negative");
  // The same touch that closed the settings must leave the exit question standing.
  app.TapAt(kBesideTheMenu);
  app.RunFor(1);
  EXPECT_TRUE(app.IsShown("exitDialog"));
  app.Press(engine::Key::Back);
  Answer("navigation");
  Answer("exitDialog/positive");
  EXPECT_EQ(app.runtime().sceneName(), "lobby");
}

}  // namespace
