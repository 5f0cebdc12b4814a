// The deck, the avatars, and the table with each of its popups.
#include "gallery/staged_table.h"
#include "scenes/services.h"
#include "screens/groups.h"
#include "services/resource_controller.h"

namespace screens {
namespace {

using engine::Object;
using engine::Sprite;
using engine::Vec2;

// The default wait before a picture; a moment that would be over by then passes its own, as the
// dealing picture does with 0.27.
constexpr double kSettleTime = 1.2;

// Fills the grid row by row and rounds the number of rows up: 34 sprites in 11 columns give (34 +
// 10) / 11 = 4 rows. An empty list gives no rows and leaves only the felt.
void AddSheet(Object& scene, const std::vector<Sprite>& sprites, int columns, Vec2 cell) {
  Object& canvas = scenes::AddCanvas(scene, "sheet", scenes::theme::kBackground);
  scenes::AddDim(canvas, "felt").color = scenes::theme::kFelt;
  const int count = static_cast<int>(sprites.size());
  const int rows = (count + columns - 1) / columns;
  for (int index = 0; index < count; ++index) {
    const Vec2 place{views::RowX(index % columns, columns, cell.x),
                     -views::RowX(index / columns, rows, cell.y)};
    // Each picture takes 96% of its cell, which leaves a gap between neighbours: 172 becomes about
    // 165.
    scenes::AddImage(canvas, "picture", scenes::At(scenes::kCentre, place, cell * 0.96f),
                     sprites[index]);
  }
}

// The services are shown first because the sprites come from the controller found in the runtime.
// The reference is used again under both sheets, so it relies on the controller outliving a change
// of scene.
void PhotographSheets(Photographer& photographer) {
  driver::SoleDriver app(photographer.NewSetup());
  app.Show(scenes::AddServices);
  const auto& resources = *app.runtime().Find<ResourceController>();
  app.Show([&](Object& scene) { AddSheet(scene, resources.cardSprites, 11, {172, 240}); });
  photographer.Save(app, "table_deck");
  app.Show([&](Object& scene) { AddSheet(scene, resources.avatarSprites, 4, {340, 340}); });
  photographer.Save(app, "table_avatars");
}

// The deck as it lies before a deal, and the one popup that an online table lacks.
void PhotographInvalidDeal(Photographer& photographer) {
  // The builder fills `table` by reference, so its pointers can be used only once `Show` has run
  // it.
  driver::SoleDriver app(photographer.NewSetup());
  scenes::OfflineTable table;
  app.Show([&table](Object& scene) {
    scenes::AddServices(scene);
    table = scenes::AddOfflineTable(scene);
  });
  table.deckView->Create();
  table.deckView->ResetDeckView();
  table.deckView->object().SetActive(true);
  app.Step();
  photographer.Save(app, "table_before_deal");
  // The laid-out deck goes away first, so that it does not lie behind the popup.
  table.deckView->HideAllCards();
  table.invalidDistribution->Open("All trump cards in one side");
  app.RunFor(kSettleTime);
  photographer.Save(app, "table_invalid_deal");
}

// Takes every picture of the online table from one app and one staged table, so whatever a section
// leaves switched on is still there in the next.
class TableShoot {
 public:
  explicit TableShoot(Photographer& photographer)
      : photographer_(photographer), app_(photographer.NewSetup()), table_(app_) {}

  // The order matters: `Waiting` seats the players, `Auction` and `Stakes` deal the two halves of
  // the hands, `Trick` plays from them, and `Results` clears what `Trick` left on the table.
  void Run() {
    Waiting();
    Auction();
    Stakes();
    Trick();
    Marks();
    Menu();
    Profile();
    Results();
  }

 private:
  void Save(const std::string& name, double wait = kSettleTime) {
    app_.RunFor(wait);
    photographer_.Save(app_, "table_" + name);
  }

  // Ends with the object inactive, whatever it was before, so a picture that needs it under
  // another one must activate it by hand.
  void SaveShown(const std::string& name, Object* object) {
    object->SetActive(true);
    Save(name);
    object->SetActive(false);
  }

  // Closes the dialog without running any frames, so that it cannot linger in the next picture.
  void SaveDialog(const std::string& name, ui::DialogView* dialog, const std::string& message) {
    dialog->Open(message);
    Save(name);
    dialog->CloseImmediate();
  }

