// The four seats, and the dealer chip that goes round them.
#include <fmt/core.h>

#include "engine/painter.h"
#include "scenes/table/parts.h"

namespace scenes::table {
namespace {

using engine::Ease;
using engine::Image;

constexpr Vec2 kAvatarSize{128, 128};
constexpr Vec2 kRingSize{156, 156};
constexpr Place kNamePlate = At(kCentre, {0, -100}, {204, 48});
constexpr Place kFlag = At(kCentre, {62, -44}, {48, 48});
constexpr Vec2 kChipsSize{152, 44};
constexpr Vec2 kPointsSize{124, 48};
constexpr Vec2 kBidSize{116, 116};
constexpr Vec2 kMarriageSize{88, 88};
constexpr Vec2 kCallSize{176, 52};

constexpr theme::Surface kSmallPlate{20, theme::kWell.WithAlpha(0.8f),
                                     theme::kWell.WithAlpha(0.8f)};
// The radius is half the width, which makes the square a disc, so it has to follow `kAvatarSize`.
constexpr theme::Surface kAvatarGround{
    kAvatarSize.x / 2, theme::kDarkTeal, theme::kWell, {}, 0, 14};
constexpr theme::Surface kCall{26, theme::kRed, theme::kDarkRed, theme::kLightGold, 2, 8};
constexpr theme::Surface kSpeech{28, theme::kIvory, theme::kIvory, {}, 0, 12};
constexpr theme::TextLook kSmallLabel = theme::kLabel.Sized(30);

// Where a seat's marks lie, from the middle of its avatar.
struct Marks {
  Spot bid;  // On the screen. The marriage takes its place once the auction is over.
  Vec2 chips;
  Vec2 points;
  Vec2 call;        // "Double" or "Redouble".
  Vec2 speech;      // The tip of a chat bubble's tail.
  // In shares of the bubble's size, and used as its pivot: {0.2, 0} is a fifth of the way along
  // the bottom edge, {0, 0.5} the middle of the left one. `AddSpeech` tells the two kinds apart by
  // y being 0.
  Vec2 speechTail;  // Where on the bubble that tail is.
};

// Offline the user has no avatar during a game, so the user's bid shows above the fan.
constexpr std::array<Marks, kViewCount> kMarks{{
    {kAboveFan, {0, -150}, {0, 110}, {0, 110}, {0, 92}, {0.2f, 0}},
    {kSeats[1] + Vec2{-148, 10}, {0, -150}, {-152, -158}, {0, 110}, {0, 92}, {0.8f, 0}},
    {kSeats[2] + Vec2{-148, 4}, {-194, -100}, {368, -100}, {206, -100}, {96, 0}, {0, 0.5f}},
    {kSeats[3] + Vec2{148, 10}, {0, -150}, {152, -158}, {0, 110}, {0, 92}, {0.2f, 0}},
}};

// A white circle, 100 across with its line.
Sprite CircleSprite(float lineWidth, const char* fill) {
  // A stroke lies half on each side of its path, so the radius gives up half the line. With a line
  // of 8 it is 46, and 46 + 4 = 50 just reaches the edge of the picture; at 50 the outer half
  // would be cut off.
  return Sprite::FromSvg(
      "circle",
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                  R"(<circle cx="50" cy="50" r="{}" fill="{}" stroke="#fff" stroke-width="{}"/>)"
                  "</svg>",
                  50 - lineWidth / 2, fill, lineWidth));
}

Image& AddRing(Object& parent, std::string name, float lineWidth, engine::Color color) {
  Image& ring = AddImage(parent, std::move(name), Fill(), CircleSprite(lineWidth, "none"));
  ring.color = color;
  return ring;
}

// Colours the ring on its object by the time that is left.
class TimerTint : public engine::Component {
 public:
  explicit TimerTint(const Image& ring) : ring_(ring) {}

 protected:
  void Prepare(engine::DrawState& state) const override {
    // A value on a limit falls to the lower colour: 0.6 is green, but 0.5 is gold already and 0.25
    // is alarm. The colour is multiplied in, which keeps a tint or fade that the state brings
    // along.
    const float left = ring_.fillAmount;
    state.tint = state.tint * (left > 0.5f    ? theme::kGreen
                               : left > 0.25f ? theme::kGold
                                              : theme::kAlarm);
  }

