/*
 * Drives a MultiPlayerClient against a test server and checks both directions: the exact text of
 * the requests it sends, and what it hands on when replies and pushed updates arrive. The fixture
 * signs in, connects, subscribes a Recorder and joins a room, so each test begins seated at a
 * known serial. Results gather in two places: the Recorder notes listener calls and applied
 * serials, while request callbacks and some lambdas append to heard. A reply has to follow the
 * request it answers. Joining again within a test resets the room, the serial and the Recorder,
 * which several loops over cases rely on.
 */
#include <fmt/format.h>

#include <climits>

#include "multiplayer/auth/auth_client.h"
#include "multiplayer/client_fixture.h"
#include "multiplayer/game_session.h"
#include "multiplayer/multi_player_client.h"
#include "multiplayer/player_profile.h"
#include "util/json.h"

namespace com::quarnel::multiplayer {
namespace {

using testing::ElementsAre;
using Text = const std::string&;

// Notes each call as its name and arguments.
struct Recorder : IMultiPlayerClientListener {
  // The fold appends each argument after a space, so an empty string leaves a trailing space: a
  // seat 1 with an empty id gives "left 1 ", and the expectations keep that space.
  template <class... Args>
  void Note(std::string call, const Args&... args) {
    ((call += fmt::format(" {}", args)), ...);
    calls.push_back(call);
    // Runs inside the listener call, after it was noted, so a test can look at the client or send
    // a request while the client is still busy with the update.
    util::Invoke(afterCall);
  }

  // Kept apart from calls, and without running afterCall. An update that has no code still leaves
  // its serial here, which lets a test check order without any other listener call.
  void OnRoomUpdate(const RoomUpdateMessage& update) override {
    serials.push_back(update.eventSerial);
  }
  void OnGameDataStateChanged(std::shared_ptr<Room> room, int state) override {
    Note("state", room->roomId, state);
  }
  void OnBidRoundStart(int seat, Text id) override { Note("auction", seat, id); }
  void OnParticipantBidCompleted(int seat, int bid) override { Note("bid", seat, bid); }
  void OnTrickRoundStarted(int trick, int seat, Text id) override {
    Note("trick", trick, seat, id);
  }
  void OnTurnCompleted(int seat, int card, int trick) override { Note("card", seat, card, trick); }
  void OnParticpantActivated() override { Note("activated"); }
  void OnParticipantJoined(int seat, const Game::GameParticipant& who) override {
    Note("joined", seat, who.displayName);
  }
  void OnParticipantLeft(int seat, Text id) override { Note("left", seat, id); }
  void OnAllOtherParticipantsLeft() override { Note("alone"); }
  void OnAllOtherTeamsLeft() override { Note("no opponents"); }
  void OnGameStateOutOfSync() override { Note("out of sync"); }
  void OnRoomChatMessage(const RoomChatMessage& chat) override {
    // The type is cast to int so that it is written as its number.
    Note("chat", static_cast<int>(chat.messageType), chat.seat, chat.messageId, chat.messageText);
  }
  void OnPushMessage(const PushMessage& push) override { Note("push", push.message); }
  void OnParticipantSetTrump(int seat, int suit) override { Note("trump", seat, suit); }
  void OnIncreasedScoreMultiplier(int seat, int factor) override { Note("factor", seat, factor); }
  void OnParticipantUnlockedTrump(int seat, int suit) override { Note("reveal", seat, suit); }
  void ResetWaitTimeForParticipants(std::int64_t time) override { Note("wait", time); }
  void InvalidDistribution(int code, Text reason) override { Note("invalid", code, reason); }
  void OnSkipRound() override { Note("skip"); }

  std::vector<int> serials;
  std::vector<std::string> calls;
  // Empty unless a test sets it. Join assigns a blank Recorder and so removes it; set it after the
  // last Join.
  util::Action afterCall;
};

// The user sits in seat 2 of room 9, whose last event had serial 5.
class RoomClientTest : public ClientFixture {
 protected:
  // The form is the failure's code, a colon and its message, as Failed() writes it into heard.
  static constexpr char kUnusable[] = "-1:The server's answer could not be read";

  RoomClientTest() {
    app.Show([](engine::Object& scene) { scene.AddChild("client").Add<MultiPlayerClient>(); });
    client = app.runtime().Find<MultiPlayerClient>();
    // The account and the profile get different ids on purpose, so the expected requests show
    // which one was used: searches send "profile" as their sender, the other requests "auth".
    auth::AuthClient::Instance().OnAuthSuccess({.userId = "auth"}, {});
    PlayerProfile::Instance().SetUserId("profile");
    Connect();
    client->SetListener(&listener);
    client->SubscribeForRoomEvents();
    Join(5);
  }

  // Doubled braces are fmt's escape for a single one. Seat 0 is blank and seats 1 to 3 are active.
  // The serial matters in the reply to a search, where it becomes the client's last serial; a
  // reconnection takes the serial beside the room instead, so 0 does there.
  static std::string Snapshot(int roomId, int serial = 0) {
    return fmt::format(
        R"({{"roomId":{},"eventSerial":{},"tableId":3,"accessType":"private","game":{{"gameId":40,)"
        R"("roundId":41,"gameData":{{"state":81}},"participants":[{{}},{{"status":"active"}},)"
        R"({{"status":"active"}},{{"status":"active"}}]}}}})",
        roomId, serial);
  }

  void Join(int serial) {
    client->JoinPrivateRoom(9, {}, {});
    Reply(Accepted(fmt::format(R"({{"seat":2,"room":{}}})", Snapshot(9, serial))));
    // Assigning in place keeps the address that the client was given, while it forgets what was
    // recorded so far.
    listener = {};
  }

