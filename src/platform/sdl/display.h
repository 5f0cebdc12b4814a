// The drawing port: turns draw lists into frames, for a window or for a picture file.
//
// At rest every picture and text is rasterised at its real size and falls on the screen's pixels.
// While a size changes, the window's included, older rasters are stretched and the frame is rough.
#pragma once

#include "engine/ports/display.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/typesetter.h"

namespace platform::sdl {

class Display final : public engine::Display {
 public:
  // Without a screen it needs no video system, and draws nothing until `Capture` is called.
  explicit Display(Screen* screen = nullptr) : screen_(screen) {}

  void Draw(const engine::DrawList& list) override;
  void Expect(const std::vector<engine::Sprite>& sprites, Vec2 size) override;
  Vec2 MeasureText(std::string_view text, const engine::TextStyle& style, float width) override;
  bool CanDecodePicture(std::string_view bytes) override;

  Screen* screen() const { return screen_; }
  bool IsRough() const { return pictures_.IsRough() || settledScale_ != list_.canvasScale; }
  // Shows the last list again, with nothing rough in it.
  void Redraw();
  // Rasterises one of the expected pictures. False when none is left.
  bool PrepareNext();
  // The last list, with nothing rough in it.
  Bitmap Capture();

  std::size_t CachedByteCount() const { return pictures_.ByteCount() + typesetter_.ByteCount(); }

 private:
  Frame BuildFrame(bool isSettled);
  std::optional<Patch> PatchOf(engine::DrawItem item);

  Screen* screen_;
  engine::DrawList list_;
  // The canvas scale that texts and sliced pictures are rasterised for.
  float settledScale_ = 1;
  int framesAtScale_ = 0;
  std::vector<engine::Sprite> expected_;
  Size expectedSize_;
  Pictures pictures_;
  Typesetter typesetter_;
};

}  // namespace platform::sdl
