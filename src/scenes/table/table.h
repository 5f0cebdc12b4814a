// The card table that both game scenes share. `AddTable` builds it and answers its widgets, under
// the names that the view controllers give them; the scene only has to wire them up.
//
// Lists are by view index: the user at the bottom, then right, top and left. All that a game has
// to show first starts hidden. The names in quotes are those of the objects.
#pragma once

#include <vector>

#include "cardgames/twentynine/controller/table_display.h"
#include "scenes/popups.h"

namespace scenes {

namespace controller = com::quarnel::cardgames::twentynine::controller;

// The pages that the buttons in the corner open. The table's `animator` shows the page whose
// trigger it gets ("backKey", "settingsOpen") until "menuClose".
struct TableMenu {
  engine::Button* dimButton = nullptr;        // "menuDim": behind the open page.
  ui::DialogView* exitDialog = nullptr;       // "exitDialog": its positive button leaves.
  ui::BasePopupView* settingsPage = nullptr;  // "settingsPage": its switches work by themselves.
  // Of every page, the exit question's "No" included. Each is to close the menu.
  std::vector<engine::Button*> closeButtons;
};

// The objects of the shared widgets:
//   "seat0" to "seat3", "hand0" to "hand3", "trick0" to "trick3"
//   "pointsBoard", "ourScore", "theirScore", "yourTurn", "skip", "playAgain"
//   "trump", with its hint "reveal"; its "peek" works by itself
//   "bidPopup", with "bid", "pass", "more" and "less"
//   "trumpPopup", with "diamonds", "clubs", "hearts", "spades" and "seventh"
//   "doubleDialog", "redoubleDialog", "singleHandDialog", "roundOverAlert"
//   "marriageAlert", which closes by itself, and "gameOverAlert", which has no button
//   "navigation", for the exit question, and "settings"
struct Table : controller::TableWidgets {
  std::vector<engine::Button*> playerButtons;  // "seat1/player": on the players' panels.
  // Two of one team, then two of the other.
  std::vector<engine::Image*> gameOverPortraits;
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
// New Game gives a saved game up, so beside one it is Resume that is the main action.
OfflineTable AddOfflineTable(Object& scene, bool hasSavedGame = false);

}  // namespace scenes
