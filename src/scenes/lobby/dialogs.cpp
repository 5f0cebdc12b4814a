// The small popups (sign-in, rewards, offers, errors), the notices above them, and the console.
#include "lobby/screen_console.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/parts.h"

namespace scenes::lobby {
namespace {

using engine::Ease;

constexpr float kPairOffset = 210;  // Of each of two buttons from the middle.
constexpr Place kPicturePlace = At(kTop, {0, -kTitleHeight - 8}, {240, 240});
// An icon is smaller than a picture but has the same centre: 48 + 160 / 2 and 8 + 240 / 2 both
// come to 128 below the title.
constexpr Place kIconPlace = At(kTop, {0, -kTitleHeight - 48}, {160, 160});

// A title, a picture, the text "message", and room for buttons.
struct Card {
  // The members refer to objects in the scene and own nothing. A const Card therefore still lets
  // its message and picture be changed, as the reward popups do.
  Object& window;
  Image& picture;
  Text& message;
};

// An empty message leaves the text blank, for popups whose words are only known later; their
// callers keep a pointer to the text in the lobby.
Card AddCard(Object& popups, std::string name, std::string title, const std::string& picture,
             std::string message = {}) {
  Object& window = AddWindow(popups, std::move(name), std::move(title), {1000, 720});
  // The folder of the picture decides its place: "icons/star" gets the small square,
  // "lobby/daily_bonus" the large one. A picture moved to another folder may thus change its size
  // here.
  Image& image =
      AddIllustration(window, picture, picture.starts_with("icons/") ? kIconPlace : kPicturePlace);
  return {window, image,
          AddText(window, "message", Band(388, 164, theme::kPadding), std::move(message),
                  theme::kBody)};
}

// A popup that only tells something.
Object& AddAlert(Object& popups, LobbyController& lobby, std::string name, std::string title,
                 const std::string& icon, std::string message) {
  Object& window =
      AddCard(popups, std::move(name), std::move(title), icon, std::move(message)).window;
  BindClose(AddFootButton(window, "close", 0, "OK"), lobby, window);
  return window;
}

// A popup with a main action, "accept", and a way out, "close". Both close it.
Button& AddChoice(Object& window, LobbyController& lobby, std::string label,
                  const std::string& icon) {
  BindClose(AddFootButton(window, "close", -kPairOffset, "Later", theme::kPlainButton), lobby,
            window);
  // The button is bound here only to close the window. What accepting means is left to the caller,
  // who binds it to the returned button, or stores the button, as the update popup does.
  Button& accept =
      AddFootButton(window, "accept", kPairOffset, std::move(label), theme::kMainButton, icon);
  BindClose(accept, lobby, window);
  return accept;
}

// The two ways to sign in are bound to the lobby alone and do not close the window from here; only
// the close button does. The lobby has the window in signInPanel for the rest.
void AddSignIn(Object& popups, LobbyController& lobby) {
  Object& window = AddWindow(popups, "signIn", "Sign In", {1000, 660});
  lobby.signInPanel = &window;
  AddText(window, "message", Band(kTitleHeight + 8, 180, theme::kPadding),
          "Log in with Facebook to choose your name and keep your chips on any device, or play as "
          "a guest on this one.",
          theme::kBody);
  Bind(AddButton(window, "facebook", Band(348, 116, 150), "Log in with Facebook",
                 theme::kMainButton, "login"),
       lobby, &LobbyController::OnClickLoginWithFacebook);
  Bind(
      AddButton(window, "guest", Band(488, 116, 150), "Play as Guest", theme::kPlainButton, "user"),
      lobby, &LobbyController::OnClickPlayAsGuest);
  BindClose(AddCloseButton(window), lobby, window);
}

// The box has no size and sits at the centre of its parent, so the sparks fly out from the middle
// of the picture they are given. The named settings must stay in the order in which their struct
// declares them, or this does not compile.
engine::ParticleSystem& AddSparks(Object& parent) {
  auto& sparks = AddBox(parent, "sparks", At(kCentre, {}, {})).Add<engine::ParticleSystem>();
  sparks.settings = {.sprite = Picture("table/spark"),
                     .colors = {theme::kLightGold, theme::kGold, theme::kIvory},
                     .burst = 36,
                     .rate = 24,
                     .duration = 1.5f,
                     .lifetime = {0.5f, 0.7f},
                     .speed = {200, 320},
                     .spin = {-180, 180},
                     .size = 40,
                     .gravity = 0};
  return sparks;
}

// Both popups close through the lobby's own Hide methods and not through BindClose, so collecting
// or claiming always passes through the lobby. Each has a single button and no "Later".
void AddRewards(Object& popups, LobbyController& lobby) {
  const Card daily = AddCard(popups, "dailyBonus", "Daily Bonus", "lobby/daily_bonus");
  lobby.dailyBonusPopup = &daily.window;
  lobby.dailyBonusSubtitleText = &daily.message;
  // Only the style of the larger label is taken over; the text object stays the one that AddCard
  // made, and the pointer stored above remains good.
  daily.message.style = theme::kLabel.Sized(48).style;
  lobby.dailyBonusParticle = &AddSparks(daily.picture.object());
  Bind(AddFootButton(daily.window, "close", 0, "Collect"), lobby,
       &LobbyController::HideDailyBonusView);

  const Card weekly = AddCard(popups, "weeklyReward", "Weekly Reward", "table/crown");
  lobby.weeklyRewardPopup = &weekly.window;
  lobby.weeklyRewardText = &weekly.message;
  // The message moves down to make room for the rank, which AddCard knows nothing of. The rank's
  // line starts at 384 and is 84 high, so it ends at 468, just where the message now begins.
  Put(weekly.message.object(), Band(468, 72, theme::kPadding));
  lobby.weeklyRankText =
      &AddText(weekly.window, "rank", Band(384, 84, theme::kPadding), {}, theme::kLabel.Sized(56));
  Bind(AddFootButton(weekly.window, "close", 0, "Claim"), lobby,
       &LobbyController::HideWeeklyRewardView);
}

void AddOffers(Object& popups, LobbyController& lobby) {
  const Card freeChips = AddCard(popups, "freeChipsPopup", "Free Chips", "lobby/free_chips");
  lobby.freeChipsPopup = &freeChips.window;
  lobby.freeChipsText = &freeChips.message;
  // "Watch" does two things, closing the popup and telling the lobby; "Later" only closes it. The
  // message stays empty until it is set through freeChipsText.
  Bind(AddChoice(freeChips.window, lobby, "Watch", "video"), lobby,
       &LobbyController::OnClickFreeChipsYes);

  const Card rating =
      AddCard(popups, "rating", "Enjoying Zandoril?", "icons/star",
              "A rating in the store helps other players to find the game. Thank you!");
  lobby.ratingPopup = &rating.window;
  // With the star of the popup itself these make a row of five. They are children of that picture,
  // so x counts from its middle. It reaches 80 to each side, the inner stars span 100 to 220 and
  // the outer ones 240 to 360, which leaves even gaps of 20.
  for (const float x : {-300.f, -160.f, 160.f, 300.f}) {
    AddIcon(rating.picture.object(), "star", At(kCentre, {x, -8}, {120, 120}), theme::kGold);
  }
  Bind(AddChoice(rating.window, lobby, "Rate", "star"), lobby, &LobbyController::OnClickRate);

  lobby.forceUpdatePanel =
      &AddCard(popups, "forceUpdate", "Update Needed", "icons/download",
               "A new version of Zandoril is out. Please update to play online.")
           .window;
  // The panel pointer must be set first, as the button is added to the window it points to. No
  // action but closing is bound here; the lobby gets the button itself.
  lobby.forceUpdateButton = &AddChoice(*lobby.forceUpdatePanel, lobby, "Update", "download");
}

// This popup does not use AddChoice, because neither button may close it directly: both answers go
// to the lobby, which has the animator and so the means to scale the window away.
void AddDeleteAccount(Object& popups, LobbyController& lobby) {
  const Card card =
      AddCard(popups, "deleteDialog", "Delete Account?", "icons/warning",
              "Your chips, name and ranks will be gone for good. This cannot be undone.");
  auto& animator = card.window.Add<ui::UIAnimator>();
  animator.animType = ui::UIAnimator::AnimationType::ScaleUp;
  // It grows from nothing to full size in 0.3 seconds, going slightly past it before it settles,
  // and shrinks again in 0.1.
  animator.scaleUpData = {0.3f, {}, {1, 1, 1}, Ease::OutBack};
  animator.scaleDownData = {0.1f, {1, 1, 1}, {}, Ease::InQuad};
  lobby.deleteAccountAnimator = &animator;
  Bind(AddFootButton(card.window, "close", -kPairOffset, "Keep It", theme::kPlainButton), lobby,
       &LobbyController::OnClickDeleteAccountNo);
  Bind(AddFootButton(card.window, "accept", kPairOffset, "Delete", theme::kDangerButton, "trash"),
       lobby, &LobbyController::OnClickDeleteAccountYes);
}

// The lobby gets the dim background, not the window on it, so one SetActive on the dim shows or
// hides both.
void AddReconnecting(Object& canvas, LobbyController& lobby) {
  lobby.reconnectingPanel = &AddDim(canvas, "reconnecting").object();
  lobby.reconnectingPanel->SetActive(false);
  Object& window = AddWindow(*lobby.reconnectingPanel, "panel", "Reconnecting", {880, 640});
  // The window has to be active in its own right, as nothing switches it later: only the dim
  // around it starts hidden.
  window.SetActive(true);
  AddSpinner(window, At(kTop, {0, -kTitleHeight - 36}, {128, 128}));
  AddText(window, "message", Band(312, 120, theme::kPadding),
          "Trying to reach the server. You can go back and play offline meanwhile.", theme::kBody);
  Bind(AddFootButton(window, "back", 0, "Back", theme::kPlainButton), lobby,
       &LobbyController::OnClickBackOnReconnecting);
}

// It shields nothing, so that a slow server never keeps anyone from playing offline.
Object& AddWaitingPanel(Object& canvas) {
  Object& plate = AddSurface(canvas, "waiting",
                             At(kTopLeft, {theme::kScreenMargin, -172}, {360, 88}), theme::kPlate)
                      .object();
  // The plate is 360 wide, so its middle is at 180 and the spinner's at 52. The spinner ends at 52
  // + 26 = 78, clear of the label, which starts at 96.
  AddSpinner(plate, At(kCentre, {-128, 0}, {52, 52}));
  AddText(plate, "label", Fill(96, 0, theme::kGap, 0), "Connecting…",
          theme::kLabel.Sized(34).Aligned(Align::Left));
  return plate;
}

constexpr Vec2 kBannerSize{1240, 112};  // That of the toast, which may lie over it.
// The banner hangs from the top by its upper edge, and positive y is up. Raised by its own height
// it is just out of sight; the padding takes it a little further.
constexpr engine::Vec3 kBannerHidden{0, kBannerSize.y + theme::kPadding};

// Both slides are started at once, and the delay of the second counts from now. It must therefore
// include the first slide: down from 0 to 0.3 seconds, still until 3.3, and gone at 3.6.
void DropDown(Object& banner) {
  constexpr float kSlideTime = 0.3f;
  constexpr float kStayTime = 3;
  // A new notice may come while the last is still showing. Without this the old slide upwards
  // would go on and pull the new notice away early. Putting the banner back at its start then
  // makes every notice drop in full.
  StopTweens(banner);
  banner.position = kBannerHidden;
  MoveTo(banner, {0, -theme::kScreenMargin}, {.time = kSlideTime, .ease = Ease::OutCubic});
  MoveTo(banner, kBannerHidden,
         {.time = kSlideTime, .delay = kSlideTime + kStayTime, .ease = Ease::InCubic});
}

}  // namespace

void AddDialogs(Object& popups, LobbyController& lobby) {
  AddSignIn(popups, lobby);
  AddRewards(popups, lobby);
  AddOffers(popups, lobby);
  AddDeleteAccount(popups, lobby);
  lobby.connectionErrorPopup = &AddAlert(
      popups, lobby, "connectionError", "No Connection", "icons/offline",
      "The server cannot be reached. Please try again later; you can still play offline.");
  lobby.kickOutPopup =
      &AddAlert(popups, lobby, "kickOut", "Seat Lost", "icons/clock",
                "You were away from the table for too long, and have lost your seat.");
}

// The waiting plate and the banner are not handed to the lobby. It drives them through the
// animator's two parameters, and reaches only the banner's text directly, through
// dropDownInfoText.
void AddNotices(Object& canvas, LobbyController& lobby) {
  Object& waiting = AddWaitingPanel(canvas);
  AddReconnecting(canvas, lobby);
  Object& banner = AddSurface(canvas, "dropDown", At(kTop, kBannerHidden.xy(), kBannerSize),
                              theme::kDangerButton.surface)
                       .object();
  AddIcon(banner, "warning", At(kLeft, {theme::kScreenMargin, 0}, {56, 56}));
  lobby.dropDownInfoText =
      &AddText(banner, "message", Fill(104, 4, theme::kGap, 4), {}, theme::kBody);

  lobby.popupAnimator = &canvas.Add<engine::Animator>();
  // The captures are references to objects in the scene, not to locals of this function, so they
  // hold after it returns for as long as those objects live. Waiting is a state, copied to the
  // plate each time this runs; the notice is a trigger, which starts one drop.
  lobby.popupAnimator->controller = [&waiting, &banner](engine::Animator& animator) {
    waiting.SetActive(animator.GetBool(LobbyController::kIsWaiting));
    if (animator.TakeTrigger(LobbyController::kDropDownInfo)) DropDown(banner);
  };
}

}  // namespace scenes::lobby

