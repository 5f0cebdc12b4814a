// The saved offline table and the cloned online table.
#include <gmock/gmock.h>

#include <functional>

#include "cardgames/twentynine/tables.h"
#include "support/log_capture.h"
#include "util/environment.h"
#include "util/save_and_load.h"

namespace {

using twentynine::GameDataOffline;
using twentynine::GameDataOnline;
using util::SaveAndLoad;

// Tests that use this file save to it before they load, so what an earlier test left there does
// not matter.
constexpr char kFile[] = "table.save";

// Seat 1 has bid on its seventh card and has led; seat 2 has followed.
template <class Table>
std::unique_ptr<Table> TableInMidTrick() {
  // The hands hold 8, 7, 7 and 8 cards and the trick 2, which makes 32 with no card twice. The new
  // deck is emptied first, or it would hold the same cards again, and a card in two places is
  // among the things Load refuses.
  auto table = NewTable<Table>();
  table->deck->allCards.clear();
  GiveHand(*table, 0, "JD 9D AD TD KD QD 8D 7D");
  GiveHand(*table, 1, "JS* 9S AS TS KC QC 8C");
  GiveHand(*table, 2, "JC 9C AC KS QS 8S 7S");
  GiveHand(*table, 3, "JH 9H AH TH KH QH 8H 7H");
  // LayTrick starts from nextPlayer, so the seven is laid by seat 1 and the ten by seat 2, and the
  // turn passes on to seat 3.
  table->nextPlayer = 1;
  LayTrick(*table, "7C TC");
  table->bidValue = 17;
  table->SetGameDataState(core::GameState::GS_WAITING_PARTICIPANT_DECISION);
  // Agrees with the hand above, which has no heart.
  table->players[2]->SetSideOff(core::Card::HEART);
  // More than 32 bits can hold, so the count needs a 64-bit number.
  table->players[0]->SetChips(5'000'000'000);
  return table;
}

std::string Picture(const auto& record) { return util::ToJson(record, util::Dialect::Snapshot); }

TEST(SavedTable, LoadsBackEqualWithItsSharedCards) {
  const auto table = TableInMidTrick<GameDataOffline>();
  SaveAndLoad::Save(kFile, *table);
  const auto loaded = SaveAndLoad::Load<GameDataOffline>(kFile);

  EXPECT_EQ(Picture(*loaded), Picture(*table));
  EXPECT_EQ(NamesOf(loaded->middleCards), "7C TC");
  // The value has moved on from the seven that was led to the higher ten of the same suit.
  EXPECT_EQ(loaded->leadPlayedValue, Raw("TC"));
  EXPECT_FALSE(loaded->players[2]->hasHeart);
  // Compares pointers: the card in the hand, the table's card7thTrump and the seat's card7thTrump
  // must be one object again after loading. With equal but separate cards, a flag set through one
  // would not show in the others.
  EXPECT_EQ(loaded->card7thTrump, loaded->playerCards[1][0]);
  EXPECT_EQ(loaded->players[1]->card7thTrump, loaded->card7thTrump);
  EXPECT_EQ(loaded->deck->Size(), 32);
}

// The reset leaves card7thTrump on the jack from the previous deal while the deck is replaced. The
// loaded card is therefore compared by raw value and not looked up in a hand.
TEST(SavedTable, ASeventhCardMayOutliveARedeal) {
  const auto table = TableInMidTrick<GameDataOffline>();
  table->ResetValueForNewRound();
  table->deck = std::make_unique<TwentyNineDeck>();
  SaveAndLoad::Save(kFile, *table);
  EXPECT_EQ(SaveAndLoad::Load<GameDataOffline>(kFile)->card7thTrump->rawValue, Raw("JS"));
}

// Both suits are refused in the damage list below, where the table waits for a player's decision
// in a normal hand. Here the single-hand flag permits SUIT_NONE, and the bidding state permits
// SEVENTH. The flag is cleared in between so that it cannot be what lets the second case pass.
TEST(SavedTable, NeedsNoTrumpSuitBeforeTheSecondDealOrInASingleHand) {
  const auto table = TableInMidTrick<GameDataOffline>();
  table->isSingleHandPlaying = true;
  table->trumpType = core::Card::SUIT_NONE;
  EXPECT_NO_THROW(table->Validate());

  table->isSingleHandPlaying = false;
  table->trumpType = core::Card::SEVENTH;
  table->SetGameDataState(core::GameState::GS_BIDDING_CALL);
  EXPECT_NO_THROW(table->Validate());
}

// Each entry spoils one thing in a fresh table. Popping a middle card leaves one card where the
// trick count says 2; adding seat 1's second card to the deck puts it in two places; nextPlayer 4
// lies outside seats 0 to 3; and one more point on the largest int would overflow.
TEST(SavedTable, OneThatNoGameLeadsToIsRefused) {
  const std::function<void(GameDataOffline&)> damages[] = {
      [](auto& table) { table.middleCards.pop_back(); },
      [](auto& table) { table.middleCards[0] = table.playerCards[0][0]; },
      [](auto& table) { table.playerCards[0][0] = nullptr; },
      [](auto& table) { table.playerCards[0][0]->type = 9; },
      [](auto& table) { table.playerCards[0][0]->is7thCard = true; },
      [](auto& table) { table.deck->Add({table.GetParticipantCardAt(1, 1)}); },
      [](auto& table) { table.playerCards.pop_back(); },
      [](auto& table) { table.players[3] = nullptr; },
      [](auto& table) { table.seatCount = 0; },
      [](auto& table) { table.nextPlayer = 4; },
      [](auto& table) { table.biddedPlayerNo = -1; },
      [](auto& table) { table.trumpType = core::Card::SEVENTH; },
      [](auto& table) { table.trumpType = core::Card::SUIT_NONE; },
      [](auto& table) { table.playType = 4; },
      [](auto& table) { table.topPlayedValue = 99; },
      [](auto& table) { table.topDownScoreValue = std::numeric_limits<int>::max(); },
  };
  for (const auto& damage : damages) {
    const auto table = TableInMidTrick<GameDataOffline>();
    damage(*table);
    // Save has to accept the damaged table, since it stands outside EXPECT_THROW; the refusal must
    // come from Load.
    SaveAndLoad::Save(kFile, *table);
    EXPECT_THROW(SaveAndLoad::Load<GameDataOffline>(kFile), util::DecodeError)
        << "damage " << &damage - damages;
  }
}

// Cuts the text after 0, 499, 998 and so on characters, so an empty file is covered too. The
// complete text is not tried, because length stays below its size.
TEST(SavedTable, ATruncatedFileIsRefused) {
  SaveAndLoad::Save(kFile, *TableInMidTrick<GameDataOffline>());
  util::DataFolder& folder = util::Environment::Current().dataFolder();
  const std::string text = *folder.Read(kFile);
  for (std::size_t length = 0; length < text.size(); length += 499) {
    folder.Write(kFile, text.substr(0, length));
    EXPECT_THROW(SaveAndLoad::Load<GameDataOffline>(kFile), util::DecodeError);
  }
}

// Puts the largest 32-bit int in place of one number at a time, working from the text read at the
// start because the file is overwritten on each pass. Load must either throw DecodeError or return
// a table whose next seat can pick a card it holds; any other exception fails the test.
TEST(SavedTable, WithAnyNumberAlteredItIsRefusedOrCanBePlayedOn) {
  SaveAndLoad::Save(kFile, *TableInMidTrick<GameDataOffline>());
  util::DataFolder& folder = util::Environment::Current().dataFolder();
  const std::string text = *folder.Read(kFile);
  int refusals = 0;
  for (std::size_t at = text.find(':'); at != text.npos; at = text.find(':', at + 1)) {
    // Length of the number right after the colon. It is 0 for strings, objects, lists and
    // booleans, which are skipped.
    const std::size_t digits = text.find_first_not_of("-0123456789", at + 1) - (at + 1);
    if (digits == 0) continue;
    folder.Write(kFile, std::string(text).replace(at + 1, digits, "2147483647"));
    try {
      const auto table = SaveAndLoad::Load<GameDataOffline>(kFile);
      const int seat = table->nextPlayer;
      EXPECT_NE(table->PeekParticipantCardAt(table->players[seat]->Play(*table, seat), seat),
                nullptr);
    } catch (const util::DecodeError&) {
      ++refusals;
    }
  }
  // Guards against a loop that passes without having altered anything.
  EXPECT_GT(refusals, 0);
}

std::string PictureWithPlayers(const GameDataOnline& table) {
  return util::ToJson(table) + util::ToJson(table.players);
}

TEST(ClonedTable, IsEqualAndSharesNothingWithItsSource) {
  const auto table = TableInMidTrick<GameDataOnline>();
  // Gives the clone a filled deck and an empty player slot to copy as well.
  table->deck->Add(table->playerCards[0]);
  table->players[3] = nullptr;
  const std::string before = PictureWithPlayers(*table);

  const auto clone = table->Clone();
  EXPECT_EQ(PictureWithPlayers(*clone), before);
  EXPECT_EQ(clone->card7thTrump, clone->playerCards[1][0]);

  // This and the calls below change cards, players, bids and deck of the clone. A card or player
  // still shared with the source would alter the source's picture.
  clone->players[1]->card7thTrump->isUsed = true;
  clone->showTrumpCard(2);
  clone->SetCurrentBid(0, 25);
  clone->ReturnAllCardsToDeck();
  clone->ResetValueForNewRound();
  EXPECT_EQ(PictureWithPlayers(*table), before);
}

TEST(ClonedTable, HasNoRoomAndNoSeventhCardOnceThatIsPlayed) {
  const auto table = TableInMidTrick<GameDataOnline>();
  table->room = std::make_shared<Room>(util::FromJson<Room>(
      R"({"game": {"participants": [{"status": "active"}, {"status": "bot"}, {}, {}]}})"));
  table->AddParticipant(1, table->room->game.participants[1]);
  // Takes the seventh card out of seat 1's hand, after which a clone has no card7thTrump, whereas
  // a saved table may keep one that is in no hand.
  table->RemoveParticipantCardWithRawValue(Raw("JS"), 1);
  EXPECT_EQ(table->GetActiveParticipantCount(), 1);
  EXPECT_TRUE(table->IsParticipantInSeatBot(1));
  EXPECT_TRUE(table->IsSeatEmpty(2));

  // Must exist before Clone to catch its output. Cloning and the three questions after it may log
  // one line between them.
  const LogCapture log;
  const auto clone = table->Clone();
  EXPECT_EQ(clone->card7thTrump, nullptr);
  EXPECT_EQ(clone->GetActiveParticipantCount(), 0);
  EXPECT_FALSE(clone->IsParticipantInSeatBot(1));
  // Seat 2 was empty in the room, but a table without a room reports it as not empty.
  EXPECT_FALSE(clone->IsSeatEmpty(2));
  EXPECT_THAT(log.lines, testing::ElementsAre("Room is null"));
}

}  // namespace
