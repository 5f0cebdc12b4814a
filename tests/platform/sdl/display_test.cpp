/*
 * Draws small lists of items and whole scenes, then judges the result by its pixels. In the simple
 * tests Item makes a draw item, Render draws it on a new Display and captures the bitmap, and
 * InkOf and ColorsOf reduce that to a bounding box or a set of colours. The scene tests run an app
 * whose display feeds a PatchedScreen, which repaints only the changed area and is compared with a
 * full capture. There the screen must outlive the display, and the display the app, since each is
 * handed to the next by pointer.
 */
#include "platform/sdl/display.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <set>

#include "driver/driver.h"
#include "gallery/gallery.h"
#include "platform/sdl/compositor.h"
#include "platform/sdl/decoder.h"
#include "scenes/kit.h"
#include "scenes/offline_scene.h"
#include "services/resource_controller.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace platform::sdl {
namespace {

using engine::DrawItem;
using engine::FillMethod;
using engine::Lettering;
using engine::Picture;
using engine::Sprite;

// The centre is {200, 150}, so an item of 100 by 40 covers x from 150 to 250 and y from 130 to
// 170. Many expected boxes below rest on this.
constexpr Vec2 kScreen{400, 300};
// Pixels hold alpha, red, green and blue, from the highest byte to the lowest.
constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kBlue = 0xff0000ff;

DrawItem Item(std::variant<Picture, Lettering> content, Vec2 size) {
  return {
      .content = std::move(content), .centre = kScreen * 0.5f, .size = size, .clip = {{}, kScreen}};
}

// Uses a new Display each time, so no raster cached by an earlier picture can affect the result.
Bitmap Render(std::vector<DrawItem> items, float canvasScale = 1) {
  Display display;
  display.Draw({kScreen, canvasScale, std::move(items)});
  return display.Capture();
}

// Around all that is not black.
Box InkOf(const Bitmap& bitmap) {
  // Starts inside out, with its minimum at the far corner, so that the first pixel found sets all
  // four sides. On a black bitmap it stays that way and counts as empty.
  Box ink{kScreen, {}};
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.Row(y)[x] == kOpaqueBlack) continue;
      const Vec2 pixel = Size{x, y}.ToVec2();
      // The far sides are exclusive: a single pixel at {150, 130} gives a box that ends at {151,
      // 131}.
      ink = {{std::min(ink.min.x, pixel.x), std::min(ink.min.y, pixel.y)},
             {std::max(ink.max.x, pixel.x + 1), std::max(ink.max.y, pixel.y + 1)}};
    }
  }
  return ink;
}

// The area must lie within the bitmap, for it is not cut to fit here.
std::set<Pixel> ColorsOf(const Bitmap& bitmap, const Box& area = {{}, kScreen}) {
  std::set<Pixel> colors;
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x) colors.insert(bitmap.Row(y)[x]);
  }
  return colors;
}

Sprite SvgOf(const std::string& shapes) {
  return Sprite::FromSvg("test", R"(<svg width="10" height="10">)" + shapes + "</svg>");
}

