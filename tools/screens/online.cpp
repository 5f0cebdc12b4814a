// The online table against the stand-in server: the way in, its overlays and menus, and each stage
// of a game between two simulated users.
#include "screens/groups.h"
#include "screens/stages.h"
#include "simulate/common/user.h"
#include "simulate/online/guest.h"

namespace screens {
namespace {

using lobby_server::Harness;
using simulate::Guest;
using simulate::User;

constexpr char kPrefix[] = "online_";
constexpr char kSearch[] = "searchAndJoinGameRequest";
constexpr int kLastTrick = 7;

// The user in the pictures, and a rival.
class Tour {
 public:
  // Both guests play against the one harness. It is declared before them, so it is built first and
  // destroyed after their apps.
  explicit Tour(Photographer& photographer, std::uint64_t seed = 1)
      : harness(seed),
        user(harness, photographer.NewSetup()),
        rival(harness),
        photographer_(photographer) {
    harness.settings().script.seats = {2, 3};
    // The device identifier ties this account to the rival's guest sign-in. With the last bonus on
    // the highest day that an int can hold, no later day can make another one due and put its
    // popup in the way.
    harness.accounts().Put({.userId = "rival",
                            .deviceId = rival.app.device.identifier,
                            .displayName = "Shreya",
                            .displayImage = 9,
                            .countryISO = "BD",
                            .chips = 248'000,
                            .highestChips = 1'730'000,
                            .handPlayed = 1284,
                            .handWon = 731,
                            .lastBonusDay = std::numeric_limits<int>::max()});
  }

  void Save(const std::string& name, std::initializer_list<std::string_view> taps = {}) {
    user.Tap(taps);
    user.app.RunFor(kSettleTime);
    photographer_.Save(user.app, kPrefix + name);
  }

  // Runs the user's app until the sight is there, then lets it settle for another 0.9 seconds. The
  // sight is not tested again after that, so it should be one that lasts.
  void SaveWhen(const Sight& isShown, const std::string& name) {
    if (!user.app.RunUntil([&] { return isShown(user.app); }, kLongestGame)) {
      throw driver::DriverError("the table never showed " + name);
    }
    Save(name);
  }

  Harness harness;
  Guest user;
  Guest rival;

