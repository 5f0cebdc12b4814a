#pragma once

#include "engine/component.h"

// Makes the settings of the whole process, once, and initialises Facebook.
class Preloader : public engine::Component {
 protected:
  // The lobby starts its music at once, which needs the audio sources.
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Awake() override;
  void Start() override;

 private:
  // Static, as Facebook may answer after the scene has gone.
  static void InitCallback();
  static void OnHideApp(bool /*isAppShown*/) {}
};
