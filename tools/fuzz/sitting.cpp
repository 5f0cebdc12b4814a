/*
 * Runs a phone, and at times a companion, against a lobby server in simulated time. Step moves
 * them all on by one frame, and every wait or visit is built from it. Visits tap their way along
 * lists of buttons and skip those that never appear, so a run continues when altered messages have
 * changed the screen. Expose puts a Tamperer between the server and the phone.
 */
#include "fuzz/sitting.h"

#include "util/json.h"

namespace fuzz {
namespace {

using lobby_server::Message;
using Mood = simulate::Monkey::Mood;

// Seconds.
constexpr double kFrameTime = 0.2;
// About ten frames.
constexpr double kPatience = 2;
constexpr double kOutage = 1;
constexpr double kLateness = 3;

std::shared_ptr<util::MemoryFolder> FolderWith(const Files& files) {
  auto folder = std::make_shared<util::MemoryFolder>();
  for (const auto& [name, content] : files) folder->Write(name, content);
  return folder;
}

std::string SubjectOf(const Message& message) {
  // Room updates are told apart by their code, so that an edit can aim at one sort: code 7 gives
  // "roomUpdateMessage 7".
  if (message.event != "roomUpdateMessage") return message.event;
  return fmt::format("{} {}", message.event, util::Json::parse(message.json).at("code").dump());
}

}  // namespace

Sitting::Sitting(int seed, const Files& files, double delay)
    : server(seed),
      folder(FolderWith(files)),
      phone(server,
            {.configuration = {.switchesAddress = kSwitchesAddress},
             .dataFolder = folder,
             .seed = static_cast<std::uint64_t>(seed)},
            "phone") {
  // Must be in place before the first step, as any address without an answer is unreachable.
  phone.app.http.answers[kSwitchesAddress] = {
      .status = 200,
      .body = R"({"serverURL": "", "isOnlineAvailable": true, "isPrivateAvailable": true,
                  "isOfflineAvailable": true, "isFreeChipsAvailable": true})"};
  phone.monkey.mood = Mood::Asleep;
  // The phone's clock and the server move on by the same delay, or the two would disagree on the
  // time.
  phone.app.device.unixTime += delay;
  server.Leap(delay);
}

void Sitting::Expose(Tamperer& tamperer) {
  phone.expectsProgress = false;
  // The handler keeps a reference, so the tamperer must outlive every step taken after this.
  server.onMessage = [this, &tamperer](Message& message) {
    // Requests, and whatever concerns the companion, pass unaltered.
    if (message.kind == Message::Kind::Request || message.app != &phone.app) return;
    const std::string fate = tamperer.Meet(SubjectOf(message), message.json);
    if (fate == kLost) message.copies = 0;
    if (fate == kTwice) message.copies = 2;
    if (fate == kLate) message.delay = kLateness;
    if (fate == kLastOnItsLink) CutLine(kOutage);
  };
}

// Only sets the countdown; Step does the cutting. A second call replaces the time left and does
// not add to it.
void Sitting::CutLine(double seconds) { outageLeft_ = seconds; }

void Sitting::Step() {
  phone.Step(kFrameTime);
  if (companion_) companion_->Step(kFrameTime);
  // Cut is repeated in each frame of the outage. The countdown then runs on below zero, which
  // simply means that the line is up.
  outageLeft_ > 0 ? phone.line.Cut() : phone.line.Restore();
  outageLeft_ -= kFrameTime;
  server.Step(kFrameTime);
}

void Sitting::Spend(Mood mood, double seconds) {
  // Concerns the phone alone: a companion is stepped too but keeps its own mood.
  phone.monkey.mood = mood;
  for (; seconds > 0; seconds -= kFrameTime) Step();
}

void Sitting::TryOn(simulate::Phone& holder, std::initializer_list<std::string_view> paths) {
  driver::Driver& app = holder.app;
  for (const std::string_view path : paths) {
    for (double waited = 0; waited < kPatience && !app.CanTap(path); waited += kFrameTime) Step();
    Spend(Mood::Asleep, 2 * kFrameTime);  // It may still be sliding in.
    // Tested again, since the button may have gone during the wait, or never come. The next path
    // is tried all the same.
    if (!app.CanTap(path)) continue;
    holder.monkey.TapAt(app.PixelOf(app.Get(path)));
    Spend(Mood::Asleep, 2 * kFrameTime);
  }
}

void Sitting::SignIn(std::string_view button) {
  GoHome();
  // The bonus may not show up; its path then costs a wait and nothing more.
  Try({"home/online", button, "dailyBonus/close", "tablePicker/next", "tablePicker/previous"});
  GoHome();
}

void Sitting::ReadLeaderboards() {
  Try({"home/leaderboard", "leaderboardPanel/highest", "leaderboardPanel/local",
       "leaderboardPanel/weekly"});
  GoHome();
}

void Sitting::UseAccount() {
  Try({"home/freeChips", "freeChipsPopup/accept"});
  GoHome();
  Try({"home/profile", "profilePanel/name"});
  // Typing names no field, so it has to follow the tap on the name.
  phone.app.runtime().Post(engine::TypedText{"a"});
  phone.app.runtime().Post(engine::KeyPress{engine::Key::Enter});
  Try({"profilePanel/avatar", "avatarPicker/avatar3", "avatarPicker/close"});
  GoHome();
}

void Sitting::PlayOffline(double seconds) {
  Try({"home/offline"});
  Spend(Mood::Playful, seconds);
}

void Sitting::JoinPublicTable() { Try({"home/online", "tablePicker/search"}); }

void Sitting::CreatePrivateTable() {
  Try({"home/private", "createOrJoin/create", "players/1", "createTable/okay"});
}

void Sitting::JoinPublicTableWithCompanion() {
  companion_.emplace(server, engine::Runtime::Setup{}, "companion");
  companion_->expectsProgress = false;
  companion_->monkey.mood = Mood::Asleep;
  // Signed in before the phone searches, so that the two searches below follow closely on each
  // other.
  TryOn(*companion_, {"home/online", "signIn/guest", "dailyBonus/close"});
  JoinPublicTable();
  TryOn(*companion_, {"tablePicker/search"});
  // Both hold still for a while before the companion starts to play.
  Spend(Mood::Asleep, kPatience);
  companion_->monkey.mood = Mood::Playful;
}

void Sitting::DismissCompanion() {
  // It is not destroyed: Step still runs it, so it can find its own way out.
  if (companion_) companion_->monkey.mood = Mood::Homesick;
}

void Sitting::GoHome() {
  do {
    // Spends at least one such stretch, even when already at home. There is no time limit, and a
    // phone that has quit would never arrive, hence the second condition.
    Spend(Mood::Homesick, kPatience);
  } while (!phone.monkey.IsAtHome() && !phone.app.runtime().HasQuit());
}

}  // namespace fuzz
