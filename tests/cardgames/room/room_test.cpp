/*
 * Reads one JSON snapshot into a Room and checks what the room, its game and the current round
 * answer. The snapshot mixes known, unknown, null and absent values, so the first test shows which
 * fields are taken over and which keep their defaults. The second asks about its five seats one by
 * one. The last starts from a default Room instead, where no seat exists at all.
 */
#include "cardgames/room/room.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace {

using testing::ElementsAre;

constexpr char kSnapshot[] = R"({
  "roomId": 7, "lastEventTime": 1700000000123, "unknown": 1,
  "game": {
    "activeParticipantCount": 1, "pendingParticipantCount": 2,
    "participants": [{"status": "active", "currentChips": 5000000000, "country": null},
                     {"status": "bot"}, null, {"status": "left"}, {"status": "Active"}],
    "gameData": {
      "state": 256, "isCardPlayed": [false, true], "turnDatasArray": [[{"seat": 1}]],
      "turnDatas": [{"serial": 0, "seat": 2, "rawValue": 24, "playValue": 24, "pointValue": 3}]
    }
  }
})";

TEST(Room, ReadsASnapshotOverTheDefaults) {
  const auto room = util::FromJson<Room>(kSnapshot);
  EXPECT_EQ(room.lastEventTime, 1700000000123);
  EXPECT_EQ(room.accessType, "public");
  // The snapshot gives no state for the game itself, so this is the default; the 256 belongs to
  // gameData and is read by the next query.
  EXPECT_EQ(room.GameState(), Game::STATE_WAITING);
  EXPECT_EQ(room.GameDataState(), Game::GameData::WAITING_TURN_COMPLETE);
  // One active plus two pending, from the counters; the participants array has five entries.
  EXPECT_EQ(room.TotalParticipantCount(), 3);
  // The amount does not fit in 32 bits, so a narrower field on the way would change it.
  EXPECT_EQ(room.game.GetParticipantInSeat(0)->GetChips(), 5000000000);

  const Game::GameData& round = room.game.gameData;
  EXPECT_EQ(round.lastTrickRoundWinner, -1);
  EXPECT_THAT(round.isCardPlayed, ElementsAre(false, true));
  EXPECT_THAT(round.turnDatas, ElementsAre(Game::GameData::TurnData{0, 2, 24, 24, 3}));
  EXPECT_TRUE(round.turnDatasArray.empty());
}

TEST(Room, SeatQueriesCompareTheStatusExactly) {
  const auto room = util::FromJson<Room>(kSnapshot);
  EXPECT_TRUE(room.IsParticipantActive(0));
  EXPECT_TRUE(room.IsParticipantBot(1));
  // The null entry still occupies an index: seat 2 exists but is empty, and the players after it
  // keep their numbers.
  EXPECT_TRUE(room.IsSeatEmpty(2));
  EXPECT_TRUE(room.IsParticipantLeft(3));
  EXPECT_FALSE(room.IsParticipantActive(4));
}

TEST(Room, WithoutParticipantsEverySeatIsOutsideTheTable) {
  const LogCapture log;
  const Room room;
  EXPECT_FALSE(room.IsSeatEmpty(0));
  EXPECT_FALSE(room.IsParticipantActive(-1));
  EXPECT_FALSE(room.game.IsParticipantDisconnected(0));
  EXPECT_FALSE(room.game.IsSeatEmpty(0));
  EXPECT_EQ(room.game.GetParticipantInSeat(0), nullptr);
  // Five queries leave just two lines, so the others must answer without logging.
  EXPECT_THAT(log.lines, ElementsAre("seat does not exist", "no such seat exists"));
}

}  // namespace