  // The default room is a temporary string behind a view. It lives until the end of the full
  // expression that makes the call, which is long enough to be formatted here; do not store the
  // view.
  void ReplyToReconnection(int serial, std::string_view room = Snapshot(9)) {
    Reply(Accepted(fmt::format(R"({{"eventSerial":{},"time":77,"room":{}}})", serial, room)));
  }

  void Push(std::string_view event, std::string_view json) {
    server.Push(event, json);
    // The step lets the client take in the message before the test goes on to its expectations.
    app.Step();
  }

  void Update(int serial, std::string_view fields = R"("roomId":9)") {
    Push("roomUpdateMessage", fmt::format(R"({{"eventSerial":{},{}}})", serial, fields));
  }

  // The next update in order.
  void Event(int code, std::string_view fields = R"("seat":1)") {
    // Counting from the client's own serial keeps the event next in line whatever came before. If
    // the previous event was not counted, its serial is simply used again. The fields go in as a
    // format argument, so their braces need no doubling.
    Update(client->LastRoomUpdateSerial() + 1,
           fmt::format(R"("roomId":9,"code":{},{})", code, fields));
  }

  Recorder listener;
  // Not owned: the component belongs to the app that made it in the constructor.
  MultiPlayerClient* client;
};

// The rule, with 5 as the last serial: 6 is applied, 7 is held until 6 arrives, and 8 or more
// means that too much is lost, so the queue is emptied and the listener hears "out of sync".
// Serials already passed are dropped, except that 0 starts the count anew.
TEST_F(RoomClientTest, PutsUpdatesInOrder) {
  // Any value would do that does not occur as a serial in the table below.
  constexpr int kOwnBid = -100;  // In place of an update: the user's bid is accepted.
  struct Case {
    int start;
    std::vector<int> arrivals;
    std::vector<int> applied;
    int last;
    // Updates still waiting in the client's queue at the end of the case.
    std::size_t held = 0;
    bool isOutOfSync = false;
    std::optional<int> reconnectedAt;  // The arrivals precede a reconnection's reply.
  };
  // Some traces. From 5, arrivals 7, 9, 6: 7 is held, 9 is four ahead and empties the queue, then
  // 6 is applied alone, so the last serial is 6 and not 7. From -1, the 20 only sets the count and
  // 21 is the first one told. An accepted own bid takes serial 6, so a pushed 6 is then a
  // duplicate; it does not release a held 7. At INT_MAX an own bid leaves the count where it is
  // instead of overflowing.
  const Case cases[] = {
      {5, {6, 6, 4, 7}, {6, 7}, 7},
      {5, {7}, {}, 5, 1},
      {5, {7, 6}, {6, 7}, 7},
      {5, {7, 7, 6, 9, 8}, {6, 7, 8, 9}, 9},
      {5, {8}, {}, 5, 0, true},
      {5, {7, 9, 6}, {6}, 6, 0, true},
      {12, {0, 1}, {0, 1}, 1},
      {-1, {20, 21}, {21}, 21},
      {5, {kOwnBid, 6, 7}, {7}, 7},
      {5, {7, kOwnBid, 8}, {}, 6, 2},
      {5, {7, kOwnBid, 8, 9}, {}, 6, 0, true},
      {5, {INT_MIN, INT_MAX}, {}, 5, 0, true},
      {INT_MAX, {kOwnBid, INT_MIN}, {}, INT_MAX},
      {5, {15, 14, 13}, {14, 15}, 15, 0, false, 13},
      {5, {6, 0, 14, 15, 16}, {14, 15, 16}, 16, 0, false, 13},
      {5, {15}, {}, 13, 1, false, 13},
      {5, {15, 16}, {}, 13, 0, true, 13},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.arrivals));
    Join(test.start);
    // Sent but not yet answered, so that the arrivals are kept back, even a 6 that would be next
    // in order or a 0 that would restart the count. The reply's 13 then decides: 14 and 15 are
    // applied in order however they came, 13 and older are dropped, 15 without 14 stays held, and
    // 16 without 14 is out of sync.
    if (test.reconnectedAt) client->Reconnect({}, {});
    for (const int serial : test.arrivals) {
      if (serial == kOwnBid) client->TakeBid(17, {}, {});
      serial == kOwnBid ? Reply(kAccepted) : Update(serial);
    }
    if (test.reconnectedAt) ReplyToReconnection(*test.reconnectedAt);
    EXPECT_EQ(listener.serials, test.applied);
    EXPECT_EQ(client->LastRoomUpdateSerial(), test.last);
    EXPECT_EQ(client->roomUpdateQeue.size(), test.held);
    // A case expects at most one such call, even if further updates follow it.
    EXPECT_EQ(listener.calls, test.isOutOfSync ? Lines{"out of sync"} : Lines{});
  }
}

