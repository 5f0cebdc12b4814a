/*
 * Drives an app by mood. `Step` first lets the inner `User` play or finish its taps, then, when
 * the wait is over and no input is outstanding, makes one move: end an ad, return to the app, head
 * home, act at random or tap a way onward. Its own gestures are posted whole to the runtime at
 * once, while the `User` spreads its own over several calls. Both may work in the same call, which
 * is why the second half gives way while the user is tapping.
 */
#include "simulate/monkey/monkey.h"

#include "engine/ui/control.h"
#include "lobby/lobby_controller.h"
#include "services/scene_glue.h"
#include "simulate/common/chance.h"

namespace simulate {
namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

// Seconds between two acts.
constexpr float kLongestWildWait = 0.7f;
constexpr float kCalmWait = 1;

constexpr Vec2 kScreenSizes[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {720, 1280}, {320, 200}};
constexpr const char* kTypings[] = {"Ana",
                                    " ",
                                    "শ্রেয়া",
                                    "🃏",
                                    "{0}%s\"\\",
                                    "\xff\xc3",
                                    "Wolfeschlegelsteinhausenbergerdorff Wolfeschlegelstein"};

// Appends to `controls` without clearing it. An inactive object hides its whole subtree from the
// search.
void CollectControls(engine::Object& object, std::vector<engine::Object*>& controls) {
  if (!object.IsActive()) return;
  if (object.Find<engine::Control>()) controls.push_back(&object);
  for (int index = 0; index < object.ChildCount(); ++index) {
    CollectControls(object.Child(index), controls);
  }
}

}  // namespace

void Monkey::Step(double elapsed) {
  // Queued taps are finished even after the mood changes or the app pauses; otherwise a touch
  // could begin and never end.
  if (user_.IsTapping() || (mood == Mood::Playful && IsAtTable() && !app_.runtime().IsPaused())) {
    user_.Step(elapsed);
  }
  if ((wait_ -= elapsed) > 0 || user_.IsTapping() || app_.runtime().HasPendingInput()) return;
  // Set before the move, so that `Act` and `SwitchApps` can replace it with a wait of their own.
  wait_ = kCalmWait;
  // Sleep is tested first, so a sleeping monkey neither ends an ad nor brings a paused app back.
  if (mood == Mood::Asleep || EndAd()) return;
  if (app_.runtime().IsPaused()) return SwitchApps();
  if (mood == Mood::Homesick) return HeadHome();
  if (mood == Mood::Wild || !IsAtTable()) return Act();
  // The order is the priority, and one button at most is tapped in each move.
  TapFirstOf({"resume", "newGame", "playAgain", "imBack", "joinError/positive", "chatPage/close",
              "roomInfoPage/close", "profile/close", "searchingExit/negative",
              "reconnectingExit/negative"});
}

// Every scene but the lobby counts as a table, as does an empty scene name.
bool Monkey::IsAtTable() { return app_.runtime().sceneName() != LoadSceneOnClick::kLobbyScene; }

bool Monkey::IsAtHome() {
  return !IsAtTable() && !app_.runtime().IsPaused() && app_.CanTap("home/settings") &&
         app_.CanTap("home/profile");
}

void Monkey::Act() {
  struct Whim {
    void (Monkey::*act)();
    int weight;
  };
  constexpr Whim kWhims[] = {
      {&Monkey::TapOnce, 50},   {&Monkey::TapInAFlurry, 10}, {&Monkey::TapAnywhere, 15},
      {&Monkey::PressBack, 10}, {&Monkey::Drag, 6},          {&Monkey::Scroll, 2},
      {&Monkey::Type, 4},       {&Monkey::TurnPhone, 1},     {&Monkey::SwitchApps, 2}};
  wait_ = random_.Between(0, kLongestWildWait);
  // The weights add up to 100, so each lot finds a whim. Lot 63 falls to 13, then 3, then -12, and
  // picks `TapAnywhere`.
  int lot = random_.Range(0, 100);
  for (const Whim& whim : kWhims) {
    if ((lot -= whim.weight) < 0) return (this->*whim.act)();
  }
}

// An ad covers the whole screen.
bool Monkey::EndAd() {
  auto* ad = user_.ShowingAd();
  if (!ad) return false;
  // The reward has to come before the ad is closed. It is left out at times, so that the app also
  // meets an ad broken off early.
  if (ad->kind == engine::AdKind::Rewarded && Chance(70, random_)) ad->EarnReward();
  Chance(90, random_) ? ad->Close() : ad->FailToShow();
  return true;
}

