/*
 * Connects scene objects to the runtime for loading scenes, fitting the camera and taking
 * screenshots. The camera controller records the scene's sizes once in `Start`, and each `Fit`
 * works from those records, so repeated resizes do not build on one another.
 */
#include "services/scene_glue.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"

void LoadSceneOnClick::LoadOfflineGame() { runtime().LoadScene(kOfflineScene); }
void LoadSceneOnClick::LoadOnlineGame() { runtime().LoadScene(kOnlineScene); }
void LoadSceneOnClick::LoadLobby() { runtime().LoadScene(kLobbyScene); }
void LoadSceneOnClick::LoadLobbyAsync() { runtime().LoadSceneAsync(kLobbyScene); }

void CameraSizeController::Start() {
  areaSize_ = area->Bounds().Size();
  areaScale_ = area->object().scale;
  cameraSize_ = runtime().camera().orthographicSize;
  Fit();
}

void CameraSizeController::Fit() {
  constexpr float kAspectTolerance = 0.01f;
  engine::Camera& camera = runtime().camera();
  const float screenAspect = camera.screenSize.x / camera.screenSize.y;
  const float areaAspect = areaSize_.x / areaSize_.y;

  engine::Vec2 scale = areaScale_;
  // Within the tolerance, this and the recorded scale undo an earlier fit.
  camera.orthographicSize = cameraSize_;
  // For a 16 by 9 area, a 2:1 screen gives a camera size of 4.5 and a horizontal scale of 1.125. A
  // 4:3 screen gives a size of 6, which shows exactly 16 units across, and a vertical scale of
  // 1.33.
  if (screenAspect - areaAspect > kAspectTolerance) {
    camera.orthographicSize = areaSize_.y / 2;
    scale = {screenAspect / areaAspect, 1};
  } else if (screenAspect - areaAspect < -kAspectTolerance) {
    camera.orthographicSize = areaAspect / screenAspect * areaSize_.y / 2;
    scale = {1, areaAspect / screenAspect};
  }
  if (areaObject) area->object().scale = scale;
}

void TakeScreenShot::Take() { runtime().device().CaptureScreenshot(defaultCaptureName); }

bool TakeScreenShot::OnUpdate() const { return runtime().input().IsKeyDown(shortcut); }
