/*
 * Builds small scenes on a screen of 1920 by 1080 without a window, and checks what is painted and
 * how touches and keys act on it. Tests add widgets to a shared canvas or cards to the world, then
 * step frames or send input through the driver. They read back the list of drawn items, the object
 * hit, the clicks or a widget's value. Since the display draws nothing, it can simply count the
 * frames it is given.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/particle_system.h"
#include "engine/ports/display.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace {

using engine::Object;
using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;

// Stands in for the real display: text measures nothing and no picture can be decoded, so the
// count of Draw calls is its one result.
class CountingDisplay : public engine::Display {
 public:
  void Draw(const engine::DrawList&) override { ++frames; }
  Vec2 MeasureText(std::string_view, const engine::TextStyle&, float) override { return {}; }
  bool CanDecodePicture(std::string_view) override { return false; }

  int frames = 0;
};

// On this screen a canvas pixel is a screen pixel, and a world unit is a hundred.
class Screen : public testing::Test {
 protected:
  // Half the screen's size. A widget left at its default position lies here, and so does the
  // world's origin.
  static constexpr Vec2 kMiddle{960, 540};

  Screen() {
    // The canvas has sorting order 10, which places it between cards of order 9 and 11.
    app.Show([](Object& scene) { scene.AddChild("canvas").Add<engine::Canvas>(10); });
    canvas = &app.Get("canvas");
  }

  template <class T>
  T& Add(Object& parent, std::string name, Vec2 size = {200, 100}) {
    Object& object = parent.AddChild(std::move(name));
    object.size = size;
    object.Add<engine::Image>().sprite = engine::Sprite::Solid();
    return object.Add<T>();
  }

  engine::Button& AddButton(Object& parent, std::string name) {
    auto& button = Add<engine::Button>(parent, name);
    // The name is copied into the handler, which is called long after this function has returned.
    button.onClick.Add(button, [this, name] { clicks.push_back(name); });
    return button;
  }

  Object& AddCard(std::string name, int sortingOrder) {
    Object& card = app.Get("test").AddChild(std::move(name));
    auto& renderer = card.AddChild("face").Add<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprite::Solid();
    renderer.sortingOrder = sortingOrder;
    // Two by four units, or 200 by 400 pixels. It is not square, so a turned card covers other
    // points than an upright one.
    card.Add<engine::BoxCollider>().size = {2, 4};
    return card;
  }

  // Declared before the app, which keeps a pointer to it, and so destroyed after it.
  CountingDisplay display;
  driver::SoleDriver app{{.ports = {.display = &display}, .screenSize = {1920, 1080}}};
  Object* canvas = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(Screen, AStillScreenDrawsNothing) {
  auto& list = Add<engine::ScrollView>(*canvas, "list");
  list.content = &AddButton(list.object(), "row").object();
  app.RunFor(1);
  // The first second lets the new scene settle, and its draws are not counted.
  display.frames = 0;
  app.RunFor(1);
  EXPECT_EQ(display.frames, 0);
  list.object().position.x += 1;
  app.RunFor(1);
  // One change costs one draw, not one for each frame of the second that follows.
  EXPECT_EQ(display.frames, 1);
}

TEST_F(Screen, AnchoredObjectsFollowTheEdgesAndStaySharp) {
  Object& corner = AddButton(*canvas, "corner").object();
  // Anchors and pivot at 1, 1 hold the button's own corner on the top right corner of the canvas.
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  app.Send(engine::ScreenResize{{960, 720}});

  const engine::DrawItem item = app.runtime().Paint().items.at(0);
  // Half the width halves the canvas: 200 by 100 becomes 100 by 50, so the centre is 50 left of
  // the edge at 960 and 25 below the top. The item's size shrinks while its scale stays 1.
  EXPECT_NEAR(item.centre.x, 910, 0.01);
  EXPECT_NEAR(item.centre.y, 25, 0.01);
  EXPECT_EQ(item.size, (Vec2{100, 50}));
  EXPECT_EQ(item.scale, (Vec2{1, 1}));
}

TEST_F(Screen, SpritesAndCanvasesShareOneOrderAndTheFrontCardIsHit) {
  AddButton(*canvas, "button");
  Object& front = AddCard("front", 11);
  Object& back = AddCard("back", 9);
  // The front card now covers 2 units to each side but only 1 up and down, so the point at 1.5
  // below finds the back card.
  front.rotation = 90;
  app.Step();

  std::vector<std::string> drawn;
  // The drawn objects are a card's face or the canvas's button, so the parent's name tells them
  // apart.
  for (const auto& item : app.runtime().Paint().items) drawn.push_back(item.object->parent()->name);
  EXPECT_THAT(drawn, ElementsAre("back", "canvas", "front"));

  EXPECT_EQ(HitTest(app.runtime(), {0, 0}), &front);
  EXPECT_EQ(HitTest(app.runtime(), {0, 1.5f}), &back);
  // The cards are not in this mask, so the point that hit the front card finds nothing.
  EXPECT_EQ(HitTest(app.runtime(), {0, 0}, engine::MaskOf(1)), nullptr);
  front.Get<engine::BoxCollider>().isEnabled = false;
  EXPECT_EQ(HitTest(app.runtime(), {0, 0}), &back);
}

TEST_F(Screen, ANewParentKeepsThePlaceInTheWorld) {
  Object& card = AddCard("card", 0);
  card.position = {1, 2};
  Object& hand = AddCard("hand", 0);
  hand.position = {1, 0};
  hand.rotation = 90;
  hand.scale = {2, 2};
  card.SetParent(hand);
  // The card lies 2 above the hand. Turned back by 90 degrees, the offset (0, 2) becomes (2, 0),
  // and halved for the hand's scale it is (1, 0).
  EXPECT_NEAR(Distance(card.position, {1, 0}), 0, 1e-5);
  EXPECT_EQ(card.rotation, -90);
  EXPECT_EQ(card.scale, (Vec2{0.5f, 0.5f}));
}

TEST_F(Screen, OnlyTheFrontUsableButtonTakesAWholeTap) {
  AddButton(*canvas, "behind");
  Object& popup = canvas->AddChild("popup");
  auto& group = popup.Add<engine::CanvasGroup>();
  auto& front = AddButton(popup, "front");

  app.TapAt(kMiddle);
  // A touch that ends away from the button is no click.
  app.Drag(kMiddle, {0, 0});
  front.isInteractable = false;
  // A button that cannot be used still stops the touch, so "behind" is not clicked through it. The
  // same holds for the group until it no longer blocks touches.
  app.TapAt(kMiddle);
  front.isInteractable = true;
  group.isInteractable = false;
  app.TapAt(kMiddle);
  group.blocksTouches = false;
  app.TapAt(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("front", "behind"));
}

TEST_F(Screen, AQuickTapSpansTwoFramesAndStaysOverTheUiItClosed) {
  auto& button = AddButton(*canvas, "close");
  button.onClick.Add(button, [&] { button.object().SetActive(false); });
  // Both touches are posted before a frame runs, and each of the next two steps takes one, so a
  // tap shorter than a frame is not lost.
  app.runtime().Post(engine::Touch{TouchPhase::Began, kMiddle});
  app.runtime().Post(engine::Touch{TouchPhase::Ended, kMiddle});

  const engine::Input& input = app.runtime().input();
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    app.Step();
    EXPECT_EQ(input.touch().value().phase, phase);
    // In the second step the button has closed itself, yet the touch still counts as over the UI;
    // otherwise the same tap would also reach the game behind it.
    EXPECT_TRUE(input.IsPointerOverUi());
  }
  app.Touch(TouchPhase::Began, kMiddle);
  // A new touch at the same place finds the button gone.
  EXPECT_FALSE(input.IsPointerOverUi());
  // Losing the focus cancels the touch that is still down.
  app.Send(engine::FocusChange{false});
  EXPECT_EQ(input.touch().value().phase, TouchPhase::Canceled);
}

TEST_F(Screen, DraggingAListScrollsItInsteadOfTappingARow) {
  auto& list = Add<engine::ScrollView>(*canvas, "list", {200, 300});
  list.content = &Add<engine::Component>(list.object(), "rows").object();
  list.content->Add<engine::Layout>(engine::Layout::Flow::Column);
  for (int row = 0; row < 10; ++row) AddButton(*list.content, std::to_string(row));
  // 1 is the top and 0 the bottom. The list is 300 high and shows rows 0 to 2 of 100 each, so row
  // 3 cannot be tapped yet.
  list.SetVerticalPosition(1);
  EXPECT_FALSE(app.CanTap("3"));

  // Dragging up by 200 brings rows 2 to 4 into view, with 3 in the middle. The drag began on row
  // 1, which must not be clicked.
  app.Drag(kMiddle, kMiddle - Vec2{0, 200});
  app.TapAt(kMiddle);
  // The wheel goes far beyond the end and stops there, showing rows 7 to 9 with 8 in the middle.
  app.Send(engine::WheelTurn{kMiddle, -50});
  app.TapAt(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("3", "8"));
  EXPECT_NEAR(list.VerticalPosition(), 0, 1e-4);
}

TEST_F(Screen, ASliderFollowsTheFingerWithinItsBounds) {
  auto& slider = Add<engine::Slider>(*canvas, "slider", {1200, 100});
  slider.wholeNumbers = true;
  slider.SetMaxValue(28);
  slider.SetMinValue(16);
  EXPECT_EQ(slider.Value(), 16);
  // The middle of 16 to 28 is 22, and 120 of 1200 pixels add 1.2, so 23.2 is rounded to 23.
  app.TapAt(kMiddle + Vec2{120, 0});
  EXPECT_EQ(slider.Value(), 23);
  // The slider ends at x 1560; a finger beyond it gives the maximum.
  app.Drag(kMiddle, {1900, 0});
  EXPECT_EQ(slider.Value(), 28);
}

TEST_F(Screen, OneToggleOfAGroupStaysOn) {
  auto& group = canvas->Add<engine::ToggleGroup>();
  auto& first = Add<engine::Toggle>(*canvas, "first");
  auto& second = Add<engine::Toggle>(*canvas, "second");
  first.group = second.group = &group;
  // Moved aside so that the two, each 200 wide, do not overlap.
  first.object().position.x = 300;
  first.SetIsOn(true);
  app.Tap("second");
  // The second tap would turn a single toggle off; in the group the one that is on stays on.
  app.Tap("second");
  EXPECT_FALSE(first.IsOn());
  EXPECT_TRUE(second.IsOn());
}

TEST_F(Screen, AFieldBeingEditedTakesTheKeys) {
  auto& field = Add<engine::InputField>(*canvas, "field");
  std::vector<std::string> edits;
  field.onEndEdit.Add(field, [&](const std::string& text) { edits.push_back(text); });
  // No field is being edited yet, so this text goes nowhere.
  app.Type("lost");
  app.Tap("field");
  EXPECT_TRUE(app.device.isTextInputEnabled);
  // The line break is not taken in. The thumb and its skin tone are two code points, which one
  // Backspace removes together.
  app.Type("a\nরা👍🏽");
  app.Press(engine::Key::Backspace);
  app.Press(engine::Key::Back);

  EXPECT_THAT(edits, ElementsAre("aরা"));
  EXPECT_FALSE(app.device.isTextInputEnabled);
  // This Back ended the editing and is hidden from the game; the next one gets through.
  EXPECT_FALSE(app.runtime().input().IsKeyDown(engine::Key::Back));
  app.Press(engine::Key::Back);
  EXPECT_TRUE(app.runtime().input().IsKeyDown(engine::Key::Back));
}

TEST_F(Screen, ParticlesRunOutWithoutTouchingTheGamesRandomNumbers) {
  auto& sparks = canvas->Add<engine::ParticleSystem>();
  sparks.settings = {.sprite = engine::Sprite::Solid(), .burst = 5, .rate = 10};
  sparks.Play();
  app.RunFor(0.55);
  // A burst of 5, and 5 more at ten a second in 0.55 s. The time lies halfway between two
  // particles, so rounding cannot change the count.
  EXPECT_EQ(app.runtime().Paint().items.size(), 10u);
  app.RunFor(2);
  EXPECT_FALSE(sparks.IsPlaying());
  // A fresh generator with the seed 0 gives the same next number, so the particles took none from
  // the game's own.
  EXPECT_EQ(app.runtime().environment().random().NextBits(), util::Random(0).NextBits());
}

}  // namespace
