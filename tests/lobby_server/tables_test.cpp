#include <gmock/gmock.h>

#include <deque>

#include "lobby_server/refusal.h"
#include "lobby_server/rounds.h"
#include "lobby_server/table_user.h"

namespace lobby_server {
namespace {

using namespace requests;
using Update = RoomUpdateMessage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Chips kStart = 50'000;
constexpr Chips kBet = 1'000;

class ServerTables : public testing::Test {
 protected:
  ServerTables() {
    harness.settings().script = {.seats = {0, 1, 2, 3}, .firstDealer = kDealer, .deals = {Deal()}};
    harness.tables().observer.onGame = [this](auto&, auto& game) { games.push_back(game); };
  }

  void SeatUsers(int count) {
    for (int index = 0; index < count; ++index) users.emplace_back(harness);
    for (TableUser& user : users) user.Join(user.PublicSearch());
  }

  const Table& table() { return *harness.tables().TableOf(users.front().userId); }
  Chips ChipsOf(int user) { return harness.accounts().Get(users[user].userId).chips; }

  void RunFor(double seconds) { users.front().app.RunFor(seconds); }
  void RunUntil(const std::function<bool()>& condition) {
    if (!users.front().app.RunUntil(condition, 3'000)) throw std::runtime_error("stuck");
  }
  void RunUntilState(int state) {
    RunUntil([&] { return table().round().state() == state; });
  }

  // The users move quickly, but now and then all of them let their time run out.
  void PlayGame() {
    const std::size_t before = games.size();
    RunUntil([&] {
      if (util::RandomRange(0, 200) == 0) RunFor(14);
      for (TableUser& user : users) user.MoveAtRandom(table().round());
      return games.size() > before;
    });
    RunFor(2);
  }

  Harness harness{7};
  std::deque<TableUser> users;
  std::vector<GameRecord> games;
};

class ServerGames : public ServerTables, public testing::WithParamInterface<int> {};

TEST_P(ServerGames, EveryUserGetsEverySerialAndTheBooksAddUp) {
  harness.settings().script = {};
  std::vector<int> scores = {0, 0};
  int trickPoints = 0;
  harness.tables().observer.onTrick = [&](auto&, auto& cards, int) {
    for (const TurnData& card : cards) trickPoints += card.pointValue;
  };
  harness.tables().observer.onRound = [&](const Table& scored, const RoundRecord& round) {
    EXPECT_EQ(round.points[0] + round.points[1], std::exchange(trickPoints, 0));
    if (!round.skipped && round.singleHand == kNobody) {
      EXPECT_EQ(round.points[0] + round.points[1], 28);
    }
    const int side = (round.singleHand == kNobody ? round.bidder : round.singleHand) % 2;
    scores[side] += round.points[side] >= round.finalBid ? round.factor : -round.factor;
    EXPECT_EQ(scored.Snapshot().game.gameData.scores, scores);
  };
  SeatUsers(GetParam());

  for (int game = 0; game < 5; ++game) {
    std::vector<Chips> before;
    for (TableUser& user : users) {
      user.line.maxLatency = 0.4;
      before.push_back(harness.accounts().Get(user.userId).chips);
    }
    PlayGame();
    for (int index = 0; TableUser & user : users) {
      const int lead = scores[user.seat % 2] - scores[1 - user.seat % 2];
      EXPECT_EQ(ChipsOf(index) - before[index], lead == 0 ? 0 : (lead > 0 ? kBet : -kBet));
      EXPECT_EQ(user.serial, table().Snapshot().eventSerial);
      EXPECT_EQ(user.room.game.gameData.scores, scores);
      EXPECT_EQ(user.room.GameState(), Game::STATE_COMPLETE);
      ++index;
    }
    scores = {0, 0};
    for (TableUser& user : users) user.Leave();
    for (TableUser& user : users) user.Join(user.PublicSearch());
  }
  EXPECT_THAT(games, SizeIs(5));
}

INSTANTIATE_TEST_SUITE_P(Users, ServerGames, testing::Range(1, kSeats + 1));

TEST_F(ServerTables, ALoneUserSoonPlaysWithComputersAndIsGivenTimeToMove) {
  SeatUsers(1);
  RunFor(13);
  std::vector<int> states;
  for (const Update& update : users[0].Heard(Update::kGameDataStateChanged)) {
    states.push_back(update.room->GameDataState());
  }
  EXPECT_THAT(states, ElementsAre(1, 4, 81));
  EXPECT_TRUE(users[0].room.IsParticipantBot(2));
  EXPECT_EQ(users[0].room.pot, 4 * kBet);
  EXPECT_EQ(users[0].room.game.participants[0].currentChips, kStart - kBet);

  const double asked = table().Snapshot().lastEventTime / 1000.0;
  RunUntil([&] { return !users[0].Heard(Update::kBidCompleted).empty(); });
  EXPECT_NEAR(harness.server().now() - asked, 13, 0.2);
  EXPECT_EQ(users[0].updates.back().seat, 0);
}

TEST_F(ServerTables, ComputerSeatsFollowTheUploads) {
  SeatUsers(1);
  TableUser& user = users[0];
  RunUntilState(GameData::WAITING_PARTICIPANT_BID_POINTS);
  auto facts = user.AtTable<SendProxyBidDataRequest>();
  facts.bidDatas = {{0}, {1, 18, 15, 15, kSpades}, {2}, {3}};
  user.Ask(facts);
  user.Move(user.AtTable<TakeBidRequest>());
  RunUntilState(GameData::WAITING_PARTICIPANT_DOUBLE);
  auto answer = user.AtTable(UpdateScoreMultiplierRequest(kDouble));
  answer.seat = 2;
  user.Ask(answer);
  RunUntilState(GameData::WAITING_TURN_COMPLETE);
  EXPECT_EQ(user.Heard(Update::kScoreMultiplierCalled).at(0).rawValue, kDouble);

  auto turn = user.AtTable<TakeTurnRequest>();
  turn.rawValue = Raw("JC");
  turn.proxyTurnDatas = {{1, 1, Raw("7S"), Raw("7S") + kRuffBonus},
                         {2, 2, Raw("JS"), Raw("JS") + kRuffBonus},
                         {3, 3, Raw("7D")}};  // Seat 3 must follow suit instead.
  user.Move(turn);
  RunUntilState(GameData::TRICK_ROUND_COMPLETE);
  const RoundRecord record = table().round().Record();
  EXPECT_THAT(
      record.plays,
      ElementsAre(TurnData{0, 0, Raw("JC"), Raw("JC"), 3}, TurnData{1, 1, Raw("7S"), 125, 0},
                  TurnData{2, 2, Raw("JS"), 132, 3}, TurnData{3, 3, Raw("KC"), Raw("KC"), 0}));
  EXPECT_EQ(record.revealedAt, 1);
  EXPECT_EQ(record.finalBid, 20);
  EXPECT_EQ(user.Heard(Update::kTrumpUnlocked).at(0).rawValue, kSpades);
}

TEST_F(ServerTables, AFlawedDealIsRepeatedWithTheSameDealerAndPot) {
  SeatUsers(1);  // All pass, and seat 3 takes its seventh card, a diamond without points.
  RunUntil([&] { return !users[0].Heard(Update::kFirstInvalidDistribution).empty(); });
  EXPECT_EQ(users[0].updates.back().message, "7th trump & No trump point");
  RunUntilState(GameData::WAITING_PARTICIPANT_BID_POINTS);
  const Room& room = users[0].room;
  EXPECT_NE(room.game.gameData.cards, Deal());
  EXPECT_EQ(room.game.gameData.dealer, kDealer);
  EXPECT_EQ(room.game.gameData.roundCount, 0);
  EXPECT_EQ(room.pot, 4 * kBet);
}

TEST_F(ServerTables, RefusalsAndChatTakeNoSerial) {
  SeatUsers(2);
  RunUntilState(GameData::WAITING_PARTICIPANT_BID_POINTS);
  const std::string before = util::ToJson(table().Snapshot());
  const std::pair<const char*, const char*> cases[] = {
      {"takeBidRequest", R"("bid":17)"},
      {"setTrumpRequest", R"("suit":1)"},
      {"unlockTrumpRequest", R"("seat":0)"},
      {"skipRoundRequest", R"("seat":1)"},
      {"takeTurnRequest", R"("rawValue":-5)"},
      {"updateScoreMultiplierRequest", R"("seat":9,"multiplier":2)"},
      {"updateScoreMultiplierRequest", R"("seat":1,"multiplier":0)"},
      {"sendProxyBidDataRequest", R"("bidDatas":[])"},
      {"sendProxyTurnDataRequest", R"("turnDatas":[{"rawValue":99},{},{},{}])"},
      {"sendRoomMessageRequest", R"("messageType":7)"},
      {"searchAndJoinGameRequest", R"("tableId":4)"},  // Too dear.
      {"searchAndJoinGameRequest", R"("tableId":-1)"},
      {"searchAndJoinGameRequest", R"("accessType":"private","betAmount":1000)"},
  };
  for (const auto& [event, fields] : cases) {
    const std::string json = fmt::format(R"({{"sender":"{}","roomId":{},{}}})", users[1].userId,
                                         table().roomId(), fields);
    EXPECT_TRUE(users[1].Call(event, json).value().hasError) << event << json;
  }
  auto chat = users[1].AtTable<SendRoomMessageRequest>();
  chat.messageId = 103;
  users[1].Ask(chat);
  RunFor(0.5);
  for (const TableUser& user : users) {
    EXPECT_THAT(user.chat, ElementsAre(HasSubstr(R"("seat":1,"messageId":103)")));
  }
  EXPECT_EQ(util::ToJson(table().Snapshot()), before);

  RunUntilState(GameData::WAITING_PARTICIPANT_DOUBLE);
  auto forAnotherUser = users[1].AtTable(UpdateScoreMultiplierRequest(kDouble));
  forAnotherUser.seat = 0;
  EXPECT_EQ(users[1].ErrorOf(forAnotherUser), Refusal::kBadRequest);
}

TEST_F(ServerTables, APrivateTableWaitsForItsUsersAndPlaysAgain) {
  harness.settings().roundLength = 1;
  harness.settings().config.isBetBotChips = false;
  TableUser& host = users.emplace_back(harness);
  TableUser& friendly = users.emplace_back(harness);
  TableUser stranger(harness);
  host.Create(2);
  EXPECT_THAT(std::to_string(host.room.roomId), SizeIs(5));
  RunFor(100);
  EXPECT_THAT(host.updates, IsEmpty());
  EXPECT_EQ(stranger.ErrorOf(stranger.PrivateSearch(1)), ResponseError::kNoRoom);
  stranger.Join(stranger.PublicSearch());
  EXPECT_NE(stranger.room.roomId, host.room.roomId);
  stranger.Leave();

  friendly.Join(friendly.PrivateSearch(host.room.roomId));
  PlayGame();
  EXPECT_EQ(host.Heard(Update::kParticipantJoined).at(0).participant->participantId,
            friendly.userId);
  EXPECT_EQ(std::max(ChipsOf(0), ChipsOf(1)), kStart + 2'000);
  EXPECT_EQ(ChipsOf(0) + ChipsOf(1), 2 * kStart);
  EXPECT_EQ(stranger.ErrorOf(stranger.PrivateSearch(host.room.roomId)), ResponseError::kRoomFull);

  RunUntilState(GameData::DISTRIBUTING_CARD_ONE);
  EXPECT_EQ(table().Snapshot().pot, 4'000);
  EXPECT_THAT(table().Snapshot().game.gameData.scores, ElementsAre(0, 0));
}

TEST_F(ServerTables, LeavingBeforeTheGameFreesTheSeat) {
  SeatUsers(2);
  users[1].Leave();
  auto search = users[1].PublicSearch();
  search.previousRoomId = table().roomId();
  users[1].Join(search);
  EXPECT_NE(users[1].room.roomId, table().roomId());
  EXPECT_TRUE(users[0].room.IsSeatEmpty(1));
  EXPECT_THAT(games, IsEmpty());
}

TEST_F(ServerTables, PartnersWhoRemainHalveThePot) {
  SeatUsers(4);
  RunUntilState(GameData::BETTING);
  users[1].Leave();
  EXPECT_TRUE(table().Snapshot().IsParticipantBot(1));
  users[3].Leave();
  RunFor(1);
  EXPECT_EQ(users[2].updates.back().code, Update::kAllOtherTeamsLeft);
  EXPECT_THAT((std::vector{ChipsOf(0), ChipsOf(1), ChipsOf(2), ChipsOf(3)}),
              ElementsAre(kStart + kBet, kStart - kBet, kStart + kBet, kStart - kBet));
  EXPECT_EQ(harness.tables().TableOf(users[0].userId), nullptr);
}

TEST_F(ServerTables, TheLastUserTakesThePotOnceTheOtherHasBeenGoneTooLong) {
  harness.settings().config.isBotTakeWinningChips = false;
  harness.settings().pauses.seatKept = 30;
  SeatUsers(2);
  RunUntilState(GameData::BETTING);
  users[1].line.Cut();
  RunFor(29);
  EXPECT_EQ(table().Snapshot().ActiveParticipantCount(), 2);
  RunFor(2);
  EXPECT_EQ(users[0].updates.back().code, Update::kAllOtherParticipantsLeft);
  EXPECT_EQ(ChipsOf(0), kStart + 3 * kBet);

  users[1].line.Restore();
  ASSERT_TRUE(users[1].AwaitConnection());
  EXPECT_EQ(users[1].ErrorOf(users[1].AtTable<ReconnectWithRoomRequest>()), ResponseError::kNoRoom);
}

TEST_F(ServerTables, AReconnectionGetsTheTrickAsItLiesAndThenEveryUpdate) {
  harness.settings().script.deals.clear();
  SeatUsers(2);
  TableUser& user = users[1];
  user.line.Cut();
  const GameData& data = table().round().data();
  RunUntil([&] { return data.trickRoundCount == 1 && data.turnCompleteCount == 2; });
  harness.settings().pauses.computerMoveUnadvised = 10;
  RunFor(3);
  user.line.Restore();
  ASSERT_TRUE(user.AwaitConnection());

  const std::size_t heard = user.updates.size();
  const auto result = user.Reconnect();
  const GameData& restored = result.room->game.gameData;
  EXPECT_EQ(user.updates.size(), heard);
  EXPECT_EQ(result.eventSerial, users[0].serial);
  EXPECT_NEAR(result.time - result.room->lastEventTime, 4'200, 1'200);
  EXPECT_EQ(restored.state, GameData::WAITING_TURN_COMPLETE);
  EXPECT_THAT(restored.turnDatas, SizeIs(2));
  EXPECT_EQ(std::ranges::count(restored.isCardPlayed, true), 4);
  EXPECT_EQ(restored.nextPlayer, NextSeat(restored.turnDatas[1].seat));

  PlayGame();
  EXPECT_EQ(user.serial, table().Snapshot().eventSerial);
}

}  // namespace
}  // namespace lobby_server
