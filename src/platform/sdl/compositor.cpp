#include "platform/sdl/compositor.h"

#include <cmath>
#include <cstring>
#include <span>
#include <utility>

namespace platform::sdl {
namespace {

struct PixelArea {
  explicit PixelArea(const Box& box)
      : left(static_cast<int>(box.min.x)),
        top(static_cast<int>(box.min.y)),
        width(static_cast<int>(box.Size().x)),
        bottom(static_cast<int>(box.max.y)) {}

  Pixel* RowIn(Canvas canvas, int y) const {
    return canvas.pixels + (y - canvas.top) * canvas.stride + left;
  }

  int left;
  int top;
  int width;
  int bottom;
};

float CentreOf(int pixel) { return static_cast<float>(pixel) + 0.5f; }

// A place between two neighbouring pixels of a raster.
struct Sample {
  // At the start of the raster's transparent border.
  Sample() = default;
  // Beyond the ends it lies in that border.
  Sample(float source, int count) {
    constexpr int kSteps = kFullWeight;
    const int unbounded = static_cast<int>((source - 0.5f) * kSteps + 0.5f);
    const int fixed = std::min(std::max(unbounded, 0), (count - 1) * kSteps);
    index = std::min(fixed / kSteps, count - 2);
    weight = fixed - index * kFullWeight;
  }

  Pixel In(const Pixel* row) const { return Mixed(row[index], row[index + 1], weight); }
  bool operator==(const Sample&) const = default;

  int index = 0;
  std::uint32_t weight = 0;  // Of the next pixel.
};

Sample SampleAt(const Axis& axis, float local, int count) {
  return local >= axis.first() && local < axis.last() ? Sample(axis.SourceAt(local), count)
                                                      : Sample();
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  Pixel result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    result |= ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1) >> 8) << shift;
  }
  return result;
}

void Tint(std::span<Pixel> line, Pixel tint) {
  if (tint == kOpaqueWhite) return;
  for (Pixel& pixel : line) pixel = Tinted(pixel, tint);
}

void Blend(std::span<const Pixel> line, Pixel* target) {
  for (std::size_t x = 0; x < line.size(); ++x) target[x] = Over(line[x], target[x]);
}

// Fetches the lines of a patch that is not turned, all of which sample the same columns.
class UprightReader {
 public:
  UprightReader(const Patch& patch, const PixelArea& area)
      : patch_(patch),
        bitmap_(patch.raster->padded),
        mixedRow_(bitmap_.width()),
        line_(area.width) {
    for (int x = 0; x < area.width; ++x) {
      const float local = (CentreOf(area.left + x) - patch.origin.x) / patch.scale.x;
      columns_.push_back(SampleAt(patch.across, local, bitmap_.width()));
      const int position = columns_[x].index * kFullWeight + columns_[x].weight;
      isOneToOne_ = isOneToOne_ && position == (columns_[0].index + x) * int{kFullWeight};
    }
  }

  std::span<const Pixel> Line(int y) {
    const float local = (CentreOf(y) - patch_.origin.y) / patch_.scale.y;
    const Sample row = SampleAt(patch_.down, local, bitmap_.height());
    if (std::exchange(fetchedRow_, row) != row) Fetch(SourceRow(row));
    return line_;
  }

 private:
  const Pixel* SourceRow(Sample row) {
    const Pixel* upper = bitmap_.Row(row.index);
    if (row.weight == 0) return upper;
    const Pixel* lower = bitmap_.Row(row.index + 1);
    for (std::size_t x = 0; x < mixedRow_.size(); ++x) {
      mixedRow_[x] = Mixed(upper[x], lower[x], row.weight);
    }
    return mixedRow_.data();
  }

  void Fetch(const Pixel* source) {
    if (isOneToOne_) {
      std::copy_n(source + columns_[0].index, line_.size(), line_.begin());
    } else {
      std::ranges::transform(columns_, line_.begin(), [&](Sample at) { return at.In(source); });
    }
    Tint(line_, patch_.tint);
  }

  const Patch& patch_;
  const Bitmap& bitmap_;
  std::vector<Sample> columns_;
  bool isOneToOne_ = true;
  Sample fetchedRow_;  // At first the transparent border, which `line_` starts as.
  std::vector<Pixel> mixedRow_;
  std::vector<Pixel> line_;
};

void ComposeUpright(const Patch& patch, Canvas canvas, const PixelArea& area) {
  UprightReader reader(patch, area);
  for (int y = area.top; y < area.bottom; ++y) Blend(reader.Line(y), area.RowIn(canvas, y));
}

// The pixels of a line over which one axis of a turned patch runs from one stop to the next.
struct Stretch {
  int from;
  int to;
  float source;  // At pixel 0, were the stretch to reach that far.
  float step;
};

// Pixel x of the line lies at `start + x * step` on the axis. Neighbouring stretches work their
// common end out alike, so no pixel is drawn twice or left out.
void FindStretches(const Axis& axis, float start, float step, int left, int right,
                   std::vector<Stretch>& stretches) {
  constexpr float kLeastStep = 1e-6f;  // For a line that runs square to the axis.
  if (std::abs(step) < kLeastStep) step = kLeastStep;
  const auto pixelAt = [&](const Axis::Stop& stop) {
    return static_cast<int>(std::ceil(std::clamp<float>((stop.local - start) / step, left, right)));
  };

  stretches.clear();
  for (std::size_t i = 1; i < axis.stops().size(); ++i) {
    const Axis::Stop& first = axis.stops()[i - 1];
    const Axis::Stop& second = axis.stops()[i];
    const auto [from, to] = std::minmax({pixelAt(first), pixelAt(second)});
    if (from == to) continue;
    const float slope = (second.source - first.source) / (second.local - first.local);
    stretches.push_back({from, to, first.source + (start - first.local) * slope, step * slope});
  }
}

