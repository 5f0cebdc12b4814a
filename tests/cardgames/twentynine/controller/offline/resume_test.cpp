// Resuming at random moments of whole games is the business of `simulate offline --faults`.
#include "cardgames/twentynine/controller/offline/offline_table.h"

namespace {

using controller::GameController;
using testing::Contains;
using testing::HasSubstr;

TEST_F(OfflineTable, APauseOrALostFocusSavesAndAnIdleVisitKeepsTheSave) {
  // Losing the focus and pausing each have to write a save on their own. A new game started in
  // between clears the first one, so the second check cannot pass on what the first had left.
  app.Tap("newGame");
  app.Send(engine::FocusChange{false});
  EXPECT_TRUE(Profile().HasOfflineSavedGame());
  Game().OnClickNewGame();
  // The flag in the profile and the file go together: either one left behind fails this check.
  EXPECT_FALSE(Profile().HasOfflineSavedGame() || folder->Exists(GameController::SAVE_KEY));
  app.Send(engine::PauseChange{true});
  EXPECT_TRUE(Profile().HasOfflineSavedGame());
  app.Send(engine::PauseChange{false});

  const std::string hand = NamesOf(Live().playerCards[kUser]);
  Enter();
  // Read after a visit that resumed nothing, and compared at the end, to show that the file
  // outlasts the resume with its content unchanged.
  const std::optional<std::string> saved = folder->Read(GameController::SAVE_KEY);
  LeaveAndResume();
  EXPECT_EQ(Seen("hand0"), hand);
  EXPECT_FALSE(app.IsShown("newGame") || app.IsShown("resume"));
  // Until the next save replaces it, the file is all there is of the game.
  EXPECT_TRUE(Profile().HasOfflineSavedGame());
  EXPECT_EQ(folder->Read(GameController::SAVE_KEY), saved);
}

TEST_F(OfflineTable, OnAFullDiskPlayGoesOnAndNoSaveIsPromised) {
  // Both writes fail and are logged, one for the deck and one for the game. The profile must then
  // not claim a save, or a resume would be offered with no file behind it.
  folder->isFull = true;
  app.Tap("newGame");
  app.Send(engine::FocusChange{false});
  EXPECT_FALSE(Profile().HasOfflineSavedGame());
  EXPECT_THAT(log.errors, Contains(HasSubstr("save the deck")));
  EXPECT_THAT(log.errors, Contains(HasSubstr("save the game")));
  Await([&] { return app.IsShown("seat1/bid"); });
}

TEST_F(OfflineTable, ASaveThatCannotGoOnLeavesOnlyNewGame) {
  const auto saveAltered = [this](core::GameState state, Hands hands, auto alter) {
    // The inner lambda runs later, from the loop below, when the parameters of the outer one are
    // gone. It therefore holds copies of them.
    return [=, this] {
      const auto table = Position(state, hands);
      alter(*table);
      OfferSaved(*table);
    };
  };
  const auto replaceFile = [this](std::optional<std::string> content) {
    return [=, this] {
      // A good save is offered first, so that the profile promises one. Only then is the file
      // taken away or replaced; without content it stays missing.
      OfferSaved(*LastTrick(0));
      folder->Remove(GameController::SAVE_KEY);
      if (content) folder->Write(GameController::SAVE_KEY, *content);
    };
  };
  // After the two bad files come positions that contradict themselves, such as an auction with the
  // whole deal in hand, an auction in which all four calls are 0, or a fourth trick with no cards.
  // The unaltered GS_PARTICIPANT_PLAYING is refused for its state alone.
  const util::Action damages[] = {
      replaceFile(std::nullopt),
      replaceFile("{\"version\":"),
      saveAltered(GS_BIDDING_CALL, kWholeDeal, [](Table&) {}),
      saveAltered(GS_BIDDING_CALL, kFirstSet,
                  [](Table& table) { table.call1 = table.call2 = table.call3 = table.call4 = 0; }),
      saveAltered(GS_WAITING_USER_DECISION, {}, [](Table& table) { table.trickRoundCount = 3; }),
      saveAltered(GS_PARTICIPANT_PLAYING, kWholeDeal, [](Table&) {}),
      saveAltered(GS_WAITING_USER_DECISION, kWholeDeal, [](Table& table) { table.nextPlayer = 0; }),
      saveAltered(START_TRICK_ROUND, kWholeDeal, [](Table& table) { table.userSeatNo = 2; }),
  };
  for (const util::Action& damage : damages) {
    // The index of the case, 0 for the missing file. The subtraction works only because the loop
    // variable is a reference into the array.
    SCOPED_TRACE(&damage - damages);
    damage();
    // Cleared after the damage is done, since ElementsAre accepts exactly one error, the one from
    // the tap on resume.
    log.errors.clear();
    app.Tap("resume");
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("Unable to resume")));
    EXPECT_FALSE(app.IsShown("resume") || Profile().HasOfflineSavedGame());
    app.Tap("newGame");
    EXPECT_EQ(Live().GameDataState(), GS_CARD_DISTRIBUTING_FIRST);
  }
}

