#include "simulate/online/guest.h"

#include "scenes/scenes.h"
#include "simulate/common/referee.h"
#include "simulate/online/mutation.h"
#include "util/text.h"

namespace simulate {
namespace {

// A request may meet a link that is down, or lose its reply with the link (the client's code 2), or
// meet a table that has ended while the app was paused. The log escapes the error's line break.
bool IsProblem(util::LogLevel level, std::string_view line) {
  constexpr std::string_view kLostReply = R"(ErrorCode: 2\n Message: Not connected to the server)";
  return level != util::LogLevel::Information && !line.ends_with("the socket is not connected") &&
         !line.ends_with(kLostReply) && !line.ends_with("You do not sit at that table");
}

// U+D800 to U+DFFF, encoded as if they were characters: 0xED, then 0xA0 to 0xBF.
bool HasSurrogate(std::string_view text) {
  for (std::size_t at = text.find('\xED'); at != text.npos; at = text.find('\xED', at + 1)) {
    if (at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xE0) == 0xA0) {
      return true;
    }
  }
  return false;
}

// A line from outside must reach the log escaped and cut (`util::FromOutside`).
bool IsRaw(std::string_view line) {
  std::string uncut;
  while (uncut.size() <= util::FromOutside::kMostBytes) uncut += kLongNameUnit;
  return !util::IsUtf8(line) || util::EscapeControlCharacters(line) != line || HasSurrogate(line) ||
         line.find(uncut) != line.npos;
}

}  // namespace

Guest::Guest(lobby_server::Harness& harness, engine::Runtime::Setup setup)
    : app(std::move(setup)), line(harness.Attach(app)), harness_(harness) {
  app.runtime().environment().log().AddHook([this](util::LogLevel level, std::string_view text) {
    if (IsProblem(level, text) && firstProblem.empty()) firstProblem = text;
    if (IsRaw(text) && firstRawLine.empty()) firstRawLine = util::FromOutside(text).Shown();
    if (text == "OnReconnected to room") ++restoreCount;
    if (onLog) onLog(level, text);
  });
  const auto scope = app.Enter();
  scenes::StartApp(app.runtime());
}

void Guest::Tap(std::initializer_list<std::string_view> paths) {
  for (const std::string_view path : paths) {
    app.WaitFor(path);
    app.Tap(path);
  }
}

void Guest::OpenTablePicker() {
  Tap({"online", "signIn/guest"});
  app.WaitFor("tablePicker/search");
}

void Guest::FindTable() {
  Tap({"tablePicker/search"});
  AwaitSeat();
}

std::string Guest::CreateTable(int usersToStart) {
  AskToCreateTable(usersToStart);
  AwaitSeat();
  return TableCode();
}

std::string Guest::TableCode() { return app.TextOf("tableCode/code"); }

void Guest::JoinTable(const std::string& code) {
  EnterLobbyDoor("private", "createOrJoin/join");
  Tap({"createOrJoin/join"});
  for (const char digit : code) Tap({fmt::format("joinTable/{}", digit)});
  Tap({"joinTable/okay"});
}

void Guest::AskForPublicTable() {
  EnterLobbyDoor("online", "tablePicker/search");
  Tap({"tablePicker/search"});
}

void Guest::AskToCreateTable(int usersToStart) {
  EnterLobbyDoor("private", "createOrJoin/create");
  Tap({"createOrJoin/create", fmt::format("createTable/players/{}", usersToStart),
       "createTable/okay"});
}

// The lobby asks for a sign-in only once; a guest back from a table goes straight on. A lobby that
// is still reconnecting takes no taps, and may begin to reconnect just as it is tapped.
void Guest::EnterLobbyDoor(std::string_view door, std::string_view next) {
  constexpr int kMostTaps = 5;
  for (int taps = 0; taps < kMostTaps; ++taps) {
    Require(app.RunUntil([&] { return !app.IsShown("reconnecting"); }),
            "the lobby never reconnected");
    Tap({door});
    Require(app.RunUntil([&] {
      return app.IsShown("signIn/guest") || app.IsShown(next) || app.IsShown("reconnecting");
    }),
            "the lobby offered neither a sign-in nor {}", next);
    if (app.IsShown("reconnecting")) continue;
    if (app.IsShown("signIn/guest")) Tap({"signIn/guest"});
    return;
  }
  Require(false, "the lobby kept reconnecting as {} was tapped", door);
}

void Guest::AwaitSeat() { Require(AwaitSeatOrRefusal(), "the guest got no seat"); }

bool Guest::AwaitSeatOrRefusal(const std::function<void()>& onFrame) {
  const bool isAnswered = app.RunUntil([&] {
    if (onFrame) onFrame();
    return table() != nullptr || app.IsShown("joinError");
  });
  Require(isAnswered, "the guest got no seat");
  if (table()) return true;
  Require(!app.TextOf("joinError/message").empty(), "the table's refusal has no words");
  Tap({"joinError/positive"});
  return false;
}

controller::GameControllerOnline* Guest::game() {
  if (!game_ && app.runtime().sceneName() == LoadSceneOnClick::kOnlineScene) {
    game_ = app.runtime().Find<controller::GameControllerOnline>();
  }
  return game_.get();
}

const twentynine::GameDataOnline* Guest::table() {
  return game() ? game()->gameData.get() : nullptr;
}

com::quarnel::multiplayer::MultiPlayerClient& Guest::client() {
  return *app.runtime().Find<com::quarnel::multiplayer::MultiPlayerClient>();
}

const PlayerProfile& Guest::profile() {
  const auto scope = app.Enter();
  return PlayerProfile::Instance();
}

const lobby_server::Table* Guest::serverTable() {
  return harness_.tables().TableOf(profile().UserId());
}

}  // namespace simulate
