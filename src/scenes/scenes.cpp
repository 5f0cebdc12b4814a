#include "scenes/scenes.h"

#include "scenes/offline_scene.h"
#include "services/scene_glue.h"

namespace scenes {

void StartApp(engine::Runtime& runtime) {
  runtime.AddScene(LoadSceneOnClick::kOfflineScene, BuildOfflineScene);
  runtime.LoadScene(LoadSceneOnClick::kOfflineScene);
}

}  // namespace scenes
