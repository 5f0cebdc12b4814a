#include "engine/runtime.h"

#include <stdexcept>

#include "engine/ports/ads.h"
#include "engine/ports/display.h"

namespace engine {
namespace {

struct CurrentRuntime {
  Runtime* runtime = nullptr;
};

// The weight of the latest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

}  // namespace

Runtime::Runtime(Setup setup)
    : environment_(std::move(setup.dataFolder), setup.seed),
      ports_(setup.ports),
      configuration_(std::move(setup.configuration)),
      sockets_(ports_.webSockets,
               {.version = static_cast<EngineIoVersion>(configuration_.lobby.engineIoVersion)}),
      camera_{setup.screenSize} {
  if (!ports_.device) throw std::logic_error("a runtime needs a device");
  environment_.Single<CurrentRuntime>().runtime = this;
}

Runtime::~Runtime() {
  const util::Environment::Scope scope(environment_);
  if (!hasQuit_) ShutDown();
  util::Single<CurrentRuntime>().runtime = nullptr;
}

Runtime& Runtime::Current() {
  Runtime* runtime = util::Single<CurrentRuntime>().runtime;
  if (!runtime) throw std::logic_error("the current environment has no runtime");
  return *runtime;
}

void Runtime::AddScene(std::string name, SceneBuilder build) {
  builders_[std::move(name)] = std::move(build);
}

bool Runtime::Frame(double elapsed) {
  if (hasQuit_) return false;
  const util::Environment::Scope scope(environment_);
  ++clock_.frame;
  clock_.realTime += elapsed;
  AdvanceGameTime(isPaused_ ? 0 : elapsed);

  ReadInput();
  if (!isPaused_) RunGame();
  if (isQuitting_) ShutDown();
  environment_.FlushPreferences();
  return !isPaused_ && !hasQuit_ && DrawIfChanged();
}

void Runtime::AdvanceGameTime(double elapsed) {
  const double step = std::clamp(elapsed, 0.0, Clock::kLongestStep);
  clock_.gameTime += step;
  clock_.deltaTime = static_cast<float>(step);
  clock_.smoothDeltaTime = Lerp(clock_.smoothDeltaTime, clock_.deltaTime, kSmoothing);
}

void Runtime::ReadInput() {
  input_.BeginFrame();
  while (!events_.empty() && !input_.MustWait(events_.front())) {
    const InputEvent event = std::move(events_.front());
    events_.pop_front();
    std::visit([this](const auto& held) { Handle(held); }, event);
  }
}

void Runtime::Handle(const ScreenResize& resize) {
  if (resize.size.x < 1 || resize.size.y < 1 || resize.size == camera_.screenSize) return;
  camera_.screenSize = resize.size;
  stage_.NotifyResize();
}

void Runtime::Handle(const PauseChange& change) {
  if (std::exchange(isPaused_, change.isPaused) == change.isPaused) return;
  if (isPaused_) input_.CancelTouch();
  stage_.NotifyPause(isPaused_);
}

void Runtime::Handle(const FocusChange& change) {
  if (!change.hasFocus) input_.CancelTouch();
  stage_.NotifyFocus(change.hasFocus);
}

void Runtime::RunGame() {
  stage_.StartNewcomers();
  PollPorts();
  stage_.Update();
  routines_.ResumeDue();
  routines_.FreeEnded();
  tweens_.Advance();
  stage_.FreeDestroyed();
  if (sceneRequest_ && sceneRequest_->frame <= clock_.frame) SwitchScene();
  Settle();
}

void Runtime::PollPorts() {
  sockets_.Poll(clock_.realTime);
  http().Poll();
  facebook().Poll();
  if (ports_.googleAds) ports_.googleAds->Poll();
  if (ports_.audienceNetwork) ports_.audienceNetwork->Poll();
}

// Brings all that this frame added or changed into the state in which it is to be seen.
void Runtime::Settle() {
  stage_.StartNewcomers();
  for (const util::Action& action : std::exchange(deferred_, {})) action();
  stage_.LateUpdate();
}

void Runtime::LoadScene(const std::string& name) { RequestScene(name, clock_.frame); }

void Runtime::LoadSceneAsync(const std::string& name) { RequestScene(name, clock_.frame + 1); }

void Runtime::RequestScene(const std::string& name, std::int64_t frame) {
  if (builders_.contains(name)) {
    sceneRequest_ = {name, frame};
  } else {
    const util::Environment::Scope scope(environment_);
    util::LogError("There is no scene {}", name);
  }
}

void Runtime::SwitchScene() {
  const std::string name = std::exchange(sceneRequest_, std::nullopt)->name;
  input_.CancelTouch();
  if (scene_) stage_.TearDown(*scene_);

  camera_.orthographicSize = Camera::kDefaultSize;
  sceneName_ = name;
  scene_ = &root().AddChild(name);
  builders_.at(name)(*scene_);
}

const DrawList& Runtime::Paint() {
  painter_.Paint(root(), drawList_);
  return drawList_;
}

bool Runtime::DrawIfChanged() {
  if (!ports_.display || Paint() == drawnList_) return false;
  std::swap(drawList_, drawnList_);
  ports_.display->Draw(drawnList_);
  return true;
}

void Runtime::ShutDown() {
  hasQuit_ = true;
  stage_.NotifyQuit();
  if (scene_) stage_.TearDown(*std::exchange(scene_, nullptr));
  stage_.TearDown(stage_.keptRoot());
  deferred_.clear();
  environment_.FlushPreferences();
}

}  // namespace engine
