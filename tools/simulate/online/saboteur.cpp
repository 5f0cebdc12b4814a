#include "simulate/online/saboteur.h"

#include <algorithm>

namespace simulate {
namespace {

using Kind = lobby_server::Message::Kind;

// Seconds.
constexpr float kLongestCalm = 70;
constexpr float kLongestDelay = 2.5f;
constexpr float kLongestPause = 40;
// The longest stays short of the 200 seconds after which the app stops trying, and so does an
// outage of several cuts.
constexpr std::array kLongestCuts{0.f, 0.f, 3.f, 3.f, 3.f, 12.f, 12.f, 40.f, 190.f};
constexpr float kLongestOutage = kLongestCuts.back();

// Per mille.
constexpr int kPauses = 250;
constexpr int kEarlyFaults = 300;
constexpr int kLostWithLink = 15;
constexpr int kRepeats = 20;
constexpr int kDelays = 10;
constexpr int kDrops = 6;

}  // namespace

// Some faults come early, to meet the wait for players and the start of the game.
Saboteur::Saboteur(Run& run, Guest& guest, std::uint64_t seed)
    : run_(run), guest_(guest), random_(seed) {
  untilFault_ = random_.Between(0, Chance(kEarlyFaults) ? kLongestDelay : kLongestCalm);
}

void Saboteur::Step(double elapsed) {
  if (restoresBeforeOutage_ != guest_.restoreCount) restoresBeforeOutage_.reset();
  if (restoresBeforeOutage_) outage_ += elapsed;
  if (guest_.line.IsCut() && (untilRestore_ -= elapsed) <= 0) guest_.line.Restore();
  if (untilResume_ && (*untilResume_ -= elapsed) <= 0) {
    untilResume_.reset();
    guest_.app.runtime().Post(engine::PauseChange{false});
  }
  if (std::exchange(isCutDue_, false)) Cut("links cut with a request or its acknowledgement");
  if (isRetired_ || guest_.line.IsCut() || untilResume_ || (untilFault_ -= elapsed) > 0) return;
  untilFault_ = random_.Between(0, kLongestCalm);
  if (guest_.app.IsShown("reconnecting")) return;  // Two outages would make one that is too long.
  Chance(kPauses) ? Pause() : Cut("links cut");
}

void Saboteur::Meet(lobby_server::Message& message) {
  if (message.kind != Kind::Push) {
    if (!Chance(kLostWithLink)) return;
    message.delay = kLongestCalm;
    isCutDue_ = true;
  } else if (message.event != com::quarnel::multiplayer::MultiPlayerClient::EVENT_ROOM_UPDATE) {
    return;
  } else if (Chance(kRepeats)) {
    message.copies = 2;
    run_.AddFault("updates repeated");
  } else if (Chance(kDelays)) {
    message.delay = random_.Between(0, kLongestDelay);
    run_.AddFault("updates delayed past later ones");
  } else if (Chance(kDrops)) {
    message.copies = 0;
    run_.AddFault("updates lost");
  }
}

double Saboteur::AnyDuration() {
  return random_.Between(0, kLongestCuts[random_.Range(0, kLongestCuts.size())]);
}

// A request lost with the link may be the app's way back, so that cut may prolong an outage.
void Saboteur::Cut(const std::string& kind) {
  if (!restoresBeforeOutage_) {
    restoresBeforeOutage_ = guest_.restoreCount;
    outage_ = 0;
  }
  guest_.line.Cut();
  untilRestore_ = std::max(0., std::min(AnyDuration(), kLongestOutage - outage_));
  run_.AddFault(kind);
}

void Saboteur::Pause() {
  guest_.app.runtime().Post(engine::PauseChange{true});
  untilResume_ = random_.Between(0, kLongestPause);
  run_.AddFault("apps paused");
}

}  // namespace simulate
