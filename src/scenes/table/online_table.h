// The table with all that an online game adds to it: chat, profiles, and the notices of a room.
#pragma once

#include "cardgames/views/participant_profile_view.h"
#include "cardgames/views/room_message_controller.h"
#include "scenes/table/table.h"

namespace scenes {

// A screen that covers the table while the user waits, and its question whether to give up.
struct WaitingScreen {
  Object* overlay = nullptr;
  engine::Button* backButton = nullptr;  // "back"
  Object* exitPopup = nullptr;           // Rests above the screen, and is to slide to (0, 0).
  engine::Button* yesButton = nullptr;   // "positive"
  engine::Button* noButton = nullptr;    // "negative"
};

struct OnlineTable : Table {
  Toast* toastDropDownTop = nullptr;
  ui::DialogView* centralMessageAlert = nullptr;  // "centralMessage": it has no button.
  engine::Text* roundStartText = nullptr;         // "roundStart"
  ui::TextLabelView* tlRoundNumberInfo = nullptr;
  engine::Text* betAmountText = nullptr;
  views::ParticipantProfileView* participantProfileView = nullptr;  // "profile": closes by itself.

  // Pages of the menu, for the triggers "chatOptionOpen" and "roomInfoOpen".
  engine::Button* chatOptionsButton = nullptr;             // "chat"
  RoomMessageController* roomMessageController = nullptr;  // "chatPage"
  engine::Button* chatOptionsCloseButton = nullptr;        // Not among the menu's `closeButtons`.
  engine::Button* roomInfoButton = nullptr;                // "roomInfo"
  Object* roomInfoPopup = nullptr;                         // "roomInfoPage"
  engine::Text* roomNumberInfoText = nullptr;
  engine::Button* switchRoomButton = nullptr;  // "settingsPage/switchTable"

  Object* PrivateTableCreateInfoObject = nullptr;  // "tableCode"
  engine::Text* privateTableCodeText = nullptr;
  engine::Button* shareCodeButton = nullptr;  // "tableCode/share"
  engine::Button* codeBackButton = nullptr;   // "tableCode/back"

  ui::BaseAnimator* animGlassPaneNoEvent = nullptr;  // "awayGlass"
  ui::UIAnimator* animAFKView = nullptr;             // "away"
  engine::Button* afkButton = nullptr;               // "away/imBack"

  WaitingScreen searching;                      // "searching" and "searchingExit"
  WaitingScreen reconnecting;                   // "reconnecting" and "reconnectingExit"
  engine::Button* stayOfflineButton = nullptr;  // "reconnecting/stayOffline"
  Object* quickSearchDialogObject = nullptr;
  Object* joinGameErrorPopup = nullptr;  // "joinError"
  engine::Text* joinRoomErrorText = nullptr;
  engine::Button* joinErrorOkButton = nullptr;  // "joinError/positive"
};

OnlineTable AddOnlineTable(Object& scene);

}  // namespace scenes