 private:
  const Image& ring_;
};

views::TimerView* AddTimer(Object& seat) {
  constexpr float kLineWidth = 8;
  auto& timer = AddBox(seat, "timer", At(kCentre, {}, kRingSize)).Add<views::TimerView>();
  AddRing(timer.object(), "track", kLineWidth, theme::kWell.WithAlpha(0.7f));
  timer.fill = &AddRing(timer.object(), "fill", kLineWidth, engine::kWhite);
  timer.fill->fillMethod = engine::FillMethod::Radial;
  // Only the fill is tinted, as the track is to stay dark. The fill is white so that the product
  // is the pure tint.
  timer.fill->object().Add<TimerTint>(*timer.fill);
  return Hidden(timer);
}

ui::TextLabelView* AddChipsPlate(Object& parent, std::string name, int view) {
  const Place place = At(kCentre, kMarks[view].chips, kChipsSize);
  auto& chips = AddTextLabel(parent, std::move(name), place, {}, kSmallPlate,
                             kSmallLabel.Colored(theme::kLightGold));
  // The left inset of 44 keeps the number clear of the chip, which takes up 34 from 6 on.
  Put(chips.txtLabel->object(), Fill(44, 0, 10, 0));
  AddImage(chips.object(), "chip", At(kLeft, {6, 0}, {34, 34}),
           Sprite::FromAsset("table/chip.svg"));
  return &chips;
}

// Its ground is white, for the game to colour.
ui::TextLabelView* AddBidBubble(Object& canvas, std::string name, const Spot& spot) {
  Object& disc =
      AddImage(canvas, std::move(name), spot.Around(kBidSize), CircleSprite(1, "#fff")).object();
  // The rim is an image of its own, so that colouring the disc leaves it gold.
  AddRing(disc, "rim", 3, theme::kGold);
  auto& bubble = disc.Add<ui::TextLabelView>();
  bubble.txtLabel = &AddText(disc, "label", Fill(10, 0, 10, 0), {});
  return Hidden(bubble);
}

// It grows on the avatar and then moves off it.
ui::TextLabelView* AddCall(Object& seat, Vec2 restingPlace) {
  auto& call = AddTextLabel(seat, "call", At(kCentre, {}, kCallSize), {}, kCall, kSmallLabel);
  auto& animator = call.object().Add<ui::UIAnimator>();
  animator.scaleUpData = {0.4f, {0, 0, 1}, {1, 1, 1}, Ease::OutBack};
  animator.moveUpData = {0.3f, {}, engine::Vec3::From(restingPlace), Ease::OutCubic};
  // Both moves are the same, so the call ends at its own resting place whichever of them is
  // played.
  animator.moveRightData = animator.moveUpData;
  return Hidden(call);
}

// Shows its object only while there is a flag in it.
class FlagMount : public engine::Component {
 public:
  explicit FlagMount(const Image& flag) : flag_(flag) {}

 protected:
  void Prepare(engine::DrawState& state) const override {
    // Covers both ways of having no flag: no sprite, or the flag's object switched off. Only the
    // alpha changes, so the mount itself stays active.
    if (!flag_.sprite || !flag_.object().IsActive()) state.tint.a = 0;
  }

