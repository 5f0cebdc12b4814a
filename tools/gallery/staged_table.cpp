/*
 * Fills the table's widgets with fixed values in place of a game. The constructor has the app
 * build the scene and takes over its widgets, which all other methods then use. `Deal` puts the
 * cards of `kGuests` into the hands, first set 1 and then set 2, and `Play` moves them from there
 * to the trick. The other methods only set texts, pictures and visibility, and view 0 is the user
 * throughout.
 */
#include "gallery/staged_table.h"

#include "cardgames/twentynine/controller/table_display.h"
#include "scenes/services.h"
#include "services/resource_controller.h"

namespace gallery {
namespace {

constexpr int kViewCount = 4;

struct Guest {
  const char* name;
  int avatar;
  const char* country;
  std::int64_t chips;
  int cards[2 * core::kCardsPerSet];  // Raw values.
};

// The four hands hold each raw value from 1 to 32 once, so no two hands claim the same card view.
// The first four of a row are set 1, the rest set 2.
constexpr Guest kGuests[kViewCount] = {
    {"You", 0, "BD", 48'000, {32, 31, 28, 22, 19, 13, 9, 4}},
    {"Meera", 1, "IN", 1'250'000, {23, 30, 27, 16, 12, 8, 5, 1}},
    {"G-4821773", 4, "GB", 9'000, {20, 29, 26, 15, 11, 7, 3, 17}},
    {"রহিম", 8, "NP", 730, {24, 25, 21, 14, 10, 6, 2, 18}},
};

}  // namespace

StagedTable::StagedTable(driver::Driver& app) {
  app.Show([this](engine::Object& scene) {
    scenes::AddServices(scene);
    // Assigns the base part alone, which fills in the widget pointers. The lines after `Show`
    // already use them, so the callback must have run by the time it returns.
    static_cast<OnlineTable&>(*this) = scenes::AddOnlineTable(scene);
  });
  deckView->Create();
  deckView->HideAllCards();
  tableView->userHandView = handViews.front();
}

void StagedTable::SeatPlayers() {
  const ResourceController& resources = *deckView->resourceController;
  for (int view = 0; view < kViewCount; ++view) {
    const Guest& guest = kGuests[view];
    Seat(view).SetSeatImageVisible(false);
    Seat(view).SetChips(guest.chips);
    // The user's chips have a text of their own, set below to the same 48,000.
    Seat(view).SetChipsVisible(view != 0);
    Player(view).SetActive(true);
    Player(view).SetDisplayName(guest.name);
    Player(view).SetInfoForActiveParticipant(true);
    Player(view).SetProfilePicture(resources.GetAvatarSprite(guest.avatar));
    Player(view).SetCountryImage(resources.GetCountryFlagSprite(guest.country));
    // Views 0 and 2 get portraits 0 and 1, and views 1 and 3 get portraits 2 and 3, so those who
    // sit opposite each other are shown together.
    gameOverPortraits[view % 2 * 2 + view / 2]->sprite = Player(view).GetProfilePicture();
  }
  userChipsText->text = "48K";
  betAmountText->text = "BET 1K";
  potAmountText->text = "4K";
  potObject->SetActive(true);
  tlRoundNumberInfo->SetLabelText("Round\n3 / 10");
  tlRoundNumberInfo->SetVisible(true);
  rtDelaerChip->position = tableView->positionDealerChip[2];
  rtDelaerChip->SetActive(true);
  scenes::controller::SetScoresVisible(*this, true);
  scenes::controller::ShowScores(*this, 3, -2);
}

void StagedTable::Deal(int set, views::DealCompletion onComplete) {
  // Set 1 starts afresh, and so can be dealt again at any time. Set 2 adds to the hands as they
  // are and has to follow it.
  if (set == 1) deckView->ResetDeckView();
  const int first = views::HandView::FirstCardOf(set);
  for (int view = 0; view < kViewCount; ++view) {
    views::HandView& hand = *handViews[view];
    if (set == 1) hand.Clear();
    for (int index = first; index < first + core::kCardsPerSet; ++index) {
      // Raw values start at 1 and the deck's views at 0, so raw value 32 is view 31.
      hand.AddActiveCardToHand(deckView->GetCardView(kGuests[view].cards[index] - 1));
    }
    // The same callback goes to each of the four hands.
    hand.UpdateDistributedCards(set, onComplete, true);
    if (hand.isPublic) hand.ShowAllActiveCardsFace(true);
  }
}

void StagedTable::Play(int view, int index) {
  views::HandView& hand = *handViews[view];
  // `index` counts the cards still in the hand, not those dealt.
  CardView* card = hand.GetActiveCardViewAt(index);
  hand.RemoveActiveCardFromHand(card);
  hand.UpdateActiveCards(true);

  PlayedSetView& area = *playedSetViews[view];
  // Runs 0, 1, 2, 3 and starts over with the fifth card. The count goes on across deals, so a
  // trick starts at 0 only if whole tricks were played before it.
  area.playingOrder = playedCount_++ % kViewCount;
  area.AddCard(card);
  area.UpdateUI(nullptr, true);
  area.ShowFaces(true);
}

void StagedTable::ShowBid(int view, int bid) {
  ui::TextLabelView& bubble = *Player(view).tlCircle;
  bubble.SetLabelText(bid > 0 ? std::to_string(bid) : "Pass");
  bubble.SetTextSize(bid > 0 ? 70 : 40);
  bubble.SetBackGroundColor(engine::Color::Hex(bid > 0 ? 0x57340d : 0, 0.8f));
  bubble.SetVisible(true);
}

void StagedTable::ShowContract() {
  // `ShowBid` leaves its bubbles up, so they are cleared here for all views.
  for (int view = 0; view < kViewCount; ++view) Player(view).tlCircle->SetVisible(false);
  tlBidderInfo->SetLabelText("Bidder Partner :");
  tlBidInfo->SetLabelText("20 - 4 (2X)");
  tlOurPoints->SetLabelText("12");
  tlTheirtPoints->SetLabelText("7");
  animPointsBoard->object().SetActive(true);
  animPointsBoard->Animate();
  trumpButton->SetType(core::Card::SPADE);
  trumpButton->isPeekable = true;
  trumpButton->SetVisible(true);
  trumpButton->ShowCover();
}

}  // namespace gallery
