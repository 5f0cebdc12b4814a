/*
 * Adds to the plain table what an online game needs: round notices, chat, profile, room pages, an
 * away notice and waiting screens. AddOnlineTable starts from the result of AddTable, and each
 * builder places its objects and stores pointers to them in the same OnlineTable. The builders
 * lean on what is already there, such as `controls`, `popups`, the menu's canvas and its settings
 * page, so AddTable has to come first. Much of it is built hidden, and apart from closing the
 * profile, no click is handled here: the buttons are handed out through the struct.
 */
#include "scenes/table/online_table.h"

#include <fmt/core.h>

#include "scenes/table/parts.h"

namespace scenes {
namespace table {
namespace {

using engine::Ease;

// A message travels as its index, so new ones go at the end.
constexpr const char* kChatTexts[] = {
    "Hello!",     "Good luck!",  "Well played!",    "Thank you!", "Nice, partner!", "Sorry!",
    "Your turn!", "Play faster", "That was close!", "Oh no!",     "Good game!",     "Bye!"};
// The sprites run from emoji/0.png to emoji/11.png, so a higher count needs further files under
// the next numbers.
constexpr int kEmojiCount = 12;

constexpr Vec2 kWideButton{320, 104};
constexpr Vec2 kAboveTheScreen{0, 800};
// The skip button covers it, for the end of a round that is decided.
constexpr Place kRoundNumber = At(kBottomRight, {-kRimMargin - 6, 290}, {212, 92});
constexpr Place kBet = At(kCentre, kPotCentre + Vec2{0, -122}, {176, 44});

void AddRoundNotices(OnlineTable& table) {
  Object& canvas = *table.controls;
  table.tlRoundNumberInfo = Hidden(AddTextLabel(canvas, "roundNumber", kRoundNumber, {},
                                                theme::kPlate, theme::kLabel.Sized(30)));
  // Has to follow the round number, because a new child lands on top of its older siblings and the
  // skip button must cover the number.
  table.skipButton->object().SetAsLastSibling();
  table.betAmountText =
      &AddText(canvas, "bet", kBet, {}, theme::kLabel.Sized(30).Colored(theme::kLightGold));
  table.roundStartText = Hidden(AddText(canvas, "roundStart", At(kCentre, kTrickCentre, {1100, 96}),
                                        {}, theme::kLabel.Sized(48)));
  table.centralMessageAlert =
      &AddBanner(*table.popups, "centralMessage", At(kTop, {0, -36}, {kTopBannerWidth, 152}));
  table.userChipsText->object().parent()->SetActive(true);
}

// A caption over its value, sunk into a panel.
engine::Text* AddFigure(Object& panel, std::string name, const Place& place, std::string caption) {
  // Returns only the value's text, which stays empty until its owner writes to it. The caption is
  // fixed here.
  Object& well = AddSurface(panel, std::move(name), place, theme::kSunken).object();
  auto& value = AddText(well, "value", Fill(12, 52, 12, 8), {},
                        theme::kLabel.Sized(52).Colored(theme::kGold));
  AddText(well, "caption", Band(12, 44, 12), std::move(caption), theme::kCaption);
  return &value;
}

// Reads `view.card`, so the card must be set before the call.
void AddProfileHead(views::ParticipantProfileView& view) {
  constexpr theme::Surface kFrame{100, theme::kLightGold, theme::kDarkGold, {}, 0, 12};
  constexpr theme::Surface kFlagBorder{4, engine::kTransparent, engine::kTransparent, theme::kMist,
                                       2};
  Object& card = *view.card;
  Object& frame = AddSurface(card, "frame", At(kTopLeft, {48, -44}, {200, 200}), kFrame).object();
  view.defaultProfileImage = Sprite::FromAsset("avatars/default.svg");
  view.profileImage = &AddImage(frame, "picture", Fill(6), view.defaultProfileImage);
  view.profileImage->isRound = true;
  view.displayName = &AddText(card, "name", At(kTopLeft, {284, -56}, {540, 88}), {},
                              theme::kLabel.Sized(52).Aligned(engine::Align::Left));
  // The flag is placed by its middle to line up with its neighbours. Its left edge is 334 - 50 =
  // 284, the same as the name's, and its middle at -188 is also that of the country's text, which
  // is -144 - 44.
  Object& flag = AddBox(card, "flagFrame", CentredAt(kTopLeft, {334, -188}, {100, 64}));
  view.countryFlag = &AddImage(flag, "flag", Fill(), {});
  // Added after the picture, so that the border lies over the flag's edge.
  view.countryFagBorder = &AddSurface(flag, "border", Fill(), kFlagBorder);
  view.countryName = &AddText(card, "country", At(kTopLeft, {404, -144}, {440, 88}), {},
                              theme::kBody.Sized(34).Aligned(engine::Align::Left));
}

views::ParticipantProfileView* AddProfile(Object& canvas) {
  Object& backdrop = AddDim(canvas, "profile").object();
  auto& view = backdrop.Add<views::ParticipantProfileView>();
  view.card = &AddPanel(backdrop, "card", At(kCentre, {0, 40}, {900, 624})).object();
  AddProfileHead(view);
  // The cells leave 20 pixels between them both ways: across, 206 - 392 / 2 = 10 to each side of
  // the middle, and upwards, 204 - 44 - 140 = 20.
  const auto cell = [](float x, float y) { return At(kBottom, {x, y}, {392, 140}); };
  view.currentChips = AddFigure(*view.card, "chips", cell(-206, 204), "Chips");
  view.highestChips = AddFigure(*view.card, "highest", cell(206, 204), "Highest Chips");
  view.playedCount = AddFigure(*view.card, "played", cell(-206, 44), "Hands Played");
  view.winCount = AddFigure(*view.card, "won", cell(206, 44), "Won");

  auto& anywhere = backdrop.Add<engine::Button>();
  anywhere.showsPress = false;
  for (engine::Button* button : {&anywhere, &AddCloseButton(*view.card)}) {
    // `view` is a component of the backdrop and not a local object, so the reference stays good
    // after this function returns.
    button->onClick.Add(view, [&view] { view.Hide(); });
  }
  // The view sits on the backdrop itself, so hiding it hides the dimming and the card together.
  return Hidden(view);
}

// Makes one entry each time the chat controller calls it. The offset is empty because the list's
// grid places the entry. The list is 1256 - 2 * 40 = 1176 wide, so three entries of 376 fit in a
// row and a fourth doesn't.
Object& AddChatText(Object& list) {
  return AddButton(list, "text", At(kTopLeft, {}, {376, theme::kTouchSize}), {}).object();
}

// The emoji's counterpart of AddChatText, with at most four entries to a row: 4 * 279 = 1116 of
// 1176. The picture starts without a sprite.
Object& AddChatEmoji(Object& list) {
  const Place place = At(kTopLeft, {}, {279, 132});
  Object& entry = AddBlankButton(list, "emoji", place, theme::kPlainButton).object();
  AddImage(entry, "picture", Fill(14), {});
  return entry;
}

// Lit while its list is the open one.
engine::Button* AddTab(Object& panel, std::string name, float x, std::string label,
                       engine::ToggleGroup& group) {
  const Place place = At(kTop, {x, -kTitleHeight - 4}, {320, theme::kTouchSize});
  engine::Toggle& tab = AddToggle(panel, std::move(name), place, std::move(label));
  // The group is set before the state, so the tab already belongs to it when it is switched on.
  tab.group = &group;
  // The tab left of the middle starts as the open one: -172 is on, 172 is off.
  tab.SetIsOn(x < 0);
  return &tab;
}

void AddChat(OnlineTable& table) {
  table.chatOptionsButton = &AddCornerButton(*table.controls, "chat", "chat", {0, 1});
  auto& page = AddMenuPage(table, "chatPage", "chatOptionOpen", "Quick Chat", {1256, 732});
  // AddMenuPage has just put this page's button at the end of `closeButtons`. It is moved out, so
  // that code which goes through that list doesn't treat it as a button of the menu. This must
  // stay directly after AddMenuPage, since another page would put its own button last.
  table.chatOptionsCloseButton = table.menu.closeButtons.back();
  table.menu.closeButtons.pop_back();

  Object& panel = PanelOf(page);
  auto& chat = page.object().Add<RoomMessageController>();
  chat.messages.assign(std::begin(kChatTexts), std::end(kChatTexts));
  for (int index = 0; index < kEmojiCount; ++index) {
    chat.emojis.push_back(Sprite::FromAsset(fmt::format("emoji/{}.png", index)));
  }
  // The controller gets functions here, not finished objects, and builds the entries of both lists
  // through them.
  chat.goTextItem = AddChatText;
  chat.goEmojiItem = AddChatEmoji;

  auto& tabs = panel.Add<engine::ToggleGroup>();
  chat.btnTextMessageTab = AddTab(panel, "texts", -172, "Messages", tabs);
  chat.btnImojiTab = AddTab(panel, "emojis", 172, "Emoji", tabs);
  chat.scrollRect = &AddList(panel, "list", Fill(40, 252, 40, 32), engine::Layout::Flow::Grid);
  chat.goMessageContainer = chat.scrollRect->content;
  // Both lists share one scroll view. The texts use its own content object, and the emojis get a
  // second one beside it with the same flow, spacing and padding, so the two grids are laid out
  // alike.
  chat.goEmojiContainer = &AddBox(chat.scrollRect->object(), "emojiContent", Band(0, 0));
  const auto& grid = chat.goMessageContainer->Get<engine::Layout>();
  chat.goEmojiContainer->Add<engine::Layout>(grid.flow, grid.spacing, grid.padding);
  table.roomMessageController = &chat;
}

// Needs the settings page from AddMenu, because the switch button is added to that page.
void AddRoomPages(OnlineTable& table) {
  table.roomInfoButton = &AddCornerButton(*table.controls, "roomInfo", "info", {1, 1});
  auto& page = AddMenuPage(table, "roomInfoPage", "roomInfoOpen", "Private Table", {860, 340});
  table.roomInfoPopup = &page.object();
  const auto cell = [](float x) { return At(kBottom, {x, 48}, {372, 140}); };
  table.roomNumberInfoText = AddFigure(PanelOf(page), "code", cell(-196), "Table Number");
  table.betAmountInfoText = AddFigure(PanelOf(page), "bet", cell(196), "Bet");

  // It asks nothing before it gives up the seat, so it is kept out of a stray finger's reach.
  Object& settings = PanelOf(*table.menu.settingsPage);
  // The setting rows are measured from the top and the new button from the bottom, so the added
  // height opens up between them. The panel grows from 416 to 520 + kGap. A second call would make
  // it grow again.
  settings.size.y += kWideButton.y + theme::kGap;
  table.switchRoomButton = &AddButton(settings, "switchTable", At(kBottom, {0, 44}, {420, 104}),
                                      "Switch Table", theme::kPlainButton, "switch_table");
}

void AddTableCode(Object& canvas, OnlineTable& table) {
  Object& panel = AddPanel(canvas, "tableCode", At(kCentre, {0, -24}, {880, 560})).object();
  AddTitle(panel, "Your Private Table");
  AddText(panel, "hint", Band(kTitleHeight, 64, theme::kPadding),
          "Friends join with this table number", theme::kBody);
  table.privateTableCodeText =
      AddTextLabel(panel, "code", At(kTop, {0, -216}, {560, 148}), {}, theme::kSunken,
                   theme::kLabel.Sized(96).Colored(theme::kGold))
          .txtLabel;
  // The two buttons stand 48 pixels apart: each is 320 wide with its middle 184 from the centre,
  // so its inner edge is at 24.
  table.codeBackButton = &AddButton(panel, "back", At(kBottom, {-184, 44}, kWideButton), "Back",
                                    theme::kPlainButton, "back");
  table.shareCodeButton = &AddButton(panel, "share", At(kBottom, {184, 44}, kWideButton), "Share",
                                     theme::kMainButton, "share");
  table.PrivateTableCreateInfoObject = Hidden(panel);
}

// The game goes on in sight behind the glass.
void AddAwayNotice(Object& canvas, OnlineTable& table) {
  engine::Image& glass = AddDim(canvas, "awayGlass");
  // Half as opaque as an ordinary dim, to keep the table readable.
  glass.color.a /= 2;
  // Starts fully transparent, so the first fade in doesn't begin with a flash of the glass.
  glass.object().Add<engine::CanvasGroup>().alpha = 0;
  auto& fader = glass.object().Add<ui::FadeInOut>();
  fader.timeStartDelay = 0;
  fader.timeFadeIn = fader.timeFadeOut = 0.25f;
  fader.isLoop = false;
  table.animGlassPaneNoEvent = Hidden(fader);

  constexpr engine::Vec3 kShown{0, 12};
  // The panel is placed by its lower edge and is 132 high, so here its top is at -240 + 132 =
  // -108, wholly below the screen.
  constexpr engine::Vec3 kAway{0, -240};
  Object& panel = AddPanel(canvas, "away", At(kBottom, kShown.xy(), {1360, 132})).object();
  AddIcon(panel, "clock", At(kLeft, {40, 0}, {72, 72}), theme::kGold);
  // The margins keep the text off its neighbours: the clock ends at 40 + 72 = 112 from the left,
  // the button begins 16 + 320 = 336 from the right.
  AddText(panel, "message", Fill(136, 12, 380, 12), "You are away. The computer plays for you.",
          theme::kBody.Aligned(engine::Align::Left));
  table.afkButton = &AddButton(panel, "imBack", At(kRight, {-16, 0}, kWideButton), "I'm Back",
                               theme::kMainButton);
  auto& slide = panel.Add<ui::UIAnimator>();
  // The two moves mirror each other, so each starts where the other ends. A change to either
  // position has to go through kShown and kAway to keep it so.
  slide.moveUpData = {0.3f, kAway, kShown, Ease::OutCubic};
  slide.moveDownData = {0.25f, kShown, kAway, Ease::InCubic};
  table.animAFKView = Hidden(slide);
}

// Returns the inner panel, so that callers can add to it; the overlay is its parent. Only the
// overlay is switched off, so switching it on shows everything.
Object& AddWaitingPanel(Object& canvas, std::string name, std::string message) {
  Object& overlay = AddDim(canvas, std::move(name)).object();
  Object& panel = AddPanel(overlay, "panel", At(kCentre, {}, {800, 440})).object();
  AddSpinner(panel, CentredAt(kTop, {0, -104}, {112, 112}));
  AddText(panel, "message", Band(176, 80, theme::kPadding), std::move(message),
          theme::kLabel.Sized(44));
  overlay.SetActive(false);
  return panel;
}

// Neither answer comes to lie on the back button, so a double tap never leaves.
WaitingScreen AddWaitingScreen(Object& canvas, const std::string& name, std::string message) {
  Object& panel = AddWaitingPanel(canvas, name, std::move(message));
  // A sibling of the overlay and not its child, added later so that it lies above it. At rest its
  // lower edge is 800 - 230 = 570 above the middle.
  Object& question =
      AddPanel(canvas, name + "Exit", At(kCentre, kAboveTheScreen, {880, 460})).object();
  AddTitle(question, "Back to the Lobby");
  AddText(question, "message", Band(kTitleHeight, 160, theme::kPadding),
          "Do you want to stop waiting and leave?", theme::kBody);
  // The back button reaches 120 to either side of the middle, and the answers begin at 260 - 130 =
  // 130, which leaves 10 pixels between them once the question has slid to the middle.
  return {.overlay = panel.parent(),
          .backButton = &AddButton(panel, "back", At(kBottom, {0, 44}, {240, 104}), "Back"),
          .exitPopup = Hidden(question),
          .yesButton = &AddButton(question, "positive", At(kBottom, {260, 44}, {260, 104}), "Yes",
                                  theme::kDangerButton),
          .noButton = &AddButton(question, "negative", At(kBottom, {-260, 44}, {260, 104}), "No")};
}

// It leaves without asking, so it lies where no tap that was meant for the game can land on it.
void AddStayOffline(OnlineTable& table) {
  const Place place = At(kTopLeft, {kRimMargin + 24, -kRimMargin - 24}, {360, kWideButton.y});
  // A child of the reconnecting overlay, so it appears and goes with it. `table.reconnecting` must
  // be filled before this call.
  table.stayOfflineButton =
      &AddButton(*table.reconnecting.overlay, "stayOffline", place, "Stay Offline");
}

// Slim, so that the points board and the partner's bid stay in sight.
Toast* AddTableToast(Object& scene) {
  Toast& toast = AddToast(scene);
  toast.object().size = {960, 68};
  toast.message->style.size = 34;
  // Both positions get the same value, 4 pixels below the top edge; change them together.
  toast.to = toast.topPosition = {0, -4};
  return &toast;
}

void AddWaitingScreens(Object& canvas, OnlineTable& table) {
  // This screen offers no way back, so only its overlay is kept.
  table.quickSearchDialogObject =
      AddWaitingPanel(canvas, "quickSearch", "Looking for another table…").parent();
  table.searching = AddWaitingScreen(canvas, "searching", "Looking for a table…");
  table.reconnecting = AddWaitingScreen(canvas, "reconnecting", "Reconnecting…");
  AddStayOffline(table);
  // Added last, so the error lies above the waiting screens on the same canvas. Its message is
  // left to be written through `joinRoomErrorText`.
  ui::DialogView& error = AddDialog(canvas, "joinError", {.title = "Unable to Join"});
  table.joinGameErrorPopup = &error.object();
  table.joinRoomErrorText = error.txtMessage;
  table.joinErrorOkButton = error.btnPositive;
}

}  // namespace
}  // namespace table

OnlineTable AddOnlineTable(Object& scene) {
  OnlineTable built{AddTable(scene)};
  table::AddRoundNotices(built);
  table::AddChat(built);
  table::AddRoomPages(built);
  // The canvases stack by their sorting orders: notices at kPopups + 10, the menu at + 20 and the
  // waiting screens at + 30. So an open menu page covers the away notice, and a waiting screen
  // covers both.
  Object& notices = AddCanvas(scene, "notices", table::kAwayNotice);
  table::AddTableCode(notices, built);
  built.participantProfileView = table::AddProfile(notices);
  table::AddAwayNotice(notices, built);
  table::AddWaitingScreens(AddCanvas(scene, "waiting", table::kWaitingScreens), built);
  built.toastDropDownTop = table::AddTableToast(scene);
  return built;
}

}  // namespace scenes
