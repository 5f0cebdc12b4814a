/*
 * Sets up a whole app with fake logins and ads, joins it to the test server and lets a monkey use
 * it. Each step moves the monkey first, and every two seconds asks whether the app is getting on.
 * Checks that find no progress add up in one clock, which a single good check sets back to zero.
 */
#include "simulate/monkey/phone.h"

#include <fmt/format.h>

#include "multiplayer/game_session.h"
#include "scenes/scenes.h"
#include "simulate/common/referee.h"

namespace simulate {
namespace {

// Seconds.
constexpr double kCheckInterval = 2;
// At one check in 2 seconds, the 60th bad check in a row brings the clock to 120 and raises the
// failure.
constexpr double kLongestStandstill = 120;

}  // namespace

Phone::Phone(lobby_server::Harness& server, engine::Runtime::Setup setup, std::string deviceId)
    : app(setup), line(server.Attach(app)), monkey(app, ~setup.seed) {
  // The identifier comes before the Facebook user, which is built from it, and all fakes are ready
  // before the app starts.
  app.device.identifier = std::move(deviceId);
  app.device.unixTime = server.server().now();
  app.facebook.loginResult.accessToken->userId = "facebook-" + app.device.identifier;
  app.googleAds.loads = app.audienceNetwork.loads = driver::FakeAdNetwork::Loads::Succeed;
  scenes::StartApp(app.runtime());
}

void Phone::Step(double elapsed) {
  const auto scope = app.Enter();
  monkey.Step(elapsed);
  if ((nextCheck_ -= elapsed) > 0) return;
  nextCheck_ = kCheckInterval;
  CheckForDeadEnd();
}

void Phone::CheckForDeadEnd() {
  stillTime_ = IsGettingOn() ? 0 : stillTime_ + kCheckInterval;
  if (stillTime_ < kLongestStandstill) return;
  const bool isHomesick = monkey.mood == Monkey::Mood::Homesick;
  throw Failure(fmt::format("{} in the {} scene, which shows: {}",
                            isHomesick ? "no way home" : "the game stands still",
                            app.runtime().sceneName(), fmt::join(app.Texts(), " | ")));
}

bool Phone::IsGettingOn() {
  if (monkey.mood == Monkey::Mood::Homesick) return monkey.IsAtHome();
  const bool isPlaying = monkey.mood == Monkey::Mood::Playful && monkey.IsAtTable();
  if (!isPlaying || !expectsProgress || line.IsCut()) return true;

  std::vector<int> cards;
  for (const driver::SeenCard& seen : driver::SeeCards(app)) cards.push_back(seen.card);
  const bool awaitsFriends = driver::SeeHand(app).empty() &&
                             GameSession::Instance().Type() == GameSession::GameType::privateGame;
  // The exchange stands first so that the cards are noted even while friends are awaited; the next
  // check then compares with these and not with older ones.
  return std::exchange(cardsInSight_, cards) != cards || awaitsFriends;
}

void Phone::ForgetNotes() {
  const auto forget = [](auto&... notes) { ((notes = std::decay_t<decltype(notes)>()), ...); };
  forget(app.audio.voices, app.device.openedUrls, app.android.started, app.network.attempts,
         app.http.requests, app.facebook.logins, app.facebook.graphRequests,
         app.googleAds.requested, app.audienceNetwork.requested);
}

}  // namespace simulate
