// Finding a table, leaving it, and what the server may say that makes no sense.
#include <gmock/gmock.h>

#include <regex>

#include "cardgames/twentynine/controller/online/online_table.h"

namespace {

using com::quarnel::multiplayer::RoomChatMessage;
using testing::HasSubstr;

constexpr char kSearch[] = "searchAndJoinGameRequest";

TEST(OnlineRoom, ExplainsWhyATableCannotBeJoined) {
  const std::pair<int, const char*> kCases[] = {
      {1706, "Private table is full\nPlease try again later"},
      {1704, "The table is no longer existing"},
      {500, "Unable to join table\nPlease try again later"}};
  for (const auto& [code, text] : kCases) {
    OnlineTable online;
    online.harness.RefuseNext(kSearch, {code});
    online.guest.JoinTable("123450");
    ASSERT_TRUE(online.RunUntilShown("joinError"));
    EXPECT_EQ(online.app.TextOf("joinError/message"), text);
    online.guest.Tap({"joinError/positive"});
    EXPECT_TRUE(online.RunUntilLobby(1));
  }
}

// Both addresses failed, and the network came back: nothing connects until the user asks.
TEST_F(OnlineTest, APlayButtonAfterBothAddressesFailedSignsInAndSeatsTheUser) {
  guest.line.Cut();
  guest.Tap({"online", "signIn/guest", "connectionError/close"});
  guest.line.Restore();
  const std::size_t attempts = app.network.attempts.size();
  app.RunFor(60);
  EXPECT_EQ(app.network.attempts.size(), attempts);
  guest.Tap({"online"});  // The sign-in asked for at the first tap goes on, and then the search.
  guest.FindTable();
  EXPECT_EQ(harness.Sent("authWithDeviceIdRequest").size(), 1u);
}

TEST_F(OnlineTest, GivesUpASeatThatTheTableDoesNotHave) {
  harness.OnNext(Kind::Reply, kSearch, [](lobby_server::Message& reply) {
    reply.json.replace(reply.json.rfind("\"seat\":0"), 8, "\"seat\":7");
  });
  guest.OpenTablePicker();
  guest.Tap({"tablePicker/search"});
  ASSERT_TRUE(RunUntilShown("joinError"));
  app.RunFor(1);
  EXPECT_EQ(guest.serverTable(), nullptr);
}

void ChangeOfferedRoom(lobby_server::Harness& harness, std::function<void(Room&)> change) {
  namespace requests = com::quarnel::multiplayer::requests;
  using Reply = requests::Response<requests::SearchAndJoinGameRequest::Result>;
  harness.OnNext(Kind::Reply, kSearch, [change](lobby_server::Message& message) {
    auto reply = util::FromJson<Reply>(message.json);
    change(*reply.result->room);
    message.json = util::ToJson(reply);
  });
}

TEST_F(OnlineTest, JoinsAStartingGameThatHasNoDealerYet) {
  ChangeOfferedRoom(harness, [](Room& room) {
    Game& game = room.game;
    game.state = Game::STATE_AUTO_STARTING;
    game.gameData.dealer = game.gameData.firstPlayingParticipant = -1;
  });
  guest.OpenTablePicker();
  guest.Tap({"tablePicker/search"});
  EXPECT_TRUE(RunUntilShown("bidPopup/pass"));
}

// The stand-in server seats nobody at a running game; another server may.
TEST_F(OnlineTest, JoinsARunningGameWithoutABet) {
  ChangeOfferedRoom(harness, [](Room& room) {
    room.pot = 2000;
    room.game.state = Game::STATE_RUNNING;
    room.game.participants[0].status = "pending";
    room.game.participants[1].status = "active";
    room.game.participants[2].status = "bot";
  });
  SitAtPublicTable();
  EXPECT_EQ(app.TextOf("pot/amount"), "2K");
  EXPECT_EQ(Chips(), settings.startingChips);
  EXPECT_EQ(table().playerCards[1].size(), 8);
  EXPECT_TRUE(table().playerCards[0].empty() && table().playerCards[2].empty());
  EXPECT_TRUE(driver::SeeCards(app).empty());
  // The user's seat is taken, if only by a waiting user: no ring and no bubble of its own.
  EXPECT_FALSE(app.IsShown("seat0"));
  EXPECT_TRUE(app.IsShown("seat1/player"));
}

// The user sits out the round that was running when the user came, and plays every one after it:
// however that begins, the user's own seat shows its ring at the user's first bid, its chips and
// the user's chat.
TEST(OnlineRoom, TheUsersSeatComesBackWithTheNextRound) {
  static constexpr int kFirstGame = 1;
  enum class Start { NewGame, NextRound, ReconnectionIntoIt };
  for (const Start start : {Start::NewGame, Start::NextRound, Start::ReconnectionIntoIt}) {
    SCOPED_TRACE(static_cast<int>(start));
    OnlineTable online;
    lobby_server::Harness& harness = online.harness;
    ChangeOfferedRoom(harness, [](Room& room) {
      room.pot = 2000;
      room.game.state = Game::STATE_RUNNING;
      room.game.gameId = kFirstGame;  // The game that the server goes on to play.
      for (Game::GameParticipant& participant : room.game.participants) {
        participant.status = "active";
      }
    });
    if (start == Start::NextRound) {
      online.OnUpdates([](Update& update, lobby_server::Message&) {
        if (update.room && update.room->game.gameData.state == RoundData::STARTING_NEW_GAME) {
          update.room->game.gameData.state = RoundData::CONTINUE_NEW_ROUND;
        }
      });
    }
    // Nothing of the room reaches the user, not even a snapshot that the table asks for, until the
    // server has played that round out and dealt the next.
    if (start == Start::ReconnectionIntoIt) {
      harness.onMessage = [](lobby_server::Message& message) {
        if (message.event == kUpdates || message.event == kReconnect) message.copies = 0;
      };
    }
    online.SitAtPublicTable();
    ASSERT_FALSE(online.app.IsShown("seat0"));
    if (start == Start::ReconnectionIntoIt) {
      ASSERT_TRUE(online.app.RunUntil(
          [&] {
            const RoundData& round = online.ServersRoom().game.gameData;
            return round.roundCount == 1 &&
                   round.state == RoundData::WAITING_PARTICIPANT_BID_POINTS;
          },
          kLongestGame));
      harness.onMessage = nullptr;
      ASSERT_EQ(online.ServersRoom().game.gameId, kFirstGame);
      const auto scope = online.app.Enter();
      online.guest.game()->OnGameStateOutOfSync();
    }
    ASSERT_TRUE(online.RunUntilShown("bidPopup/pass", 120));
    EXPECT_TRUE(online.app.IsShown("seat0/timer"));
    EXPECT_TRUE(online.app.IsShown("seat0/player/userChips"));
    online.guest.Tap({"chat", "chatPage/text"});
    online.app.RunFor(1);
    EXPECT_TRUE(online.app.IsShown("seat0/chatText"));
  }
}

// The user joins a running game whose round is in `state`, by default in its second deal, and hears
// no update of the server's.
void SitOutARunningDeal(OnlineTable& online, int state = RoundData::DISTRIBUTING_CARD_TWO) {
  ChangeOfferedRoom(online.harness, [state](Room& room) {
    room.pot = 2000;
    room.game.state = Game::STATE_RUNNING;
    room.game.gameData.state = state;
    for (Game::GameParticipant& participant : room.game.participants) participant.status = "active";
  });
  online.harness.onMessage = [](lobby_server::Message& message) {
    if (message.event == kUpdates) message.copies = 0;
  };
  online.SitAtPublicTable();
}

// The server deals the first set of the table's own snapshot: the user is dealt in, and seen.
void ExpectTheUsersSeatWithTheFirstDeal(OnlineTable& online) {
  auto room = std::make_shared<Room>(*online.table().room);
  room->game.gameData.state = RoundData::DISTRIBUTING_CARD_ONE;
  online.Receive({.code = Update::kGameDataStateChanged, .room = room});
  online.app.RunFor(2);
  ASSERT_EQ(online.table().GetParticipantCardsInSeat(0).size(), 4u);
  EXPECT_TRUE(online.app.IsShown("seat0"));
}

// A deal that the server cancels begins the round again, and this time the user is dealt in.
TEST(OnlineRoom, TheUsersSeatComesBackWhenTheServerDealsAgain) {
  OnlineTable online;
  SitOutARunningDeal(online);
  ASSERT_FALSE(online.app.IsShown("seat0"));

  online.Receive({.code = Update::kFirstInvalidDistribution});
  online.app.RunFor(0.5);
  EXPECT_TRUE(online.app.SeesText("The cards are dealt again"));  // The server gave no reason.
  ExpectTheUsersSeatWithTheFirstDeal(online);
}

// The user comes while the bets are taken, and the snapshot already holds the cards to come: their
// deal is the user's own.
TEST(OnlineRoom, TheUsersSeatComesBackWithTheDealOfTheRoundThatTheUserCameBefore) {
  OnlineTable online;
  SitOutARunningDeal(online, RoundData::BETTING);
  ASSERT_FALSE(online.app.IsShown("seat0"));
  ExpectTheUsersSeatWithTheFirstDeal(online);
}

// The server dealt the round again while the link was down, and asks the user to bid: the
// snapshot's deal is the user's own, as the live deal of it is.
TEST(OnlineRoom, TheUsersSeatComesBackWithAReconnectionIntoTheRoundDealtAgain) {
  namespace requests = com::quarnel::multiplayer::requests;
  using Reply = requests::Response<requests::ReconnectWithRoomRequest::Result>;
  OnlineTable online;
  SitOutARunningDeal(online);
  ASSERT_FALSE(online.app.IsShown("seat0"));

  auto dealtAgain = std::make_shared<Room>(*online.table().room);
  RoundData& joined = dealtAgain->game.gameData;
  std::vector<int> cards = joined.cards;
  std::ranges::reverse(cards);
  lobby_server::Round round(joined.dealer, cards);
  round.SetState(RoundData::WAITING_PARTICIPANT_BID_POINTS);
  RoundData asked = round.data();
  ASSERT_EQ(asked.nextBidder, 0);
  asked.roundCount = joined.roundCount;
  asked.scores = joined.scores;
  asked.gameLength = joined.gameLength;
  asked.roundLength = joined.roundLength;
  joined = asked;
  online.harness.onMessage = [dealtAgain](lobby_server::Message& message) {
    if (message.event == kUpdates) message.copies = 0;
    if (message.event != kReconnect || message.kind != Kind::Reply) return;
    message.json = util::ToJson(Reply{.result = requests::ReconnectWithRoomRequest::Result{
                                          dealtAgain, dealtAgain->lastEventTime}});
  };
  {
    const auto scope = online.app.Enter();
    online.guest.game()->OnGameStateOutOfSync();
  }
  ASSERT_TRUE(online.RunUntilShown("bidPopup/pass"));
  EXPECT_TRUE(online.app.IsShown("seat0/timer"));
  EXPECT_TRUE(online.app.IsShown("seat0/player/userChips"));
}

TEST_F(OnlineTest, LeavesTheSeatThatALateSearchReplyBrings) {
  guest.OpenTablePicker();
  harness.OnNext(Kind::Reply, kSearch, [](auto& reply) { reply.delay = 4; });
  guest.Tap({"tablePicker/search", "searching/back", "searchingExit/positive"});
  ASSERT_TRUE(RunUntilLobby(1));
  ASSERT_NE(guest.serverTable(), nullptr);
  app.RunFor(15);
  EXPECT_EQ(guest.serverTable(), nullptr);
  EXPECT_EQ(ServersChips(), settings.startingChips);
}

TEST_F(OnlineTest, RepliesThatOutliveTheSceneDoNoHarm) {
  SitAtPublicTable();
  app.WaitFor("bidPopup/pass");
  for (const char* request : {"getParticipantProfileRequest", "takeBidRequest"}) {
    harness.OnNext(Kind::Reply, request, [](auto& reply) { reply.delay = 5; });
  }
  const int serial = guest.client().LastRoomUpdateSerial();
  const int lobbyClicks = app.audio.CountOf("sounds/uiButtonClick.wav");
  guest.Tap({"seat0/player", "profile/close", "bidPopup/pass", "navigation"});
  EXPECT_EQ(app.audio.CountOf("sounds/button.wav"), 3);  // The panel itself is no button.
  EXPECT_EQ(app.audio.CountOf("sounds/uiButtonClick.wav"), lobbyClicks);
  guest.Tap({"exitDialog/positive"});
  app.RunFor(8);
  EXPECT_EQ(app.runtime().sceneName(), "lobby");
  EXPECT_EQ(guest.client().LastRoomUpdateSerial(), serial + 1);
}

TEST_F(OnlineTest, ShowsAndSharesTheCodeUntilAFriendComes) {
  const std::string code = guest.CreateTable(3);
  EXPECT_EQ(code, std::to_string(ServersRoom().roomId) + "0");
  app.Press(engine::Key::Back);
  app.WaitFor("exitDialog/negative");
  EXPECT_TRUE(app.SeesText("If you leave, the table will no longer exist."));
  guest.Tap({"exitDialog/negative", "tableCode/share"});
  EXPECT_THAT(
      app.android.started.at(0).target->extras,
      testing::Contains(testing::Pair(testing::_, HasSubstr("Table number: " + code + " \n"))));

  simulate::Guest rival(harness);
  rival.JoinTable(code);
  ASSERT_TRUE(RunUntilShown("seat1/player"));
  EXPECT_FALSE(app.IsShown("tableCode"));
  rival.app.Send(engine::QuitRequest{});
  EXPECT_TRUE(RunUntilShown("seat1/emptySeat", 1));
}

TEST_F(OnlineTest, ShowsOnlyChatThatItKnows) {
  SitAtPublicTable();
  using Type = RoomChatMessage::MessageType;
  const RoomChatMessage kUnknown[] = {{.seat = 9},
                                      {.seat = -1},
                                      {.seat = 1},
                                      {.messageId = -3},
                                      {.messageId = 99},
                                      {.messageId = 199},
                                      {.messageType = Type::EMOJI}};
  for (const RoomChatMessage& message : kUnknown) guest.game()->OnRoomChatMessage(message);
  EXPECT_FALSE(app.IsShown("chatText") || app.IsShown("chatEmoji"));

  guest.Tap({"chat", "chatPage/text"});
  app.RunFor(1);
  EXPECT_EQ(app.TextOf("seat0/chatText"), "Hello!");
  EXPECT_FALSE(app.CanTap("chat"));
  app.WaitFor("chat", 3);
}

TEST(OnlineRoom, AnImpossibleUpdateIsOutOfSyncAndUploadsNothing) {
  const auto withRoom = [](void (*spoil)(Room&)) {
    return [spoil](Room room) {
      room.game.gameData.state = RoundData::DISTRIBUTING_CARD_ONE;
      spoil(room);
      return Update{.code = Update::kGameDataStateChanged, .room = std::make_shared<Room>(room)};
    };
  };
  const auto plain = [](int code, int seat, int value) {
    return [=](Room) { return Update{.code = code, .seat = seat, .rawValue = value}; };
  };
  const std::function<Update(Room)> kCases[] = {
      plain(Update::kBidRoundStarted, 4, 0), plain(Update::kBidCompleted, -1, 16),
      plain(Update::kBidCompleted, 1, 29), plain(Update::kTrumpSet, 1, 5),
      plain(Update::kScoreMultiplierCalled, 4, 2), plain(Update::kScoreMultiplierCalled, 1, 3),
      plain(Update::kTrickRoundStarted, 4, 0), plain(Update::kTurnCompleted, 1, 33),
      plain(Update::kTrumpUnlocked, 1, 4), plain(Update::kParticipantLeft, 4, 0),
      withRoom([](Room& room) { room.game.gameData.cards.resize(31); }),
      withRoom([](Room& room) { room.game.gameData.cards[0] = room.game.gameData.cards[1]; }),
      withRoom([](Room& room) { room.game.participants.pop_back(); }),
      withRoom([](Room& room) { room.game.gameData.firstPlayingParticipant = 4; }),
      // A participant that came as null reads as an empty seat, the user's among them.
      withRoom([](Room& room) { room.game.participants[0] = {}; }),
      withRoom([](Room& room) { room.game.participants[2] = {}; })};
  OnlineTable online;
  online.settings.config.bidWaitTime = 100;
  online.SitAtPublicTable();
  online.app.WaitFor("bidPopup/pass");
  for (const auto& make : kCases) {
    SCOPED_TRACE(&make - kCases);
    const int restores = online.guest.restoreCount;
    const std::size_t uploads = online.CountOf("sendProxyBidDataRequest");
    online.Receive(make(online.ServersRoom()));
    online.app.Step();
    EXPECT_EQ(online.CountOf("sendProxyBidDataRequest"), uploads);
    EXPECT_EQ(online.CountOf("sendProxyTurnDataRequest"), 0);
    online.app.RunFor(0.5);
    EXPECT_EQ(online.guest.restoreCount, restores + 1);
    simulate::CheckTable(online.table(), online.ServersRoom());
  }
}

// Any value of a trump choice but a suit names the seventh card, so a wrong one reads as well as a
// right one; the snapshot of the second deal tells which the server holds.
TEST(OnlineRoom, ATrumpChoiceThatTheSecondDealBeliesAsksForTheTable) {
  // Tables at which a computer player chooses the seventh card, and a suit.
  for (const std::uint64_t seed : {1, 2}) {
    SCOPED_TRACE(seed);
    OnlineTable online(seed);
    online.SitAtPublicTable();
    online.guest.Tap({"bidPopup/pass"});
    std::optional<int> chosen;
    online.OnUpdates([&](Update& update, lobby_server::Message&) {
      if (update.code != Update::kTrumpSet || chosen) return;
      chosen = update.rawValue;
      update.rawValue =
          update.rawValue == lobby_server::kSeventhCard ? twentynine::TableValues::DIAMOND : -1;
    });
    ASSERT_TRUE(online.app.RunUntil([&] { return chosen.has_value(); }));
    ASSERT_TRUE(online.app.RunUntil([&] { return online.guest.restoreCount == 1; }));
    const RoundData& servers = online.ServersRoom().game.gameData;
    EXPECT_EQ(online.table().is7thCardTrump, servers.is7thCardTrump);
    EXPECT_EQ(online.table().trumpType, servers.trumpSuit);
  }
}

// The start of the auction is lost, and nothing follows it while the user's time runs: the table is
// asked for at once, rather than when the server bids for the user.
TEST_F(OnlineTest, AnUpdateThatCannotBeReadAsksForTheTableAtOnce) {
  settings.config.bidWaitTime = 100;
  harness.onMessage = [](lobby_server::Message& message) {
    if (message.event != kUpdates || message.json.find(R"("code":1805)") == message.json.npos)
      return;
    message.json =
        std::regex_replace(message.json, std::regex(R"("eventSerial":[0-9]+)"),
                           R"("eventSerial":"x")", std::regex_constants::format_first_only);
  };
  SitAtPublicTable();
  ASSERT_TRUE(app.RunUntil([&] { return IsIn(GS_CARD_DISTRIBUTING_FIRST); }));
  ASSERT_TRUE(app.RunUntil([&] { return guest.restoreCount == 1; }, 10));
  EXPECT_TRUE(RunUntilShown("bidPopup/pass", 2));
}

TEST_F(OnlineTest, AFourthPassIsOutOfSync) {
  SitAtPublicTable();
  app.WaitFor("bidPopup/pass");
  for (int seat = 0; seat < 4; ++seat) Receive({.code = Update::kBidCompleted, .seat = seat});
  EXPECT_TRUE(guest.client().isReconnecting);
}

TEST_F(OnlineTest, IgnoresUpdatesThatComeBeforeTheTable) {
  guest.OpenTablePicker();
  harness.DropNext(Kind::Reply, kSearch);
  guest.Tap({"tablePicker/search"});
  app.RunFor(15);
  const auto scope = app.Enter();
  for (int code = Update::kParticipantJoined; code <= Update::kRoundSkipped; ++code) {
    guest.client().OnRoomUpdate({.eventSerial = guest.client().LastRoomUpdateSerial() + 1,
                                 .code = code,
                                 .room = std::make_shared<Room>(ServersRoom()),
                                 .seat = 1,
                                 .participant = Game::GameParticipant()});
  }
  EXPECT_TRUE(app.IsShown("searching"));
}

TEST_F(OnlineTest, PlayAgainLooksForAnotherTable) {
  settings.roundLength = 1;
  SitAtPublicTable();
  const int firstRoom = ServersRoom().roomId;
  ASSERT_TRUE(PlayUntil([&] { return app.CanTap("playAgain"); }));
  guest.Tap({"playAgain"});
  app.RunFor(2);
  EXPECT_THAT(harness.Sent(kSearch).back().json,
              HasSubstr(fmt::format("\"previousRoomId\":{}", firstRoom)));
  EXPECT_TRUE(app.SeesText("Game will start within"));
}

}  // namespace
