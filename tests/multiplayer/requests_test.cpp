// The requests that their senders build themselves, and the reading of replies. The room client's
// and the sign-in's requests are checked where they are sent.
#include "multiplayer/client_fixture.h"
#include "multiplayer/multi_player_client.h"
#include "multiplayer/requests/lobby_requests.h"
#include "multiplayer/requests/room_requests.h"

namespace com::quarnel::multiplayer::requests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RequestsTest : public ClientFixture {
 protected:
  template <class T>
  std::string Sent(const T& request) {
    SendRequest(request, Ok(), Failed());
    return LastRequest();
  }

  // Every field of `json` must come out again, under its name and in its place.
  template <class T>
  void ExpectWireForm(const std::string& event, const std::string& json) {
    EXPECT_EQ(Sent(util::FromJson<T>(json)), event + ' ' + json);
  }
};

TEST_F(RequestsTest, AreWrittenWithExactNamesAndOrder) {
  Connect();
  ExpectWireForm<GetServerConfigRequest>("getServerConfigRequest", "{}");
  ExpectWireForm<GetLeaderboardRequest>(
      "getLeaderboardRequest",
      R"({"name":"WeeklyEarn","sender":"u","regionScope":1,"countryISO":"BD","limit":100})");
  ExpectWireForm<GetParticipantProfileRequest>("getParticipantProfileRequest",
                                               R"({"sender":"u","participantId":"p"})");
  ExpectWireForm<UpdateDisplayImageRequest>(
      "updateDisplayImageRequest",
      R"({"sender":"u","newDisplayImageId":3,"previousDisplayImageId":101})");
  ExpectWireForm<UpdateUserChipsDataRequest>(
      "updateUserChipsDataRequest",
      R"({"sender":"u","pendingChips":5000000000,"pendingAdViewCount":1})");
  ExpectWireForm<UpdateUserInfoRequest>("updateUserInfoRequest",
                                        R"({"sender":"u","displayName":"রহিম"})");
  ExpectWireForm<SendRoomMessageRequest>(
      "sendRoomMessageRequest",
      R"({"sender":"u","seat":2,"roomId":9,"tableId":1,"accessType":"public",)"
      R"("messageType":0,"messageId":104})");
  EXPECT_EQ(Sent(ReconnectWithRoomRequest("u")),
            R"(reconnectWithRoomRequest {"sender":"u","seat":0,"roomId":0,"tableId":0,)"
            R"("accessType":"","displayName":"","displayImage":0})");
}

