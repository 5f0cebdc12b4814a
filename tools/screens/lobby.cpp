// Every panel and popup of the lobby, against the stand-in server.
#include "scenes/lobby/lobby.h"
#include "lobby_server/harness/harness.h"
#include "multiplayer/player_profile.h"
#include "platform/standin/test_ads.h"
#include "scenes/scenes.h"
#include "screens/groups.h"

namespace screens {
namespace {

using lobby_server::Harness;

// Runs one app from its start against a server of its own. The harness and the app are public, so
// that a tour can change accounts, settings and the device between pictures.
class LobbyTour {
 public:
  explicit LobbyTour(Photographer& photographer)
      : LobbyTour(photographer, photographer.NewSetup()) {}

  LobbyTour(Photographer& photographer, engine::Runtime::Setup setup)
      : app(std::move(setup)), photographer_(photographer) {
    // The ad network and the server have to be in place before the app starts.
    app.audienceNetwork.loads = driver::FakeAdNetwork::Loads::Succeed;
    harness.Attach(app);
    scenes::StartApp(app.runtime());
    app.Step();
  }

  // Waits for each widget before tapping it, so one list can lead through popups that take time to
  // open.
  void Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
      app.WaitFor(path);
      app.Tap(path);
    }
  }

  // Taps, waits for the animations, and takes the picture.
  void Save(const std::string& name, std::initializer_list<std::string_view> taps = {}) {
    Tap(taps);
    app.RunFor(0.6);
    photographer_.Save(app, "lobby_" + name);
  }

  // Declared before `app`, so it is destroyed after the app that is attached to it.
  Harness harness;
  driver::SoleDriver app;

 private:
  Photographer& photographer_;
};

void AddRivals(lobby_server::Accounts& accounts) {
  const std::pair<const char*, const char*> kRivals[] = {
      {"শ্রেয়া চট্টোপাধ্যায়", "BD"}, {"Maximiliana Wolfeschlegelsteinhausen-Bergerdorff", "CH"},
      {"क्षितिज श्रेष्ठ", "NP"},      {"علي حسن", "PK"},
      {"Ravi 🃏", "IN"},           {"G-48210773", "ZZ"},
      {"Екатерина", "GB"}};
  // The seven names repeat, so ranks 1 and 8 share a name but not a user id. Both scores fall with
  // the rank: rank 2 has 3,086,419,725 highest chips and 1,225,000 weekly earnings, rank 120 has
  // 857,338 and 20,416.
  for (int rank = 1; rank <= 120; ++rank) {
    const auto& [name, country] = kRivals[(rank - 1) % std::size(kRivals)];
    accounts.Put({.userId = fmt::format("rival{}", rank),
                  .displayName = name,
                  .countryISO = country,
                  .highestChips = 12'345'678'901 / (rank * rank),
                  .weeklyEarnings = 2'450'000 / rank});
  }
}

// One app goes through all of these, and most steps first close what the step before has opened,
// so the order matters.
void PhotographNewUser(Photographer& photographer) {
  LobbyTour tour(photographer);
  tour.Save("home_new_user");
  tour.Save("profile_new_user", {"profile"});
  tour.Tap({"profilePanel/close", "about"});
  // The number of pages is not fixed here: the loop saves a page first and stops when it offers no
  // next one, so the last page is saved too.
  for (int page = 1;; ++page) {
    tour.Save(fmt::format("about_{}", page));
    if (!tour.app.IsShown("aboutPages/next")) break;
    tour.Tap({"aboutPages/next"});
  }
  tour.Save("rating", {"aboutPages/close", "rate"});
  tour.Save("free_chips", {"rating/close", "freeChips"});
  tour.Save("toast", {"freeChipsPopup/close", "leaderboard"});
  tour.app.RunFor(3);
  tour.app.device.reachability = engine::Reachability::NotReachable;
  tour.Save("drop_down", {"online"});
  tour.app.RunFor(4);

  // The device must be reachable again, or the tap on `online` would bring the same message as
  // before. The silent network then leaves the sign-in without an answer, which holds the waiting
  // screen until the connection error comes.
  tour.app.device.reachability = engine::Reachability::ViaLocalAreaNetwork;
  tour.app.network.isSilent = true;
  tour.Save("sign_in", {"online"});
  tour.Save("waiting", {"signIn/guest"});
  tour.app.WaitFor("connectionError/close");
  tour.Save("connection_error");
  tour.Save("reconnecting", {"connectionError/close", "online"});
}