// The toggle sits on the canvas beside the panel, not in it, so it stays in reach while the panel
// is hidden. The panel leaves a strip free on its left for it, and starts hidden until the toggle
// is switched on.
void scenes::AddConsole(Object& scene) {
  constexpr float kSide = theme::kTouchSize;
  constexpr float kGap = theme::kGap;
  Object& canvas = AddCanvas(scene, "console", theme::kNotices);
  auto& console = canvas.Add<com::commons::utils::ScreenConsole>();
  Object& panel = AddPanel(canvas, "panel", Fill(kSide + kGap, kGap, kGap, kGap)).object();
  auto& fold =
      AddToggle(canvas, "fold", At(kBottomLeft, {8, theme::kScreenMargin}, {kSide, kSide}), "Log");
  fold.onValueChanged.Add(console, [&panel](bool isOn) { panel.SetActive(isOn); });
  panel.SetActive(false);

  // The bottom margin keeps the log off the command line: that is kSide high, with one kGap below
  // it and one above.
  console.srScrollRect =
      &AddBox(panel, "log", Fill(kGap, kGap, kGap, kSide + 2 * kGap)).Add<engine::ScrollView>();
  console.txtLog =
      &AddText(console.srScrollRect->object(), "lines", Band(0, 0), {},
               theme::kBody.Sized(30).Aligned(engine::Align::Left, engine::VerticalAlign::Top));
  // The text itself is what scrolls, with no box around it, so the length of the scroll follows
  // the height of the text. It starts with a height of 0.
  console.srScrollRect->content = &console.txtLog->object();
  console.ifInputCommand = &AddInputField(
      panel, "command", At(kBottomLeft, {kGap, kGap}, {1200, kSide}), "cls, clr or scrl end");
  console.btnExecuteCommand =
      &AddButton(panel, "run", At(kBottomRight, {-kGap, kGap}, {280, kSide}), "Run");
}
