// The settings, the profile and its avatar picker.
#include "cardgames/twentynine/controller/table_display.h"
#include "scenes/lobby/parts.h"
#include "services/sound_controller.h"

namespace scenes::lobby {
namespace {

using com::quarnel::cardgames::twentynine::controller::kVibrationKey;
using SwitchType = SwitchButtonView::ButtonType;

constexpr float kRowHeight = 104;
constexpr float kRowPitch = kRowHeight + 16;
constexpr theme::TextLook kHeading = theme::kCaption.Aligned(Align::Left);

// As high as the screen, at the `side` from which it slides in. Only its inner edge is in sight.
Object& AddSidePanel(Object& canvas, std::string name, std::string title, Vec2 side,
                     Vec2 hiddenPosition) {
  // The background reaches this far past the screen, so that its border and corners on the outer
  // sides stay out of sight.
  constexpr float kOverhang = 60;
  // The panel is anchored to one side over the full height, and its width is the distance by which
  // it is moved when hidden. With a hidden x of 900 on the right, for example, it is 900 wide and
  // stands 900 past the edge, so it is just out of sight. A change to the hidden position
  // therefore changes the width too.
  const Place place{
      {side.x, 0}, {side.x, 1}, side, hiddenPosition, {std::abs(hiddenPosition.x), 0}};
  Object& panel = AddBox(canvas, std::move(name), place);
  const bool isLeft = side == kLeft;
  // Negative insets push the ground outwards at the top, the bottom and the outer side. The inner
  // side keeps an inset of 0, so it ends exactly where the panel does. A `side` other than kLeft
  // is treated as the right.
  AddPanel(panel, "ground",
           Fill(isLeft ? -kOverhang : 0, -kOverhang, isLeft ? 0 : -kOverhang, -kOverhang));
  AddTitle(panel, std::move(title));
  // The name "close" is what CloseButtonOf searches for, so the two have to change together. The
  // handler is left to the caller, because each panel is hidden by a different method.
  AddIconButton(panel, "close",
                At(kTopRight, {-theme::kPadding, -10}, {theme::kTouchSize, theme::kTouchSize}),
                "close");
  panel.SetActive(false);
  return panel;
}

// Works only for panels made by AddSidePanel, which gives them a direct child of this name with a
// Button on it.
Button& CloseButtonOf(const Object& panel) { return panel.FindChild("close")->Get<Button>(); }

// The whole row is the button, not just the switch's picture. A switch given a key keeps its state
// in the preferences under that key; one without a key, such as the login, does not.
SwitchButtonView& AddSwitch(Object& panel, float fromTop, const std::string& icon,
                            std::string label, SwitchType type, std::string key = {}) {
  Image& image =
      AddSwitchRow(panel, icon, Band(fromTop, kRowHeight, theme::kPadding), std::move(label));
  // AddSwitchRow hands back the switch's picture, and the row is reached as its parent. Another
  // object put between the two would receive the button and the view instead.
  Object& row = *image.object().parent();
  row.Add<Button>();
  auto& view = row.Add<SwitchButtonView>();
  view.type = type;
  // Has to be read before the next line moves the key away.
  view.isSaveStateInPreferences = !key.empty();
  view.key = std::move(key);
  view.image = &image;
  view.onSprite = SwitchSprite(true);
  view.offSprite = SwitchSprite(false);
  return view;
}

// `fromTop` is the heading's upper edge. The heading is 56 high and the login row starts 64 down,
// which leaves 8 between them; the delete button follows one row pitch later, at 64 + 120 = 184.
void AddAccountSettings(Object& panel, float fromTop, LobbyController& lobby) {
  AddText(panel, "heading", Band(fromTop, 56, theme::kPadding), "ACCOUNT", kHeading);
  SwitchButtonView& login =
      AddSwitch(panel, fromTop + 64, "login", "Facebook login", SwitchType::Login);
  lobby.loginSwitchButton = &login;
  // The handler is given the switch itself as its argument, besides being bound to the row's
  // button that AddSwitch added.
  Bind(login.object().Get<Button>(), lobby, &LobbyController::OnClickLoginSwitchButton, &login);

  lobby.deleteAccountButton = &AddButton(
      panel, "deleteAccount", Band(fromTop + 64 + kRowPitch, kRowHeight, theme::kPadding),
      "Delete Account", theme::kDangerButton, "trash");
  // Both handlers run on one press: the settings panel is told to hide, and the deletion is
  // started by the controller.
  Bind(*lobby.deleteAccountButton, lobby, &LobbyController::HideSettingsView);
  Bind(*lobby.deleteAccountButton, lobby, &LobbyController::OnClickDeleteAccount);
}

void AddSettings(Object& canvas, LobbyController& lobby) {
  // The first switch's upper edge, from which the rest is counted: the heading is 64 above it, the
  // other switches 120 and 240 below, and the account part 360 and a gap below.
  constexpr float kFirstRow = kTitleHeight + 76;
  Object& panel = AddSidePanel(canvas, "settingsPanel", "Settings", kRight,
                               LobbyController::initialSettigsViewPosition);
  lobby.settingsView = &panel;
  Bind(CloseButtonOf(panel), lobby, &LobbyController::HideSettingsView);

  AddText(panel, "heading", Band(kFirstRow - 64, 56, theme::kPadding), "GAME", kHeading);
  AddSwitch(panel, kFirstRow, "sound", "Sound", SwitchType::SoundControll,
            SoundController::kEffectsKey);
  // Music alone also sets the view's `name`, to the theme's sound, in addition to the key that
  // stores its state.
  AddSwitch(panel, kFirstRow + kRowPitch, "music", "Music", SwitchType::ThemeControll,
            SoundController::kThemeKey)
      .name = sound::kTheme;
  AddSwitch(panel, kFirstRow + 2 * kRowPitch, "vibration", "Vibration", SwitchType::Default,
            kVibrationKey);
  AddAccountSettings(panel, kFirstRow + 3 * kRowPitch + theme::kGap, lobby);
}

// One tile of a grid of two by two.
Text& AddFigure(Object& panel, std::string name, Vec2 cell, const std::string& picture,
                std::string caption) {
  constexpr Vec2 kSize{388, 156};
  // `cell` counts columns and rows from the upper left, and y grows upwards, so a lower row needs
  // a more negative offset. Cell {1, 1} lies one tile and one gap to the right of the first, at y
  // = -700 - 156 - gap.
  const Vec2 offset =
      Vec2{theme::kPadding, -700} + cell * Vec2{kSize.x + theme::kGap, -kSize.y - theme::kGap};
  Object& tile =
      AddSurface(panel, std::move(name), At(kTopLeft, offset, kSize), theme::kRow).object();
  Text& value = AddText(tile, "value", Fill(112, 16, 16, 64), {},
                        theme::kLabel.Sized(52).Aligned(Align::Left));
  AddText(tile, "caption", Fill(112, 92, 16, 16), std::move(caption), kHeading);
  AddIllustration(tile, picture, At(kLeft, {theme::kGap, 0}, {64, 64}));
  return value;
}

// Fills in widgets of both owners: the button belongs to the controller, the picture to the
// profile view. The picture is inset by 6, which leaves the ring visible around it.
void AddPortrait(Object& panel, PlayerProfileView& view, LobbyController& lobby) {
  constexpr float kSize = 280;
  constexpr theme::Surface kRing{kSize / 2, theme::kLightGold, theme::kDarkGold, {}, 0, 16};
  lobby.avatarIconButton =
      &AddBlankButton(panel, "avatar", At(kTop, {0, -kTitleHeight - 24}, {kSize, kSize}), {kRing});
  Object& portrait = lobby.avatarIconButton->object();
  view.playerImage = &AddImage(portrait, "picture", Fill(6), {});
  view.playerImage->isRound = true;
  Object& badge = AddSurface(portrait, "badge",
                             At(kBottomRight, {16, -4}, {theme::kTouchSize, theme::kTouchSize}),
                             theme::kRoundButton.surface)
                      .object();
  AddIcon(badge, "edit", Fill(24));
}

void AddProfile(Object& canvas, LobbyController& lobby) {
  Object& panel = AddSidePanel(canvas, "profilePanel", "Profile", kLeft,
                               LobbyController::initialUserProfileViewPosition);
  auto& view = panel.Add<PlayerProfileView>();
  lobby.playerProfileView = &view;
  Bind(CloseButtonOf(panel), lobby, &LobbyController::HideUserProfileView);
  view.defaultPlayerImage = Picture("avatars/0");
  AddPortrait(panel, view, lobby);

  // The view and the controller share this one input field, so a change made through either
  // pointer is seen by both.
  view.displayName =
      &AddInputField(panel, "name", Band(472, kRowHeight, theme::kPadding), "Your name");
  lobby.displayNameInputField = view.displayName;
  view.displayName->characterLimit = 40;
  view.displayName->label->style.smallestShare = 0.75f;
  view.displayName->label->style.align = Align::Centre;
  // Equal insets of 88 keep the centred name in the middle of the field, although the pencil
  // stands only on the right.
  Put(view.displayName->label->object(), Fill(88, 0, 88, 0));
  AddIcon(view.displayName->object(), "edit", At(kRight, {-theme::kGap, 0}, {44, 44}),
          theme::kMist);
  // The event passes an argument that OnChangeDisplayName does not take, so the lambda drops it.
  view.displayName->onEndEdit.Add(lobby, [&lobby](auto&) { lobby.OnChangeDisplayName(); });
  view.countryName = &AddText(panel, "country", Band(596, 72, theme::kPadding), {},
                              theme::kBody.Colored(theme::kMist));

  // The upper row of the grid holds the chips, the lower one the hands. AddFigure returns the text
  // for the number, which stays empty until the view fills it.
  view.currentCoin = &AddFigure(panel, "chips", {0, 0}, "table/chip", "Chips");
  view.HighestCoin = &AddFigure(panel, "highestChips", {1, 0}, "icons/trophy", "Highest chips");
  view.handloss = &AddFigure(panel, "played", {0, 1}, "icons/cards", "Hands played");
  view.handsWin = &AddFigure(panel, "won", {1, 1}, "icons/star", "Hands won");
}

// Has the signature that the picker's item template needs, and also builds the Facebook item
// directly. Every item thus gets the same object name, and has to be told apart by its avatarId.
Object& AddAvatarItem(Object& parent) {
  constexpr float kSize = 200;
  constexpr theme::Surface kRing{kSize / 2, theme::kTeal, theme::kDarkTeal};
  // The fill is transparent, so that the mark for the chosen avatar, a gold ring and a check, can
  // cover the whole item without hiding the picture.
  constexpr theme::Surface kChosen{kSize / 2, engine::kTransparent, engine::kTransparent,
                                   theme::kGold, 8};
  Button& button =
      AddBlankButton(parent, "facebookAvatar", At(kCentre, {}, {kSize, kSize}), {kRing});
  auto& item = button.object().Add<AvartarSelectViewItem>();
  item.btnAvatar = &button;
  item.imgAvatar = &AddImage(button.object(), "picture", Fill(6), {});
  item.imgAvatar->isRound = true;
  item.imgSelectedTick = &AddSurface(button.object(), "tick", Fill(), kChosen);
  AddIcon(item.imgSelectedTick->object(), "check", Fill(44), theme::kLightGold);
  return button.object();
}

void AddAvatarPicker(Object& canvas, LobbyController& lobby) {
  Object& window = AddWindow(canvas, "avatarPicker", "Choose Your Avatar", {1416, 760});
  auto& view = window.Add<AvatarSelectView>();
  lobby.avatarSelectView = &view;
  view.trAvatarItemContainer =
      &AddBox(window, "avatars", Band(kTitleHeight + 16, 0, theme::kPadding));
  view.trAvatarItemContainer->Add<engine::Layout>(engine::Layout::Flow::Grid, theme::kGap);
  // The template is the builder function and not a hidden object to copy, so each call yields a
  // fresh item under the parent it is given.
  view.goItemTemplate = AddAvatarItem;
  // The Facebook avatar is built up front with its reserved index, and the list starts with it as
  // its one item.
  auto& facebookItem = AddAvatarItem(*view.trAvatarItemContainer).Get<AvartarSelectViewItem>();
  facebookItem.avatarId = AvatarSelectView::FB_AVATAR_INDEX;
  view.asviItems = {&facebookItem};
  view.btnClose = &AddFootButton(window, "close", 0, "Done");
}

}  // namespace

void AddSidePanels(Object& canvas, LobbyController& lobby) {
  // The dim is created before the panels and the picker, so that all three lie over it and a press
  // on them does not land on it.
  lobby.dimWithPointerEvents = &AddDim(canvas, "sideDim");
  auto& outside = lobby.dimWithPointerEvents->object().Add<Button>();
  // The dim acts as a button that covers the screen, so it must not show a press as a small button
  // would. A press outside a panel goes to HideUIView.
  outside.showsPress = false;
  outside.object().SetActive(false);
  Bind(outside, lobby, &LobbyController::HideUIView);
  AddSettings(canvas, lobby);
  AddProfile(canvas, lobby);
  AddAvatarPicker(canvas, lobby);
}

}  // namespace scenes::lobby
