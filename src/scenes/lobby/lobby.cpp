// The lobby's layers, its home screen, and the pieces that its panels share.
#include "scenes/lobby/lobby.h"

#include "engine/runtime.h"
#include "scenes/lobby/parts.h"
#include "scenes/services.h"

namespace scenes::lobby {
namespace {

constexpr float kMargin = theme::kScreenMargin;
constexpr float kBarHeight = 120;

// The first number is half of the bar's height, 60 of 120, which makes the ends of a plate fully
// round. It follows kBarHeight, so this look suits buttons of that height.
constexpr theme::ButtonLook kBarButton{
    {kBarHeight / 2, theme::kPanelTop, theme::kPanelBottom, theme::kDarkGold, 3, 12},
    theme::kIvory};
constexpr theme::ButtonLook kEntryButton{theme::kPanel, theme::kIvory};

void AddTitleAndJacks(Object& stage) {
  constexpr Vec2 kCardSize{220, 299};
  constexpr Vec2 kHinge{0, -260};  // The cards fan out about this point.
  constexpr float kRadius = 620;
  constexpr float kDegreesApart = 13;
  float tilt = 1.5f * kDegreesApart;
  for (const char* jack : {"cards/16", "cards/8", "cards/32", "cards/24"}) {
    // The same tilt turns the offset from the hinge and the card itself, so that each card points
    // away from the hinge.
    AddCardPicture(stage, jack, At(kCentre, kHinge + Rotated(Vec2{0, kRadius}, tilt), kCardSize),
                   tilt);
    tilt -= kDegreesApart;
  }
  AddImage(stage, "title", At(kCentre, {0, 205}, {720, 288}), Picture("lobby/title"));
}

// The name serves twice, as the object's name and as the end of the picture's path: "offline"
// loads lobby/play_offline.svg, so a new entry needs a picture to match. The button comes back
// without a handler, which AddEntries binds.
Button& AddEntry(Object& stage, const std::string& name, float x, std::string label,
                 std::string caption, const theme::ButtonLook& labelLook) {
  Button& entry = AddBlankButton(stage, name, At(kCentre, {x, -160}, {500, 420}), kEntryButton);
  Object& card = entry.object();
  AddImage(card, "picture", At(kTop, {0, -10}, {328, 246}), Picture("lobby/play_" + name));
  AddTextLabel(card, "name", At(kBottom, {0, 72}, {420, 84}), std::move(label), labelLook.surface,
               theme::kLabel.Sized(44).Colored(labelLook.content));
  AddText(card, "caption", At(kBottom, {0, 16}, {460, 48}), std::move(caption), theme::kCaption);
  return entry;
}

void AddEntries(Object& stage, LobbyController& lobby) {
  // The cards are 500 wide and stand 548 apart, which leaves 48 between neighbours.
  constexpr float kPitch = 548;
  lobby.offlineButton = &AddEntry(stage, "offline", -kPitch, "Play Offline", "Against the computer",
                                  theme::kPlainButton);
  lobby.onlineButton =
      &AddEntry(stage, "online", 0, "Play Online", "Real players, for chips", theme::kMainButton);
  lobby.privateButton = &AddEntry(stage, "private", kPitch, "Private Table",
                                  "With friends, by a code", theme::kPlainButton);
  Bind(*lobby.offlineButton, lobby, &LobbyController::OnClickOffline);
  Bind(*lobby.onlineButton, lobby, &LobbyController::OnClickOnline);
  Bind(*lobby.privateButton, lobby, &LobbyController::OnClickPrivateTable);
}

// The picture, the name and the chips are built empty. They are filled later through the pointers
// that are stored in the controller here.
void AddProfileButton(Object& canvas, LobbyController& lobby) {
  constexpr float kTextLeft = kBarHeight + 12;
  Button& button = AddBlankButton(canvas, "profile",
                                  At(kTopLeft, {kMargin, -kMargin}, {500, kBarHeight}), kBarButton);
  Object& plate = button.object();
  lobby.playerProfileButton = &AddImage(plate, "picture", At(kLeft, {8, 0}, {104, 104}), {});
  lobby.playerProfileButton->isRound = true;
  lobby.userNameText = &AddText(plate, "name", Fill(kTextLeft, 8, 40, 60), {},
                                theme::kLabel.Sized(34).Aligned(Align::Left));
  lobby.userNameText->style.smallestShare = 0.9f;
  AddImage(plate, "chip", At(kBottomLeft, {kTextLeft, 15}, {42, 42}), Picture("table/chip"));
  lobby.userChipsText =
      &AddText(plate, "chips", Fill(kTextLeft + 54, 58, 40, 10), {},
               theme::kLabel.Sized(38).Colored(theme::kGold).Aligned(Align::Left));
  // One press runs both handlers, so a change to either has to allow for the other.
  Bind(button, lobby, &LobbyController::OnClickProfileButton);
  Bind(button, lobby, &LobbyController::ShowUserProfileView);
}

// A picture, and beside it the text "label".
Button& AddOffer(Object& canvas, std::string name, Vec2 offset, float width,
                 const std::string& picture, std::string label) {
  Button& offer = AddBlankButton(canvas, std::move(name),
                                 At(kTopRight, offset, {width, kBarHeight}), kBarButton);
  AddImage(offer.object(), "picture", At(kLeft, {16, 0}, {100, 100}), Picture(picture));
  // The text starts at kBarHeight, just past the picture, which ends at 16 + 100 = 116.
  AddText(offer.object(), "label", Fill(kBarHeight, 8, 28, 8), std::move(label),
          theme::kLabel.Sized(36))
      .style.wraps = true;
  return offer;
}

// Settings is a square of 120 in the corner. Free Chips stands 20 to its left, and the promotion
// 140 lower, flush with the margin. Both offers are 500 - 140 = 360 wide, so the upper row spans
// 500 in all, as wide as the profile button in the opposite corner.
void AddTopRightCorner(Object& canvas, LobbyController& lobby) {
  constexpr float kWidth = 500;
  constexpr float kPitch = kBarHeight + 20;
  Button& settings = AddIconButton(canvas, "settings",
                                   At(kTopRight, {-kMargin, -kMargin}, {kBarHeight, kBarHeight}),
                                   "settings", kBarButton);
  Bind(settings, lobby, &LobbyController::ShowSettingsView);

  Button& freeChips = AddOffer(canvas, "freeChips", {-kMargin - kPitch, -kMargin}, kWidth - kPitch,
                               "lobby/free_chips", "Free Chips");
  lobby.freeChipsAnimator = &freeChips.object().Add<engine::Animator>();
  Bind(freeChips, lobby, &LobbyController::OnClickFreeChips);

  // The component sits on the canvas and not on the promotion's button, so hiding the button
  // leaves it active.
  auto& promo = canvas.Add<AppPromo>();
  promo.promoButton = &AddOffer(canvas, "promo", {-kMargin, -kMargin - kPitch}, kWidth - kPitch,
                                "lobby/promotion", {});
  // The label was built without text, ready for a name to be put in. It is found by its type,
  // which works because AddOffer adds a single Text; a second one there could be found instead.
  promo.promoAppName = promo.promoButton->object().FindInChildren<Text>();
  Bind(*promo.promoButton, promo, &AppPromo::OpenPromoLink);
  lobby.appPromo = &promo;
}

void AddBottomRow(Object& canvas, LobbyController& lobby) {
  // The row has no width of its own and the buttons' places carry no offset, because the Layout
  // sets them side by side. Four buttons and three gaps take 4 * 378 + 3 * 28 = 1596 units, which
  // matters before a fifth is added.
  Object& row = AddBox(canvas, "menuRow", At(kBottom, {0, kMargin}, {0, theme::kTouchSize}));
  row.Add<engine::Layout>(engine::Layout::Flow::Row, 28.f);
  const auto add = [&](const char* name, const char* label, const char* icon, auto handler) {
    Button& button = AddButton(row, name, At(kLeft, {}, {378, theme::kTouchSize}), label,
                               theme::kRoundButton, icon);
    Bind(button, lobby, handler);
    return &button;
  };
  lobby.leaderboardButton =
      add("leaderboard", "Leaderboard", "trophy", &LobbyController::OnClickLeaderboardButton);
  add("about", "How to Play", "help", &LobbyController::OnClickAbout);
  add("share", "Share", "share", &LobbyController::OnClickShare);
  add("rate", "Rate Us", "star", &LobbyController::OnClickRateUs);
}

// Without an address to fetch them from, there are no remote switches.
void AddRemoteSwitches(Object& scene) {
  using namespace com::quarnel::io::remoteConfig;
  const std::string& address = scene.runtime().configuration().switchesAddress;
  if (address.empty()) return;
  // A switch left out of this list would take its member's default value, so a new one has to be
  // named here to be on.
  const RemoteConfigData allOn{.isOnlineAvailable = true,
                               .isPrivateAvailable = true,
                               .isOfflineAvailable = true,
                               .isFreeChipsAvailable = true};
  scene.AddChild("remoteConfig").Add<RemoteConfig>(address, allOn);
}

void AddPopups(Object& canvas, LobbyController& lobby) {
  // The dim goes in before the popups, so that they lie over it.
  lobby.dimWithoutPointerEvents = &AddDim(canvas, "popupDim");
  lobby.dimWithoutPointerEvents->object().SetActive(false);
  AddDialogs(canvas, lobby);
  AddTableChoices(canvas, lobby);
  AddLeaderboard(canvas, lobby);
  AddAboutPages(canvas, lobby);
}

}  // namespace

void AddHome(Object& canvas, LobbyController& lobby) {
  // Added first, or it would cover the rest of the home screen. It gives up its proportions to
  // fill a canvas of any shape without bare strips.
  AddImage(canvas, "background", Fill(), Picture("lobby/background")).preserveAspect = false;
  AddTitleAndJacks(canvas);
  AddEntries(canvas, lobby);
  AddProfileButton(canvas, lobby);
  AddTopRightCorner(canvas, lobby);
  AddBottomRow(canvas, lobby);
}

Image& AddCardPicture(Object& parent, const std::string& picture, const Place& place, float tilt) {
  Image& card = AddImage(parent, "card", place, Picture(picture));
  card.object().rotation = tilt;
  return card;
}

Image& AddIllustration(Object& parent, const std::string& picture, const Place& place) {
  Image& image = AddImage(parent, "picture", place, Picture(picture));
  // The folder decides: "icons/trophy" turns gold, while "table/chip" keeps its own colours.
  if (picture.starts_with("icons/")) image.color = theme::kGold;
  return image;
}

Image& AddBar(Object& parent, std::string name, const Place& place) {
  auto& bar = AddBox(parent, std::move(name), place).Add<Image>();
  bar.sprite = Sprite::Solid();
  return bar;
}

// Callers add their view and widgets to the returned object while it is hidden. It stays so until
// something activates it.
Object& AddWindow(Object& parent, std::string name, std::string title, Vec2 size) {
  Object& window = AddPanel(parent, std::move(name), At(kCentre, {}, size)).object();
  AddTitle(window, std::move(title));
  window.SetActive(false);
  return window;
}

// The popup's address is bound along with the handler, so the popup must live as long as the
// button can be pressed. It need not be the button's parent: the pages of the private-table menu
// pass the whole menu.
void BindClose(Button& button, LobbyController& lobby, Object& popup) {
  Bind(button, lobby, &LobbyController::OnClickClosePopup, &popup);
}

// `x` counts from the middle of the panel, so 0 centres a single button. Two side by side need
// offsets more than 380 apart to stay clear of each other.
Button& AddFootButton(Object& panel, std::string name, float x, std::string label,
                      const theme::ButtonLook& look, const std::string& icon) {
  return AddButton(panel, std::move(name), At(kBottom, {x, kButtonMargin}, {380, kButtonHeight}),
                   std::move(label), look, icon);
}

}  // namespace scenes::lobby

void scenes::BuildLobby(Object& scene) {
  using namespace scenes::lobby;
  AddServices(scene);
  AddRemoteSwitches(scene);
  // Made before the canvases, because the builders below store widgets in the controller and bind
  // buttons to its methods.
  auto& controller = scene.AddChild("lobbyController").Add<LobbyController>();
  AddHome(AddCanvas(scene, "home", theme::kBackground), controller);
  AddSidePanels(AddCanvas(scene, "sidePanels", theme::kOverCards), controller);
  AddPopups(AddCanvas(scene, "popups", theme::kPopups), controller);
  AddNotices(AddCanvas(scene, "notices", theme::kNotices), controller);
  controller.toast = &AddToast(scene);
  // An ordinary `if`, so the call is compiled in every build, though it runs only in debug ones.
  if (util::kIsDebugBuild) AddConsole(scene);
}
