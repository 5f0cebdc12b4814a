// The card table that both game scenes share. `AddTable` builds it and answers its widgets, under
// the names that the view controllers give them; the scene only has to wire them up.
//
// Lists are by view index: the user at the bottom, then right, top and left. All that a game has
// to show first starts hidden. The names in quotes are those of the objects.
#pragma once

#include <vector>

#include "cardgames/views/bid_view.h"
#include "cardgames/views/deck_view.h"
#include "cardgames/views/table_view.h"
#include "cardgames/views/trump_button_view.h"
#include "cardgames/views/trump_select_view.h"
#include "scenes/popups.h"

namespace scenes {

// The buttons in the corner and the pages that they open.
struct TableMenu {
  // Shows the page whose trigger it gets ("backKey", "settingsOpen") until "menuClose".
  engine::Animator* animator = nullptr;
  engine::Button* navigationButton = nullptr;  // "navigation": for the exit question.
  engine::Button* settingsButton = nullptr;    // "settings"
  engine::Button* dimButton = nullptr;         // "menuDim": behind the open page.
  ui::DialogView* exitDialog = nullptr;        // "exitDialog": its positive button leaves.
  engine::Text* exitToLobbyText = nullptr;
  ui::BasePopupView* settingsPage = nullptr;  // "settingsPage": its switches work by themselves.
  // Of every page, the exit question's "No" included. Each is to close the menu.
  std::vector<engine::Button*> closeButtons;
};

struct Table {
  views::TableView* tableView = nullptr;  // Its seats are "seat0" to "seat3".
  DeckView* deckView = nullptr;           // Its cards are still to be created.
  std::vector<views::HandView*> handViews;
  std::vector<PlayedSetView*> playedSetViews;
  std::vector<engine::Button*> playerButtons;  // "seat1/player": on the players' panels.
  Object* rtDelaerChip = nullptr;

  Object* potObject = nullptr;
  engine::Text* potAmountText = nullptr;
  engine::Vec3 potChipPosition;
  std::vector<Object*> chips;  // Their own positions are world positions.
  engine::Text* userChipsText = nullptr;

  ui::UIAnimator* animPointsBoard = nullptr;  // "pointsBoard"
  ui::TextLabelView* tlBidderInfo = nullptr;
  ui::TextLabelView* tlBidInfo = nullptr;
  ui::TextLabelView* tlOurPoints = nullptr;
  ui::TextLabelView* tlTheirtPoints = nullptr;
  engine::Animator* animUserScore = nullptr;     // "ourScore"
  engine::Animator* animOponentScore = nullptr;  // "theirScore"
  TrumpButtonView* trumpButton = nullptr;        // "trump"; its "peek" works by itself.
  ui::FadeInOut* userTurnNotifier = nullptr;     // "yourTurn"
  engine::Button* skipButton = nullptr;          // "skip"
  engine::Button* playAgainButton = nullptr;     // "playAgain"

  views::BidView* bidView = nullptr;  // "bidPopup", with "bid", "pass", "more" and "less".
  // "trumpPopup", with "diamonds", "clubs", "hearts", "spades" and "seventh".
  views::TrumpSelectView* trumpSelectView = nullptr;
  ui::DialogView* doubleView = nullptr;      // "doubleDialog"
  ui::DialogView* redoubleView = nullptr;    // "redoubleDialog"
  ui::DialogView* singleHandView = nullptr;  // "singleHandDialog"
  ui::DialogView* trumpAlertView = nullptr;  // "marriageAlert": it closes by itself.
  ui::DialogView* roundOverAlert = nullptr;  // "roundOverAlert"
  ui::DialogView* gameOverAlert = nullptr;   // "gameOverAlert": it has no button.
  // Two of one team, then two of the other.
  std::vector<engine::Image*> gameOverPortraits;
  std::vector<engine::Image*> imgGameOverAlertCrowns;

  TableMenu menu;
  Object* controls = nullptr;  // The canvas of the buttons that lie on the table.
  Object* popups = nullptr;    // The canvas of the questions and alerts.
};

struct OfflineTable : Table {
  engine::Button* newGameButton = nullptr;        // "newGame"
  engine::Button* resumeButton = nullptr;         // "resume"
  ui::DialogView* invalidDistribution = nullptr;  // "invalidDealAlert"
};

// The scene also needs `AddServices`. For an online game see `AddOnlineTable`.
Table AddTable(Object& scene);
OfflineTable AddOfflineTable(Object& scene);

}  // namespace scenes
