// What lies on the felt: the deck, the hands, the trick and the chips.
#include <cmath>
#include <numbers>

#include "cardgames/views/arched_hand_view_decorator.h"
#include "engine/ports/display.h"
#include "engine/runtime.h"
#include "scenes/table/parts.h"
#include "services/resource_controller.h"

namespace scenes::table {
namespace {

using engine::Ease;
using engine::SpriteRenderer;

// World units.
constexpr Vec2 kCardSize{2.3f, 3.2f};
constexpr Vec2 kCardPictureSize{2.5f, 3.4f};  // With the margin that holds its shadow.
constexpr Vec2 kChipStackSize{1.2f, 1.2f};
constexpr float kLift = 0.45f;
constexpr engine::Vec3 kBelowTheScreen{0, -3.4f};  // From the fan.
constexpr int kCardLayer = 8;

// The other players' cards shrink to this, and so vanish behind their avatars.
constexpr float kPocketScale = 0.28f;

constexpr float kTurnTime = 0.4f;
constexpr float kTurnRise = 0.08f;  // How much nearer the eye a card on its edge seems.
constexpr float kPulseTime = 0.5f;

// A cross in which no card covers another, each a little askew as a hand would drop it.
constexpr std::array<views::CardSpot, kViewCount> kTrickSpots{{
    {{0, -1.68f}, -2},
    {{2.62f, 0}, -5},
    {{0, 1.68f}, 2},
    {{-2.62f, 0}, 5},
}};

constexpr theme::Surface kWinGlow{28, theme::kLightGold, theme::kGold};
// The glow reaches 0.13 beyond the card on every side, and this rim is what shows around a card
// that lies on it.
constexpr Vec2 kWinGlowSize = kCardSize + Vec2{0.26f, 0.26f};

// 0 at both ends and 1 in the middle. SetTurn also passes shares from -0.5 to 0.5, over which the
// result runs from -1 to 1.
float HalfSine(float share) { return std::sin(share * std::numbers::pi_v<float>); }

SpriteRenderer& AddSprite(Object& parent, std::string name, Vec2 size, Sprite sprite = {}) {
  auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
  renderer.size = size;
  renderer.sprite = std::move(sprite);
  return renderer;
}

// A court card takes most of a frame to rasterise, and a deal turns up several at once.
class CardPreloader : public engine::Component {
  void Start() override {
    const auto* resources = runtime().Find<ResourceController>();
    engine::Display* display = runtime().ports().display;
    // Preparing the pictures ahead only saves time, so without resources or a display it is left
    // out.
    if (!resources || !display) return;
    display->Expect(resources->cardSprites, kCardPictureSize * runtime().camera().PixelsPerUnit());
  }
};

DeckView& AddDeck(Object& middle) {
  auto& deck = middle.AddChild("deck").Add<DeckView>();
  deck.object().tag = DeckView::kTag;
  deck.size = core::kCardCount;
  deck.cardTemplate = AddCard;
  deck.object().Add<CardPreloader>();
  return deck;
}

void AddFan(views::HandView& hand) {
  auto& fan = hand.object().Add<views::ArchedHandViewDecorator>();
  fan.handView = &hand;
  fan.radius = 30;
  fan.spread = 1.3f;
  fan.easeTypeMove = fan.easeTypeScale = fan.easeTypeRotate = Ease::OutCubic;
  hand.decorator = &fan;
}

views::HandView& AddHand(Object& scene, int view) {
  auto& hand = scene.AddChild("hand" + std::to_string(view)).Add<views::HandView>();
  hand.seatNumber = view;
  hand.timeSortCards = 0.35f;
  hand.timeWonTrickReachHand = 0.35f;
  // At 0.28 a card of 2.3 by 3.2 shrinks to about 0.64 by 0.9. These hands return here, so what
  // follows, the fan included, is for the user's hand alone.
  if (view != kUserView) {
    hand.object().scale = {kPocketScale, kPocketScale};
    hand.sortingOrder = 1;
    return hand;
  }
  hand.isPublic = true;
  hand.sortingOrder = kUserCards;
  hand.gapBetweenPublicCard = 1.3f;
  hand.wonCardsPosition = kBelowTheScreen;
  AddFan(hand);
  return hand;
}

// The winning card swells, inside a gold rim that then fades.
void AddWinHighlight(Object& area, float rotation) {
  SpriteRenderer& glow = AddSprite(area, "glow", kWinGlowSize, SurfaceSprite(kWinGlow));
  // Tilted like the card that is played here, so that the rim is even around it.
  glow.object().rotation = rotation;
  glow.sortingOrder = -1;
  glow.color.a = 0;
  area.Add<engine::Animator>().controller = [&area, &glow](engine::Animator& animator) {
    if (!animator.TakeTrigger(PlayedSetView::kWinTrigger)) return;
    glow.color.a = 1;
    // InQuint holds the gold for long and then drops it: halfway through, 0.5 to the fifth power,
    // about 0.03 of the fade, is done.
    engine::FadeTo(glow.object(), 0, {.time = 1, .ease = Ease::InQuint});
    Pulse(area, 0.08f);
  };
}

PlayedSetView& AddTrickArea(Object& middle, int view) {
  auto& area = middle.AddChild("trick" + std::to_string(view)).Add<PlayedSetView>();
  // Relative to the middle, so the cross moves with it. Before the tilt, the upper and lower cards
  // are 3.36 apart at a height of 3.2, which leaves 0.16 between them.
  area.object().position = kTrickSpots[view].position;
  area.cardLocalEularAngle.z = kTrickSpots[view].rotation;
  area.gapBetweenCards = 0.6f;
  area.timeCardPlay = 0.08f;
  area.easeTypeMoveTo = area.easeTypeRotateTo = area.easeTypeScaleTo = Ease::OutCubic;
  AddWinHighlight(area.object(), kTrickSpots[view].rotation);
  return area;
}

Object* AddChipStack(Object& scene, int view) {
  SpriteRenderer& stack = AddSprite(scene, "chips" + std::to_string(view), kChipStackSize,
                                    Sprite::FromAsset("table/chip_stack.svg"));
  stack.sortingOrder = kChips;
  return Hidden(stack.object());
}

}  // namespace

void Turnover::Show(bool isFront, bool isAnimate) {
  const float goal = isFront ? 1 : 0;
  // The same side may be asked for again while the card is still turning to it; that turn then
  // runs on undisturbed. A request without animation goes past this line and finishes the turn at
  // once.
  if (std::exchange(goal_, goal) == goal && isAnimate && engine::HasTweens(object())) return;
  engine::StopTweens(object());
  if (!isAnimate || turn_ == goal) return SetTurn(goal);
  // The time shrinks with the way left: a turn called back at 0.25 takes 0.4 * 0.25 = 0.1 to
  // return.
  engine::ValueTo(object(), turn_, goal, [this](float turn) { SetTurn(turn); },
                  {.time = kTurnTime * std::abs(goal - turn_), .ease = Ease::InOutSine});
}

void Turnover::SetTurn(float turn) {
  turn_ = turn;
  // The width falls from 1 to 0 at a turn of 0.5 and grows back, while the height swells to 1.08.
  // At 0.25 the scale is about 0.71 by 1.06.
  object().scale = {std::abs(HalfSine(turn - 0.5f)), 1 + kTurnRise * HalfSine(turn)};
  // The sides change places at 0.5, where the width is 0 and the swap cannot be seen.
  front_.SetActive(turn >= 0.5f);
  back_.SetActive(turn < 0.5f);
}

// Overwrites the scale and ends at 1, so it suits objects whose resting scale is 1. A growth of
// 0.2 peaks at 1.2; OutSine gets there in a third of the time and leaves the rest for the way
// back.
void Pulse(Object& object, float growth) {
  const auto swell = [&object, growth](float share) {
    object.scale = Vec2{1, 1} * (1 + growth * HalfSine(share));
  };
  engine::ShareTo(object, swell, {.time = kPulseTime, .ease = Ease::OutSine});
}

Object& AddCard(Object& parent) {
  Object& object = parent.AddChild("card");
  object.layer = kCardLayer;
  // Longer at the foot, so that a card is not lifted off the finger and its neighbour played.
  auto& collider = object.Add<engine::BoxCollider>();
  // The box is 3.2 + 0.45 = 3.65 high. Moved down by half of the extra, its top stays level with
  // the card's at 1.6 while its foot reaches -2.05 instead of -1.6.
  collider.size = kCardSize + Vec2{0, kLift};
  collider.offset = {0, -kLift / 2};

  auto& card = object.Add<CardView>();
  // Turning scales this child, so the scale of the card itself stays free for the hands and the
  // trick, and the collider keeps its width.
  Object& sides = object.AddChild("sides");
  card.front = Hidden(AddSprite(sides, "front", kCardPictureSize).object());
  card.back = &AddSprite(sides, "back", kCardPictureSize).object();
  card.imgOverlay7th =
      Hidden(AddSprite(sides, "seventh", kCardPictureSize, Sprite::FromAsset("cards/seventh.svg"))
                 .object());

  auto& turnover = sides.Add<Turnover>(*card.front, *card.back);
  object.Add<engine::Animator>().controller = [&turnover](const engine::Animator& animator) {
    turnover.Show(animator.GetBool(CardView::kIsRevealed), animator.GetBool(CardView::kIsAnimated));
  };
  return object;
}

void AddCards(Object& scene, Table& table) {
  table.tableView = &scene.AddChild("table").Add<views::TableView>();
  // Must name the layer that AddCard gives to the cards, or the table would look for them on
  // another one.
  table.tableView->layerMaskCardView = engine::MaskOf(kCardLayer);
  table.tableView->onTouchPositionY = kLift;
  table.tableView->isDragEnabled = true;

  Object& middle = scene.AddChild("middle");
  middle.position = ToWorld(kTrickCentre);
  table.deckView = &AddDeck(middle);
  // The three lists are filled in step, so one index stands for the same view in each. The trick
  // areas hang on the middle, the hands and chips on the scene itself.
  for (int view = 0; view < kViewCount; ++view) {
    table.handViews.push_back(&AddHand(scene, view));
    table.playedSetViews.push_back(&AddTrickArea(middle, view));
    table.chips.push_back(AddChipStack(scene, view));
  }
}

}  // namespace scenes::table