TEST_F(OfflineTable, TheUserMayMatchABidAsHolderAndMustRaiseItAsChallenger) {
  for (const auto& [holder, lowest] : {std::pair{kUser, "19"}, std::pair{kLeft, "20"}}) {
    auto table = Position(GS_BIDDING_CALL, kFirstSet, kUser, kUser);
    table->baseBiddingPlayer = holder;
    // The fourth call belongs to seat 3, so 19 stands in that seat's bubble in both cases. The
    // user may hold at 19, but against Left as holder has to say 20.
    table->currentMaxBidValue = table->call4 = 19;
    Resume(*table);
    app.WaitFor("bidPopup/bid");
    EXPECT_EQ(app.TextOf("bidPopup/value"), lowest);
    EXPECT_EQ(app.TextOf("seat3/bid"), "19");
    EXPECT_FALSE(app.IsShown("seat1/bid"));
    app.Tap("bidPopup/bid");
    EXPECT_EQ(std::to_string(Live().GetCurrentBid(kUser)), lowest);
  }
}

// The holder's lowest bid stands, and the seat after it speaks first unless the user holds.
TEST_F(OfflineTable, ADealSavedBeforeTheAuctionOpensItWithTheSeatAfterTheHolder) {
  auto table = Position(GS_CARD_DISTRIBUTING_FIRST, kFirstSet, kUser, kRight);
  // No bid is stored in this position. The resume itself has to enter 16 for Right and then let
  // seat 2 speak.
  table->baseBiddingPlayer = kRight;
  Resume(*table);
  ASSERT_TRUE(app.IsShown("seat1/bid"));
  EXPECT_EQ(app.TextOf("seat1/bid"), "16");
  EXPECT_TRUE(app.IsShown("seat2/bid"));
  EXPECT_EQ(Live().GetCurrentBid(kRight), 16);
}

// The user's own bids show in the dialog alone, in a resumed auction as in a live one: neither the
// lowest bid at which the user holds, nor a pass of the user's from before the save, nor the
// user's answer now.
TEST_F(OfflineTable, AResumedAuctionShowsNoBubbleForTheUser) {
  auto held = Position(GS_CARD_DISTRIBUTING_FIRST, kFirstSet, kUser, kUser);
  held->baseBiddingPlayer = kUser;
  Resume(*held);
  app.WaitFor("bidPopup/pass");
  EXPECT_EQ(Live().GetCurrentBid(kUser), 16);
  EXPECT_FALSE(app.IsShown("seat0/bid"));
  app.Tap("bidPopup/pass");
  Await([&] { return app.IsShown("seat1/bid"); });
  EXPECT_EQ(Live().GetCurrentBid(kUser), Table::BID_PASS);
  EXPECT_FALSE(app.IsShown("seat0/bid"));

  auto passed = Position(GS_BIDDING_CALL, kFirstSet, kUser, kRight);
  passed->baseBiddingPlayer = kLeft;
  // The first call is the user's. Of the two bids stored here only the 19 of seat 3 may show.
  passed->call1 = Table::BID_PASS;
  passed->bidCompleteCount = 2;
  passed->currentMaxBidValue = passed->call4 = 19;
  Resume(*passed);
  EXPECT_EQ(app.TextOf("seat3/bid"), "19");
  EXPECT_FALSE(app.IsShown("seat0/bid"));
}

