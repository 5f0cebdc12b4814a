// Small components that a scene places: the scene loader, the camera fit and the screenshot.
#pragma once

#include <string>

#include "engine/graphic.h"
#include "engine/input.h"

class LoadSceneOnClick : public engine::Component {
 public:
  static constexpr char kLobbyScene[] = "lobby";
  static constexpr char kOfflineScene[] = "offline";
  static constexpr char kOnlineScene[] = "online";

  void LoadOfflineGame();
  void LoadOnlineGame();
  void LoadLobby();
  void LoadLobbyAsync();
};

// Makes the camera show the whole of `area` on a screen of any shape, and stretches the area over
// the rest. It fits again whenever the screen changes size.
class CameraSizeController : public engine::Component {
 public:
  engine::SpriteRenderer* area = nullptr;
  engine::Object* areaObject = nullptr;  // The area is stretched only when this is set.

 protected:
  // Ahead of the widgets, which may measure the screen when they start.
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Start() override;
  void OnScreenResize() override { Fit(); }

 private:
  void Fit();

  // As the scene built them.
  engine::Vec2 areaSize_;
  engine::Vec2 areaScale_;
  float cameraSize_ = 0;
};

class TakeScreenShot : public engine::Component {
 public:
  void Take();
  // Whether `shortcut` went down in this frame.
  bool OnUpdate() const;

  engine::Key shortcut = engine::Key::P;
  std::string defaultCaptureName = "ScreenShot.png";  // In the data folder.
};
