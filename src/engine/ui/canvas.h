// The root of a UI, and the components that act on a whole branch of it.
#pragma once

#include "engine/object.h"

namespace engine {

// Makes its object a rectangle that fills the screen, measured in canvas pixels: at least 1920 by
// 1080 of them. Add it to an object directly under the scene. All below it draws in tree order.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder) : sortingOrder(sortingOrder) {}

  // Against the sprites and the other canvases.
  int sortingOrder;

 protected:
  StartOrder GetStartOrder() const override { return StartOrder::Service; }
  void Awake() override { Fit(); }
  // Again, after whatever has fitted the camera and before the widgets measure the world.
  void Start() override { Fit(); }
  void OnScreenResize() override { Fit(); }
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Prepare(DrawState& state) const override;

 private:
  void Fit();
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // While false the controls below ignore touches but look as usual, and still shield what is
  // behind them.
  bool isInteractable = true;
  // While false touches pass through.
  bool blocksTouches = true;

 protected:
  void Prepare(DrawState& state) const override;
};

void ClipToRect(Runtime& runtime, DrawState& state);

// Cuts off whatever leaves the object's rectangle.
class ClipRect : public Component {
 protected:
  void Prepare(DrawState& state) const override { ClipToRect(runtime(), state); }
};

// Lines the shown children up from the top left corner, keeping their sizes and taking over their
// positions.
class Layout : public Component {
 public:
  enum class Flow {
    Column,  // Each child keeps its x.
    Row,     // Each child keeps its y.
    Grid,    // Rows that wrap at the object's width.
  };

  explicit Layout(Flow flow, float spacing = 0, float padding = 0)
      : flow(flow), spacing(spacing), padding(padding) {}

  // Runs every frame; call it to use the result within the frame.
  void Arrange();

  Flow flow;
  float spacing;
  float padding;
  // Sets the object's height (for a row its width) to that of the content.
  bool fitsContent = true;

 protected:
  void LateUpdate() override { Arrange(); }
};

}  // namespace engine