 private:
  Photographer& photographer_;
};

void PhotographSearch(Photographer& photographer) {
  Tour tour(photographer);
  tour.user.OpenTablePicker();
  // Set up before the search is sent. The late refusal keeps the search open while both of its
  // pictures are taken, and then brings the join error. It applies to the next such request alone,
  // so the second search below goes through.
  tour.harness.OnNext(lobby_server::Message::Kind::Request, kSearch, [](auto& request) {
    request.refusal.emplace();
    request.delay = 5;
  });
  tour.Save("searching", {"tablePicker/search"});
  tour.Save("searching_exit", {"searching/back"});
  tour.user.Tap({"searchingExit/negative"});
  tour.SaveWhen(Shows("joinError"), "join_error");
  tour.Save("waiting_for_players", {"joinError/positive", "online", "tablePicker/search"});
  tour.SaveWhen(Shows("pot"), "bets");
}

// The table is for two, so the pictures of its code have to come before the rival takes the other
// seat. The game is left running for the caller.
void PhotographRoom(Tour& tour) {
  const std::string code = tour.user.CreateTable(2);
  tour.Save("table_code");
  tour.Save("table_code_exit", {"tableCode/back"});
  tour.Save("room_info", {"exitDialog/negative", "roomInfo"});
  tour.user.Tap({"roomInfoPage/close"});
  tour.rival.JoinTable(code);
  tour.rival.AwaitSeat();
  tour.Save("profile", {"seat1/player"});
  tour.Save("settings", {"profile/close", "settings"});
  tour.Save("chat", {"settingsPage/close", "chat"});
  // The rival sends a text and the user an emoji, so that one picture has a bubble from each.
  tour.rival.Tap({"chat", "chatPage/text"});
  tour.Save("chat_bubbles", {"chatPage/emojis", "chatPage/emoji"});
}

// The link is down from the round's last trick until the server has dealt the next round.
void PhotographReturnToANewRound(Tour& tour) {
  // Looks at the server's own table, because the app's view stands still while the link is down.
  // Each call takes a new snapshot.
  const auto serversRound = [&] { return tour.user.serverTable()->Snapshot().game.gameData; };
  const auto isLastTrick = [&] { return serversRound().trickRoundCount == kLastTrick; };
  if (!tour.user.app.RunUntil(isLastTrick, kLongestGame)) {
    throw driver::DriverError("the round never reached its last trick");
  }
  // Noted before the link is cut, for comparison: if the last trick was in round 3, the wait below
  // ends when the server is at round 4 or later and waits for bids.
  const int round = serversRound().roundCount;
  tour.user.line.Cut();
  const auto isDealt = [&] {
    return serversRound().roundCount > round &&
           serversRound().state == Game::GameData::WAITING_PARTICIPANT_BID_POINTS;
  };
  if (!tour.user.app.RunUntil(isDealt, kLongestGame)) {
    throw driver::DriverError("the server never dealt the next round");
  }
  tour.user.line.Restore();
  tour.SaveWhen(Reads("toast", "Reconnected"), "reconnected_in_a_new_round");
}

void PhotographMishaps(Photographer& photographer) {
  Tour tour(photographer);
  PhotographRoom(tour);
  // No simulated `User` plays in this tour, so the user's turns pass without a tap until the table
  // shows the away overlay.
  tour.SaveWhen(Shows("away"), "away");
  tour.SaveWhen([](driver::Driver& app) { return IsTrickOf(app, 1); }, "away_in_trick");
  // The overlay is closed first, so that it does not lie under the pictures of the lost link.
  tour.user.Tap({"away/imBack"});
  tour.user.line.Cut();
  tour.Save("reconnecting");
  tour.Save("reconnecting_exit", {"reconnecting/back"});
  tour.user.Tap({"reconnectingExit/negative"});
  tour.user.line.Restore();
  tour.SaveWhen(Reads("toast", "Reconnected"), "reconnected");
  PhotographReturnToANewRound(tour);
  // Comes last, because the rival's leaving ends the game that the pictures above need.
  tour.rival.app.Send(engine::QuitRequest{});
  tour.SaveWhen(Shows("gameOverAlert"), "forfeit");
}

// Adds what only the online table shows. A `void_deal` is told by a toast here, while the offline
// game has an alert for it, so it is not among the shared stages.
std::vector<Stage> AllStages() {
  std::vector<Stage> stages = StagesOfAnyGame();
  stages.insert(stages.end(), {{"waiting_for_trump", Reads("toast", "to set trump"), 0.5},
                               {"void_deal", Reads("toast", "7th trump")},
                               {"single_hand_called", Reads("centralMessage/message", "single")},
                               {"game_drawn", Reads("gameOverAlert/title", "Draw")},
                               {"next_game", Reads("centralMessage/message", "Starting")}});
  return stages;
}

// Every other game is at a private table.
void PhotographGame(Photographer& photographer, std::uint64_t seed, std::vector<Stage>& stages) {
  Tour tour(photographer, seed);
  driver::Driver& app = tour.user.app;
  app.frameTime = kTimeBetweenLooks;
  // Seed 1 searches for a public table and seed 2 creates a private one, so both ways of starting
  // a game are used in turn.
  if (seed % 2 == 0) {
    tour.rival.JoinTable(tour.user.CreateTable(2));
  } else {
    // Both pickers are open before either guest searches, so the searches follow each other
    // closely and the second can find the table where the first waits.
    for (Guest* guest : {&tour.user, &tour.rival}) guest->OpenTablePicker();
    for (Guest* guest : {&tour.user, &tour.rival}) guest->FindTable();
  }
  User user(app, User::Temper::Bold, seed);
  // The inverted seed always differs from `seed`, so the two users do not get the same one, and
  // the game can still be repeated.
  User rival(tour.rival.app, User::Temper::Bold, ~seed);
  for (bool isOver = false; !isOver && app.runtime().clock().gameTime < kLongestGame;) {
    user.Step(app.frameTime);
    rival.Step(app.frameTime);
    app.Step();
    // The message that announces the next game ends this one too. The same pass still takes
    // pictures, which is how `next_game` is caught.
    isOver = app.IsShown("playAgain") || Reads("centralMessage/message", "Starting")(app);
    if (user.IsTapping() || app.IsShown("menuDim") || app.IsShown("profile")) continue;
    PhotographStages(photographer, app, kPrefix, stages);
  }
}

}  // namespace

void PhotographOnlineGame(Photographer& photographer) {
  PhotographSearch(photographer);
  PhotographMishaps(photographer);
  PhotographGames(photographer, PhotographGame, AllStages());
}

}  // namespace screens
