#include "simulate/monkey/monkey_game.h"

#include <malloc.h>

#include <span>

#include "services/scene_glue.h"
#include "simulate/common/chance.h"
#include "simulate/monkey/phone.h"

namespace simulate {
namespace {

using Mood = Monkey::Mood;

// Seconds.
constexpr double kMinute = 60;
constexpr double kStretch = 5 * kMinute;  // Between two looks at the heap.
constexpr double kTimeToSettle = 3;
constexpr float kLongestFault = 45;

// In this first part of a game the apps are also closed and started again. After it they stay, so
// that a leak can add up.
constexpr double kWarmUpShare = 0.25;
// KiB for each app. Accounts, names and cached leaderboards come and go.
constexpr std::int64_t kToleratedGrowth = 48;

struct Spell {
  Mood mood;
  float longest;
};

constexpr Spell kSpells[] = {{Mood::Wild, 20},     {Mood::Wild, 40},    {Mood::Wild, 90},
                             {Mood::Wild, 90},     {Mood::Playful, 60}, {Mood::Playful, 300},
                             {Mood::Homesick, 10}, {Mood::Asleep, 90}};

// In KiB. Always 0 under AddressSanitizer, which has a heap of its own and looks for leaks itself.
std::int64_t HeapInUse() {
  const struct mallinfo2 heap = ::mallinfo2();
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd) / 1024;
}

// The engine's lists keep the size of the fullest screen so far. One fuller than any of the app's
// brings them to their last size at once, so that a late doubling does not pass for a leak.
void FillTheScreenOnce(driver::Driver& app) {
  constexpr int kPictures = 1000;
  const auto scope = app.Enter();
  engine::Object& crowd = app.runtime().root().AddChild("crowd");
  for (int count = 0; count < kPictures; ++count) {
    crowd.AddChild("picture").Add<engine::SpriteRenderer>().sprite = engine::Sprite::Solid();
  }
  app.runtime().Paint();
  crowd.Destroy();
}

struct Owner {
  std::string deviceId;
  std::shared_ptr<util::MemoryFolder> folder = std::make_shared<util::MemoryFolder>();
  std::unique_ptr<Phone> phone;
  std::string scene;
  bool isGameOver = false;
  double nextSpell = 0;
  double nextFault = 0;
};

class MonkeyGame {
 public:
  explicit MonkeyGame(Run& run)
      : run_(run), random_(run.gameSeed()), server_(run.gameSeed()), owners_(run.options().users) {}

  void Play() {
    for (Owner& owner : owners_) {
      owner.deviceId = fmt::format("phone-{}", &owner - owners_.data());
      Launch(owner);
    }
    while (now_ < Length()) {
      RoamUntil(now_ + kStretch);
      GatherAtEmptyTables();
      if (!IsWarmingUp()) heapSizes_.push_back(HeapInUse());
    }
    CheckHeap();
  }

 private:
  double Length() const { return run_.options().minutes * kMinute; }
  bool IsWarmingUp() const { return now_ < Length() * kWarmUpShare; }

  void Launch(Owner& owner) {
    owner.phone.reset();
    owner.phone = std::make_unique<Phone>(
        server_, engine::Runtime::Setup{.dataFolder = owner.folder, .seed = random_.NextBits()},
        owner.deviceId);
    owner.phone->line.maxLatency = random_.Between(0, 0.4f);
    FillTheScreenOnce(owner.phone->app);
    heapSizes_.clear();
    run_.Count("launches");
  }

  void Step() {
    for (Owner& owner : owners_) owner.phone->Step(frameTime_);
    server_.Step(frameTime_);
    now_ += frameTime_;
    run_.AddGameTime(frameTime_);
    for (Owner& owner : owners_) Observe(owner);
  }

  void Observe(Owner& owner) {
    const engine::Runtime& runtime = owner.phone->app.runtime();
    if (runtime.HasQuit()) return Launch(owner);
    if (runtime.sceneName().empty()) return;  // Paused before its first frame.
    if (std::exchange(owner.scene, runtime.sceneName()) != runtime.sceneName()) {
      run_.Count(fmt::format("visits to the {} scene", owner.scene));
    }
    const bool isGameOver = owner.phone->app.IsShown("gameOverAlert");
    if (!std::exchange(owner.isGameOver, isGameOver) && isGameOver) {
      run_.Count(fmt::format("{} games seen to their end", owner.scene));
    }
  }