TEST_F(OfflineTable, TheRedoubleQuestionComesBackWithTheTrumpStillChosen) {
  auto table = Position(GS_TRUMP_SETUP_SHOWING, kFirstSet);
  table->isTrumpSettingComplete = true;
  // Saved after the double and before the answer to it. A yes doubles once more, which gives the
  // 4X below.
  table->scoreFactor = Table::kDoubledFactor;
  Resume(*table);
  EXPECT_EQ(MessageOf("redoubleDialog"), "Your Bid : 18");
  EXPECT_FALSE(app.IsShown("trumpPopup"));

  Answer("redoubleDialog/positive");
  Await([&] { return app.IsShown("pointsBoard"); });
  EXPECT_EQ(app.TextOf("bidInfo"), "18 (4X)");
  EXPECT_TRUE(app.IsShown("peek"));
}

TEST_F(OfflineTable, ASingleHandResumesAcceptedAndWithoutThePartner) {
  Resume(*Position(GS_SINGLE_HAND_VIEW_SHOWING, kWholeDeal));
  Answer("singleHandDialog/positive");
  EXPECT_EQ(Live().GameDataState(), WAIT_FOR_TRICK_ROUNDS_START);
  LeaveAndResume();
  Play("JS");
  // Three cards make a whole trick here, as the partner sits out. The user led and Left played
  // last, so the last card in the middle is Left's.
  Await([&] { return Live().middleCards.size() == 3; });
  const std::string leftsCard = NameOf(Live().middleCards.back()->rawValue);

  LeaveAndResume();
  EXPECT_EQ(Seen("trick3"), leftsCard);
  EXPECT_EQ(Seen("trick2"), "");
  EXPECT_EQ(app.TextOf("bidInfo"), "SingleHand");
  EXPECT_TRUE(Game().uiController->GetTableView()->IsDragEnabled());
  // The trick was saved complete but not collected, so the resumed game has to collect it by
  // itself.
  Await([&] { return Live().trickRoundCount == 1; });
}

// Saved between the compare and the collecting of the trick that Right has taken from the user.
TEST_F(OfflineTable, ASingleHandThatHasLostATrickResumesLostWithTheScoresKept) {
  for (const core::GameState state : {GS_COMPARING, GS_GAINER_TAKING_CARD}) {
    SCOPED_TRACE(static_cast<int>(state));
    auto table = Position(state, {"JS", "7S", "JD 9D AD TD KD QD 8D 7D", "8S"}, kRight, kUser);
    controller::BeginSingleHand(*table, kUser);
    // The trick is already awarded in both states, so the resume must settle the lost single hand
    // whichever one was saved.
    controller::AwardTrick(*table, kRight);
    table->trickRoundCount = 6;  // The seventh trick is not counted until it is collected.
    table->topDownScoreValue = 2;
    table->leftRightScoreValue = 1;
    Resume(*table);
    EXPECT_EQ(MessageOf("roundOverAlert"), "You Lost Single Hand");
    // The loss takes three from the user's side, 2 - 3 = -1, and leaves the other side at 1.
    EXPECT_EQ(Live().topDownScoreValue, -1);
    EXPECT_EQ(Live().leftRightScoreValue, 1);
  }
}

TEST_F(OfflineTable, ASeventhCardPlayedLastStaysFaceUpAfterAResume) {
  Resume(*Trick({"9S*", "7H", "8H", "7C"}, kUser, kUser));
  // The user holds this card alone, so the game is left and resumed with an empty hand.
  Play("9S");
  LeaveAndResume();
  EXPECT_EQ(Seen("trick0"), "9S");
}

TEST_F(OfflineTable, AGameCountsOnceHoweverSoonAfterItsLastRoundTheUserLeaves) {
  Resume(*LastTrick(5));
  // This puts a save from the middle of the last trick on the disk. The end of the round has to
  // remove it, or a resume could play the trick again and count a second win.
  app.Send(engine::FocusChange{false});
  Play("JS");
  app.WaitFor("roundOverAlert/positive");
  EXPECT_FALSE(Profile().HasOfflineSavedGame());
  Enter();
  EXPECT_FALSE(app.IsShown("resume"));
  EXPECT_EQ(Profile().HandWonCountOffline(), 1);
  EXPECT_EQ(Profile().HandLostCountOffline(), 0);
}

}  // namespace
