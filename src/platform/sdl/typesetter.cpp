/*
 * Lays text out in lines, draws it into rasters and places these in the boxes of their items.
 * `Cut` gets a layout from `LayoutFor`, where `Fit` shrinks the pen until the broken lines have
 * room and cuts the text short if they never do; `Draw` then paints that layout. `Measure` breaks
 * lines in the same way, but without shrinking. Widths, layouts and rasters are each cached, and
 * `EndFrame` trims all three.
 */
#include "platform/sdl/typesetter.h"

#include <climits>
#include <cmath>

#include "util/text.h"

namespace platform::sdl {
namespace {

using engine::Align;

// All in ems. The baseline puts the capitals in the middle of their line.
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 1.01f;
// What the letters leave free of a line, above and below together. A box may be that much lower.
constexpr float kLeading = 0.15f;
// Around a raster, for tall marks and for the caret.
constexpr float kMargin = 0.25f;
constexpr Box kCaret{{0.04f, -0.86f}, {0.11f, 0.16f}};  // From the end of the baseline.

constexpr float kShrinkStep = 0.96f;
// Widths do not scale exactly, and a box that was cut to measure must hold its text on any screen.
constexpr float kMeasureSlack = 1.02f;
constexpr float kMeasureMargin = 3;
// No box shows more, and a text from a server may be of any length.
constexpr std::size_t kLongestText = 8000;
constexpr std::size_t kLongestLine = 400;

constexpr std::size_t kLayoutBudget = 512 << 10;
constexpr std::u32string_view kEllipsis = U"…";

int Pixels(float ems, const Pen& pen) { return static_cast<int>(std::lround(ems * pen.size)); }

float HeightOf(std::size_t lineCount, const Pen& pen) {
  return static_cast<float>(lineCount) * kLineHeight * pen.size;
}

bool HasRoomFor(std::size_t lineCount, const Pen& pen, Size box) {
  // With a pen of 20, two lines are 52 high and may lack 3 of that, so a box of 50 holds them.
  return HeightOf(lineCount, pen) - kLeading * pen.size <= static_cast<float>(box.height);
}

// How much of the spare room lies before the text.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

std::u32string Printable(std::string_view text) {
  std::u32string codePoints = util::DecodeUtf8(text.substr(0, kLongestText));
  // Tabs are replaced first, as the next step would erase them and join the words on either side.
  // Line feeds stay for `Break`.
  std::ranges::replace(codePoints, U'\t', U' ');
  std::erase_if(codePoints, [](char32_t code) { return code < U' ' && code != U'\n'; });
  return codePoints;
}

// The parts are views into `text`, which has to outlive them. There is always at least one, and
// neighbouring separators give empty ones: "a  b" splits at spaces into "a", "" and "b".
std::vector<std::u32string_view> Split(std::u32string_view text, char32_t separator) {
  std::vector<std::u32string_view> parts;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

}  // namespace

Vec2 Typesetter::Measure(std::string_view text, const engine::TextStyle& style, float width) {
  // Undoes the slack and margin added below: a width of 309 leaves 300 for the lines, and 300
  // measures as 309 again.
  const int limit =
      style.wraps ? Size::Nearest({(width - kMeasureMargin) / kMeasureSlack, 0}).width : INT_MAX;
  Layout layout = Break(Printable(text), {style.typeface, style.size}, limit);
  if (style.wraps) SplitLongLines(layout, limit);
  return {static_cast<float>(WidthOf(layout)) * kMeasureSlack + kMeasureMargin,
          HeightOf(layout.lines.size(), layout.pen)};
}

Cutout Typesetter::Cut(const engine::Lettering& lettering, const engine::DrawItem& item,
                       float canvasScale) {
  const engine::TextStyle& style = lettering.style;
  const Pen pen{style.typeface, style.size * canvasScale};
  const Layout& layout = LayoutFor(
      {lettering.text, pen, pen.size * style.smallestShare, style.wraps, Size::Nearest(item.size)});

  // Text that differs only in its opacity shares one raster, so a fade does not draw it anew at
  // each step.
  const engine::Color color = item.color.WithAlpha(1);
  // The key holds the layout, not the request, so boxes of different sizes share a raster if their
  // text breaks alike at the same pen size.
  const std::tuple key(layout, style.align, Premultiplied(color), lettering.hasCaret);
  const SharedRaster* raster = rasters_.Find(key);
  if (!raster) {
    const Bitmap bitmap = Draw(layout, style.align, color, lettering.hasCaret);
    raster = &rasters_.Add(key, std::make_shared<Raster>(bitmap), bitmap.ByteCount());
  }

  const Vec2 size = (*raster)->size.ToVec2();
  const Vec2 margin = Vec2{1, 1} * static_cast<float>(Pixels(kMargin, layout.pen));
  const Vec2 spare = item.size - (size - margin * 2);
  // For an item 200 wide, a raster of 130 with margins of 5 holds 120 of text and leaves 80 to
  // spare. Centred, the box starts at 5 - 40 = -35, and the text at 5 lies 40 inside it.
  const Vec2 corner =
      margin - spare * Vec2{ShareBefore(style.align), ShareBefore(style.verticalAlign)};
  return {Patch::Stretched(*raster, size), {corner, corner + item.size}};
}

void Typesetter::EndFrame(std::size_t budget) {
  widths_.EndFrame(kLayoutBudget);
  layouts_.EndFrame(kLayoutBudget);
  rasters_.EndFrame(budget);
}

int Typesetter::WidthOf(std::u32string_view line, const Pen& pen) {
  const std::tuple key(pen, std::u32string(line));
  if (const int* known = widths_.Find(key)) return *known;
  return widths_.Add(key, fonts_.WidthOf(line, pen), line.size() * sizeof(char32_t));
}

int Typesetter::WidthOf(const Layout& layout) {
  int width = 0;
  for (const std::u32string& line : layout.lines) {
    width = std::max(width, WidthOf(line, layout.pen));
  }
  return width;
}

Typesetter::Layout Typesetter::Break(std::u32string_view text, const Pen& pen, int width) {
  Layout layout{pen};
  for (const std::u32string_view paragraph : Split(text, U'\n')) {
    // Without a limit the whole paragraph is the line from the start, and no word is measured.
    std::u32string_view line = paragraph.substr(0, width == INT_MAX ? paragraph.npos : 0);
    for (const std::u32string_view word : Split(paragraph.substr(line.size()), U' ')) {
      // Both views point into the same paragraph, so this spans from the start of the line to the
      // end of the word, with the spaces between as they were written.
      const std::u32string_view longer(line.data(), word.data() + word.size());
      // A word wider than the limit still gets a line, to be dealt with by `SplitLongLines` or
      // `CutShort`. An empty word, from a double or final space, never starts a new line.
      const bool fits = line.empty() || word.empty() || WidthOf(longer, pen) <= width;
      if (!fits) layout.lines.emplace_back(line.substr(0, kLongestLine));
      line = fits ? longer : word;
    }
    layout.lines.emplace_back(line.substr(0, kLongestLine));
  }
  return layout;
}

std::size_t Typesetter::LongestStart(std::u32string_view line, std::u32string_view tail,
                                     const Pen& pen, int width) {
  const std::vector<std::u32string_view> characters = util::SplitCharacters(line);
  // A binary search, which takes it that a longer start is never narrower. The result is 0 if not
  // even the first character fits together with `tail`.
  const auto tooMany = std::ranges::partition_point(characters, [&](std::u32string_view last) {
    return WidthOf(std::u32string(line.data(), last.data() + last.size()).append(tail), pen) <=
           width;
  });
  return tooMany == characters.end() ? line.size() : tooMany->data() - line.data();
}

void Typesetter::SplitLongLines(Layout& layout, int width) {
  Lines& lines = layout.lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (WidthOf(lines[i], layout.pen) <= width) continue;
    const std::size_t length = LongestStart(lines[i], {}, layout.pen, width);
    // Where no character fits, the line stays too wide; splitting at 0 would insert the same line
    // again without end.
    if (length == 0) continue;
    // The rest becomes the next line, which the loop visits in turn and splits again if needed.
    lines.insert(lines.begin() + i + 1, lines[i].substr(length));
    lines[i].resize(length);
  }
}

void Typesetter::CutShort(Layout& layout, Size box) {
  Lines& lines = layout.lines;
  const std::size_t wholeCount = lines.size();
  while (lines.size() > 1 && !HasRoomFor(lines.size(), layout.pen, box)) lines.pop_back();
  for (std::u32string& line : lines) {
    // The last line kept gets an ellipsis even if it fits, to show that lines after it were
    // dropped.
    const bool losesNext = lines.size() < wholeCount && &line == &lines.back();
    if (!losesNext && WidthOf(line, layout.pen) <= box.width) continue;
    line.resize(LongestStart(line, kEllipsis, layout.pen, box.width));
    line += kEllipsis;
  }
}

Typesetter::Layout Typesetter::Fit(const Request& request) {
  const std::u32string text = Printable(request.text);
  const Size box = request.box;
  const float smallest = std::max(request.smallestSize, 1.f);
  // A pen of 20 goes to 19.2, then 18.43 and so on. The lower bound makes it land on `smallest`
  // exactly, which ends the loop; only there are words split and text cut off.
  for (Pen pen = request.pen;; pen.size = std::max(pen.size * kShrinkStep, smallest)) {
    Layout layout = Break(text, pen, request.wraps ? box.width : INT_MAX);
    if (HasRoomFor(layout.lines.size(), pen, box) && WidthOf(layout) <= box.width) return layout;
    if (pen.size > smallest) continue;
    if (request.wraps) SplitLongLines(layout, box.width);
    CutShort(layout, box);
    return layout;
  }
}

const Typesetter::Layout& Typesetter::LayoutFor(const Request& request) {
  if (const Layout* known = layouts_.Find(request)) return *known;
  return layouts_.Add(request, Fit(request), request.text.size() * (1 + sizeof(char32_t)));
}

Bitmap Typesetter::Draw(const Layout& layout, Align align, engine::Color color, bool hasCaret) {
  const Pen& pen = layout.pen;
  const int margin = Pixels(kMargin, pen);
  const int width = WidthOf(layout);
  const int height = static_cast<int>(std::lround(HeightOf(layout.lines.size(), pen)));
  Bitmap bitmap({width + 2 * margin, height + 2 * margin});

  int right = 0;
  int baseline = 0;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const int lineWidth = WidthOf(layout.lines[i], pen);
    const int left = margin + static_cast<int>((width - lineWidth) * ShareBefore(align));
    // Each baseline is rounded from the top, so errors do not add up: a pen of 15 puts them 15, 35
    // and 54 below the margin.
    baseline = margin + Pixels(kBaseline + static_cast<float>(i) * kLineHeight, pen);
    right = left + lineWidth;
    fonts_.Draw(layout.lines[i], pen, color, bitmap, left, baseline);
  }
  // The caret follows the last line, whose `right` and `baseline` the loop leaves behind. It ends
  // 0.11 em past the text, within the margin, so it does not change the raster's size.
  if (hasCaret) {
    bitmap.Paste(Bitmap(Size::Nearest(kCaret.Size() * pen.size), Premultiplied(color)),
                 right + Pixels(kCaret.min.x, pen), baseline + Pixels(kCaret.min.y, pen));
  }
  return bitmap;
}

}  // namespace platform::sdl