// Expects the daily bonus to be open over the table picker, and ends with the join popup closed,
// so that the home screen can follow.
void PhotographTables(LobbyTour& tour) {
  tour.Save("table_picker", {"dailyBonus/close", "tablePicker/next"});
  tour.Save("table_picker_too_dear", {"tablePicker/next", "tablePicker/next", "tablePicker/next"});
  tour.Save("private_menu", {"tablePicker/close", "private"});
  tour.Save("private_create", {"createOrJoin/create"});
  // Four digits are fewer than the five of a room id, so the picture shows a code that is still
  // being typed.
  tour.Save("private_join", {"createTable/back", "createOrJoin/join", "joinTable/4", "joinTable/0",
                             "joinTable/7", "joinTable/2"});
  tour.Tap({"joinTable/close"});
}

void PhotographRegular(Photographer& photographer) {
  LobbyTour tour(photographer);
  ServerConfig& settings = tour.harness.settings().config;
  settings.isShowPromoButton = true;
  settings.promoAppsName = "Another Card Game";
  AddRivals(tour.harness.accounts());
  // This is the user id that the fake Facebook login returns, so signing in below leads to this
  // account. Against the rivals, 40 have higher weekly earnings than 61,000 and 84 have higher
  // highest chips than 1,730,000, which puts the user in the middle of both lists.
  tour.harness.accounts().Put({.userId = tour.app.facebook.loginResult.accessToken->userId,
                               .displayName = "অনিন্দিতা বন্দ্যোপাধ্যায় Chowdhury Rahman",
                               .displayImage = 5,
                               .countryISO = "BD",
                               .chips = 248'000,
                               .highestChips = 1'730'000,
                               .handPlayed = 1284,
                               .handWon = 731,
                               .weeklyEarnings = 61'000});
  tour.Tap({"online", "signIn/facebook"});
  tour.Save("daily_bonus");
  PhotographTables(tour);
  tour.Save("home");
  tour.Save("leaderboard_weekly", {"leaderboard"});
  tour.Save("leaderboard_highest", {"leaderboardPanel/highest"});
  tour.Save("leaderboard_local", {"leaderboardPanel/local"});
  tour.Save("profile", {"leaderboardPanel/close", "profile"});
  tour.Save("avatars", {"profilePanel/avatar"});
  tour.Save("settings", {"avatarPicker/close", "settings"});
  tour.Save("delete_account", {"deleteAccount"});

  // The flag is set before the scene loads, so that the lobby finds it on opening.
  PlayerProfile::Instance().SetIsKickedOutOfRoom(true);
  tour.app.runtime().LoadScene("lobby");
  tour.Save("kick_out");
}

void PhotographRareEvents(Photographer& photographer) {
  LobbyTour tour(photographer);
  tour.harness.settings().config.clientVersion = 5;
  // The account carries the device's own identifier, so a guest who signs in on this device gets
  // it, along with the reward that waits there.
  tour.harness.accounts().Put({.userId = "winner",
                               .deviceId = tour.app.device.identifier,
                               .displayName = "G-48210773",
                               .weeklyReward = 50'000,
                               .weeklyRewardRank = 2});
  tour.Save("weekly_reward", {"private", "signIn/guest"});
  tour.Save("force_update", {"weeklyReward/close", "createOrJoin/close"});
  // No rivals were added in this tour, and the one account has no earnings set.
  tour.Save("leaderboard_empty", {"forceUpdate/close", "leaderboard"});

  tour.app.Show(scenes::AddConsole);
  // These lines give the console something to show. They are logged outside `Photographer::Save`,
  // so the error does not add to its warning count.
  util::LogInfo("Show Toast");
  util::LogError("OnConnectionError: the connection timed out");
  tour.Save("console", {"console/fold"});
}

void PhotographTestAd(Photographer& photographer) {
  // The setup holds a plain pointer to this network, so it must outlive the tour, which is a
  // temporary that ends with its own statement.
  platform::TestAdNetwork ads;
  engine::Runtime::Setup setup = photographer.NewSetup();
  setup.ports.audienceNetwork = &ads;
  setup.configuration.ads.showTestAds = true;
  LobbyTour(photographer, setup).Save("test_ad", {"freeChips", "freeChipsPopup/accept"});
}

}  // namespace

// Each part starts an app and a server of its own, so no account or setting carries over. An
// exception in one ends the whole group.
void PhotographLobby(Photographer& photographer) {
  PhotographNewUser(photographer);
  PhotographRegular(photographer);
  PhotographRareEvents(photographer);
  PhotographTestAd(photographer);
}

}  // namespace screens