TEST_F(RoomClientTest, HandsEachCodeToItsListenerCall) {
  // The code 1735 stands last because it leaves the client without a room.
  const std::pair<int, Lines> cases[] = {
      {1712, {"joined 1 Asha"}},
      {1713, {"left 1 p"}},
      {1726, {"wait 30"}},
      {1732, {"activated"}},
      {1737, {"card 1 17 6"}},
      {1738, {"bid 1 17"}},
      {1739, {"trump 1 17"}},
      {1740, {"factor 1 17"}},
      {1741, {"reveal 1 17"}},
      {1742, {"invalid 1742 why"}},
      {1746, {"invalid 1746 why"}},
      // A change of state is told by its snapshot, which this one lacks.
      {1802, {"out of sync"}},
      {1804, {"trick 6 1 p"}},
      {1805, {"auction 1 p"}},
      {1806, {"skip"}},
      // A move that this client cannot read: it asks for the table.
      {1748, {"out of sync"}},
      {1747, {"no opponents"}},
      {1735, {"alone"}}};
  for (const auto& [code, calls] : cases) {
    // Each event carries the same full set of fields, so the noted line shows which of them its
    // code reads: 1737 takes seat, card and trick to give "card 1 17 6", while 1738 takes only
    // seat and value to give "bid 1 17".
    Event(code, R"("seat":1,"rawValue":17,"trickRoundCount":6,"participantId":"p","message":"why",)"
                R"("waitTimeForPreferredParticipants":30,"participant":{"displayName":"Asha"})");
    // The exchange empties the record, so a call that came for one code cannot pass as the answer
    // to the next.
    EXPECT_EQ(std::exchange(listener.calls, {}), calls) << code;
  }
}