// The sender is the server's user id, and the lines that quote it are cut.
TEST_F(RequestsTest, ALoggedRequestIsCutToALine) {
  Connect();
  const std::string sender(100'000, 'u');
  UpdateUserChipsDataRequest chips;
  chips.sender = sender;
  Sent(chips);
  UpdateDisplayImageRequest image;
  image.sender = sender;
  Sent(image);
  ASSERT_FALSE(log.lines.empty());
  for (const std::string& line : log.lines) {
    EXPECT_LE(line.size(), 2 * util::FromOutside::kMostBytes) << line.substr(0, 80);
  }
  EXPECT_TRUE(log.Mentions("more bytes"));
}

template <class T>
void ExpectEveryFieldRead(const std::string& json) {
  EXPECT_EQ(util::ToJson(ReadPayload<T>("[[" + json + "]]").value()), json);
}

TEST_F(RequestsTest, RepliesAreReadUnderTheServersNames) {
  const std::string entry =
      R"({"userId":"u","score":5000000000,"displayName":"A","displayImage":2,"countryISO":"IN"})";
  ExpectEveryFieldRead<GetLeaderboardRequest::Result>(
      R"({"endTime":9.5,"currentTime":1.5,"rewards":[3,2,1],"userRank":4,"userEntry":)" + entry +
      R"(,"topEntries":[)" + entry + "]}");
  ExpectEveryFieldRead<GetParticipantProfileRequest::Result>(
      R"({"code":200,"participantProfile":{"countryISO":"NP","currentChips":1,"highestChips":2,)"
      R"("handPlayed":3,"handWon":4}})");
  ExpectEveryFieldRead<GetServerConfigRequest::Result>(
      R"({"serverConfig":{"clientVersion":4,"mainServerURL":"m","backupServerURL":"b",)"
      R"("isRouteToBackup":true,"isServerReadyToUpdate":false,"rewardVideoAdBonus":1,)"
      R"("isPrivateTableActive":true,"onlineTableConfigs":[{"id":1,"betAmount":2,)"
      R"("minChipsRequired":3}],"privateTableConfigs":[],"offlineTableBetAmount":2,)"
      R"("bidWaitTime":3,"turnWaitTime":4,"turnWaitTimeExtra":5,"bidWaitTimeExtra":6,)"
      R"("doubleWaitTime":7,"redoubleWaitTime":8,"setTrumpWaitTime":9,"singleHandWaitTime":11,)"
      R"("waitTimeForPreferredParticipants":12,"isShowLobbyAd":true,"afk":{"afkLimit":1,)"
      R"("afkTurnLimit":2,"afkTurnLeaveLimit":3},"isShowPromoButton":true,"promoAppsName":"n",)"
      R"("promoPackageName":"p","isBetBotChips":true,"isBotTakeWinningChips":false,)"
      R"("isOnlineAvailable":true,"isPrivateAvailable":false,"isOfflineAvailable":false}})");
  EXPECT_EQ(MultiPlayerClient::ParseResponse<ResponseResult>('[' + Refused(1706) + ']').error->code,
            1706);
}

// A reply that came but cannot be used has a failure of its own, with words for the user.
TEST_F(RequestsTest, AReplyReachesExactlyOneCallback) {
  const std::string unusable = "-1:The server's answer could not be read";
  const struct {
    std::string reply;
    Lines outcome;
    std::size_t errors = 0;
    std::size_t warnings = 0;
  } cases[] = {
      {Accepted(R"({"serverConfig":{},"unknown":1})"), {"ok"}},
      {Accepted(R"({"serverConfig":{"bidWaitTime":"ten","turnWaitTime":7.5}})"), {"ok"}, 0, 1},
      {Refused(1706), {"1706:no"}},
      {R"({"hasError":true})", {"0:"}},
      {R"({"hasError":"yes","error":{"code":1706}})", {unusable}, 1},
      {R"({"hasError":true,"error":{"code":"1706"}})", {unusable}, 1},
      {kAccepted, {unusable}, 1},
      {Accepted(R"({"serverConfig":null})"), {unusable}, 1},
      {Accepted(R"({"serverConfig":[]})"), {unusable}, 1, 1},
      {R"("fine")", {unusable}, 1},
      {"null", {unusable}, 1},
      {"", {unusable}, 1},
  };
  Connect();
  for (const auto& [reply, outcome, errors, warnings] : cases) {
    log.errors.clear();
    log.warnings.clear();
    Sent(GetServerConfigRequest());
    Reply(reply);
    EXPECT_EQ(TakeHeard(), outcome) << reply;
    EXPECT_EQ(log.errors.size(), errors) << reply;
    EXPECT_EQ(log.warnings.size(), warnings) << reply;
  }
}

// A reply means only the half that `hasError` names: an odd value in the other half, which a
// server may fill with anything, turns neither a success nor a refusal into an unusable answer.
// Nor does an odd result where the request expects one that holds nothing.
TEST_F(RequestsTest, OnlyTheHalfThatAReplyNamesIsRead) {
  const std::pair<std::string, Lines> settingsReplies[] = {
      {R"({"hasError":false,"error":"none","result":{"serverConfig":{}}})", {"ok"}},
      {R"({"hasError":false,"error":{"code":"x"},"result":{"serverConfig":{}}})", {"ok"}},
      {R"({"hasError":true,"error":{"code":1704,"message":"no"},"result":""})", {"1704:no"}},
      {R"({"hasError":true,"error":{"code":1704},"result":{"serverConfig":7}})", {"1704:"}},
  };
  Connect();
  for (const auto& [reply, outcome] : settingsReplies) {
    Sent(GetServerConfigRequest());
    Reply(reply);
    EXPECT_EQ(TakeHeard(), outcome) << reply;
  }
  for (const char* reply : {R"({"hasError":false,"result":"done"})", R"({"hasError":false})"}) {
    Sent(TakeBidRequest());
    Reply(reply);
    EXPECT_THAT(TakeHeard(), ElementsAre("ok")) << reply;
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

// The link may be lost before the request leaves, or before its reply comes; a later reply to it
// is for a request that has ended.
TEST_F(RequestsTest, ALinkThatIsLostEndsTheRequest) {
  Connect();
  Sent(GetServerConfigRequest());
  Sent(GetServerConfigRequest());
  const auto unanswered = server.requests().back();
  app.network.CutLinks();
  app.Step();
  EXPECT_THAT(TakeHeard(),
              ElementsAre("2:Not connected to the server", "2:Not connected to the server"));
  Sent(GetServerConfigRequest());
  EXPECT_THAT(TakeHeard(), ElementsAre("2:Not connected to the server"));

  Connect();
  server.Reply(unanswered, Accepted(R"({"serverConfig":{}})"));
  app.Step();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(RequestsTest, FailAtOnceWithoutASocket) {
  EXPECT_THAT(Sent(GetServerConfigRequest()), IsEmpty());
  EXPECT_THAT(heard, ElementsAre("1:Not connected to the server"));
}

}  // namespace
}  // namespace com::quarnel::multiplayer::requests