// The pixels that lie in both stretches. Each step is a loop of its own, for the vectoriser.
void BlendTurned(const Patch& patch, Stretch across, Stretch down, Pixel* target) {
  constexpr int kBatch = 64;
  const Bitmap& bitmap = patch.raster->padded;
  const int to = std::min(across.to, down.to);
  for (int from = std::max(across.from, down.from); from < to; from += kBatch) {
    const int count = std::min(kBatch, to - from);
    int offsets[kBatch];
    std::uint32_t rightWeights[kBatch];
    std::uint32_t lowerWeights[kBatch];
    for (int i = 0; i < count; ++i) {
      const Sample column(across.source + across.step * (from + i), bitmap.width());
      const Sample row(down.source + down.step * (from + i), bitmap.height());
      offsets[i] = row.index * bitmap.width() + column.index;
      rightWeights[i] = column.weight;
      lowerWeights[i] = row.weight;
    }

    Pixel upper[kBatch][2];
    Pixel lower[kBatch][2];
    for (int i = 0; i < count; ++i) {
      std::memcpy(upper[i], bitmap.Row(0) + offsets[i], sizeof upper[i]);
      std::memcpy(lower[i], bitmap.Row(1) + offsets[i], sizeof lower[i]);
    }

    Pixel pixels[kBatch];
    for (int i = 0; i < count; ++i) {
      pixels[i] = Mixed(Mixed(upper[i][0], upper[i][1], rightWeights[i]),
                        Mixed(lower[i][0], lower[i][1], rightWeights[i]), lowerWeights[i]);
    }
    const std::span<Pixel> line(pixels, count);
    Tint(line, patch.tint);
    Blend(line, target + from);
  }
}

void ComposeTurned(const Patch& patch, Canvas canvas, const PixelArea& area) {
  const Vec2 shrink{1 / patch.scale.x, 1 / patch.scale.y};
  const Vec2 stepRight = engine::Rotated({1, 0}, patch.rotation) * shrink;
  const Vec2 stepDown = engine::Rotated({0, 1}, patch.rotation) * shrink;
  // Lines are measured from the screen's edge, so that the result is the same whatever the area.
  const Vec2 leftEdge = stepRight * (CentreOf(0) - patch.origin.x);
  const int right = area.left + area.width;
  std::vector<Stretch> columns;
  std::vector<Stretch> rows;
  for (int y = area.top; y < area.bottom; ++y) {
    const Vec2 start = leftEdge + stepDown * (CentreOf(y) - patch.origin.y);
    FindStretches(patch.across, start.x, stepRight.x, area.left, right, columns);
    FindStretches(patch.down, start.y, stepRight.y, area.left, right, rows);
    for (const Stretch& across : columns) {
      for (const Stretch& down : rows) {
        BlendTurned(patch, across, down, area.RowIn(canvas, y) - area.left);
      }
    }
  }
}

void Include(Box& area, const Patch& patch) {
  const Box box = patch.Bounds();
  if (box.IsEmpty()) return;
  if (area.IsEmpty()) area = box;
  area = {{std::min(area.min.x, box.min.x), std::min(area.min.y, box.min.y)},
          {std::max(area.max.x, box.max.x), std::max(area.max.y, box.max.y)}};
}

}  // namespace

void Compose(const Patch& patch, Canvas canvas, const Box& area) {
  const Box covered = patch.Bounds().Intersection(area);
  if (covered.IsEmpty()) return;
  (patch.rotation == 0 ? ComposeUpright : ComposeTurned)(patch, canvas, PixelArea(covered));
}

void Compose(const Frame& frame, Canvas canvas, const Box& area) {
  const PixelArea pixels(area);
  for (int y = pixels.top; y < pixels.bottom; ++y) {
    std::fill_n(pixels.RowIn(canvas, y), pixels.width, kOpaqueBlack);
  }
  for (const Patch& patch : frame.patches) Compose(patch, canvas, area);
}

Bitmap Compose(const Frame& frame) {
  Bitmap bitmap(frame.size);
  Compose(frame, {bitmap.Row(0), bitmap.width()}, {{}, frame.size.ToVec2()});
  return bitmap;
}

Box ChangedArea(const Frame& before, const Frame& after) {
  if (before.size != after.size) return {{}, after.size.ToVec2()};
  std::span<const Patch> old = before.patches;
  std::span<const Patch> fresh = after.patches;
  // With the common end set aside, a patch that comes or goes shifts none that follow it.
  while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
    old = old.first(old.size() - 1);
    fresh = fresh.first(fresh.size() - 1);
  }

  Box area;
  for (std::size_t i = 0; i < std::max(old.size(), fresh.size()); ++i) {
    if (i < old.size() && i < fresh.size() && old[i] == fresh[i]) continue;
    if (i < old.size()) Include(area, old[i]);
    if (i < fresh.size()) Include(area, fresh[i]);
  }
  return area;
}

}  // namespace platform::sdl
