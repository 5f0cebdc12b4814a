// Drawing in software at 1280x720, with every pixel drawn anew.
#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "gallery/gallery.h"
#include "platform/sdl/compositor.h"
#include "platform/sdl/display.h"
#include "scenes/kit.h"

namespace {

using namespace platform::sdl;

constexpr Size kScreenSize{1280, 720};

class MemoryScreen final : public Screen {
 public:
  void Show(const Frame& frame) override {
    // The box covers the whole screen, so all 921,600 pixels are composed for each frame, whatever
    // has changed.
    Compose(frame, {bitmap_.Row(0), bitmap_.width()}, {{}, kScreenSize.ToVec2()});
  }

 private:
  Bitmap bitmap_{kScreenSize};
};

// The gallery's felt, panels and texts, with twenty full-sized cards moving and turning over them.
void FrameWithMovingCards(benchmark::State& state) {
  constexpr int kCardCount = 20;
  MemoryScreen screen;
  Display display(&screen);
  driver::SoleDriver app({.ports = {.display = &display}});
  app.Show(gallery::Build);
  std::vector<engine::Object*> cards;
  for (int card = 1; card <= kCardCount; ++card) {
    // Places are 75 apart and cards 250 wide, so neighbours overlap by 175 before they turn.
    const auto place = scenes::At(scenes::kLeft, {75.f * card, 0}, {250, 340});
    const auto face = engine::Sprite::FromAsset(fmt::format("cards/{}.svg", card));
    cards.push_back(&scenes::AddImage(app.Get("canvas"), "moving", place, face).object());
  }
  // One frame runs before the timing starts, to keep the first showing of the scene out of the
  // result.
  app.Step();

  for (auto _ : state) {
    // The turn depends on the card's x: 500 adds 0.5 a frame, so cards at different places turn at
    // different rates.
    for (engine::Object* card : cards) card->rotation += card->position.x / 1000;
    app.Step();
  }
}
BENCHMARK(FrameWithMovingCards)->Unit(benchmark::kMillisecond);

// Opening the fonts and rasterising every picture and text.
void FirstFrameOfTheGallery(benchmark::State& state) {
  for (auto _ : state) {
    MemoryScreen screen;
    Display display(&screen);
    // The driver is a temporary and is gone at the end of this statement, before the display and
    // screen that it points to.
    driver::SoleDriver({.ports = {.display = &display}}).Show(gallery::Build);
  }
}
BENCHMARK(FirstFrameOfTheGallery)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new rasteriser for each pass carries nothing over from the last. UseRealTime counts elapsed
// time, since the default, the main thread's CPU time, would leave out work on other threads.
void Backdrop(benchmark::State& state, const char* asset) {
  for (auto _ : state) {
    Rasteriser rasteriser;
    rasteriser.Order(engine::Sprite::FromAsset(asset), kScreenSize);
    rasteriser.Finish();
  }
}
BENCHMARK_CAPTURE(Backdrop, table, "table/felt.svg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Backdrop, lobby, "lobby/background.svg")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
