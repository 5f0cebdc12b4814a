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
  Tap({"private", "signIn/guest", "createOrJoin/create",
       fmt::format("createTable/players/{}", usersToStart), "createTable/okay"});
  AwaitSeat();
  return app.TextOf("tableCode/code");
}

void Guest::JoinTable(const std::string& code) {
  Tap({"private", "signIn/guest", "createOrJoin/join"});
  for (const char digit : code) Tap({fmt::format("joinTable/{}", digit)});
  Tap({"joinTable/okay"});
}

void Guest::AwaitSeat() {
  Require(app.RunUntil([this] { return table() != nullptr; }), "the guest got no seat");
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
