/*
 * Checks when components wake, start, pause and go, and what becomes of routines, callbacks and
 * scene loads when their owner is hidden or destroyed. Most tests show a small scene through the
 * driver and let time run. Components and routines write into a shared journal, whose order is
 * then compared with the expected one. The last test runs two apps side by side to show that each
 * has its own services, preferences and random numbers.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/animator.h"
#include "engine/ui/control.h"
#include "support/log_capture.h"

namespace {

using engine::Object;
using engine::Routine;
using engine::Seconds;
using engine::StartOrder;
using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

// Writes down its callbacks under the name of its object.
class Witness : public engine::Component {
 public:
  explicit Witness(Journal& journal, StartOrder order = StartOrder::Widget)
      : journal_(journal), order_(order) {}

 protected:
  StartOrder GetStartOrder() const override { return order_; }
  void Awake() override { Note("wake"); }
  void Start() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

 private:
  void Note(const std::string& event) { journal_.push_back(event + ' ' + object().name); }

  Journal& journal_;
  StartOrder order_;
};

class Service : public engine::Component {
  StartOrder GetStartOrder() const override { return StartOrder::Service; }
  // Makes a service from a later scene give way to the one already kept.
  void Start() override { engine::KeepFirst(*this); }
};

// Runs `interruption` between its first two notes, and has a third after one more wait.
Routine Interrupted(Journal* journal, util::Action interruption) {
  co_await Seconds{1};
  // Its text lives on the heap, so reading it after the interruption would touch freed memory if
  // the routine's frame had been destroyed while it ran.
  const std::string local = "a local that is too long to be stored in place";
  journal->push_back("before");
  interruption();
  journal->push_back(local.empty() ? "" : "after");
  co_await engine::NextFrame{};
  // Reached only if the routine is resumed after its last wait, which must not happen to one that
  // has been stopped.
  journal->push_back("resumed");
}

class LifeCycle : public testing::Test {
 protected:
  // Each call shows a new scene. The actor of an earlier call is destroyed with its scene, so
  // references to it must not be used any more.
  engine::Component& ShowActor() {
    app.Show(
        [](Object& scene) { scene.AddChild("stage").AddChild("actor").Add<engine::Component>(); });
    return app.Get("actor").Get<engine::Component>();
  }

  // Declared before the app so that it outlives it: witnesses may still write here while the app
  // is being torn down.
  Journal journal;
  driver::SoleDriver app;
};

TEST_F(LifeCycle, AllWakeThenAllStartByRankHiddenOnesToo) {
  // The objects are added in the reverse of their rank, so the expected order cannot come about by
  // the order of adding.
  app.Show([this](Object& scene) {
    scene.AddChild("view").Add<Witness>(journal, StartOrder::ViewController);
    scene.AddChild("root").Add<Witness>(journal, StartOrder::RootController);
    scene.AddChild("hidden").Add<Witness>(journal).object().SetActive(false);
    scene.AddChild("service").Add<Witness>(journal, StartOrder::Service);
  });
  EXPECT_THAT(journal, ElementsAre("wake service", "wake hidden", "wake root", "wake view",
                                   "start service", "start hidden", "start root", "start view"));
}

TEST_F(LifeCycle, TheFirstServiceIsKeptAndIsTheOneFound) {
  const auto build = [](Object& scene) { scene.AddChild("service").Add<Service>(); };
  app.Show(build);
  const util::Ref first = app.runtime().Find<Service>();
  // Builds a second service from the same scene. The first has to outlive its own scene, and the
  // newcomer has to go.
  app.Show(build);
  EXPECT_EQ(app.runtime().Find<Service>(), first.get());
  EXPECT_FALSE(app.IsShown("test/service"));
}

TEST_F(LifeCycle, ARoutineThatEndsItselfRunsOnToItsNextWait) {
  engine::RoutineHandle handle;
  const std::function<void(engine::Component&)> endings[] = {
      [&](auto&) { handle.Stop(); },
      [](auto& actor) { actor.StopAllRoutines(); },
      [](auto& actor) { actor.object().Destroy(); },
      [](auto& actor) { actor.object().parent()->SetActive(false); },
      [](auto& actor) { actor.runtime().LoadScene("test"); },
  };
  for (const auto& end : endings) {
    journal.clear();
    engine::Component& actor = ShowActor();
    // The routine waits a second before it calls `end`, so `handle` is already set when the first
    // ending stops the routine through it.
    handle = actor.StartRoutine(Interrupted(&journal, [&] { end(actor); }));
    app.RunFor(2);
    EXPECT_THAT(journal, ElementsAre("before", "after"));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(LifeCycle, ARoutineDoesNotStartOnAHiddenObject) {
  engine::Component& actor = ShowActor();
  const LogCapture log;
  actor.object().SetActive(false);
  // The start is refused with a warning, not put off: showing the object again does not bring the
  // action back.
  actor.RunAfter(0, [this] { journal.push_back("ran"); });
  actor.object().SetActive(true);
  app.RunFor(1);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(log.warnings.size(), 1u);
}

Routine Failing() {
  throw std::runtime_error("failed");
  // Never reached, but it makes the function a coroutine. Without it the error would be raised by
  // the call to Failing(), before StartRoutine() is entered.
  co_return;
}

TEST_F(LifeCycle, ARoutineThatRaisedAnErrorIsNotResumed) {
  EXPECT_THROW(ShowActor().StartRoutine(Failing()), std::runtime_error);
  // Runs frames in which a routine wrongly kept would be resumed, and resuming a coroutine that
  // has finished is undefined behaviour.
  app.RunFor(1);
}

struct Fleeting : engine::Component {
  void OnDisable() override { object().Destroy(); }
};

TEST_F(LifeCycle, HidingReachesEveryChildThoughOneLeavesOnTheWay) {
  Object& stage = *ShowActor().object().parent();
  // Sits on the child ahead of the sibling, so the list of children changes while the stage is
  // still passing the hiding on.
  stage.Child(0).Add<Fleeting>();
  auto& sibling = stage.AddChild("sibling").Add<engine::Component>();
  // The action can be empty because it is never called: hiding stops the routine before its second
  // is up.
  const engine::RoutineHandle routine = sibling.RunAfter(1, nullptr);
  app.Step();
  stage.SetActive(false);
  EXPECT_FALSE(sibling.object().IsShown());
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LifeCycle, GameTimeIsClampedAndPausedButRealTimeIsNot) {
  engine::Component& actor = ShowActor();
  actor.RunAfter(1, [this] { journal.push_back("game"); });
  // The journal is a parameter, not a capture. The lambda object is gone at the end of this
  // statement, while parameters are copied into the routine's own frame.
  actor.StartRoutine([](Journal* notes) -> Routine {
    co_await engine::RealSeconds{8};
    notes->push_back("real");
  }(&journal));

  app.Send(engine::PauseChange{true});
  app.RunFor(5);
  app.Send(engine::PauseChange{false});
  // Real time now stands at 10 seconds, past the 8. Game time stood still during the pause and
  // counts this long frame for less than 1 second, so "game" needs the further 0.7.
  app.runtime().Frame(5);
  EXPECT_THAT(journal, ElementsAre("real"));
  app.RunFor(0.7);
  EXPECT_THAT(journal, ElementsAre("real", "game"));
}

TEST_F(LifeCycle, ASceneLoadedFromACallbackWaitsForTheEndOfTheFrame) {
  app.runtime().AddScene("next", [this](Object& scene) { scene.Add<Witness>(journal); });
  app.Show([this](Object& scene) {
    scene.Add<Witness>(journal);
    auto& button = scene.AddChild("leave").Add<engine::Button>();
    button.object().size = {1, 1};
    button.onClick.Add(button, [this] { app.runtime().LoadScene("next"); });
    // Uses the button after the load has been asked for, so the old scene has to live until all
    // click handlers have run.
    button.onClick.Add(button, [this, &button] { journal.push_back(button.object().name); });
  });
  journal.clear();
  app.Tap("leave");
  EXPECT_THAT(journal, ElementsAre("leave", "destroy test", "wake next", "start next"));

  app.runtime().LoadSceneAsync("test");
  EXPECT_EQ(app.runtime().sceneName(), "next");
  app.Step();
  EXPECT_EQ(app.runtime().sceneName(), "test");
}

TEST_F(LifeCycle, ACallbackDoesNothingOnceItsOwnerIsGone) {
  engine::Component& actor = ShowActor();
  // Holds the actor by reference, so once the next scene has replaced it the guard must keep the
  // body from running.
  const util::Action reply = actor.Guard([&] { journal.push_back(actor.object().name); });
  reply();
  ShowActor();
  reply();
  EXPECT_THAT(journal, ElementsAre("actor"));
}

TEST_F(LifeCycle, QuittingTellsEveryoneAndSavesThePreferences) {
  app.Show([this](Object& scene) { scene.Add<Witness>(journal); });
  journal.clear();
  util::Preferences::Current().SetInt("count", 3);
  app.Send(engine::PauseChange{true});
  // A new Preferences object reads from the data folder, so the 3 must have been written at the
  // pause, before any quit.
  EXPECT_EQ(util::Preferences(app.runtime().environment().dataFolder()).GetInt("count"), 3);

  app.Send(engine::QuitRequest{});
  EXPECT_TRUE(app.runtime().HasQuit());
  EXPECT_THAT(journal, ElementsAre("pause test", "quit test", "destroy test"));
}

TEST_F(LifeCycle, AnAnimatorsControllerSeesOnlyTheFramesFinalValues) {
  auto& animator = ShowActor().object().Add<engine::Animator>();
  app.Step();
  animator.controller = [this](engine::Animator& self) {
    journal.push_back(fmt::format("{} {}", self.GetInteger("level"), self.TakeTrigger("win")));
  };
  // The controller gets the values even on a hidden object. It runs once for the three settings of
  // a frame, and not again in later frames without a change. The trigger is used up by being
  // taken, hence "false" the second time.
  animator.object().SetActive(false);
  animator.SetInteger("level", 1);
  animator.SetTrigger("win");
  animator.SetInteger("level", 2);
  app.RunFor(1);
  animator.SetInteger("level", 3);
  app.RunFor(1);
  EXPECT_THAT(journal, ElementsAre("2 true", "3 false"));
}

TEST(Runtimes, TwoInOneProcessShareNothing) {
  struct Counter {
    int count = 0;
  };
  // Both apps are alive at once, so anything shared would show in the second: a count of 1, or the
  // key "seen".
  std::array<driver::Driver, 2> apps;
  std::vector<int> draws;
  for (driver::Driver& app : apps) {
    app.Show([&](Object& scene) {
      EXPECT_EQ(&engine::Runtime::Current(), &app.runtime());
      EXPECT_EQ(util::Single<Counter>().count++, 0);
      EXPECT_FALSE(util::Preferences::Current().HasKey("seen"));
      util::Preferences::Current().SetInt("seen", 1);
      draws.push_back(util::RandomRange(0, 1'000'000));
      scene.AddChild("service").Add<Service>();
    });
  }
  // Both generators begin alike. A shared one would have gone on to its next number.
  EXPECT_EQ(draws.at(0), draws.at(1));
  EXPECT_TRUE(apps[0].IsShown("kept/service"));
  EXPECT_TRUE(apps[1].IsShown("kept/service"));
}

}  // namespace
