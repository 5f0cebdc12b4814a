// The ways to a table, the menus and the console.
#include "lobby/keep_alive.h"
#include "lobby/lobby_fixture.h"
#include "lobby/screen_console.h"
#include "multiplayer/game_session.h"
#include "multiplayer/multi_player_client.h"
#include "scenes/lobby/lobby.h"

namespace {

using com::quarnel::multiplayer::MultiPlayerClient;
using GameType = GameSession::GameType;

// Nobody is signed in at the start, so the first tap on the online or private button leads to the
// sign-in choice. The fixture's app has not run a frame yet, which lets a test change the served
// settings first.
class MenusTest : public LobbyTest {
 protected:
  void TypeCode(std::string_view digits) {
    for (const char digit : digits) Tap({std::string("joinTable/") + digit});
  }

  bool IsAtTable() { return app->runtime().sceneName() == "online"; }
  static GameSession& session() { return GameSession::Instance(); }
  MultiPlayerClient& client() { return *app->runtime().Find<MultiPlayerClient>(); }
};

TEST_F(MenusTest, ThePickerHandsOverAnAffordableTableAndRemembersItsPlace) {
  // Three steps lead from the 1K table to the 100K one, which is out of reach for a new guest's 50
  // 000 chips. One step back is the 25K table, whose id is 2.
  Tap({"online", "signIn/guest", "tablePicker/next", "tablePicker/next", "tablePicker/next"});
  EXPECT_EQ(app->TextOf("tablePicker/bet"), "100K");
  EXPECT_TRUE(app->IsShown("tablePicker/info"));
  EXPECT_FALSE(app->CanTap("tablePicker/search"));
  Tap({"tablePicker/previous", "tablePicker/search"});
  ASSERT_TRUE(IsAtTable());
  EXPECT_EQ(session().Type(), GameType::onlineGame);
  EXPECT_EQ(session().TableId(), 2);
  EXPECT_EQ(client().searchAccessType, "public");

  Visit("lobby");
  Tap({"online"});
  EXPECT_EQ(app->TextOf("tablePicker/bet"), "25K");
  // Two kinds of table remain, so the remembered third place no longer exists and the picker must
  // fall back to the first.
  served().onlineTableConfigs.resize(2);
  Launch();
  Settle();
  Tap({"online", "signIn/guest"});
  EXPECT_EQ(app->TextOf("tablePicker/bet"), "1K");
  EXPECT_TRUE(app->CanTap("tablePicker/next"));
}

TEST_F(MenusTest, ASingleKindOfTableIsEnteredDirectlyWithEnoughChips) {
  // The requirement is one chip above what a new guest owns, while the bet is well within reach:
  // the minimum decides, not the bet. Owning exactly the minimum is enough.
  served().onlineTableConfigs = {{.id = 7, .betAmount = 100, .minChipsRequired = 50'001}};
  Tap({"online", "signIn/guest"});
  EXPECT_TRUE(app->SeesText("Insufficient chips") && IsAtHome());
  profile().SetCurrentChips(50'001);
  Tap({"online"});
  EXPECT_TRUE(IsAtTable());
  EXPECT_EQ(session().TableId(), 7);
}

TEST_F(MenusTest, ACodeNamesTheRoomAndTheKindWhoseChipsAreChecked) {
  Tap({"private", "signIn/guest", "createOrJoin/join"});
  // Six digits fill the code and lock the digit buttons. The last digit names the kind of table,
  // here 5, which the guest cannot afford.
  TypeCode("123455");
  EXPECT_FALSE(app->CanTap("joinTable/1"));
  Tap({"joinTable/okay"});
  EXPECT_TRUE(app->SeesText("Insufficient chips"));

  // Typing works again, so the refused code was cleared.
  TypeCode("407219");
  Tap({"joinTable/delete"});
  EXPECT_FALSE(app->CanTap("joinTable/okay"));
  // The code is now 407212: room 40721 and kind 2.
  Tap({"joinTable/2", "joinTable/okay"});
  ASSERT_TRUE(IsAtTable());
  EXPECT_EQ(session().Type(), GameType::privateGame);
  EXPECT_EQ(session().RoomId(), 40721);
  EXPECT_EQ(client().searchRoomId, 40721);
  EXPECT_EQ(client().searchAccessType, "private");
}

TEST_F(MenusTest, CreatingATableHandsOverTheBetAndThePlayerCount) {
  Tap({"private", "signIn/guest", "createOrJoin/create", "bets/5", "createTable/okay"});
  EXPECT_TRUE(app->SeesText("Insufficient chips"));
  // Going back drops the choice of the fifth bet, and the page starts again at 1000.
  Tap({"createTable/back", "createOrJoin/create"});
  EXPECT_EQ(app->TextOf("chosenBet"), "1000");
  Tap({"bets/2", "players/3", "createTable/okay"});
  ASSERT_TRUE(IsAtTable());
  EXPECT_EQ(session().BetAmount(), 5'000);
  // A table still to be created has no room number, which -1 stands for.
  EXPECT_EQ(session().RoomId(), -1);
  EXPECT_EQ(client().searchMinPlayerCount, 3);
}

TEST_F(MenusTest, TheSwitchesActAtOnceAndLast) {
  Tap({"settings", "settingsPanel/music", "settingsPanel/vibration"});
  EXPECT_FALSE(app->audio.IsLooping("sounds/theme.wav"));
  app->Press(engine::Key::Back);
  Settle();
  EXPECT_TRUE(IsAtHome());

  Launch();
  Settle();
  // The fallback is 1, so reading 0 proves that the switch was stored and not merely missing.
  EXPECT_EQ(util::Preferences::Current().GetInt("com.quarnel.plovek.vibration", 1), 0);
  // The new app has its own audio, so a count of 0 means that the theme was not even started and
  // then stopped.
  EXPECT_EQ(app->audio.CountOf("sounds/theme.wav"), 0);
  Tap({"settings", "settingsPanel/music"});
  EXPECT_TRUE(app->audio.IsLooping("sounds/theme.wav"));
}

// Only the side panels, the reward popups and the pickers close on the back key.
TEST_F(MenusTest, TheBackKeyLeavesTheAppFromThePagesThatAreNoMenu) {
  Tap({"about"});
  app->Press(engine::Key::Back);
  EXPECT_TRUE(app->runtime().HasQuit());
}

TEST_F(MenusTest, TheAboutPagesCanBeClosedOnceTheyWereReadToTheEnd) {
  Tap({"about"});
  // On the first reading the close button must stay away until the last page, where the next
  // button is gone.
  while (app->IsShown("aboutPages/next")) {
    EXPECT_FALSE(app->IsShown("aboutPages/close"));
    Tap({"aboutPages/next"});
  }
  EXPECT_TRUE(app->SeesText("Raising the Stakes"));
  Launch();
  Tap({"about"});
  // The first page can be closed at once now, because the earlier run stored that the pages were
  // read.
  EXPECT_TRUE(app->SeesText("Two Teams of Two"));
  Tap({"aboutPages/close"});
  EXPECT_TRUE(IsAtHome());
}

// The offline table counts a computer's marriage as the user's, and so does the server.
TEST_F(MenusTest, TheMarriagePageCountsTheRevealOfAnySeat) {
  Tap({"about"});
  while (!app->SeesText("Marriage") && app->IsShown("aboutPages/next")) Tap({"aboutPages/next"});
  // The loop also stops at the last page, so if the marriage page were missing this line would
  // fail instead of the test running on forever.
  EXPECT_TRUE(app->SeesText("whoever reveals the trump"));
  EXPECT_FALSE(app->SeesText("only when it is you"));
}

TEST_F(MenusTest, TheLinksLeadToTheStoreAndAnInstalledAppIsNotPromoted) {
  served().isShowPromoButton = true;
  // The ampersand and the equals sign must be escaped in the link. Unescaped, the rest of the name
  // would become a parameter of its own.
  served().promoPackageName = "other.game&hl=x";
  SignInAs("guest");
  Tap({"promo", "share"});
  EXPECT_EQ(app->device.openedUrls.at(0),
            "https://store.invalid/details?id=other.game%26hl%3Dx&hl=en");
  EXPECT_THAT(app->android.started.at(0).target->Extra(engine::Intent::kExtraText),
              testing::EndsWith("Download link: \nhttps://store.invalid/zandoril"));

  app->android.installedPackages = {served().promoPackageName};
  Visit("lobby");
  EXPECT_FALSE(app->IsShown("promo"));
}

TEST_F(MenusTest, NoOrderOfTapsAndLostConnectionsLeavesTheLobbyBlocked) {
  // A fixed seed repeats the same taps and cuts on each run, so the turn printed on a failure can
  // be reached again.
  util::Random random(1);
  const auto tappable = [&] {
    std::vector<engine::Object*> found;
    app->runtime().root().ForEach([&](engine::Object& object) {
      // The offline button is left out, because the loop knows the way back from the online table
      // alone.
      if (object.Find<engine::Button>() && object.name != "offline" && app->CanTap(object)) {
        found.push_back(&object);
      }
    });
    return found;
  };
  app->frameTime = 0.05;
  line->maxLatency = 0.5;
  for (int turn = 0; turn < 400; ++turn) {
    // The upper bound is exclusive: a working line is cut in about one turn of 60, and a cut one
    // is restored in about one of five, so outages last several turns.
    if (random.Range(0, line->IsCut() ? 5 : 60) == 0) line->IsCut() ? line->Restore() : line->Cut();
    if (IsAtTable()) Visit("lobby");
    std::vector<engine::Object*> buttons;
    // Within a second there must be a table or something to tap. At a table the condition stops
    // before filling the list, so the list must not be used then. No frame runs between this
    // search and the tap, which keeps the object pointers valid.
    ASSERT_TRUE(app->RunUntil([&] { return IsAtTable() || !(buttons = tappable()).empty(); }, 1))
        << turn;
    if (IsAtTable()) continue;
    app->TapAt(app->PixelOf(*buttons[random.Range(0, static_cast<int>(buttons.size()))]));
    // The pause is shorter than the longest latency, so taps also fall between a request and its
    // reply.
    app->RunFor(random.Between(0, 0.4f));
  }
}

TEST_F(MenusTest, OnlyTheFirstObjectThatIsKeptAliveOutlivesItsScene) {
  // The references do not keep the objects alive; they turn false when an object is destroyed. The
  // second visit builds a second object, which has to give way to the one already kept.
  std::vector<util::Ref<engine::Object>> built;
  app->runtime().AddScene("keeper", [&](engine::Object& scene) {
    built.emplace_back(&scene.AddChild("kept").Add<com::commons::utils::KeepAlive>().object());
  });
  Visit("keeper");
  Visit("keeper");
  EXPECT_TRUE(built.at(0) && !built.at(1));
}

TEST_F(MenusTest, TheConsoleKeepsTheLatestLinesAndKnowsItsCommands) {
  app->Show(scenes::AddConsole);
  // A reference, not a copy, so the checks below see the text as it changes.
  const std::string& log = app->runtime().Find<com::commons::utils::ScreenConsole>()->txtLog->text;
  for (int line = 1; line <= 102; ++line) util::LogInfo("line {}", line);
  // Of 102 lines the first has been dropped, which leaves 101.
  EXPECT_TRUE(log.starts_with("line 2\n"));

  Tap({"console/fold"});
  // The first command empties the log. The second is unknown because case matters, and it leaves
  // the one line expected below. The third closes the console without touching the log.
  for (const char* command : {"clr", "CLS", "cls"}) {
    Tap({"console/command"});
    app->Type(command);
    Tap({"console/run"});
  }
  EXPECT_EQ(log, "unknown command\n");
  EXPECT_FALSE(app->IsShown("console"));
}

}  // namespace
