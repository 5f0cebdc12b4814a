// The picker of public tables, and the private-table menu with its creation dialog and keypad.
#include "scenes/lobby/parts.h"

namespace scenes::lobby {
namespace {

constexpr Vec2 kRoundSize{theme::kTouchSize, theme::kTouchSize};
constexpr theme::TextLook kHeading =
    theme::kLabel.Sized(34).Colored(theme::kMist).Aligned(Align::Left);
constexpr int kSeatCount = 4;

// The buttons and the slider are only handed to the view; no handler is bound to them here.
void AddTablePicker(Object& popups, LobbyController& lobby) {
  Object& window = AddWindow(popups, "tablePicker", "Choose a Table", {1200, 800});
  auto& view = window.Add<OnlineTableSelectView>();
  lobby.onlineTableSelectView = &view;

  Object& well =
      AddSurface(window, "stake", At(kTop, {0, -kTitleHeight - 20}, {700, 230}), theme::kSunken)
          .object();
  AddImage(well, "chips", At(kLeft, {48, 0}, {180, 180}), Picture("table/chip_stack"));
  view.txtbetAmount = &AddText(well, "bet", Fill(240, 20, 32, 76), {},
                               theme::kLabel.Sized(104).Colored(theme::kGold));
  AddText(well, "caption", Fill(240, 152, 32, 24), "Bet for each player", theme::kCaption);

  // The inset of 176 leaves room for the round buttons, which start 56 from the window's edges at
  // the same height of 416. In a window 1200 wide the slider is 1200 - 2 * 176 = 848 long.
  view.sliderTable = &AddSlider(window, "slider", Band(416, theme::kTouchSize, 176));
  // Keeps the slider from resting between two whole values.
  view.sliderTable->wholeNumbers = true;
  view.btnPrevTable =
      &AddIconButton(window, "previous", At(kTopLeft, {56, -416}, kRoundSize), "minus");
  view.btnNextTable =
      &AddIconButton(window, "next", At(kTopRight, {-56, -416}, kRoundSize), "plus");
  // Both limits share one band and differ only in alignment, so the lowest bet stands under the
  // slider's left end and the highest under its right.
  view.txtMinBetAmount = &AddText(window, "minBet", Band(500, 48, 196), {}, kHeading);
  view.txtMaxBetAmount =
      &AddText(window, "maxBet", Band(500, 48, 196), {}, kHeading.Aligned(Align::Right));
  view.txtInfo =
      &AddText(window, "info", Band(568, 60, theme::kPadding),
               "You need more chips for this table.", theme::kBody.Colored(theme::kLightGold));
  view.btnSearch = &AddFootButton(window, "search", 0, "Find Table", theme::kMainButton, "search");
  view.btnClose = &AddCloseButton(window);
}

// A page of the private-table menu, with a way back to its first page and a way out.
Object& AddPage(LobbyController& lobby, std::string name, std::string title, Vec2 size) {
  // Pages are children of the menu and not of the popups canvas, so privateTableMenu has to be set
  // before the first call.
  Object& page = AddWindow(*lobby.privateTableMenu, std::move(name), std::move(title), size);
  // Closes the whole menu and not just this page, whichever page is open.
  BindClose(AddCloseButton(page), lobby, *lobby.privateTableMenu);
  // While the first page itself is being built, this pointer is not yet set, so that page gets no
  // way back. The later pages find it set and get the button, which makes the order in
  // AddPrivateMenu matter.
  if (!lobby.createOrJoinPanel) return page;
  // The page and the controller are captured by reference, which outlasts this call because both
  // live in the scene. The first page is looked up when the button is pressed.
  AddIconButton(page, "back", CentredAt(kTopLeft, {24, -24}, kRoundSize), "back")
      .onClick.Add(lobby, [&page, &lobby] {
        page.SetActive(false);
        lobby.createOrJoinPanel->SetActive(true);
      });
  return page;
}

void AddWayIn(Object& firstPage, std::string name, float x, const std::string& icon,
              std::string label, std::string caption, util::Action open) {
  Button& button =
      AddBlankButton(firstPage, std::move(name), At(kBottom, {x, theme::kPadding}, {480, 420}),
                     theme::kPlainButton);
  AddIcon(button.object(), icon, At(kTop, {0, -44}, {140, 140}), theme::kGold);
  AddText(button.object(), "label", Band(200, 72, theme::kGap), std::move(label),
          theme::kLabel.Sized(48));
  AddText(button.object(), "caption", Band(280, 104, theme::kScreenMargin), std::move(caption),
          theme::kBody.Sized(32));
  // Two handlers on one button: the first hides the page, and the second, supplied by the caller,
  // opens the next one. The reference is to the page in the scene and not to a local, so it stays
  // valid after this function returns.
  button.onClick.Add(button, [&firstPage] { firstPage.SetActive(false); });
  button.onClick.Add(button, std::move(open));
}

// Needs the view already on the page, since the toggle to switch on comes from its GetPlayerCount.
void AddPlayerCounts(Object& page, CreateTableView& view) {
  constexpr Vec2 kSize{272, theme::kTouchSize};
  Object& box = AddBox(page, "players", At(kCentre, {}, {1144, 160}));
  view.rtPlayerCountToogleContainer = &box;
  AddText(box, "heading", Band(0, 52, 12),
          "Players to wait for. The computer takes the other seats.", kHeading);
  auto& group = box.Add<engine::ToggleGroup>();
  for (int count = CreateTableView::minPlayerCountOption; count <= kSeatCount; ++count) {
    // Toggles 272 wide with gaps of 12 stand 284 apart. With four options they start at 10, 294,
    // 578 and 862, and the last ends at 1134, which leaves 10 on both sides of the box of 1144.
    const float x =
        10 + static_cast<float>(count - CreateTableView::minPlayerCountOption) * (kSize.x + 12);
    auto& toggle = AddToggle(box, std::to_string(count), At(kBottomLeft, {x, 0}, kSize),
                             count == 1 ? "Only me" : std::to_string(count));
    // The toggle joins its group before it is switched on, so that the group knows of it when its
    // state is set.
    toggle.group = &group;
    // Set before the handler is bound, so building the page does not report a change of the player
    // count to the view.
    toggle.SetIsOn(count == view.GetPlayerCount());
    Bind(toggle, view, &CreateTableView::OnPlayerCountChanged, count);
  }
}

void AddCreation(LobbyController& lobby) {
  Object& page = AddPage(lobby, "createTable", "Create a Table", {1240, 860});
  auto& view = page.Add<CreateTableView>();
  lobby.createPrivateTableView = &view;

  // The heading and the chosen bet share one line, the heading from the left and the bet from the
  // right, both 72 high and 60 from the edges. The list below starts where that line ends, at 20 +
  // 72 = 92 under the title.
  view.title =
      &AddText(page, "heading", Band(kTitleHeight + 20, 72, 60), "Bet for each player", kHeading)
           .object();
  view.betAmountTextContainer =
      &AddBox(page, "chosenBet", At(kTopRight, {-60, -kTitleHeight - 20}, {400, 72}));
  AddImage(*view.betAmountTextContainer, "chip", At(kRight, {}, {56, 56}), Picture("table/chip"));
  view.betAmountText =
      &AddText(*view.betAmountTextContainer, "amount", Fill(0, 0, 72, 0), {},
               theme::kLabel.Sized(48).Colored(theme::kGold).Aligned(Align::Right));
  view.betContainer =
      AddList(page, "bets", Band(kTitleHeight + 92, 228, 46), engine::Layout::Flow::Grid).content;
  // The group sits on the list's content, beside the toggles that are made from the template
  // below. The template leaves their labels empty and does not put them in the group.
  view.betAmountToggleGroup = &view.betContainer->Add<engine::ToggleGroup>();
  view.betToggleTemplate = [](Object& parent) -> Object& {
    return AddToggle(parent, "bet", At(kCentre, {}, {215, theme::kTouchSize}), {}).object();
  };
  AddPlayerCounts(page, view);
  Bind(AddFootButton(page, "okay", 0, "Create Table"), lobby,
       &LobbyController::OnClickPrivateTableCreate);
}

// As on a telephone: three keys a row, and the zero in the middle of the last.
Place KeyPlace(int position) {
  // Positions count from 0, row by row, and the column is shifted by one so that the middle key
  // lies at x = 0. Position 10, the zero, gives row 10 / 3 = 3 and column 10 % 3 - 1 = 0, so its
  // upper edge is at -364 - 3 * 132 = -760. It ends at 872, inside the page's 920.
  constexpr Vec2 kSize{216, 112};
  constexpr int kKeysPerRow = 3;
  const int row = position / kKeysPerRow;
  const Vec2 cell{static_cast<float>(position % kKeysPerRow - 1), static_cast<float>(row)};
  return At(kTop, {cell.x * (kSize.x + 20), -364 - cell.y * (kSize.y + 20)}, kSize);
}

void AddKeypad(LobbyController& lobby) {
  constexpr int kDeletePosition = 9, kZeroPosition = 10, kOkayPosition = 11;
  Object& page = AddPage(lobby, "joinTable", "Join a Table", {800, 920});
  auto& view = page.Add<JoinPrivateTableView>();
  lobby.joinPrivateTableView = &view;
  AddText(page, "hint", Band(kTitleHeight, 64, theme::kPadding),
          "Enter the six-digit code from your friend", theme::kCaption.Sized(32));
  view.passWordText = AddTextLabel(page, "code", Band(208, 128, 56), {}, theme::kSunken,
                                   theme::kLabel.Sized(88).Colored(theme::kGold))
                          .txtLabel;

  // Runs in the order of the digits, so that numpadButtons[n] is the key for n, although the zero
  // is placed last. The 7, for example, goes to position 6, the start of the third row.
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string label = std::to_string(digit);
    Button& key = AddButton(page, label, KeyPlace(digit == 0 ? kZeroPosition : digit - 1), label);
    key.object().FindInChildren<Text>()->style.size = 56;
    Bind(key, view, &JoinPrivateTableView::OnClickKeyPad, digit);
    view.numpadButtons.push_back(&key);
  }
  view.keypadDeleteButton =
      &AddIconButton(page, "delete", KeyPlace(kDeletePosition), "backspace", theme::kPlainButton);
  // Delete goes through the same handler as the digits, with a value of its own in place of a
  // digit.
  Bind(*view.keypadDeleteButton, view, &JoinPrivateTableView::OnClickKeyPad,
       JoinPrivateTableView::kDeleteKey);
  view.keypadOkayButton =
      &AddButton(page, "okay", KeyPlace(kOkayPosition), "Join", theme::kMainButton);
  // Join starts disabled, since no code has been entered yet. The view holds the button and can
  // enable it.
  view.keypadOkayButton->isInteractable = false;
  Bind(*view.keypadOkayButton, view, &JoinPrivateTableView::ClearPasswordText);
  Bind(*view.keypadOkayButton, lobby, &LobbyController::OnClickPrivateTablePassOkay);
}

// The order is fixed: the menu's box comes first, because pages are added to it, and the first
// page next, because the others return to it. The box and its pages all start hidden, so showing
// the box alone brings up no page.
void AddPrivateMenu(Object& popups, LobbyController& lobby) {
  constexpr float kOffset = 260;
  lobby.privateTableMenu = &AddBox(popups, "privateMenu", Fill());
  lobby.privateTableMenu->SetActive(false);
  Object& firstPage = AddPage(lobby, "createOrJoin", "Private Table", {1096, 620});
  lobby.createOrJoinPanel = &firstPage;
  AddCreation(lobby);
  AddKeypad(lobby);
  // The two ways in open differently: the creation page through its view's Show, the keypad by
  // activating its object. Both look up the view at the press. The offsets of 260 leave 520 - 480
  // = 40 between the buttons.
  AddWayIn(firstPage, "create", -kOffset, "users", "Create",
           "Choose the bet, and send the code to your friends",
           [&lobby] { lobby.createPrivateTableView->Show(); });
  AddWayIn(firstPage, "join", kOffset, "key", "Join", "Enter the code that a friend has sent you",
           [&lobby] { lobby.joinPrivateTableView->object().SetActive(true); });
}

}  // namespace

void AddTableChoices(Object& popups, LobbyController& lobby) {
  AddTablePicker(popups, lobby);
  AddPrivateMenu(popups, lobby);
}

}  // namespace scenes::lobby