  // Leaves the page open: the next trigger has to lead on from it, and `Menu` closes the last one
  // itself.
  void SavePage(const std::string& name, const char* trigger) {
    table_.animator->SetTrigger(trigger);
    Save(name);
  }

  void Waiting() {
    SaveShown("searching", table_.searching.overlay);
    // The overlay is held active around `SaveShown`, which handles only the popup, so the picture
    // has both.
    table_.reconnecting.overlay->SetActive(true);
    table_.reconnecting.exitPopup->position = {};
    SaveShown("reconnecting_exit", table_.reconnecting.exitPopup);
    table_.reconnecting.overlay->SetActive(false);
    table_.joinRoomErrorText->text = "Private table is full\nPlease try again later";
    SaveShown("join_error", table_.joinGameErrorPopup);
    table_.privateTableCodeText->text = "482173";
    SaveShown("code", table_.PrivateTableCreateInfoObject);
    // From here on the seats are filled; the countdown and all later sections count on it.
    table_.SeatPlayers();
    table_.roundStartText->text = "Game will start within 12 seconds";
    SaveShown("countdown", &table_.roundStartText->object());
  }

  void Auction() {
    table_.Deal(1);
    Save("dealing", 0.27);
    table_.ShowBid(1, 17);
    table_.ShowBid(2, 0);
    table_.ShowBid(3, 18);
    // The lowest bid offered, 19, is one above the 18 just shown. After one tap on "more" and one
    // on "bid", the table shows 20 for view 0.
    table_.bidView->SetMinValue(19);
    table_.bidView->Open(true);
    app_.RunFor(kSettleTime);
    app_.Tap("bidPopup/more");
    Save("bid");
    app_.Tap("bidPopup/bid");
    table_.ShowBid(0, 20);
    table_.trumpSelectView->Open();
    Save("trump");
    app_.Tap("trumpPopup/spades");
  }

  void Stakes() {
    SaveDialog("double", table_.doubleView, "Left Bid : 20  Type : 7th card");
    table_.Player(1).ShowDoubleCall();
    SaveDialog("redouble", table_.redoubleView, "Partner Bid : 20");
    // Index 7 is the eighth card of the hand, so the second deal must come before the overlay.
    table_.Deal(2);
    table_.handViews[0]->GetActiveCardViewAt(7)->Add7thCardOverlay();
    SaveDialog("single_hand", table_.singleHandView,
               "Partner Bid : 20  Type : 7th card\nDo you want to play single hand ?");
    SaveDialog("central_message", table_.centralMessageAlert, "Right called single hand");
  }

  // `share` is a fraction of `maxTime`, which is read only after `SetTime`; 0.7 starts the timer
  // at seven tenths of it.
  void StartTimer(int view, float share) {
    views::TimerView& timer = *table_.Seat(view).arrangeTimer;
    timer.SetActive(true);
    timer.SetTime(60);
    timer.SetCurrentTime(timer.maxTime * share);
    timer.StartTimer();
  }

  void Trick() {
    table_.ShowContract();
    for (const int view : {1, 2, 3}) table_.Play(view, 0);
    // Indices 3, 4 and 7 stay playable, and index 3 is the card that view 0 plays below.
    for (const int index : {0, 1, 2, 5, 6}) {
      table_.handViews[0]->GetActiveCardViewAt(index)->SetPlayable(false);
    }
    table_.userTurnNotifier->object().SetActive(true);
    table_.userTurnNotifier->FadeIn();
    StartTimer(0, 0.7f);
    Save("trick");

    table_.trumpButton->ShowTrump(core::Card::SPADE);
    table_.trumpAlertView->SetTitle("Trump");
    table_.Player(2).imgMarriage->object().SetActive(true);
    SaveDialog("marriage", table_.trumpAlertView, "Partner got Marriage");

    table_.userTurnNotifier->object().SetActive(false);
    // Undoes the marking above before the user's card leaves the hand, so that no card is still
    // marked unplayable in the next picture.
    for (CardView* card : table_.handViews[0]->activeCardViews) card->SetPlayable(true);
    table_.Play(0, 3);
    table_.skipButton->object().SetActive(true);
    // The played card gets the full wait to settle, and the highlight then only a short one of its
    // own.
    app_.RunFor(kSettleTime);
    table_.playedSetViews[3]->Highlight();
    Save("trick_won", 0.5);
  }

