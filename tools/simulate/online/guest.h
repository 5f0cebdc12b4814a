// One whole app on the stand-in server's harness, and the taps that take it from the lobby to a
// table. The simulation, the scene tests and `screens` all sit down this way.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "lobby_server/harness/harness.h"
#include "multiplayer/player_profile.h"

namespace simulate {

class Guest {
 public:
  // Starts the app, at the lobby.
  Guest(lobby_server::Harness& harness, engine::Runtime::Setup setup = {});

  // Taps each widget once it has come to rest.
  void Tap(std::initializer_list<std::string_view> paths);

  // Signs in and stops short of the last tap, so that several guests can search together.
  void OpenTablePicker();
  void FindTable();
  // Answers the table's code.
  std::string CreateTable(int usersToStart);
  void JoinTable(const std::string& code);
  void AwaitSeat();
  // The same taps as far as the request for a seat, for a guest who may have signed in already.
  void AskForPublicTable();
  void AskToCreateTable(int usersToStart);
  // Waits for a seat, calling `onFrame` before each frame. False when the table refused the seat:
  // the refusal's words have been read, and its button has taken the guest back to the lobby.
  bool AwaitSeatOrRefusal(const std::function<void()>& onFrame = {});
  // The private table's code, once seated at it as its creator.
  std::string TableCode();

  // Null outside the online scene.
  controller::GameControllerOnline* game();
  // Null while the guest has no seat.
  const twentynine::GameDataOnline* table();
  com::quarnel::multiplayer::MultiPlayerClient& client();
  const PlayerProfile& profile();
  // The server's side; null while it has no seat for the guest.
  const lobby_server::Table* serverTable();

  // The first line logged above the level of information; the driver may still log as it ends.
  std::string firstProblem;
  // The first line that shows a text from outside raw: a control character, a lone surrogate, bytes
  // that are not UTF-8, or the hostile server's long name uncut.
  std::string firstRawLine;
  int restoreCount = 0;  // Successful reconnections.
  // The room of the last reply to a reconnection as the server wrote it, before any hostile change:
  // the table that the app must rebuild. Null until one has come, or when it was not a room.
  std::shared_ptr<const Room> restoreAsSent;
  // Meets every line that the app logs.
  std::function<void(util::LogLevel level, std::string_view text)> onLog;
  driver::Driver app;
  lobby_server::Harness::Line& line;

 private:
  // Taps `door` in the lobby, and the guest's sign-in should it come before `next`.
  void EnterLobbyDoor(std::string_view door, std::string_view next);

  lobby_server::Harness& harness_;
  util::Ref<controller::GameControllerOnline> game_;
};

}  // namespace simulate
