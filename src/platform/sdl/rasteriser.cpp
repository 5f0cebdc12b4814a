/*
 * Renders sprites into rasters, vector drawings later and on several threads, other pictures at
 * once. `Order` returns a raster of the final size and queues jobs that write its rows; `Finish`
 * runs the queue and returns when the last job is done.
 */
#include "platform/sdl/rasteriser.h"

#include <atomic>
#include <thread>
#include <utility>

namespace platform::sdl {
namespace {

constexpr std::size_t kMostThreads = 4;
// Each band reads the whole drawing anew, which is worth while for a backdrop only. A thread then
// reuses the memory of one small band for the next.
constexpr int kMostPixelsInOnePiece = 400'000;
constexpr int kBandCount = 24;

void Store(Bitmap band, bool isRound, Raster& raster, int top) {
  if (isRound) band.CutToCircle();
  raster.SetRows(top, band);
}

Box RowsOf(const Box& part, int top, int bottom, int height) {
  const auto share = [height](int y) { return static_cast<float>(y) / static_cast<float>(height); };
  return {part.At({0, share(top)}), part.At({1, share(bottom)})};
}

}  // namespace

SharedRaster Rasteriser::Order(const engine::Sprite& sprite, Size size, const Box& part,
                               bool isRound) {
  const auto raster = std::make_shared<Raster>(size);
  const std::shared_ptr<const Svg> svg = Svg::Of(sprite);
  if (!svg) {
    Bitmap bitmap = Rasterise(sprite, size, part);
    if (bitmap.IsEmpty()) return nullptr;
    Store(std::move(bitmap), isRound, *raster, 0);
    return raster;
  }

  // A circle is cut from the bitmap as a whole, so a round raster cannot be made in bands.
  const int count = isRound || size.width * size.height <= kMostPixelsInOnePiece ? 1 : kBandCount;
  for (int band = 0; band < count; ++band) {
    const int top = size.height * band / count;
    const int bottom = size.height * (band + 1) / count;
    jobs_.push_back([=] {
      const Box rows = RowsOf(part, top, bottom, size.height);
      Store(svg->Rasterise({size.width, bottom - top}, rows), isRound, *raster, top);
    });
  }
  return raster;
}

void Rasteriser::Finish() {
  const auto jobs = std::exchange(jobs_, {});
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
  };
  // The caller works too, so at most three threads are added, and none for a single job. Declared
  // last, they are joined before `next` and `jobs`, which they use, are destroyed.
  std::vector<std::jthread> others;
  while (others.size() + 1 < std::min(jobs.size(), kMostThreads)) others.emplace_back(work);
  work();
}

}  // namespace platform::sdl