  // More than a game ever shows at once.
  void Marks() {
    for (int view = 0; view < std::ssize(table_.handViews); ++view) {
      table_.Player(view).imgMarriage->object().SetActive(true);
      table_.Player(view).SetRectText("12/28");
      table_.Player(view).tlRoundRect->SetVisible(true);
      if (view != 0) table_.Player(view).ShowRedoubleCall();
      // Gives every seat a different share, 0.2, 0.4, 0.6 and 0.8 for views 0 to 3, so one picture
      // covers four stages of the timer.
      StartTimer(view, 0.2f * static_cast<float>(view + 1));
    }
    Save("marks");
    // Takes the calls, the round labels and the timers away again, so that they do not share the
    // picture with the chat bubbles.
    for (views::SeatView* seat : table_.tableView->seatViews) {
      seat->viewParticipantInfo->HideDoubleRedoubleImmediate();
      seat->viewParticipantInfo->tlRoundRect->SetVisible(false);
      seat->arrangeTimer->SetActive(false);
      seat->ShowChatBox("That was close!");
    }
    // Replaces the text at view 1 with an emoji, so that one picture has both kinds of bubble.
    table_.Seat(1).ShowChatBox(table_.roomMessageController->emojis.front());
    Save("chat_bubbles");
    // Runs for as long as a bubble stays visible, to keep the bubbles out of the menu pictures.
    app_.RunFor(table_.Seat(0).chatBoxVisibleTime);
  }

  void Menu() {
    SavePage("exit", "backKey");
    SavePage("settings", "settingsOpen");
    table_.roomNumberInfoText->text = "482173";
    table_.betAmountInfoText->text = "1000";
    SavePage("room_info", "roomInfoOpen");
    SavePage("chat", "chatOptionOpen");
    app_.Tap("chatPage/emojis");
    Save("chat_emoji");
    table_.animator->SetTrigger(scenes::controller::kCloseMenuTrigger);

    // `SaveShown` switches only the away view, so the pane has to be switched on before it and off
    // after it.
    table_.animGlassPaneNoEvent->object().SetActive(true);
    table_.animGlassPaneNoEvent->Animate();
    SaveShown("away", &table_.animAFKView->object());
    table_.animGlassPaneNoEvent->object().SetActive(false);
  }

  void Profile() {
    views::ParticipantProfileView& profile = *table_.participantProfileView;
    profile.SetDisplayName("Meera Krishnamurthy");
    profile.profileImage->sprite = table_.Player(1).GetProfilePicture();
    profile.SetCountryName("India");
    profile.SetCountryFlag(table_.deckView->resourceController->GetCountryRectFlagSprite("IN"));
    profile.SetCurrentChips(1'250'000);
    profile.SetHighestChips(3'400'000);
    profile.SetPlayCount(812);
    // Takes the number of games played as well, which must agree with the 812 given to
    // `SetPlayCount`.
    profile.SetWinCount(467, 812);
    profile.Show();
    Save("profile");
    app_.Tap("profile/close");
  }

  void Results() {
    // The cards and the skip button are still on the table from `Trick`.
    table_.deckView->HideAllCards();
    table_.skipButton->object().SetActive(false);
    SaveDialog("round_over", table_.roundOverAlert, "You Won The Round");
    // The crowns, the particles of views 0 and 2 and the button are set before the dialog opens,
    // so that all of them are in its picture.
    for (const int slot : {0, 1}) table_.imgGameOverAlertCrowns[slot]->object().SetActive(true);
    for (const int view : {0, 2}) table_.Seat(view).winEffectParticle->Play();
    table_.playAgainButton->object().SetActive(true);
    table_.gameOverAlert->SetTitle("You Won !");
    SaveDialog("game_over", table_.gameOverAlert, {});
  }

  // `table_` is built from `app_`, so it must stay declared after it.
  Photographer& photographer_;
  driver::SoleDriver app_;
  gallery::StagedTable table_;
};

}  // namespace

// Each of the three parts starts an app of its own, so no state passes from one to the next.
void PhotographTable(Photographer& photographer) {
  PhotographSheets(photographer);
  PhotographInvalidDeal(photographer);
  TableShoot(photographer).Run();
}

}  // namespace screens
