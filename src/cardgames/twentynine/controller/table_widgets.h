// The widgets that the offline and the online table both have. The scene fills them in; a view
// controller holds them as its own fields, and the functions of table_display.h work on them.
//
// Lists are by view index: the user's place is 0, then right, top and left.
#pragma once

#include <vector>

#include "cardgames/views/bid_view.h"
#include "cardgames/views/deck_view.h"
#include "cardgames/views/table_view.h"
#include "cardgames/views/trump_button_view.h"
#include "cardgames/views/trump_select_view.h"
#include "services/resource_controller.h"
#include "services/sound_controller.h"

namespace com::quarnel::cardgames::twentynine::controller {

struct TableWidgets {
  // Parameters of the score animators.
  static constexpr char ANIM_KEY_UPDATE_SCORE[] = "updateScore";
  static constexpr char ANIM_KEY_ORIENTATION[] = "orientation";
  static constexpr char ANIM_KEY_SCORE_VALUE[] = "score";

  // The cards.
  views::TableView* tableView = nullptr;
  DeckView* deckView = nullptr;
  std::vector<views::HandView*> handViews;
  std::vector<PlayedSetView*> playedSetViews;
  TrumpButtonView* trumpButton = nullptr;
  engine::Object* revealHint = nullptr;  // On the trump, while the user may ask for it.
  ui::FadeInOut* userTurnNotifier = nullptr;
  engine::Object* rtDelaerChip = nullptr;

  // Questions and alerts.
  views::BidView* bidView = nullptr;
  views::TrumpSelectView* trumpSelectView = nullptr;
  ui::DialogView* doubleView = nullptr;
  ui::DialogView* redoubleView = nullptr;
  ui::DialogView* singleHandView = nullptr;
  ui::DialogView* trumpAlertView = nullptr;
  ui::DialogView* roundOverAlert = nullptr;
  ui::DialogView* gameOverAlert = nullptr;
  std::vector<engine::Image*> imgGameOverAlertCrowns;  // Of seats 0 and 2, then of 1 and 3.
  engine::Button* playAgainButton = nullptr;
  engine::Button* skipButton = nullptr;

  // Points and scores.
  ui::UIAnimator* animPointsBoard = nullptr;
  ui::TextLabelView* tlBidderInfo = nullptr;
  ui::TextLabelView* tlBidInfo = nullptr;
  ui::TextLabelView* tlOurPoints = nullptr;
  ui::TextLabelView* tlTheirtPoints = nullptr;
  engine::Animator* animUserScore = nullptr;
  engine::Animator* animOponentScore = nullptr;

  // Chips.
  std::vector<engine::Object*> chips;
  engine::Object* potObject = nullptr;
  engine::Vec3 potChipPosition;  // In the world.
  engine::Text* potAmountText = nullptr;
  engine::Text* userChipsText = nullptr;
  engine::Text* betAmountInfoText = nullptr;

  // The menu.
  engine::Animator* animator = nullptr;
  engine::Button* navigationButton = nullptr;
  engine::Button* settingsButton = nullptr;
  engine::Object* exitDialogObject = nullptr;
  engine::Text* exitToLobbyText = nullptr;

  int sizePass = 40;  // Text sizes in a bid bubble.
  int sizeBid = 70;
  float timeShowBidText = 0.4f;
  bool hasTimer = false;  // The seats' timers start with a deal.
  bool isPackable = false;

  // Set as the table runs.
  util::Ref<SoundController> soundController;
  util::Ref<ResourceController> resourceController;
  std::vector<IGameViewListener*> uiListeners;
  int playedSetViewCount = 0;  // Cards on their way to the trick's winner.
};

}  // namespace com::quarnel::cardgames::twentynine::controller
