// A whole app at a table of the stand-in server. The user has seat 0 and bids and leads first.
#pragma once

#include <gtest/gtest.h>

#include "driver/table_screen.h"
#include "simulate/common/user.h"
#include "simulate/online/agreement.h"

using Kind = lobby_server::Message::Kind;
using Update = com::quarnel::multiplayer::RoomUpdateMessage;
using RoundData = Game::GameData;
using enum core::GameState;

inline constexpr char kUpdates[] = "roomUpdateMessage";
inline constexpr char kReconnect[] = "reconnectWithRoomRequest";
inline constexpr double kLongestGame = 3600;

class OnlineTable {
 public:
  explicit OnlineTable(std::uint64_t seed = 1) : harness(seed) {
    app.frameTime = 1.0 / 30;
    settings.script.seats = {0, 1, 2, 3};
    settings.script.firstDealer = 3;
  }

  void SitAtPublicTable() {
    guest.OpenTablePicker();
    guest.FindTable();
  }

  // The user plays, at random, until the condition holds.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition,
                               double limit = kLongestGame) {
    const auto isReached = [&] {
      if (!user.IsTapping() && condition()) return true;
      user.Step(app.frameTime);
      return false;
    };
    return app.RunUntil(isReached, limit);
  }

  // With nothing in the way of a tap.
  [[nodiscard]] bool PlayUntilTurn(const std::function<bool()>& condition = [] { return true; }) {
    const bool isReached = PlayUntil([&] {
      return driver::IsUsersTurn(app) && !app.IsShown("menuDim") && !app.IsShown("away") &&
             condition();
    });
    app.RunFor(1);
    return isReached;
  }

  [[nodiscard]] bool RunUntilShown(std::string_view path, double limit = 60) {
    return app.RunUntil([&] { return app.IsShown(path); }, limit);
  }

  [[nodiscard]] bool RunUntilLobby(double limit = 60) {
    return app.RunUntil([&] { return app.runtime().sceneName() == "lobby"; }, limit);
  }

  // As if the server had sent it next.
  void Receive(Update update) {
    const auto scope = app.Enter();
    update.eventSerial = guest.client().LastRoomUpdateSerial() + 1;
    update.roomId = table().room->roomId;
    guest.client().OnRoomUpdate(std::move(update));
  }

  // Every update from now on meets the hook, and travels on as that leaves it.
  void OnUpdates(std::function<void(Update&, lobby_server::Message&)> hook) {
    harness.onMessage = [hook](lobby_server::Message& message) {
      if (message.event != kUpdates) return;
      auto update = util::FromJson<Update>(message.json);
      hook(update, message);
      message.json = util::ToJson(update);
    };
  }

  const twentynine::GameDataOnline& table() { return *guest.table(); }
  bool IsIn(core::GameState state) { return table().GameDataState() == state; }
  Room ServersRoom() { return guest.serverTable()->Snapshot(); }
  std::int64_t Chips() { return guest.profile().CurrentChips(); }
  std::int64_t ServersChips() { return harness.accounts().Get(guest.profile().UserId()).chips; }
  std::size_t CountOf(std::string_view request) { return harness.Sent(request).size(); }

  lobby_server::Harness harness;
  lobby_server::Settings& settings = harness.settings();
  simulate::Guest guest{harness};
  driver::Driver& app = guest.app;
  simulate::User user{app, simulate::User::Temper::Bold, 1};
};

class OnlineTest : public testing::Test, public OnlineTable {};