 private:
  const Image& flag_;
};

// On an ivory mount, or a green flag would be lost on the felt.
void AddFlag(Object& panel, ParticipantInfoView& player) {
  constexpr theme::Surface kMount{8, theme::kIvory, theme::kIvory, {}, 0, 6};
  player.imgCountryBorder = &AddSurface(panel, "flagMount", kFlag, kMount);
  Object& mount = player.imgCountryBorder->object();
  player.imgCountry = &AddImage(mount, "flag", Fill(3), {});
  mount.Add<FlagMount>(*player.imgCountry);
}

ParticipantInfoView& AddPlayer(Object& seat, int view) {
  Object& panel = AddBox(seat, "player", At(kCentre, {}, kRingSize));
  // The button has to be on the same object as the `ParticipantInfoView`, since `AddSeats` fetches
  // it from there for `playerButtons`.
  panel.Add<engine::Button>().showsPress = false;
  auto& player = panel.Add<ParticipantInfoView>();
  player.defaultSprite = Sprite::FromAsset("avatars/default.svg");

  Object& frame = AddSurface(panel, "frame", At(kCentre, {}, kAvatarSize), kAvatarGround).object();
  player.playerImage = &AddImage(frame, "avatar", Fill(), player.defaultSprite);
  player.playerImage->isRound = true;
  player.playerImageBorder = &AddRing(frame, "rim", 3.5f, theme::kGold);
  player.playerName =
      AddTextLabel(panel, "name", kNamePlate, {}, theme::kPlate, kSmallLabel).txtLabel;
  AddFlag(panel, player);
  player.tlChips = Hidden(*AddChipsPlate(panel, "chips", view));
  return player;
}

// The marks are no part of the panel, so that they also show while that is hidden.
void AddMarks(Object& seat, int view, ParticipantInfoView& player) {
  const Marks& marks = kMarks[view];
  player.isTop = view == kTopView;
  player.tlRoundRect = Hidden(AddTextLabel(seat, "points", At(kCentre, marks.points, kPointsSize),
                                           {}, theme::kPlate, kSmallLabel));
  player.tlDoubleRedouble = AddCall(seat, marks.call);

  // `seat` is here the sizeless box at the avatar, and its parent the box that fills the screen.
  // Bid and marriage are spots on the screen, so they hang on the parent.
  Object& screen = *seat.parent();
  player.tlCircle = AddBidBubble(screen, "bid", marks.bid);
  const Spot marriage = view == kUserView ? kAboveFan + Vec2{460, -16} : marks.bid;
  player.imgMarriage = Hidden(AddImage(screen, "marriage", marriage.Around(kMarriageSize),
                                       Sprite::FromAsset("table/marriage.svg")));
}

// A bubble grows from its tail.
Place SpeechPlace(const Marks& marks, Vec2 tail, Vec2 size) {
  // The tail's point is the pivot and lies on `marks.speech`, whatever the size. With a tail at
  // 0.2 and a width of 360, the bubble reaches from 72 left of the tip to 288 right of it. The
  // right-hand seat has 0.8 and so leans the other way, into the screen.
  return {kCentre, kCentre, tail, marks.speech, size};
}

void AddTail(Object& bubble) {
  // Sits on the pivot that `SpeechPlace` set. Turned by 45 degrees, the square of 22 reaches about
  // 15.6 beyond the edge, and its inner half is lost in the bubble's own ivory.
  Image& tail = AddImage(bubble, "tail", CentredAt(bubble.pivot, {}, {22, 22}), Sprite::Solid());
  tail.color = theme::kIvory;
  tail.object().rotation = 45;
}

void AddSpeech(Object& seat, const Marks& marks, views::SeatView& view) {
  view.tlTextChatBox =
      Hidden(AddTextLabel(seat, "chatText", SpeechPlace(marks, marks.speechTail, {360, 92}), {},
                          kSpeech, theme::kBody.Sized(34).Colored(theme::kInk)));
  AddTail(view.tlTextChatBox->object());

  // The emoji bubble is too narrow for the text bubble's tail: 0.2 of 116 is about 23, which falls
  // within the corner radius of 28. So the tail goes to the middle of the same edge.
  const Vec2 tail = marks.speechTail.y == 0 ? kBottom : kLeft;
  view.goEmojiChatBox =
      Hidden(AddSurface(seat, "chatEmoji", SpeechPlace(marks, tail, {116, 100}), kSpeech).object());
  AddImage(*view.goEmojiChatBox, "emoji", Fill(8), {});
  AddTail(*view.goEmojiChatBox);
}

engine::ParticleSystem& AddWinSparks(Object& seat) {
  auto& sparks = seat.AddChild("sparks").Add<engine::ParticleSystem>();
  sparks.settings = {.sprite = Sprite::FromAsset("table/spark.svg"),
                     .colors = {theme::kLightGold, theme::kGold, theme::kIvory},
                     .burst = 36,
                     .rate = 34,
                     .duration = 4,
                     .lifetime = {0.9f, 1.5f},
                     .speed = {140, 300},
                     .spin = {-180, 180},
                     .size = 64,
                     .gravity = 160};
  return sparks;
}

views::SeatView& AddSeat(Object& canvas, int view) {
  auto& seat = AddBox(canvas, "seat" + std::to_string(view), Fill()).Add<views::SeatView>();
  // Without a size of its own, so that what is anchored to its centre is measured from the
  // avatar's middle.
  Object& place = AddBox(seat.object(), "place", kSeats[view].Around({}));
  seat.seatNumber = view;
  seat.winEffectParticle = &AddWinSparks(place);
  seat.imgSeat = &AddImage(place, "emptySeat", At(kCentre, {}, kAvatarSize),
                           Sprite::FromAsset("table/seat_empty.svg"));
  seat.btnSeat = &seat.imgSeat->object().Add<engine::Button>();
  seat.btnSeat->showsPress = false;
  seat.arrangeTimer = AddTimer(place);
  // Has to come before `AddMarks`, which fills in further widgets of the same
  // `ParticipantInfoView`.
  seat.viewParticipantInfo = Hidden(AddPlayer(place, view));
  AddMarks(place, view, *seat.viewParticipantInfo);
  AddSpeech(place, kMarks[view], seat);
  // `AddMarks` has put the bid and the marriage beside this box, and later siblings lie on top.
  // Going last brings the avatar, the call and the speech bubbles back above them, so this must
  // follow `AddMarks`.
  place.SetAsLastSibling();
  return seat;
}

}  // namespace

void AddSeats(Object& scene, Table& table) {
  Object& canvas = AddCanvas(scene, "seats", kPlayers);
  // Made before the seats, so it lies beneath them. Its start at {0, 0} matters: `TableFit` takes
  // that for a dealer spot not yet worked out, and moves the chip to view 0's spot.
  table.rtDelaerChip = Hidden(AddImage(canvas, "dealerChip", At(kCentre, {}, {72, 72}),
                                       Sprite::FromAsset("table/dealer.svg"))
                                  .object());
  for (int view = 0; view < kViewCount; ++view) {
    views::SeatView& seat = AddSeat(canvas, view);
    table.tableView->seatViews.push_back(&seat);
    table.playerButtons.push_back(&seat.viewParticipantInfo->object().Get<engine::Button>());
  }
  Object& userPanel = table.playerButtons[kUserView]->object();
  table.userChipsText = AddChipsPlate(userPanel, "userChips", kUserView)->txtLabel;
  // The table keeps only the text, so the plate to hide is reached as its parent.
  Hidden(*table.userChipsText->object().parent());
}

}  // namespace scenes::table