// Looks like Sprite::Solid() but has to be rasterised from an SVG, so tests that loop over both
// cover both ways of drawing.
Sprite WhiteSquare() { return SvgOf(R"(<rect width="10" height="10" fill="#fff"/>)"); }

// Red on the left and blue on the right.
Bitmap Flag(Size size) {
  Bitmap flag(size, kBlue);
  flag.Paste(Bitmap({size.width / 2, size.height}, kRed), 0, 0);
  return flag;
}

std::string JpegOf(const Bitmap& bitmap) {
  const TemporaryFolder folder;
  IMG_SaveJPG(bitmap.View().get(), folder.PathOf("photo.jpg").c_str(), 90);
  return util::ReadFile(folder.PathOf("photo.jpg")).value();
}

TEST(Display, PicturesAtRestFallOnWholePixels) {
  const Sprite sliced = scenes::SurfaceSprite({1, engine::kWhite, engine::kWhite});
  for (const Sprite& sprite : {Sprite::Solid(), WhiteSquare(), sliced}) {
    DrawItem item = Item(Picture{sprite}, {100.2f, 40.2f});
    // The exact edges would be 150.2 and 250.4 across, 129.5 and 169.7 down. Rounding each edge
    // gives the expected box.
    item.centre = {200.3f, 149.6f};
    const Bitmap bitmap = Render({item}, 0.67f);
    EXPECT_EQ(InkOf(bitmap), (Box{{150, 130}, {250, 170}}));
    // The area reaches ten pixels beyond the left and right edges. An edge that was blended
    // instead of sharp would add a third colour.
    EXPECT_THAT(ColorsOf(bitmap, {{140, 135}, {260, 165}}),
                testing::ElementsAre(kOpaqueBlack, kOpaqueWhite));
  }
}

TEST(Display, ATranslucentSurfaceHasNoSeamsHoweverItIsTurnedAndScaled) {
  const engine::Color glass = engine::kWhite.WithAlpha(0.5f);
  for (const float rotation : {0.f, 17.f}) {
    DrawItem item = Item(Picture{scenes::SurfaceSprite({90, glass, glass})}, {333, 251});
    item.rotation = rotation;
    item.scale = {0.93f, 0.93f};
    // The area lies inside the surface at either angle. As the surface is half transparent, parts
    // that overlapped would show brighter and gaps between them darker, so a single colour means
    // that they meet exactly.
    EXPECT_EQ(ColorsOf(Render({item}), {{110, 80}, {290, 220}}).size(), 1u) << rotation;
  }
}

TEST(Display, TurnedPicturesGoAnticlockwiseWithSmoothEdgesAndNoDarkFringe) {
  DrawItem bar = Item(Picture{WhiteSquare()}, {200, 20});
  bar.rotation = 30;
  const Bitmap onBlack = Render({bar});
  // At 30 degrees the bar rises by about 40 pixels over the 70 from the centre to this column,
  // which leads to row 110. Turned clockwise, it would cross row 190 instead.
  EXPECT_EQ(onBlack.Row(110)[270], kOpaqueWhite);
  EXPECT_EQ(onBlack.Row(190)[270], kOpaqueBlack);
  EXPECT_GT(ColorsOf(onBlack).size(), 20u);

  // White on white must stay white. Edge pixels that had been mixed with black would stand out
  // here.
  const Bitmap onWhite = Render({Item(Picture{Sprite::Solid()}, kScreen), bar});
  EXPECT_THAT(ColorsOf(onWhite), testing::ElementsAre(kOpaqueWhite));
}

TEST(Display, ABackdropIsRasterisedWithoutSeams) {
  for (const Size size : {Size{1280, 720}, Size{1367, 770}}) {
    const Sprite halves = SvgOf(R"(<rect width="10" height="10" fill="#00f"/>)"
                                R"(<rect width="10" height="5" fill="#f00"/>)");
    Bitmap expected(size, kBlue);
    // Half the height is 360 or 385, both whole numbers, so the border between the colours needs
    // no blending and the comparison can be exact.
    expected.Paste(Bitmap({size.width, size.height / 2}, kRed), 0, 0);
    Rasteriser rasteriser;
    const SharedRaster raster = rasteriser.Order(halves, size);
    // Has to come before the pixels of the ordered raster are read.
    rasteriser.Finish();
    EXPECT_TRUE(raster->padded == Raster(expected).padded) << size.width;
  }
}

TEST(Display, FillsShowTheirShare) {
  // The full picture covers {150, 100} to {250, 200}. A horizontal fill grows from the left, a
  // vertical one from the bottom, and a radial one clockwise from the top: a quarter is the upper
  // right square, a half the whole right side.
  const std::tuple<FillMethod, float, Box> cases[] = {
      {FillMethod::Horizontal, 0.25f, {{150, 100}, {175, 200}}},
      {FillMethod::Vertical, 0.25f, {{150, 175}, {250, 200}}},
      {FillMethod::Radial, 0.25f, {{200, 100}, {250, 150}}},
      {FillMethod::Radial, 0.5f, {{200, 100}, {250, 200}}},
  };
  for (const auto& [method, amount, expected] : cases) {
    for (const Sprite& sprite : {Sprite::Solid(), WhiteSquare()}) {
      const Picture picture{.sprite = sprite, .fillMethod = method, .fillAmount = amount};
      EXPECT_EQ(InkOf(Render({Item(picture, {100, 100})})), expected) << sprite.name() << amount;
    }
  }
}

TEST(Display, PhotosAreFittedCroppedAndClipped) {
  const Sprite flag = Sprite::FromEncoded("flag", Flag({400, 200}).EncodePng());
  // At its own proportions of 2 to 1, the flag is 100 by 50 in this box, with 25 empty pixels
  // above and below.
  EXPECT_EQ(InkOf(Render({Item(Picture{.sprite = flag, .preserveAspect = true}, {100, 100})})),
            (Box{{150, 125}, {250, 175}}));

  // A round picture fills its whole box, so the wide flag is cropped about its middle and keeps
  // both colours. The clip then cuts the circle off at row 180.
  DrawItem round = Item(Picture{.sprite = flag, .isRound = true}, {100, 100});
  round.clip.max.y = 180;
  const Bitmap bitmap = Render({round});
  EXPECT_EQ(InkOf(bitmap), (Box{{150, 100}, {250, 180}}));
  EXPECT_EQ(bitmap.Row(150)[160], kRed);
  EXPECT_EQ(bitmap.Row(150)[240], kBlue);
  // Lies 45 pixels from the centre both ways, about 64 in all, and so outside the radius of 50.
  EXPECT_EQ(bitmap.Row(105)[155], kOpaqueBlack);
}

TEST(Display, ShrinkingAveragesFineDetail) {
  Bitmap stripes({300, 300}, kOpaqueBlack);
  for (int x = 0; x < 300; x += 2) stripes.Paste(Bitmap({1, 300}, kOpaqueWhite), x, 0);
  const Sprite sprite = Sprite::FromEncoded("stripes", stripes.EncodePng());
  const Bitmap bitmap = Render({Item(Picture{sprite}, {46, 46})});
  // Each pixel stands for more than six source columns, half of them white, so it should be near
  // the middle grey. Picking single columns would give black or white instead.
  for (const Pixel pixel : ColorsOf(bitmap, {{180, 130}, {220, 170}})) {
    EXPECT_NEAR(pixel & 0xff, 128, 4);
  }
}

TEST(Display, BytesFromOutsideMustBeASoundPhotoOfASensibleSize) {
  Display display;
  const std::string png = Flag({64, 64}).EncodePng();
  const std::string jpeg = JpegOf(Flag({64, 64}));
  EXPECT_TRUE(display.CanDecodePicture(png));
  EXPECT_TRUE(display.CanDecodePicture(jpeg));

  // In turn: nothing, an SVG, photos cut short, and two whole photos refused only for a side of
  // 4000. The name "x.svg" given to the bytes below must not get an SVG from outside drawn either.
  for (const std::string& bytes :
       {std::string(), WhiteSquare().source(), png.substr(0, 20), png.substr(0, 60),
        jpeg.substr(0, 30), Flag({4000, 2}).EncodePng(), JpegOf(Flag({2, 4000}))}) {
    EXPECT_FALSE(display.CanDecodePicture(bytes)) << bytes.size();
    EXPECT_TRUE(
        InkOf(Render({Item(Picture{Sprite::FromEncoded("x.svg", bytes)}, kScreen)})).IsEmpty());
  }
}

TEST(Display, WhatIsMissingIsLoggedOnce) {
  const LogCapture log;
  // Each pass uses another size and another Display, so a warning remembered by either of them
  // alone would appear twice.
  for (const float side : {50.f, 200.f}) {
    Render({Item(Picture{Sprite::FromAsset("absent.svg")}, {side, side}),
            Item(Lettering{"\U00013000"}, {side, side})});
  }
  EXPECT_THAT(log.warnings,
              testing::ElementsAre("There is no asset absent.svg", "No font has U+13000"));
}

TEST(Display, TextNeverLeavesItsBox) {
  // Centred on the screen, because Item places the text there. A box moved elsewhere would no
  // longer match what is drawn.
  const Box box{{120, 110}, {280, 190}};
  const std::string texts[] = {
      "Jumpy words that go on and on, far beyond the room that there is for them",
      std::string(20000, 'W'), "a\nb\nc\nd\ne\nf\ng",
      "শ্রেয়া क्षितिज علي حسن "
      "👍🏽👍🏽👍🏽👍🏽👍🏽",
      std::string("a\0b\xff\r", 5)};
  for (const std::string& text : texts) {
    for (const bool wraps : {false, true}) {
      const Box ink = InkOf(Render({Item(Lettering{text, {.wraps = wraps}}, box.Size())}));
      EXPECT_FALSE(ink.IsEmpty());
      // The two are equal only if no ink lies outside the box.
      EXPECT_EQ(ink.Intersection(box), ink) << text.substr(0, 20) << wraps;
    }
  }
}

TEST(Display, ABoxCutToMeasureHoldsItsTextUnshrunkOnAnyScreen) {
  // A smallestShare of 1 forbids shrinking the text, while the 0.5 of its twin allows it down to
  // half. If a measured box were slightly too small at some scale, only the twin would shrink and
  // the pictures would differ.
  const Lettering rigid{"The bidder chooses trumps",
                        {.size = 30, .wraps = true, .smallestShare = 1}};
  Lettering yielding = rigid;
  yielding.style.smallestShare = 0.5f;
  const Vec2 size = Display().MeasureText(rigid.text, rigid.style, 300);
  // Makes sure that the sentence wraps into exactly two lines, since one line would not test the
  // wrapping.
  EXPECT_FLOAT_EQ(size.y, 2 * Display().MeasureText("One", rigid.style, 300).y);
  for (const float scale : {0.37f, 0.667f, 1.f, 1.21f}) {
    EXPECT_TRUE(Render({Item(rigid, size * scale)}, scale) ==
                Render({Item(yielding, size * scale)}, scale))
        << scale;
  }
}

TEST(Display, ScriptsAreShapedAndArabicRunsFromTheRight) {
  const auto widthOf = [](std::string_view text) { return Display().MeasureText(text, {}, 0).x; };
  // With a non-joiner after the virama, the letters stay apart instead of forming a conjunct.
  EXPECT_LT(widthOf("ক্ষ"), widthOf("ক্\u200cষ") * 0.9f);
  EXPECT_LT(widthOf("क्ष"), widthOf("क्\u200cष") * 0.9f);
  // The skin tone has to merge with the thumb into one glyph instead of standing beside it.
  EXPECT_EQ(widthOf("👍🏽"), widthOf("👍"));

  // Cuts out the leftmost 40 columns at their own size. In a text that runs from the right, the
  // last word ends up there, so the pair must look like its second word alone.
  const auto leftEnd = [](const std::string& text) {
    const Bitmap bitmap = Render({Item(Lettering{text, {.align = engine::Align::Left}}, kScreen)});
    return bitmap.Resampled({{0, 100}, {40, 200}}, {40, 100});
  };
  EXPECT_TRUE(leftEnd("علي حسن") == leftEnd("حسن"));
  EXPECT_FALSE(leftEnd("علي حسن") == leftEnd("علي"));
}

TEST(Display, EmojiKeepTheirColours) {
  DrawItem heart = Item(Lettering{"❤️", {.size = 100}}, kScreen);
  // The text colour is blue. If it were applied to the emoji, the red of the heart would be lost.
  heart.color = engine::Color::Hex(0x0000ff);
  const Pixel middle = Render({heart}).Row(150)[200];
  EXPECT_GT(middle >> 16 & 0xff, 200u);
  EXPECT_LT(middle & 0xff, 100u);
}

// Keeps a picture up to date as the software screen does: by the changed area alone.
class PatchedScreen final : public Screen {
 public:
  // The changed area is worked out against the frame shown last, so shown_ may be replaced only at
  // the end. Pixels outside that area keep what earlier frames left, which is how a missed change
  // becomes visible.
  void Show(const Frame& frame) override {
    if (bitmap.size() != frame.size) bitmap = Bitmap(frame.size);
    changed = ChangedArea(shown_, frame);
    Compose(frame, {bitmap.Row(0), bitmap.width()}, changed);
    shown_ = frame;
  }

  Bitmap bitmap;
  Box changed;

 private:
  Frame shown_;
};

class GalleryOnScreen : public testing::Test {
 protected:
  GalleryOnScreen() { app.Show(gallery::Build); }

  // Each of these three holds a pointer to the one before, so their order has to stay as it is.
  PatchedScreen screen;
  Display display{&screen};
  driver::SoleDriver app{{.ports = {.display = &display}, .screenSize = {480, 270}}};
};

TEST_F(GalleryOnScreen, RedrawingOnlyWhatChangedLeavesNoTraces) {
  // The changes add up, each on top of the earlier ones, and each touches a single object.
  const std::function<void()> changes[] = {
      [&] { app.Get("card").rotation += 20; },
      [&] { app.Get("bubble").SetActive(false); },
      [&] { app.Get("play").SetAsLastSibling(); },
      [&] { app.Get("ring").Get<engine::Image>().fillAmount = 0.3f; },
      [&] { app.Get("list").Get<engine::ScrollView>().SetVerticalPosition(0.5f); },
      [&] { app.Get("leave").Get<engine::Button>().isInteractable = false; },
  };
  for (const auto& change : changes) {
    change();
    app.Step();
    // Half the width of the screen. Without this limit, repainting everything would pass as well.
    EXPECT_LT(screen.changed.Size().x, 240);
    EXPECT_TRUE(screen.bitmap == display.Capture());
  }
}

TEST_F(GalleryOnScreen, ChangingSizesReuseRastersAndSharpenAfterwards) {
  const std::size_t cached = display.CachedByteCount();
  // Grows the screen and two of its objects in small steps, to less than 1.3 times the size. An
  // unchanged byte count means that the old rasters are being stretched and no new ones made.
  for (float growth = 1.03f; growth < 1.3f; growth += 0.03f) {
    app.Get("card").size.x += 3;
    app.Get("Controls").size.y += 3;
    app.Send(engine::ScreenResize{Size::Nearest(Vec2{480, 270} * growth).ToVec2()});
    ASSERT_EQ(display.CachedByteCount(), cached) << growth;
  }
  EXPECT_TRUE(display.IsRough());

  display.Redraw();
  EXPECT_FALSE(display.IsRough());
  // A display that never held the smaller rasters shows what sharp ones look like.
  Display fresh;
  fresh.Draw(app.runtime().Paint());
  EXPECT_TRUE(screen.bitmap == fresh.Capture());
}

TEST(Display, TheTableHasItsCardsReadyBeforeTheDeal) {
  PatchedScreen screen;
  Display display(&screen);
  driver::SoleDriver app({.ports = {.display = &display}, .screenSize = {640, 480}});
  app.Show(scenes::BuildOfflineScene);
  while (display.PrepareNext()) continue;
  const auto& cards = app.runtime().Find<ResourceController>()->cardSprites;
  // Lettering is never a card. A picture is one if its sprite is among those of the controller.
  const auto isCard = [&](const DrawItem& item) {
    const auto* picture = std::get_if<Picture>(&item.content);
    return picture && std::ranges::count(cards, picture->sprite) > 0;
  };
  app.Tap("newGame");
  ASSERT_TRUE(
      app.RunUntil([&] { return std::ranges::any_of(app.runtime().Paint().items, isCard); }));

  engine::DrawList list = app.runtime().Paint();
  // The size at which the game itself draws a card. Rasters depend on it, so any other size would
  // test the wrong ones.
  const Vec2 size = std::ranges::find_if(list.items, isCard)->size;
  // Only the items are replaced, so that the screen and the scale remain those of the table.
  list.items.clear();
  for (const Sprite& card : cards) list.items.push_back(Item(Picture{card}, size));
  const std::size_t cached = display.CachedByteCount();
  display.Draw(list);
  display.Redraw();
  // Had a single card not been prepared, drawing it would have added its raster to the cache.
  EXPECT_EQ(display.CachedByteCount(), cached);
}

TEST(Display, CachesAreBounded) {
  PatchedScreen screen;
  Display display(&screen);
  for (int i = 0; i < 100; ++i) {
    // The id makes each source different, so no pass can reuse the raster of an earlier one. The
    // text changes for the same reason.
    const Sprite sprite = SvgOf(fmt::format(R"(<rect id="{}" width="1" height="1"/>)", i));
    display.Draw({kScreen,
                  1,
                  {Item(Picture{sprite}, {150, 150}),
                   Item(Lettering{fmt::format("Round {}", i)}, kScreen)}});
  }
  // At four bytes a pixel the limit is 6 * 400 * 300 * 4, or 2.88 million bytes. The hundred
  // sprites alone would take 100 * 150 * 150 * 4, or 9 million, if none were dropped.
  EXPECT_LT(display.CachedByteCount(), 6 * screen.bitmap.ByteCount());
}

}  // namespace
}  // namespace platform::sdl
