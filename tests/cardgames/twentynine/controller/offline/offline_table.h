// The offline scene in a running app. A test sets a position up as a saved game and resumes it.
#pragma once

#include <gmock/gmock.h>

#include "cardgames/twentynine/controller/offline/game_controller.h"
#include "cardgames/twentynine/tables.h"
#include "driver/table_screen.h"
#include "multiplayer/player_profile.h"
#include "scenes/offline_scene.h"
#include "support/log_capture.h"
#include "util/save_and_load.h"

// The members are complete before the constructor enters the scene, so the log already listens
// while the scene is built. Tests act through the screen where they can, and read Live() for what
// it does not show.
class OfflineTable : public testing::Test {
 protected:
  using Table = twentynine::GameDataOffline;
  using Hands = std::array<std::string_view, Table::DEFAULT_SEAT_COUNT>;
  using enum core::GameState;

  // Seats of equal parity are partners: the user with the top, the right with the left.
  enum Seat { kUser, kRight, kTop, kLeft };

  static constexpr Hands kFirstSet{"JS 9S AS 7H", "JH 9H 8C 7C", "JC 9C 8D 7D", "JD 9D 8S 7S"};
  static constexpr Hands kWholeDeal{"JS 9S AS TS 7H KC QD TD", "JH 9H AH TH 8C 7C KS AD",
                                    "JC 9C AC TC 8D 7D KH QS", "JD 9D KD 8S 7S QH 8H QC"};

  OfflineTable() { Enter(); }

  // Leaves the scene, if the app is in it, and enters it afresh.
  void Enter() { app.Show(scenes::BuildOfflineScene); }

  // Looked up at each call, because Enter builds the scene anew. Do not keep this reference, or
  // that of Live(), across Enter or Resume.
  controller::GameController& Game() { return *app.runtime().Find<controller::GameController>(); }
  Table& Live() { return *Game().gameData; }
  static PlayerProfile& Profile() { return PlayerProfile::Instance(); }

  // Spades are trumps at a bid of 18. Short hands are what earlier tricks have left.
  static std::unique_ptr<Table> Position(core::GameState state, const Hands& hands,
                                         Seat bidder = kUser, Seat leader = kRight) {
    auto table = NewTable<Table>();
    table->gameLength = controller::GameController::kGameLength;
    table->gameDataState = state;
    table->biddedPlayerNo = bidder;
    table->bidValue = 18;
    table->trumpType = Table::SPADE;
    table->firstPlayingPlayer = table->nextPlayer = leader;
    for (int seat = 0; seat < table->seatCount; ++seat) {
      GiveHand(*table, seat, hands[seat]);
      for (const core::CardPtr& card : table->playerCards[seat]) {
        // The hand's card is looked up by value among the deck's own, so that no card is both
        // dealt and still in the deck.
        std::erase(table->deck->allCards, table->deck->PeekCardWithRawValue(card->rawValue));
      }
    }
    // Before the tricks begin, the rest of the deck is still to be dealt. Later on, whatever is in
    // no hand counts as played.
    if (state < START_TRICK_ROUND) return table;
    // One card left of eight means that seven tricks are over. The user's hand is the measure, as
    // the idle partner in a single hand keeps all its cards.
    table->trickRoundCount = Table::CARD_PER_HAND - std::ssize(table->playerCards[kUser]);
    for (const core::CardPtr& card : table->deck->allCards) table->playedCard[card->rawValue] = 1;
    return table;
  }

  static std::unique_ptr<Table> Trick(const Hands& hands, Seat bidder, Seat leader) {
    return Position(GS_WAITING_PARTICIPANT_DECISION, hands, bidder, leader);
  }

  // The user holds the last card of a round that the user's side has won.
  static std::unique_ptr<Table> LastTrick(int ourScore) {
    auto table = Trick({"JS", "7H", "8H", "7C"}, kUser, kUser);
    // The bid of 18 is already met, so the last trick cannot change the result.
    table->topDownPoint = 18;
    table->topDownScoreValue = ourScore;
    return table;
  }

  void OfferSaved(const Table& table) {
    // The empty scene takes the old table away first, so that it cannot write over the save. The
    // offline scene is entered only after the save and its flag are in place.
    app.Show([](engine::Object&) {});
    util::SaveAndLoad::Save(controller::GameController::SAVE_KEY, table);
    Profile().SetHasOfflineSavedGame(true);
    Enter();
  }

  void Resume(const Table& table) {
    OfferSaved(table);
    app.Tap("resume");
  }

  void LeaveAndResume() {
    Enter();
    app.Tap("resume");
  }

  void Answer(std::string_view button) {
    app.WaitFor(button);
    app.Tap(button);
  }

  void Await(const std::function<bool()>& condition) {
    // Throwing ends the whole test, and works in helpers that return a value, where ASSERT cannot
    // be used.
    if (!app.RunUntil(condition)) throw driver::DriverError("the wait was in vain");
  }

  void AwaitTurn() {
    Await([&] { return driver::IsUsersTurn(app); });
    app.RunFor(1);
  }

  void Play(std::string_view name) {
    AwaitTurn();
    const auto hand = driver::SeeHand(app);
    const auto card = std::ranges::find(hand, Raw(name), &driver::SeenCard::card);
    // Ends only this method when the card is not in sight; the test itself goes on.
    ASSERT_NE(card, hand.end()) << name;
    app.TapAt(card->pixel);
  }

  // The cards in sight there; the grey ones in brackets, the covered one with a star.
  std::string Seen(std::string_view place) {
    std::string names;
    for (const driver::SeenCard& card : driver::SeeCards(app, place)) {
      const std::string name = NameOf(card.card) + (card.isCovered ? "*" : "");
      // A card both covered and grey reads "(9S*)". Where nothing lies, the result is empty.
      names += (names.empty() ? "" : " ") + (card.isGrey ? "(" + name + ")" : name);
    }
    return names;
  }

  std::string MessageOf(const std::string& popup) {
    Await([&] { return app.IsShown(popup); });
    return app.TextOf(popup + "/message");
  }

  // Must be declared before app, whose initializer uses it.
  std::shared_ptr<util::MemoryFolder> folder = std::make_shared<util::MemoryFolder>();
  driver::SoleDriver app{{.dataFolder = folder}};
  LogCapture log;
};
