// One running app: its scenes, clock and ports, and the environment that stands in for globals.
// It has no loop and reads no clock: whoever owns it hands in the time and the input.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/configuration.h"
#include "engine/input.h"
#include "engine/net/socket.h"
#include "engine/painter.h"
#include "engine/ports/absent.h"
#include "engine/ports/ports.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "util/environment.h"

namespace engine {

// Fills a new scene with its objects.
using SceneBuilder = std::function<void(Object& scene)>;

class Runtime {
 public:
  struct Setup {
    Ports ports;
    Configuration configuration;
    std::shared_ptr<util::DataFolder> dataFolder = std::make_shared<util::MemoryFolder>();
    std::uint64_t seed = 0;
    Vec2 screenSize{1280, 720};
  };

  explicit Runtime(Setup setup);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  // Quits, if the app has not.
  ~Runtime();

  // The runtime of the current environment; raises `std::logic_error` when that has none.
  static Runtime& Current();

  // The owner's side.

  void AddScene(std::string name, SceneBuilder build);
  void Post(InputEvent event) { events_.push_back(std::move(event)); }
  // Runs one frame, `elapsed` real seconds after the last: input, port events, per-frame callbacks,
  // routines, tweens, destruction, scene switch, drawing. While the app is paused only the input is
  // read. True when it drew.
  bool Frame(double elapsed);
  bool HasPendingInput() const { return !events_.empty(); }
  // Messages from the server wait for later frames, which had best come at once. A paused app
  // hands over none.
  bool HasWaitingMessages() const { return !isPaused_ && sockets_.HasWaitingMessages(); }
  bool IsPaused() const { return isPaused_; }
  bool HasQuit() const { return hasQuit_; }
  // What the screen shows now, display or not. Valid until the next frame or call.
  const DrawList& Paint();
  // The frontmost UI object that takes a touch at the pixel; null when there is none.
  Object* FindTouched(Vec2 pixel) { return painter_.FindTouched(root(), pixel); }
  Painter::Touched FindTouchedAt(Vec2 pixel) { return painter_.FindTouchedAt(root(), pixel); }

  // The app's side.

  // Switches at the end of this frame. Of several requests the last holds.
  void LoadScene(const std::string& name);
  // Switches at the end of the next frame; the present scene runs on until then.
  void LoadSceneAsync(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  // At the end of this frame every component hears of the quit and is destroyed.
  void Quit() { isQuitting_ = true; }
  // Runs `action` before this frame is drawn.
  void Defer(util::Action action) { deferred_.push_back(std::move(action)); }

  // The first component of that type, hidden or not. Kept objects come before the scene's.
  template <class T>
  T* Find() {
    return root().FindInChildren<T>();
  }

  // Above both the kept objects and the scene.
  Object& root() { return stage_.root(); }
  const Clock& clock() const { return clock_; }
  Camera& camera() { return camera_; }
  Input& input() { return input_; }
  const Ports& ports() const { return ports_; }
  Device& device() const { return *ports_.device; }
  SocketManager& sockets() { return sockets_; }
  HttpPort& http() { return ports_.http ? *ports_.http : absentHttp_; }
  Facebook& facebook() { return ports_.facebook ? *ports_.facebook : absentFacebook_; }
  const Configuration& configuration() const { return configuration_; }
  util::Environment& environment() { return environment_; }

  // The engine's side.

  Stage& stage() { return stage_; }
  Routines& routines() { return routines_; }
  Tweens& tweens() { return tweens_; }

 private:
  struct SceneRequest {
    std::string name;
    std::int64_t frame;
  };

  void ReadInput();
  void Handle(const ScreenResize& resize);
  void Handle(const PauseChange& change);
  void Handle(const FocusChange& change);
  void Handle(const QuitRequest&) { Quit(); }
  template <class Event>
  void Handle(const Event& event) {
    if (!isPaused_) input_.Handle(event);
  }

  void AdvanceGameTime(double elapsed);
  void RunGame();
  void PollPorts();
  void Settle();
  void RequestScene(const std::string& name, std::int64_t frame);
  void SwitchScene();
  bool DrawIfChanged();
  void ShutDown();

  util::Environment environment_;
  Ports ports_;
  Configuration configuration_;
  SocketManager sockets_;
  AbsentHttp absentHttp_;
  AbsentFacebook absentFacebook_;
  Clock clock_;
  Camera camera_;
  Routines routines_{clock_};
  Tweens tweens_{clock_};
  Stage stage_{*this};
  Input input_{*this};
  Painter painter_{camera_};

  std::map<std::string, SceneBuilder> builders_;
  Object* scene_ = nullptr;
  std::string sceneName_;
  std::optional<SceneRequest> sceneRequest_;
  std::deque<InputEvent> events_;
  std::vector<util::Action> deferred_;
  DrawList drawList_;
  DrawList drawnList_;
  bool isPaused_ = false;
  bool isQuitting_ = false;
  bool hasQuit_ = false;
};

// For a service of which there is one per app. The first `T` to call this is kept across scenes
// and gets true; a later copy has its object destroyed and gets false.
template <class T>
bool KeepFirst(T& service) {
  struct Kept {
    util::Ref<T> instance;
  };
  util::Ref<T>& instance = util::Single<Kept>().instance;
  if (!instance) instance = &service;
  const bool isFirst = instance.get() == &service;
  isFirst ? service.object().KeepAcrossScenes() : service.object().Destroy();
  return isFirst;
}

}  // namespace engine
