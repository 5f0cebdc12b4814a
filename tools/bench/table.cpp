// The table at its busiest: sixteen cards in the air, four of them turning over.
#include <benchmark/benchmark.h>

#include "gallery/staged_table.h"
#include "platform/sdl/compositor.h"
#include "platform/sdl/display.h"
#include "platform/sdl/screen.h"

namespace {

constexpr int kFramesPerDeal = 50;

// A table that deals over and over.
class EndlessDeal {
 public:
  EndlessDeal() {
    table_.SeatPlayers();
    table_.ShowContract();
  }

  const engine::DrawList& NextFrame() {
    if (frame_++ % kFramesPerDeal == 0) table_.Deal(1);
    app_.Step();
    return app_.runtime().Paint();
  }

 private:
  driver::SoleDriver app_;
  gallery::StagedTable table_{app_};
  int frame_ = 0;
};

// Draws every pixel of every frame. A window redraws only what has changed.
class WholeFrameScreen final : public platform::sdl::Screen {
 public:
  void Show(const platform::sdl::Frame& frame) override {
    benchmark::DoNotOptimize(platform::sdl::Compose(frame));
  }
};

// One frame's logic and its draw list.
void TableFrame(benchmark::State& state) {
  EndlessDeal deal;
  for (auto _ : state) benchmark::DoNotOptimize(&deal.NextFrame());
}
BENCHMARK(TableFrame)->Unit(benchmark::kMicrosecond);

// One of those frames at 1280×720, in software.
void TableDraw(benchmark::State& state) {
  EndlessDeal deal;
  WholeFrameScreen screen;
  platform::sdl::Display display(&screen);
  std::vector<engine::DrawList> frames;
  // The first deal rasterises the felt and the cards.
  while (std::ssize(frames) < kFramesPerDeal) display.Draw(frames.emplace_back(deal.NextFrame()));

  std::size_t next = 0;
  for (auto _ : state) display.Draw(frames[next++ % frames.size()]);
}
BENCHMARK(TableDraw)->Unit(benchmark::kMillisecond)->Iterations(4 * kFramesPerDeal);

}  // namespace
