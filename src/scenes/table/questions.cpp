// The questions and alerts of a round. They lie between the top seat and the fan and dim nothing,
// so the hand and the other bids stay in sight.
//
// One question may follow another within a second. So that a late or repeated tap never answers the
// next one, each has places of its own for its buttons:
//
//   upper row     spades   hearts   clubs   diamonds   seventh
//   middle row    less     No     OK     (Re)double     more
//   lower row     Pass       No   Yes (single hand)     Bid
#include "cardgames/twentynine/table_values.h"
#include "scenes/table/parts.h"

namespace scenes::table {
namespace {

using com::quarnel::cardgames::twentynine::TableValues;

constexpr float kUpperRow = 96;
constexpr float kMiddleRow = -28;
constexpr float kLowerRow = -148;
constexpr Vec2 kAnswerSize{240, 100};
constexpr float kBelowAnswers = kAnswerSize.y / 2 + 32;

// A panel by its width and the heights of its edges above the middle of the screen.
constexpr Place PanelPlace(float width, float top, float bottom) {
  return At(kCentre, {0, (top + bottom) / 2}, {width, top - bottom});
}

// In `panel`, for a rectangle whose middle is `point` from the middle of the screen.
Place OnScreen(const Object& panel, Vec2 point, Vec2 size = kAnswerSize) {
  return At(kCentre, point - panel.AnchoredPosition(), size);
}

views::BidView& AddBidPopup(Object& popups) {
  constexpr Vec2 kStepSize{theme::kTouchSize, theme::kTouchSize};
  auto& view = AddPopup<views::BidView>(
      popups, "bidPopup", PanelPlace(1080, 164, kLowerRow - kBelowAnswers), Backdrop::Clear);
  Object& panel = PanelOf(view);
  AddTitle(panel, "Your Bid");
  view.minValue = TableValues::BID_MIN;
  view.maxValue = TableValues::BID_MAX;
  view.slider = &AddSlider(panel, "slider", OnScreen(panel, {0, kMiddleRow}, {760, 96}));
  view.slider->wholeNumbers = true;
  view.btnDec =
      &AddIconButton(panel, "less", OnScreen(panel, {-452, kMiddleRow}, kStepSize), "minus");
  view.btnInc =
      &AddIconButton(panel, "more", OnScreen(panel, {452, kMiddleRow}, kStepSize), "plus");
  view.btnPass = &AddButton(panel, "pass", OnScreen(panel, {-380, kLowerRow}), "Pass");
  view.btnBid =
      &AddButton(panel, "bid", OnScreen(panel, {380, kLowerRow}), "Bid", theme::kMainButton);
  view.txtValue = AddTextLabel(panel, "value", OnScreen(panel, {0, kLowerRow}, {220, 116}), {},
                               theme::kSunken, theme::kLabel.Sized(80).Colored(theme::kGold))
                      .txtLabel;
  return view;
}

engine::Button& AddTrumpTile(Object& panel, std::string name, float column,
                             const theme::ButtonLook& look) {
  const Place place = OnScreen(panel, {column * 176, kUpperRow}, {156, 132});
  return AddBlankButton(panel, std::move(name), place, look);
}

engine::Button* AddSuitTile(Object& panel, const std::string& suit, float column) {
  constexpr theme::ButtonLook kIvoryTile{
      {22, engine::kWhite, theme::kIvory, theme::kDarkGold, 2, 10}};
  engine::Button& tile = AddTrumpTile(panel, suit, column, kIvoryTile);
  AddImage(tile.object(), "suit", Fill(16), Sprite::FromAsset("suits/" + suit + ".svg"));
  return &tile;
}

views::TrumpSelectView& AddTrumpPopup(Object& popups) {
  auto& view = AddPopup<views::TrumpSelectView>(popups, "trumpPopup", PanelPlace(940, 300, -4),
                                                Backdrop::Clear);
  Object& panel = PanelOf(view);
  AddTitle(panel, "Choose the Trump");
  view.trumpSpadesButton = AddSuitTile(panel, "spades", -2);
  view.trumpHeartsButton = AddSuitTile(panel, "hearts", -1);
  view.trumpClubsButton = AddSuitTile(panel, "clubs", 0);
  view.trumpDiamondsButton = AddSuitTile(panel, "diamonds", 1);
  view.trump7thButton = &AddTrumpTile(panel, "seventh", 2, theme::kPlainButton);
  Object& seventh = view.trump7thButton->object();
  AddText(seventh, "label", Band(8, 76), "7th", theme::kTitle.Colored(theme::kLightGold));
  AddText(seventh, "caption", Band(76, 44), "card", theme::kLabel.Sized(30));
  return view;
}

// The answers stand in `row`, `spread` to either side of the middle.
ui::DialogView& AddQuestion(Object& popups, std::string name, DialogLook look, float row,
                            float spread) {
  constexpr float kHeight = 400;
  const float bottom = row - kBelowAnswers;
  look.place = PanelPlace(880, bottom + kHeight, bottom);
  look.backdrop = Backdrop::Clear;
  ui::DialogView& dialog = AddDialog(popups, std::move(name), look);
  const Object& panel = PanelOf(dialog);
  dialog.txtMessage->style.size = 42;
  Put(dialog.txtMessage->object(),
      Fill(theme::kGap, kTitleHeight - 12, theme::kGap, kBelowAnswers + kAnswerSize.y / 2 + 8));
  Put(dialog.btnNegetive->object(), OnScreen(panel, {-spread, row}));
  Put(dialog.btnPositive->object(), OnScreen(panel, {spread, row}));
  return dialog;
}

ui::DialogView* AddStakeQuestion(Object& popups, std::string name, const std::string& call) {
  const DialogLook look{.title = call + "?", .positive = call, .negative = "No"};
  return &AddQuestion(popups, std::move(name), look, kMiddleRow, 264);
}

// It may open while the user has to play, so it keeps clear of the trick as well.
ui::DialogView& AddMarriageAlert(Object& popups) {
  ui::DialogView& alert =
      AddBanner(popups, "marriageAlert", At(kTop, {0, -36}, {kTopBannerWidth, 204}));
  Object& panel = PanelOf(alert);
  AddImage(panel, "rings", At(kLeft, {32, 0}, {116, 116}), Sprite::FromAsset("table/marriage.svg"));
  Put(alert.txtTitle->object(), At(kTop, {-40, -32}, {560, 72}));
  Put(alert.txtMessage->object(), At(kBottom, {-40, 36}, {560, 64}));
  Put(alert.btnPositive->object(), At(kRight, {-32, 0}, {180, theme::kTouchSize}));
  alert.txtTitle->object().SetActive(true);
  alert.btnPositive->object().SetActive(true);
  alert.isAutoClose = true;
  alert.timeWaitToClose = 2;
  return alert;
}

void AddPortrait(Object& panel, float x, Table& table) {
  constexpr theme::Surface kFrame{72, theme::kLightGold, theme::kDarkGold, {}, 0, 12};
  Object& frame = AddSurface(panel, "portrait", At(kBottom, {x, 36}, {144, 144}), kFrame).object();
  engine::Image& picture =
      AddImage(frame, "picture", Fill(5), Sprite::FromAsset("avatars/default.svg"));
  picture.isRound = true;
  table.gameOverPortraits.push_back(&picture);
  table.imgGameOverAlertCrowns.push_back(Hidden(AddImage(
      frame, "crown", CentredAt(kTop, {0, 22}, {100, 80}), Sprite::FromAsset("table/crown.svg"))));
}

void AddGameOver(Object& popups, Table& table) {
  table.gameOverAlert =
      &AddDialog(popups, "gameOverAlert",
                 {.positive = {}, .place = PanelPlace(900, 284, -92), .backdrop = Backdrop::Clear});
  Object& panel = PanelOf(*table.gameOverAlert);
  for (const float x : {-324.f, -156.f, 156.f, 324.f}) AddPortrait(panel, x, table);
  AddText(panel, "versus", At(kBottom, {0, 72}, {120, 72}), "vs", theme::kTitle.Sized(48));
  table.playAgainButton =
      Hidden(AddButton(*table.controls, "playAgain", At(kCentre, {0, kLowerRow - 24}, {420, 116}),
                       "Play Again", theme::kMainButton, "refresh"));
}

}  // namespace

ui::DialogView& AddAlert(Object& popups, std::string name, std::string title) {
  return AddQuestion(popups, std::move(name), {.title = std::move(title)}, kMiddleRow, 0);
}

ui::DialogView& AddBanner(Object& popups, std::string name, const Place& place) {
  auto& banner = AddPopup<ui::DialogView>(popups, std::move(name), place, Backdrop::Clear);
  Object& panel = PanelOf(banner);
  banner.txtTitle = Hidden(AddText(panel, "title", {}, {}, theme::kTitle.Sized(48)));
  banner.txtMessage = &AddText(panel, "message", Fill(theme::kGap), {}, theme::kLabel);
  banner.btnPositive = Hidden(AddButton(panel, "positive", {}, "OK", theme::kMainButton));
  banner.btnNegetive = Hidden(AddButton(panel, "negative", {}, {}));
  banner.timeWaitToClose = 2.5f;
  return banner;
}

void AddQuestions(Object& scene, Table& table) {
  Object& popups = AddCanvas(scene, "popups", theme::kPopups);
  table.popups = &popups;
  table.bidView = &AddBidPopup(popups);
  table.trumpSelectView = &AddTrumpPopup(popups);
  table.doubleView = AddStakeQuestion(popups, "doubleDialog", "Double");
  table.redoubleView = AddStakeQuestion(popups, "redoubleDialog", "Redouble");
  // Asked in every round and seldom wise, so "Yes" is not dressed as the main action.
  const DialogLook singleHand{.title = "Single Hand",
                              .positive = "Yes",
                              .negative = "No",
                              .positiveLook = theme::kPlainButton};
  table.singleHandView = &AddQuestion(popups, "singleHandDialog", singleHand, kLowerRow, 132);
  table.trumpAlertView = &AddMarriageAlert(popups);
  table.roundOverAlert = &AddAlert(popups, "roundOverAlert", "Round Over");
  table.roundOverAlert->txtMessage->style = theme::kLabel.Sized(60).style;
  table.roundOverAlert->timeWaitToClose = 3;
  AddGameOver(popups, table);
}

}  // namespace scenes::table