void Monkey::HeadHome() {
  if (IsAtHome()) return;
  if (TapFirstOf({"exitDialog/positive", "searchingExit/positive", "reconnectingExit/positive"})) {
    return;
  }
  if (IsAtTable() && Chance(60, random_)) return PressBack();
  // The random tap, taken one time in five or when none of these buttons reacts, gets the monkey
  // out of places the list does not cover.
  if (Chance(20, random_) || !TapFirstOf({"close", "aboutPages/done", "aboutPages/next"})) {
    TapOnce();
  }
}

void Monkey::TapOnce() { TapAt(PixelOfAnyControl()); }

// The later taps were aimed before the first took effect, and land in the middle of its animation.
void Monkey::TapInAFlurry() {
  Vec2 pixel = PixelOfAnyControl();
  for (int taps = random_.Range(2, 5); taps > 0; --taps) {
    TapAt(pixel);
    // No frame runs inside this loop, so half of the later taps repeat the same pixel and the rest
    // aim at the same unchanged screen.
    if (Chance(50, random_)) pixel = PixelOfAnyControl();
  }
}

void Monkey::TapAnywhere() { TapAt(AnyPixel()); }

void Monkey::Drag() {
  const Vec2 from = Chance(50, random_) ? PixelOfAnyControl() : AnyPixel();
  const Vec2 to = AnyPixel();
  Post(Touch{TouchPhase::Began, from});
  Post(Touch{TouchPhase::Moved, engine::Lerp(from, to, 0.5f)});
  Post(Touch{TouchPhase::Moved, to});
  Post(Touch{Chance(80, random_) ? TouchPhase::Ended : TouchPhase::Canceled, to});
}

void Monkey::Scroll() { Post(engine::WheelTurn{AnyPixel(), random_.Between(-20, 20)}); }

void Monkey::Type() {
  Post(engine::TypedText{AnyOf(kTypings, random_)});
  Post(engine::KeyPress{Chance(50, random_) ? engine::Key::Enter : engine::Key::Backspace});
}

void Monkey::PressBack() {
  const auto* lobby = IsAtTable() ? nullptr : app_.runtime().Find<LobbyController>();
  const bool wouldQuit = lobby && lobby->BackKeyQuits();
  // Where the key would close the app it is mostly held back, even with `mayQuit`. At a table
  // `lobby` is null and the key is always posted.
  if (!wouldQuit || (mayQuit && Chance(20, random_))) Post(engine::KeyPress{engine::Key::Back});
}

void Monkey::TurnPhone() { Post(engine::ScreenResize{AnyOf(kScreenSizes, random_)}); }

// Away from the app, or back to it.
void Monkey::SwitchApps() {
  constexpr float kLongestAbsence = 60;  // Long enough for the server to give up on the link.
  const bool isLeaving = !app_.runtime().IsPaused();
  Post(engine::FocusChange{!isLeaving});
  Post(engine::PauseChange{isLeaving});
  // In the other nine of ten departures the short wait drawn by `Act` stands. The next move in
  // `Step` then finds the app paused and calls this again to come back.
  if (isLeaving && Chance(10, random_)) wait_ = random_.Between(0, kLongestAbsence);
}

Vec2 Monkey::AnyPixel() {
  const Vec2 size = app_.runtime().camera().screenSize;
  return {random_.Between(0, size.x), random_.Between(0, size.y)};
}

// Any pixel when nothing reacts.
Vec2 Monkey::PixelOfAnyControl() {
  std::vector<engine::Object*> controls;
  CollectControls(app_.runtime().root(), controls);
  // A control that cannot be tapped is struck off, so the loop ends after one try for each at the
  // latest.
  while (!controls.empty()) {
    engine::Object* control = AnyOf(controls, random_);
    if (app_.CanTap(*control)) return app_.PixelOf(*control);
    std::erase(controls, control);
  }
  return AnyPixel();
}

// Returns whether anything was tapped, which `HeadHome` uses to fall through to its next idea.
bool Monkey::TapFirstOf(std::initializer_list<std::string_view> paths) {
  const auto path = std::ranges::find_if(paths, [this](auto each) { return app_.CanTap(each); });
  if (path != paths.end()) TapAt(app_.PixelOf(app_.Get(*path)));
  return path != paths.end();
}

void Monkey::TapAt(Vec2 pixel) {
  Post(Touch{TouchPhase::Began, pixel});
  Post(Touch{TouchPhase::Ended, pixel});
}

}  // namespace simulate
