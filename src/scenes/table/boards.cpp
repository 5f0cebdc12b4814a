// What the table tells about the game: points, scores, trump, pot and whose turn it is.
#include <fmt/core.h>

#include "scenes/table/parts.h"

namespace scenes::table {
namespace {

using engine::Animator;
using engine::Ease;

constexpr Vec2 kBoardSize{400, 232};
constexpr Vec2 kBoardPosition{62, -54};  // Clear of the rim's rounded corner.
// A board's width plus the rim margin to the left of the screen's edge, so that the whole board is
// out of sight. The height is that of the home position, which keeps the slide level.
constexpr Vec2 kBoardAway{-kBoardSize.x - kRimMargin, kBoardPosition.y};
constexpr theme::Surface kBoard{28, theme::kPanelTop, theme::kPanelBottom, theme::kDarkGold, 2, 16};
constexpr theme::Surface kNoGround{1, engine::kTransparent, engine::kTransparent};

constexpr int kHighestScoreCard = 6;
constexpr float kScoreTilt = 4;

constexpr Spot kTrump{kTopRight, {-138, -154}};
constexpr Vec2 kTrumpSize{150, 204};
constexpr float kPeekTime = 1.6f;

ui::TextLabelView* AddPointsWell(Object& board, std::string name, Vec2 corner, std::string team) {
  // Either well stands 16 in from its own side. Together with its width of 178 that takes 194 of
  // the board's 400 from each side and leaves 12 between the two.
  const Place place = At(corner, {corner == kBottomLeft ? 16.f : -16.f, 16}, {178, 76});
  auto& points =
      AddTextLabel(board, std::move(name), place, "0", theme::kSunken, theme::kLabel.Sized(48));
  // Moves the number to the right part of the well, from 96 to 168. The team's name takes 14 to
  // 96, so the two meet but do not overlap.
  Put(points.txtLabel->object(), Fill(96, 0, 10, 0));
  AddText(points.object(), "team", Fill(14, 0, 82, 0), std::move(team), theme::kCaption);
  return &points;
}

void AddPointsBoard(Object& canvas, Table& table) {
  Object& board =
      AddSurface(canvas, "pointsBoard", At(kTopLeft, kBoardPosition, kBoardSize), kBoard).object();
  table.tlBidderInfo =
      &AddTextLabel(board, "bidder", Band(14, 50, 8), {}, kNoGround, theme::kLabel.Sized(32));
  table.tlBidInfo = &AddTextLabel(board, "bidInfo", Band(60, 72, 8), {}, kNoGround,
                                  theme::kLabel.Sized(50).Colored(theme::kGold));
  table.tlOurPoints = AddPointsWell(board, "ourPoints", kBottomLeft, "We");
  table.tlTheirtPoints = AddPointsWell(board, "theirPoints", kBottomRight, "They");

  const auto away = engine::Vec3::From(kBoardAway);
  const auto home = engine::Vec3::From(kBoardPosition);
  auto& slide = board.Add<ui::UIAnimator>();
  slide.animType = ui::UIAnimator::AnimationType::MoveRight;
  // MoveRight brings the board in and moveLeft takes it away along the same path, so the two must
  // keep their ends mirrored.
  slide.moveRightData = {0.4f, away, home, Ease::OutCubic};
  slide.moveLeftData = {0.3f, home, away, Ease::InCubic};
  table.animPointsBoard = Hidden(slide);
}

// A six that shows as many pips as the score: red ones when it is above zero, black ones below.
Sprite ScoreSprite(int score) {
  // Clamped before the sign is dropped: a score of -8 becomes -6 and shows six black pips. Zero
  // counts as red, with no pips.
  const int pips = std::abs(std::clamp(score, -kHighestScoreCard, kHighestScoreCard));
  return Sprite::FromAsset(fmt::format("score/{}_{}.svg", score < 0 ? "black" : "red", pips));
}

// `side` is -1 left of the top seat and 1 right of it.
Animator* AddScore(Object& canvas, std::string name, std::string team, float side) {
  Object& score = AddBox(canvas, std::move(name), CentredAt(kTop, {side * 380, -116}, {216, 140}));
  // The offsets are multiplied by side, so that the two scores mirror each other: the cards lie
  // away from the top seat, the number and the team's name next to it.
  auto& cards = AddImage(score, "cards", At(kCentre, {side * 40, 0}, {140, 140}), ScoreSprite(0));
  auto& number = AddText(score, "number", At(kCentre, {side * -68, -20}, {80, 76}), "0",
                         theme::kLabel.Sized(56));
  AddText(score, "team", At(kCentre, {side * -68, 36}, {84, 44}), std::move(team),
          theme::kLabel.Sized(30).Colored(theme::kLightGold));

  auto& animator = score.Add<Animator>();
  animator.controller = [&score, &cards, &number](Animator& parameters) {
    // The integers "score" and "orientation" must be in place by the time the trigger is taken.
    // Changing them without the trigger leaves the picture as it was.
    if (!parameters.TakeTrigger("updateScore")) return;
    const int value = parameters.GetInteger("score");
    cards.sprite = ScoreSprite(value);
    cards.object().rotation =
        -kScoreTilt * static_cast<float>(parameters.GetInteger("orientation"));
    const std::string text = std::to_string(value);
    // The exchange writes the new text and hands back the old one, so the pulse marks a change of
    // score and not an update that repeats it.
    if (std::exchange(number.text, text) != text) Pulse(score, 0.2f);
  };
  return Hidden(animator);
}

// A peek turns the card over for a moment.
void AnimateTrump(TrumpButtonView& trump, Turnover& turnover) {
  trump.animator->controller = [&turnover, peekEnd = engine::RoutineHandle(),
                                wasPeeking = false](Animator& animator) mutable {
    const bool isPeeking = animator.GetBool(TrumpButtonView::keyIsPeeking);
    const bool isRevealed = animator.GetBool(TrumpButtonView::keyIsRevealed);
    const bool isPeekChange = std::exchange(wasPeeking, isPeeking) != isPeeking;
    // A revealed card obeys keyIsAnimated. Otherwise the turn is animated in the run where a peek
    // begins or ends, which wasPeeking, kept in the closure from one run to the next, makes known.
    turnover.Show(isRevealed || isPeeking,
                  isRevealed ? animator.GetBool(TrumpButtonView::keyIsAnimated) : isPeekChange);
    // Drops the timer set by an earlier run, so that an old peek cannot cut a newer one short. If
    // the peek is still on, the wait of 1.6 starts afresh.
    peekEnd.Stop();
    if (!isPeeking) return;
    peekEnd = animator.RunAfter(
        kPeekTime, [&animator] { animator.SetBool(TrumpButtonView::keyIsPeeking, false); });
  };
}

TrumpButtonView* AddTrump(Object& canvas) {
  // A box without a size: the card, its title and the peek button are placed around this one
  // point, so changing kTrump moves them together.
  Object& corner = AddBox(canvas, "trumpCorner", kTrump.Around({}));
  Object& card = AddBox(corner, "trump", At(kCentre, {}, kTrumpSize));
  card.Add<engine::Button>();
  auto& trump = card.Add<TrumpButtonView>();
  trump.spriteCover = Sprite::FromAsset("trump/cover.svg");
  // The order sets the index of each face. "none" must stay last, since the face below starts with
  // the list's back().
  for (const char* face : {"diamonds", "clubs", "hearts", "spades", "seventh", "none"}) {
    trump.spriteTrumpTypes.push_back(Sprite::FromAsset(fmt::format("trump/{}.svg", face)));
  }

  // The turnover scales this inner box, down to no width halfway through a turn. The card around
  // it, which holds the button, keeps its scale and so its tap area.
  Object& sides = AddBox(card, "sides", Fill());
  trump.imgFace = Hidden(AddImage(sides, "face", Fill(), trump.spriteTrumpTypes.back()));
  trump.imgBack = &AddImage(sides, "cover", Fill(), {});
  // On the corner, which is never hidden, so that a peek always ends.
  trump.animator = &corner.Add<Animator>();
  AnimateTrump(trump, sides.Add<Turnover>(trump.imgFace->object(), trump.imgBack->object()));

  trump.txtTitle = &AddText(corner, "trumpTitle", At(kCentre, {0, -118}, {160, 44}), "Trump",
                            theme::kLabel.Sized(30).Colored(theme::kLightGold));
  constexpr Vec2 kPeekSize{theme::kTouchSize, theme::kTouchSize};
  trump.btnPeek = &AddIconButton(corner, "peek", At(kCentre, {-126, 0}, kPeekSize), "eye");
  trump.btnPeek->onClick.Add(trump, [&trump] { trump.Peek(); });
  trump.SetVisible(false);
  return &trump;
}

// It looks like a button, but the tap goes to the card that it lies on.
Object* AddRevealHint(Object& trump) {
  // The hint hangs on the card and not on its sides, so it does not narrow while the card turns.
  const theme::ButtonLook& look = theme::kMainButton;
  return Hidden(AddTextLabel(trump, "reveal", At(kBottom, {0, 10}, {138, 56}), "Reveal",
                             look.surface, theme::kLabel.Sized(32).Colored(look.content))
                    .object());
}

void AddPot(Object& canvas, Table& table) {
  Object& pot = AddImage(canvas, "pot", At(kCentre, kPotCentre, {120, 120}),
                         Sprite::FromAsset("table/chip_stack.svg"))
                    .object();
  table.potAmountText = AddTextLabel(pot, "amount", At(kCentre, {0, -72}, {144, 52}), "0",
                                     theme::kPlate, theme::kLabel.Sized(34).Colored(theme::kGold))
                            .txtLabel;
  table.potObject = Hidden(pot);
  // The pot lies on the canvas but the chips are sprites in the world, so its centre is converted
  // for them.
  table.potChipPosition = ToWorld(kPotCentre);
}

ui::FadeInOut* AddTurnNotice(Object& canvas) {
  constexpr theme::Surface kPill{34, theme::kPanelTop, theme::kPanelBottom, theme::kGold, 3, 12};
  Object& notice = AddTextLabel(canvas, "yourTurn", (kAboveFan + Vec2{0, 30}).Around({248, 68}),
                                "Your turn", kPill, theme::kLabel.Colored(theme::kLightGold))
                       .object();
  notice.Add<engine::CanvasGroup>();
  auto& fader = notice.Add<ui::FadeInOut>();
  fader.timeStartDelay = 0.1f;
  fader.timeFadeIn = 0.3f;
  fader.isLoop = false;
  return Hidden(fader);
}

}  // namespace

void AddBoards(Object& scene, Table& table) {
  Object& canvas = AddCanvas(scene, "controls", kBoards);
  table.controls = &canvas;
  AddPointsBoard(canvas, table);
  table.animUserScore = AddScore(canvas, "ourScore", "We", -1);
  table.animOponentScore = AddScore(canvas, "theirScore", "They", 1);
  table.trumpButton = AddTrump(canvas);
  // Needs the trump button made just before, since the hint becomes a child of its card.
  table.revealHint = AddRevealHint(table.trumpButton->object());
  AddPot(canvas, table);
  table.userTurnNotifier = AddTurnNotice(canvas);
  table.skipButton =
      Hidden(AddButton(canvas, "skip", At(kBottomRight, {-kRimMargin, 288}, {224, 96}), "Skip",
                       theme::kPlainButton, "skip"));
}

}  // namespace scenes::table