  void RoamUntil(double end) {
    constexpr std::array kFrameRates{10, 30, 30, 60};
    frameTime_ = 1.0 / kFrameRates[random_.Range(0, kFrameRates.size())];
    server_.settings().roundLength = random_.Range(1, 3);  // A monkey has no patience for more.
    while (now_ < end) {
      for (Owner& owner : owners_) {
        if (now_ >= owner.nextSpell) ChangeMood(owner);
        if (now_ >= owner.nextFault && run_.options().hasFaults) ChangeFault(owner);
      }
      Step();
    }
  }

  void ChangeMood(Owner& owner) {
    const Spell& spell = kSpells[random_.Range(0, std::size(kSpells))];
    owner.phone->monkey.mood = spell.mood;
    owner.phone->monkey.mayQuit = IsWarmingUp();
    owner.nextSpell = now_ + random_.Between(0, spell.longest);
  }

  static void EndFault(Owner& owner) {
    driver::Driver& app = owner.phone->app;
    owner.phone->line.Restore();
    owner.folder->isFull = false;
    app.device.reachability = engine::Reachability::ViaLocalAreaNetwork;
    app.googleAds.loads = app.audienceNetwork.loads = driver::FakeAdNetwork::Loads::Succeed;
  }

  void ChangeFault(Owner& owner) {
    EndFault(owner);
    owner.nextFault = now_ + random_.Between(0, kLongestFault);
    driver::Driver& app = owner.phone->app;
    if (Chance(10, random_)) {
      owner.phone->line.Cut();
      if (Chance(50, random_)) app.device.reachability = engine::Reachability::NotReachable;
      run_.AddFault("connections cut");
    } else if (Chance(4, random_)) {
      app.network.SilenceLinks();
      run_.AddFault("connections gone silent");
    } else if (Chance(5, random_)) {
      owner.folder->isFull = true;
      run_.AddFault("full disks");
    } else if (Chance(5, random_)) {
      app.googleAds.loads = app.audienceNetwork.loads = driver::FakeAdNetwork::Loads::Fail;
      run_.AddFault("spells without ads");
    }
  }

  // An offline table before its game is the same each time, so whatever else is on the heap then
  // has outlived its scene.
  void GatherAtEmptyTables() {
    const auto isHome = [](Owner& owner) { return owner.phone->monkey.IsAtHome(); };
    do {
      for (Owner& owner : owners_) {
        EndFault(owner);
        owner.phone->monkey.mood = Mood::Homesick;
        owner.phone->monkey.mayQuit = false;
      }
      Settle();
    } while (!std::ranges::all_of(owners_, isHome));

    for (Owner& owner : owners_) {
      owner.phone->monkey.mood = Mood::Asleep;
      owner.phone->app.runtime().LoadScene(LoadSceneOnClick::kOfflineScene);
    }
    Settle();
    for (Owner& owner : owners_) {
      owner.phone->ForgetNotes();
      owner.phone->monkey.mood = Mood::Homesick;
      owner.nextSpell = now_ + kTimeToSettle;
    }
    server_.ForgetSent();
    run_.Count("ways home found");
  }

  void Settle() {
    for (const double end = now_ + kTimeToSettle; now_ < end;) Step();
  }

  // The lowest of several sizes leaves out a table that the server was still holding. A cache that
  // fills makes one step; a leak grows from each third to the next.
  void CheckHeap() const {
    const std::size_t count = heapSizes_.size() / 3;
    if (count == 0 || heapSizes_.front() == 0) return;
    const auto lowestOf = [&](int third) {
      return std::ranges::min(std::span(heapSizes_).subspan(third * count, count));
    };
    fmt::print("heap at an empty table, by thirds of {} looks: {}, {} and {} KiB\n", 3 * count,
               lowestOf(0), lowestOf(1), lowestOf(2));
    const std::int64_t growth = std::min(lowestOf(1) - lowestOf(0), lowestOf(2) - lowestOf(1));
    Require(growth <= kToleratedGrowth * std::ssize(owners_), "the heap keeps growing");
  }

  Run& run_;
  util::Random random_;
  lobby_server::Harness server_;
  std::vector<Owner> owners_;
  std::vector<std::int64_t> heapSizes_;  // Since the last launch.
  double now_ = 0;
  double frameTime_ = 0;
};

}  // namespace

void PlayMonkeyGame(Run& run) { MonkeyGame(run).Play(); }

}  // namespace simulate
