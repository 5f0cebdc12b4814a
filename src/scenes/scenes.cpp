#include "scenes/scenes.h"

#include "scenes/kit.h"

namespace scenes {
namespace {

void BuildTitle(Object& scene) {
  Object& canvas = AddCanvas(scene, "canvas", theme::kBackground);
  AddDim(canvas, "felt").color = theme::kFelt;
  AddText(canvas, "title", Fill(), "Zandoril", theme::kTitle);
}

}  // namespace

void StartApp(engine::Runtime& runtime) {
  runtime.AddScene("title", BuildTitle);
  runtime.LoadScene("title");
}

}  // namespace scenes