TEST_F(RoomClientTest, PassesOnChatAndPushesWhileSubscribed) {
  // The fixture has subscribed already. A second subscription must not deliver twice, and the
  // single unsubscription below must still end both.
  client->SubscribeForRoomEvents();
  Push("roomChatMessage", R"({"messageType":2,"seat":3,"messageId":104,"messageText":"hi"})");
  Push("pushMessage", R"({"message":"[news]"})");
  Push("pushMessage", R"({"message":7})");
  Push("pushMessage", "7");
  Push("roomUpdateMessage", R"("update")");
  // A mistyped text does not cost the update: it is counted as 6.
  Update(6, R"("roomId":9,"message":7)");
  client->UnsubscirbeRoomEvents();
  Push("pushMessage", R"({"message":"late"})");
  Update(7);
  // An update that cannot be read has lost its move: the table is asked for.
  EXPECT_THAT(listener.calls,
              ElementsAre("chat 2 3 104 hi", "push [news]", "push ", "out of sync"));
  EXPECT_EQ(client->LastRoomUpdateSerial(), 6);
  // The errors belong to the two messages that are no objects, the push 7 and the update "update".
  // The warnings belong to the two whose message field is a number: the push still reaches the
  // listener, with an empty text.
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(RoomClientTest, KeepsTheSeatsUpToDateAroundTheListener) {
  // Holding the room here keeps it readable after the client has let go of it, which the last
  // checks need.
  const std::shared_ptr<Room> room = client->Room();
  // Notes how seat 0 looks during the call. A joining participant is seated before the listener
  // hears of it, and a leaving one is removed only afterwards, so both calls see "active" and the
  // listener can still read who left.
  listener.afterCall = [&] { heard.push_back(room->game.participants[0].status); };
  Event(1712, R"("seat":0,"participant":{"status":"active"})");
  Event(1713, R"("seat":0)");
  EXPECT_THAT(heard, ElementsAre("active", "active"));
  EXPECT_TRUE(room->IsParticipantBot(0));

  // The seats are kept up to date without a listener too. Once the user is alone, seats 1 and 3
  // turn into bots and the user's own seat 2 stays active.
  client->ClearListener();
  Event(1735);
  EXPECT_TRUE(room->IsParticipantBot(1) && room->IsParticipantActive(2) &&
              room->IsParticipantBot(3));
  EXPECT_EQ(client->Room(), nullptr);
}

TEST_F(RoomClientTest, SurvivesUpdatesThatLackASeatOrARoom) {
  // Seat 4 lies past the four seats of the snapshot, 0 to 3, yet the listener is told. The next
  // event names a seat but no participant, and brings no call.
  Event(1712, R"("seat":4,"participant":{"displayName":"Asha"})");
  Event(1712);
  // No seat is sent here, so the listener hears -1 and an empty id.
  Event(1713, R"("room":null)");
  Event(1747);
  Event(1802);
  Event(1713);
  EXPECT_EQ(client->Room(), nullptr);
  // With no room held, the snapshot of room 4 is taken although the update itself names room 9.
  // While a room is held, a snapshot of another one is refused.
  Event(1802, R"("room":)" + Snapshot(4));
  EXPECT_THAT(listener.calls, ElementsAre("joined 4 Asha", "left -1 ", "no opponents",
                                          "out of sync", "left 1 ", "state 4 81"));
}

// Each move is sent twice, first refused and then accepted. A refusal takes no serial, so a move
// of the user's own ends at 6 and not 7; a multiplier of 0, one sent for seat 0, and the proxy
// data end at 5.
TEST_F(RoomClientTest, MovesAreWrittenExactlyAndOnlyTheUsersOwnTakeASerial) {
  struct Case {
    util::Action send;
    std::string event;
    std::string ownFields;
    int serials;
    int seat = 2;
  };
  const std::string game = R"("gameId":40,"roundId":41)";
  const auto multiply = [&](int factor, int seat) {
    // Factor and seat are captured by value because the returned action outlives this call's
    // parameters.
    return [=, this] { client->SendIncreaseScoreMultiplierRequest(factor, seat, Ok(), Failed()); };
  };
  // Proxy data is passed as a flat list in groups of five. Eleven numbers make two turns, and the
  // left-over 99 is dropped. The bids are written by seat: seat 0 comes first although seat 1 was
  // given first. A turn that carries a proxy turn along still takes one serial.
  const Case cases[] = {
      {[&] { client->TakeBid(17, Ok(), Failed()); }, "takeBidRequest", game + R"(,"bid":17)", 1},
      {[&] { client->SetTrumpRequest(1, 4, Ok(), Failed()); }, "setTrumpRequest",
       game + R"(,"suit":4)", 1, 1},
      {multiply(-2, 2), "updateScoreMultiplierRequest", game + R"(,"multiplier":-2)", 1},
      {multiply(0, 2), "updateScoreMultiplierRequest", game + R"(,"multiplier":0)", 0},
      {multiply(4, 0), "updateScoreMultiplierRequest", game + R"(,"multiplier":4)", 0, 0},
      {[&] { client->UnlockTrumpRquest(Ok(), Failed()); }, "unlockTrumpRequest", game, 1},
      {[&] { client->SendSkipRoundRequest(Ok(), Failed()); }, "skipRoundRequest", game, 1},
      {[&] {
         client->TakeTurn(1, 8, 108, 3, {{2, 3, 7, 0, 1}}, Ok(), Failed());
       },
       "takeTurnRequest",
       game + R"(,"serial":1,"rawValue":8,"playValue":108,"pointValue":3,"proxyTurnDatas":[)"
              R"({"serial":2,"seat":3,"rawValue":7,"playValue":0,"pointValue":1}])",
       1},
      {[&] {
         client->SendProxyTurnData(Ok(), Failed(), {1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 99});
       },
       "sendProxyTurnDataRequest",
       R"("turnDatas":[{"serial":1,"seat":2,"rawValue":3,"playValue":4,"pointValue":5},)"
       R"({"serial":0,"seat":6,"rawValue":7,"playValue":8,"pointValue":9}])",
       0},
      {[&] {
         client->SendProxyBidData(Ok(), Failed(), {1, 17, 18, 19, 3, 0, 20, 21, 22, -1});
       },
       "sendProxyBidDataRequest",
       R"("bidDatas":[{"seat":0,"maxPossibleBid":20,"maxPossibleBidWidthPartner":21,)"
       R"("maxPossible7thCardBid":22,"ownTrumpType":-1},{"seat":1,"maxPossibleBid":17,)"
       R"("maxPossibleBidWidthPartner":18,"maxPossible7thCardBid":19,"ownTrumpType":3}])",
       0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.event);
    Join(5);
    for (const std::string& reply : {Refused(8), std::string(kAccepted)}) {
      test.send();
      Reply(reply);
    }
    // The comparison is of the whole text, so the order of the fields counts as well as their
    // values.
    EXPECT_EQ(LastRequest(), fmt::format(R"({} {{"sender":"auth","seat":{},"roomId":9,"tableId":3,)"
                                         R"("accessType":"private",{}}})",
                                         test.event, test.seat, test.ownFields));
    EXPECT_THAT(TakeHeard(), ElementsAre("8:no", "ok"));
    EXPECT_EQ(client->LastRoomUpdateSerial(), 5 + test.serials);
  }
}

TEST_F(RoomClientTest, EverySearchIsWrittenExactlyAndStartsItsRoomAfresh) {
  // All three session values and the player count are set, so that each search shows which ones it
  // sends: the public one takes table and previous room, creating takes bet and player count,
  // joining takes none of them. The rest go out as 0 or -1.
  GameSession::Instance().SetTableId(3);
  GameSession::Instance().SetPreviousRoom(8);
  GameSession::Instance().SetBetAmount(2500);
  client->searchMinPlayerCount = 2;
  const auto seated = [&](auto room, int seat, std::int64_t wait) {
    heard.push_back(fmt::format("room {} seat {} wait {}", room->roomId, seat, wait));
  };
  const std::pair<util::Action, std::string> cases[] = {
      {[&] { client->SearchPublicRoom(seated, {}); },
       R"("public","tableId":3,"isCreateNew":false,"roomId":-1,"previousRoomId":8,)"
       R"("betAmount":0,"requiredParticipantsToStartGame":0})"},
      {[&] { client->CreatePrivateRoom(seated, {}); },
       R"("private","tableId":0,"isCreateNew":true,"roomId":-1,"previousRoomId":-1,)"
       R"("betAmount":2500,"requiredParticipantsToStartGame":2})"},
      {[&] { client->JoinPrivateRoom(12345, seated, {}); },
       R"("private","tableId":0,"isCreateNew":false,"roomId":12345,"previousRoomId":-1,)"
       R"("betAmount":0,"requiredParticipantsToStartGame":0})"},
  };
  for (const auto& [search, json] : cases) {
    // The open reconnection and the held 52 both belong to the old room. If either outlived the
    // search, 51 would be held back or 52 would be applied after it, and the expected single 51
    // would not match.
    client->Reconnect({}, {});  // Never answered.
    Update(52);
    search();
    EXPECT_EQ(LastRequest(),
              R"(searchAndJoinGameRequest {"sender":"profile","accessType":)" + json);
    Reply(Accepted(R"({"seat":1,"waitTimeForPreferredParticipants":9000,"waitTimeElapsed":500,)"
                   R"("room":)" +
                   Snapshot(9, 50) + '}'));
    Update(51);
    // The wait told is what remains: 9000 less the 500 already elapsed.
    EXPECT_THAT(TakeHeard(), ElementsAre("room 9 seat 1 wait 8500"));
    EXPECT_THAT(std::exchange(listener.serials, {}), ElementsAre(51));
  }
}

TEST_F(RoomClientTest, ASuccessWithoutARoomIsAFailureThatChangesNothing) {
  const std::shared_ptr<Room> held = client->Room();
  client->SearchPublicRoom(Ok(), Failed());
  Reply(Accepted(R"({"seat":1})"));
  client->Reconnect(Ok(), Failed());
  Reply(Accepted(R"({"eventSerial":30})"));
  // Both replies claim success but lack the room. Neither the seat's reply nor the serial 30 may
  // leave a trace, so the room and the serial 5 stay.
  EXPECT_THAT(heard, ElementsAre(kUnusable, kUnusable));
  EXPECT_EQ(client->Room(), held);
  EXPECT_EQ(client->LastRoomUpdateSerial(), 5);
  EXPECT_FALSE(client->isReconnecting);
}

// Whatever becomes of a reply, its request ends once, and what it held back goes on.
TEST_F(RoomClientTest, AReplyLostOrUnusableEndsItsRequestOnceAndFreezesNothing) {
  const struct {
    const char* name;
    util::Action answer;
    const char* failure = kUnusable;
    bool endsATurn = true;  // A card's reply has no result that could lack a part.
  } answers[] = {
      {"lost with the link",
       [&] {
         app.network.CutLinks();
         app.Step();
       },
       "2:Not connected to the server"},
      {"not JSON", [&] { Reply(R"({"hasError":false,)"); }},
      {"not an object", [&] { Reply("[7]"); }},
      {"a room of the wrong kind", [&] { Reply(Accepted(R"({"eventSerial":30,"room":"9"})")); },
       kUnusable, false},
  };
  for (const auto& [name, answer, failure, endsATurn] : answers) {
    SCOPED_TRACE(name);
    // The answer of the case before may have cut the link, and the one below may cut it again,
    // hence a second Connect before the next update.
    Connect();
    Join(5);
    client->Reconnect(Ok(), Failed());
    // Held for two reasons, the open reconnection and the missing 6. When 6 arrives later, both
    // are applied only if the failed reply really ended the reconnection.
    Update(7);
    answer();
    EXPECT_FALSE(client->isReconnecting || client->IsKickedOutOfRoom);
    Connect();
    Update(6);
    EXPECT_THAT(listener.serials, ElementsAre(6, 7));

    // Exactly one entry: the request fails once, not again when the link comes back.
    EXPECT_THAT(TakeHeard(), ElementsAre(failure));
    if (!endsATurn) continue;
    client->TakeTurn(0, 24, 24, 3, {}, Ok(), Failed());
    answer();
    EXPECT_EQ(client->pendingTurnData, MultiPlayerClient::noTurnData);
    EXPECT_THAT(TakeHeard(), ElementsAre(failure));
  }
}

// One value of an unexpected kind that only describes costs that value, not the message.
TEST_F(RoomClientTest, AMistypedFieldCostsOnlyThatField) {
  // Dropping the snapshot's opening brace lets the extra field head the same object.
  const std::string room = R"({"lastEventTime":"noon",)" + Snapshot(9, 20).substr(1);
  client->SearchPublicRoom(
      [&](auto found, int seat, std::int64_t wait) {
        heard.push_back(fmt::format("time {} seat {} wait {}", found->lastEventTime, seat, wait));
      },
      Failed());
  Reply(Accepted(R"({"seat":1,"waitTimeForPreferredParticipants":"soon","waitTimeElapsed":-2,)"
                 R"("room":)" +
                 room + '}'));
  Event(1737, R"("seat":1,"rawValue":17,"trickRoundCount":6,"winningSeat":"x",)"
              R"("distributeTime":1.5,"room":)" +
                  room);
  Event(1712, R"("seat":0,"participant":{"displayName":"Asha","currentChips":1234.5,"country":1})");
  // "soon" counts as 0, and 0 less an elapsed -2 gives the wait of 2.
  EXPECT_THAT(heard, ElementsAre("time 0 seat 1 wait 2"));
  EXPECT_THAT(listener.calls, ElementsAre("card 1 17 6", "joined 0 Asha"));
  EXPECT_EQ(client->Room()->game.participants[0].currentChips, 1234);
  // Three messages and three warnings, although the search reply alone holds two mistyped values:
  // the warnings do not go by the field.
  EXPECT_EQ(log.warnings.size(), 3u);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// A JavaScript server writes half of an emoji's UTF-16 pair for a name cut inside it.
TEST_F(RoomClientTest, ANameCutInsideAnEmojiCostsOnlyThatCharacter) {
  constexpr char kCutName[] = R"("Bot\ud83d")";
  std::string room = Snapshot(9, 20);
  // Puts a named participant in place of the blank seat 0. The three characters replaced are the
  // list's bracket and the empty object.
  room.replace(room.find("[{}"), 3, fmt::format(R"([{{"displayName":{}}})", kCutName));
  const auto noteName = [&](const std::shared_ptr<Room>& found) {
    heard.push_back(found->game.participants.at(0).displayName);
  };
  // The order matters: the search makes 20 the last serial, the update then comes as 21, and the
  // reconnection reports 21 again.
  const std::pair<const char*, util::Action> cases[] = {
      {"sign-in reply",
       [&] {
         auth::AuthClient::Instance().AuthWithDeviceId(
             [&](const auto& account) { heard.push_back(account.displayName.value_or("")); },
             Failed());
         Reply(Accepted(fmt::format(R"({{"userId":"u1","displayName":{}}})", kCutName)));
       }},
      {"search reply",
       [&] {
         client->SearchPublicRoom([&](auto found, auto...) { noteName(found); }, Failed());
         Reply(Accepted(R"({"seat":2,"room":)" + room + '}'));
       }},
      {"room update",
       [&] {
         Event(1737, R"("seat":1,"rawValue":17,"room":)" + room);
         noteName(client->Room());
       }},
      {"reconnection snapshot",
       [&] {
         client->Reconnect([&](const auto& result) { noteName(result.room); }, Failed());
         Reply(Accepted(R"({"eventSerial":21,"time":77,"room":)" + room + '}'));
       }},
  };
  for (const auto& [message, receive] : cases) {
    SCOPED_TRACE(message);
    receive();
    EXPECT_THAT(TakeHeard(), ElementsAre("Bot\uFFFD"));
  }
  // Only the pushed update reaches the listener. Its trick is 0 because none was sent.
  EXPECT_THAT(listener.calls, ElementsAre("card 1 17 0"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// No default may stand in for a serial, a seat, an id, a card or a state that was sent: the message
// fails whole, and what it would have changed stays as it was. An update that fails has lost its
// move, and the table is asked for.
TEST_F(RoomClientTest, AMistypedIdentifierFailsItsMessage) {
  const std::shared_ptr<Room> held = client->Room();
  // One broken value stands in each reply, or the seat is missing altogether. The replacement of
  // ten characters from position 1 covers exactly the snapshot's "roomId":9, just behind the
  // opening brace, and puts a quoted id there.
  const std::string searchReplies[] = {
      R"({"seat":"2","room":)" + Snapshot(9, 20) + "}",
      R"({"seat":1.9,"room":)" + Snapshot(9, 20) + "}",
      R"({"seat":null,"room":)" + Snapshot(9, 20) + "}",
      R"({"room":)" + Snapshot(9, 20) + "}",
      R"({"seat":1,"room":)" + Snapshot(9, 20).replace(1, 10, R"("roomId":"9")") + "}",
      R"({"seat":1,"room":{"game":{"participants":[{"participantId":7}]}}})",
      R"({"seat":1,"room":{"game":{"gameData":{"cards":[1,"2"]}}}})",
      // A state chooses what the table does, as a code does.
      R"({"seat":1,"room":{"game":{"state":"4"}}})",
      R"({"seat":1,"room":{"game":{"gameData":{"state":null}}}})",
      R"({"seat":1,"room":{"game":{"gameData":{"state":32.5}}}})",
      // So do the flags, counts and amounts from which the table rebuilds a round.
      R"({"seat":1,"room":{"game":{"gameData":{"isTrumpShowed":null}}}})",
      R"({"seat":1,"room":{"game":{"gameData":{"isCardPlayed":[false,0]}}}})",
      R"({"seat":1,"room":{"game":{"gameData":{"points":[3,"x"]}}}})",
      R"({"seat":1,"room":{"game":{"participants":[{"status":7}]}}})",
      R"({"seat":1,"room":{"pot":12.5}})",
      // And the room's own, by which the table plays and shows its code.
      R"({"seat":1,"room":{"isBidForAFKUser":"yes"}})",
      R"({"seat":1,"room":{"game":{"pendingParticipantCount":null}}})",
  };
  for (const std::string& result : searchReplies) {
    client->SearchPublicRoom(Ok(), Failed());
    Reply(Accepted(result));
    EXPECT_THAT(TakeHeard(), ElementsAre(kUnusable)) << result;
  }
  client->Reconnect(Ok(), Failed());
  Reply(Accepted(R"({"eventSerial":"30","room":)" + Snapshot(9) + "}"));
  client->Reconnect(Ok(), Failed());
  Reply(Accepted(R"({"room":)" + Snapshot(9) + "}"));
  EXPECT_THAT(TakeHeard(), ElementsAre(kUnusable, kUnusable));
  EXPECT_EQ(client->Room(), held);

  // Cleared so that the count below is of the five updates alone.
  log.errors.clear();
  for (const char* update : {R"({"eventSerial":"6","roomId":9,"code":1738,"seat":1})",
                             R"({"roomId":9,"code":1738,"seat":1})",
                             R"({"eventSerial":6,"roomId":9,"code":1737,"seat":"2"})",
                             R"({"eventSerial":6,"roomId":9,"code":1737,"rawValue":"17"})",
                             R"({"eventSerial":6,"roomId":9,"code":"1737"})"}) {
    Push("roomUpdateMessage", update);
  }
  EXPECT_EQ(log.errors.size(), 5u);
  EXPECT_EQ(client->LastRoomUpdateSerial(), 5);
  // A readable update with serial 6 is applied afterwards, so none of the five failures used up
  // that serial or blocked the client.
  Event(1738, R"("seat":1,"rawValue":16)");
  const std::string kLost = "out of sync";
  EXPECT_THAT(listener.calls, ElementsAre(kLost, kLost, kLost, kLost, kLost, "bid 1 16"));
  EXPECT_THAT(listener.serials, ElementsAre(6));
}

// An update whose move this room cannot follow is not counted: the table is asked for instead, as
// its serial passing would leave the table without that move.
TEST_F(RoomClientTest, AnUpdateWhoseMoveCannotBeFollowedAsksForTheTable) {
  const struct {
    const char* fields;
    bool isFollowed;
  } cases[] = {
      {R"("roomId":4,"code":1739,"seat":1,"rawValue":2)", false},
      {R"("roomId":9,"code":1739,"seat":1,"rawValue":2,"room":)", false},  // Another room's.
      {R"("roomId":9,"code":1739,"seat":"one","rawValue":2)", false},      // Cannot be read.
      {R"("roomId":9,"code":-1000003,"seat":1)", false},
      {R"("roomId":9,"code":1800,"room":{})", false},
      {R"("roomId":9,"code":1800,"room":)", false},  // The table rebuilds nothing from it.
      {R"("roomId":9,"room":)", true},
      {R"("roomId":4,"code":1732,"room":{})", false},  // A blank snapshot leaves the update's id.
      {R"("roomId":9,"code":1732,"room":{})", true},
      {R"("roomId":9,"code":1732,"room":{"roomId":-5})", true},   // Blank as well.
      {R"("roomId":9,"code":1802,"room":{"roomId":-5})", false},  // A state change without it.
      {R"("roomId":9,"code":1802)", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.fields);
    Join(5);
    std::string fields = each.fields;
    // A case that ends in a colon gets its snapshot here: room 4 for the one about another room's
    // snapshot, room 9 for the rest. Cases with a room of their own or with none are left as they
    // stand.
    if (fields.ends_with(':')) fields += Snapshot(fields.find("1739") != fields.npos ? 4 : 9, 6);
    Update(6, fields);
    EXPECT_EQ(client->LastRoomUpdateSerial(), each.isFollowed ? 6 : 5);
    const bool isActivation = fields.find("1732") != fields.npos;
    const Lines expected = !each.isFollowed ? Lines{"out of sync"}
                           : isActivation   ? Lines{"activated"}
                                            : Lines{};
    EXPECT_EQ(listener.calls, expected);
  }
}

// What no part of the app reads is the server's own: whatever stands there, the message reads, in
// a pushed update as in the reply to a reconnection.
TEST_F(RoomClientTest, AFieldThatNothingReadsCostsNoMessage) {
  const char* const kUnreadInSnapshot[] = {
      "/initialParticipantCount",
      "/game/botParticipantCount",
      "/game/gameSettings",
      "/game/gameSettings/maxParticipants",
      "/game/participants/1/loginMethod",
      "/game/gameData/doubleBidCompletedCount",
      "/game/gameData/redoubleBidCompletedCount",
      "/game/gameData/singleHandBidCompletedCount",
      "/game/gameData/trickWinCounts",
      "/game/gameData/turnDatasArray",
      "/game/gameData/isTurnComplete",
      "/game/gameData/lastTrickRoundWinner",
      "/game/gameData/turnDatas/0/serial",
      "/game/gameData/turnDatas/0/pointValue",
  };
  const char* const kUnreadInUpdate[] = {"/participantId", "/winningSeat", "/distributeTime",
                                         "/currentTime"};
  const util::Json kOddValues[] = {nullptr, "odd", 1.5, util::Json::object()};
  util::Json room = util::ParseJson(Snapshot(9));
  // Gives the deeper paths below a well-formed parent, so that just the one field in question is
  // odd.
  room["game"]["gameSettings"] = {{"maxParticipants", 4}};
  room["game"]["gameData"]["turnDatas"] = util::ParseJson(R"([{"seat":1,"rawValue":3}])");

  for (const util::Json& odd : kOddValues) {
    for (const char* path : kUnreadInSnapshot) {
      SCOPED_TRACE(fmt::format("{} {}", path, util::DumpJson(odd)));
      util::Json spoilt = room;
      // Replaces the value at the path, or adds it where the snapshot has none.
      spoilt[util::Json::json_pointer(path)] = odd;
      client->Reconnect(Ok(), Failed());
      // Answering with the serial already reached leaves the count alone, so the event that
      // follows is the next in order.
      ReplyToReconnection(client->LastRoomUpdateSerial(), util::DumpJson(spoilt));
      EXPECT_THAT(TakeHeard(), ElementsAre("ok"));
      Event(1802, R"("room":)" + util::DumpJson(spoilt));
      EXPECT_THAT(std::exchange(listener.calls, {}), ElementsAre("state 9 81"));
    }
    for (const char* path : kUnreadInUpdate) {
      SCOPED_TRACE(fmt::format("{} {}", path, util::DumpJson(odd)));
      util::Json update = {{"eventSerial", client->LastRoomUpdateSerial() + 1},
                           {"roomId", 9},
                           {"code", 1713},
                           {"seat", 1}};
      update[util::Json::json_pointer(path)] = odd;
      Push("roomUpdateMessage", util::DumpJson(update));
      // Only the start is compared, since the id at the end of the line is itself one of the
      // fields made odd.
      EXPECT_THAT(std::exchange(listener.calls, {}), ElementsAre(testing::StartsWith("left 1")));
    }
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_THAT(log.warnings, testing::IsEmpty());  // They concern nobody here.
}

TEST_F(RoomClientTest, ARefusedCardIsStillPendingInItsCallback) {
  std::vector<int> pending;
  // Serves as both callbacks. On a refusal it sees card 24, so the caller can still tell which
  // card to take back; on success the pending turn is already cleared and it sees -1.
  const auto note = [&](const auto&...) { pending.push_back(client->pendingTurnData.rawValue); };
  for (const std::string& reply : {Refused(8), std::string(kAccepted)}) {
    client->TakeTurn(0, 24, 24, 3, {}, note, note);
    // The caller gave serial, values and points; the client added the user's seat 2.
    EXPECT_EQ(client->pendingTurnData, (TurnData{0, 2, 24, 24, 3}));
    Reply(reply);
    EXPECT_EQ(client->pendingTurnData, MultiPlayerClient::noTurnData);
  }
  EXPECT_THAT(pending, ElementsAre(24, -1));
}

TEST_F(RoomClientTest, AReconnectionRestoresAgainstTheOldRoom) {
  const std::shared_ptr<Room> old = client->Room();
  client->Reconnect(
      [&](const auto& result) {
        // While the callback runs, the client still holds the old room and serial 5, so the caller
        // can compare it with the new room in the result. The client changes over once the
        // callback has returned.
        heard.push_back(fmt::format("{} {} {}", result.time, client->Room() == old,
                                    client->LastRoomUpdateSerial()));
      },
      {});
  EXPECT_EQ(LastRequest(),
            R"(reconnectWithRoomRequest {"sender":"auth","seat":2,"roomId":9,"tableId":3,)"
            R"("accessType":"private","displayName":"Unknown","displayImage":0})");
  ReplyToReconnection(13);
  EXPECT_THAT(heard, ElementsAre("77 true 5"));
  EXPECT_NE(client->Room(), old);
}

// The user has moved on to another table before the replies came.
TEST_F(RoomClientTest, RequestsAnsweredAfterASearchLeaveTheNewRoomAlone) {
  const std::string answers[] = {
      Refused(1704), Accepted(fmt::format(R"({{"eventSerial":3,"room":{}}})", Snapshot(9)))};
  for (const std::string& answer : answers) {
    client->Reconnect(Ok(), Failed());
    // Kept so that it can be answered later, when newer requests have been sent.
    const auto reconnection = server.requests().back();
    client->TakeBid(17, Ok(), Failed());
    const auto bid = server.requests().back();
    client->JoinPrivateRoom(12, {}, {});
    Reply(Accepted(fmt::format(R"({{"seat":1,"room":{}}})", Snapshot(12, 30))));
    server.Reply(reconnection, answer);
    server.Reply(bid, kAccepted);
    app.Step();
    app.Step();
    // The new room stands at 30. Had the late bid taken a serial here, 31 would count as a
    // duplicate and "skip" would not be heard. The bid's own callback still reports "ok", while
    // the reconnection ends as a failure whatever its answer says.
    Update(31, R"("roomId":12,"code":1806)");
    EXPECT_EQ(client->Room()->roomId, 12);
    EXPECT_FALSE(client->IsKickedOutOfRoom);
    EXPECT_THAT(TakeHeard(), ElementsAre("2:Not connected to the server", "ok"));
  }
  EXPECT_THAT(listener.calls, ElementsAre("skip", "skip"));
}

// Only the server's refusal marks the seat lost: a reply that cannot be used leaves the mark as the
// table set it.
TEST_F(RoomClientTest, AReconnectionThatHearsNoRefusalLeavesTheMarkAsItWas) {
  Join(5);
  // Set beforehand, so that a mark cleared by the failed reconnection would show.
  client->IsKickedOutOfRoom = true;
  client->Reconnect(Ok(), Failed());
  Reply(Accepted(R"({"eventSerial":30,"room":"9"})"));
  EXPECT_THAT(TakeHeard(), ElementsAre(kUnusable));
  EXPECT_TRUE(client->IsKickedOutOfRoom);
}

TEST_F(RoomClientTest, AListenerThatReconnectsEndsTheReplayAndARefusalKicksOut) {
  listener.afterCall = [&] {
    client->Reconnect({},
                      [&](auto&) { heard.push_back(client->IsKickedOutOfRoom ? "out" : "in"); });
  };
  // 7 waits for 6. Applying 6 calls the listener, which reconnects from inside that call, and the
  // replay stops there: 7 does not follow. The refusal sets the mark before the failure callback
  // runs, which therefore notes "out".
  Update(7);
  Event(1806);
  Reply(Refused(1704));
  EXPECT_THAT(listener.serials, ElementsAre(6));
  EXPECT_THAT(heard, ElementsAre("out"));
  EXPECT_FALSE(client->isReconnecting);
}

TEST_F(RoomClientTest, AfterLeavingOnlyTheAccountCanBeReached) {
  EXPECT_TRUE(client->IsRoomPrivate());
  client->LeaveRoom(Ok(), Failed());
  EXPECT_EQ(LastRequest(), R"(leaveGameAndRoomRequest {"sender":"auth","seat":2,"roomId":9,)"
                           R"("tableId":3,"accessType":"private"})");
  Reply("null");
  EXPECT_THAT(log.errors, testing::IsEmpty());
  // From here on, none of the four calls may reach the server, as there is no room to name in a
  // request.
  const std::size_t sent = server.requests().size();
  client->LeaveRoom(Ok(), Failed());
  client->TakeTurn(0, 1, 1, 0, {}, Ok(), Failed());
  client->TakeBid(17, Ok(), Failed());
  client->Reconnect(Ok(), Failed());
  EXPECT_THAT(TakeHeard(), ElementsAre("ok", "ok", "1704:", "1704:"));
  EXPECT_EQ(server.requests().size(), sent);

  // Needs no room: the request carries the sender alone.
  client->DeleteAccount(Ok(), Failed());
  EXPECT_EQ(LastRequest(), R"(removeUserWithIdRequest {"sender":"auth"})");
  Reply(kAccepted);
  EXPECT_THAT(heard, ElementsAre("ok"));
}

TEST_F(RoomClientTest, WithoutASocketNothingIsLeftWaiting) {
  GameConfig::Instance().SetActiveServerURL("http://elsewhere.invalid");
  client->TakeTurn(0, 1, 1, 0, {}, Ok(), Failed());
  client->Reconnect(Ok(), Failed());
  // Both fail within the call itself, with no step or reply in between. The code is 1 where there
  // is no socket, unlike the 2 for a link lost while a reply is due.
  EXPECT_THAT(heard, ElementsAre("1:Not connected to the server", "1:Not connected to the server"));
  EXPECT_FALSE(client->isReconnecting || client->IsKickedOutOfRoom);
  EXPECT_EQ(client->pendingTurnData, MultiPlayerClient::noTurnData);
}

TEST_F(RoomClientTest, OutlivesItsSceneAndALaterCopy) {
  util::Ref<MultiPlayerClient> copy;
  app.Show([&](engine::Object& scene) { copy = &scene.AddChild("copy").Add<MultiPlayerClient>(); });
  // The later copy is gone after this step and its reference reads as empty, while the first
  // client, whose scene was replaced, still applies the update.
  app.Step();
  Update(6);
  EXPECT_FALSE(copy);
  EXPECT_THAT(listener.serials, ElementsAre(6));
}

}  // namespace
}  // namespace com::quarnel::multiplayer
