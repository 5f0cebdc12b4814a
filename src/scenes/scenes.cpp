/*
 * Pairs the scene names held by LoadSceneOnClick with the functions that build the scenes; the
 * lobby, registered first, is the one loaded.
 */
#include "scenes/scenes.h"

#include "scenes/lobby/lobby.h"
#include "scenes/offline_scene.h"
#include "scenes/online_scene.h"
#include "services/scene_glue.h"

namespace scenes {

void StartApp(engine::Runtime& runtime) {
  runtime.AddScene(LoadSceneOnClick::kLobbyScene, BuildLobby);
  runtime.AddScene(LoadSceneOnClick::kOfflineScene, BuildOfflineScene);
  runtime.AddScene(LoadSceneOnClick::kOnlineScene, BuildOnlineScene);
  runtime.LoadScene(LoadSceneOnClick::kLobbyScene);
}

}  // namespace scenes
