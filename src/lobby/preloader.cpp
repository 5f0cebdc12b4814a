/*
 * Prepares what outlasts a single scene: Awake starts Facebook if it is not yet initialised, and
 * Start applies the device and sound set-up.
 */
#include "lobby/preloader.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "services/sound_controller.h"

namespace {

struct ProcessSetUp {
  bool isDone = false;
};

}  // namespace

void Preloader::Awake() {
  engine::Facebook& facebook = runtime().facebook();
  if (!facebook.IsInitialized()) facebook.Init(InitCallback, OnHideApp);
}

void Preloader::InitCallback() {
  engine::Facebook& facebook = engine::Runtime::Current().facebook();
  if (facebook.IsInitialized()) {
    facebook.ActivateApp();
  } else {
    util::LogInfo("Failed to Initialize the Facebook SDK");
  }
}

void Preloader::Start() {
  // exchange sets the flag and returns its old value: the first Start reads false and goes on,
  // later ones read true and leave.
  if (std::exchange(util::Single<ProcessSetUp>().isDone, true)) return;
  runtime().device().Apply(
      {.targetFrameRate = 60, .antiAliasing = 0, .vSyncCount = 0, .mayScreenSleep = false});
  if (auto* sounds = runtime().Find<SoundController>()) sounds->Init();
}
