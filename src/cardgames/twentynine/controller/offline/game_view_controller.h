// The view controller of the offline table. It shows what `GameController` tells it to, reads the
// table only through `IGameData`, and reports the ends of its animations to its listeners.
#pragma once

#include <cstdint>

#include "cardgames/twentynine/controller/table_display.h"

namespace com::quarnel::cardgames::twentynine::controller {

class GameViewController : public engine::Component, public TableWidgets {
 public:
  using Table = core::IGameData;

  static constexpr char ANIM_KEY_IS_GLASS_VISIBLE[] = "isGlassVisible";
  static constexpr char ANIM_KEY_IS_OPEN[] = "isOpen";

  // Only those added before the view starts hear of its start.
  void AddGameViewListener(IGameViewListener* listener) { uiListeners.push_back(listener); }
  views::TableView* GetTableView() const { return tableView; }

  // Games and rounds.
  void OnUserJoinTable(const Table& gameData);
  void OnStartNewGame(const Table& gameData);
  // Shows the scores of a saved game in place of the start buttons.
  void OnResumeGame(const Table& gameData);
  void OnStartNewRound(const Table& gameData);
  void OnContinueRound(const Table& gameData);
  void OnRoundComplete(const Table& gameData) { ClearRoundMarks(*this, gameData); }
  void UpdateScore(int ourScore, int theirScore) { ShowScores(*this, ourScore, theirScore); }
  void MoveDealerChips(const Table& gameData);
  void ShowUserPanel() { tableView->userSeatView->viewParticipantInfo->SetActive(true); }

  // Dealing. The second form lays every hand out at once.
  void OnCardDistributed(const Table& gameData, int set);
  void OnCardDistributed(const Table& gameData, bool isAnimate, bool isDistributeSingle);
  void SetCardsToHand(views::HandView& handView, const core::CardList& cards, bool isShowFace,
                      bool isAnimate);
  void OnUserCardsSorted(const Table& gameData) { SortUserHand(*this, gameData); }
  void Show7thCardOverlayToBackCard(const core::Card& card);
  void remove7thCardOverlayFromFrontCard(const core::Card& card);

  // The auction.
  void OnBiddingStarted(const Table& gameData);
  void OnParticipantTookBid(const Table& gameData, int seat, int bid);
  void OnBiddingCompleted(const Table& gameData);
  void OnParticipantBidDouble(const Table& gameData, int seat);
  void OnParticipantBidRedouble(const Table& gameData, int seat);

  // The tricks.
  void OnUserTurn(const Table& gameData);
  void DisableUnplayableCards(const Table& gameData, int seat) { TintHand(*this, gameData, seat); }
  void OnParticipantTookTurn(const Table& gameData, int seat, const core::Card& card,
                             bool isAnimate);
  // Rebuilds a trick: call it for each card in the order they were played.
  void MoveCardFromHandToBoard(const Table& gameData, int seat, const core::Card& card,
                               bool isAnimate);
  void MoveCardToGainer(const Table& gameData, bool isAnimate);
  void OnTrickRoundComplete(const Table& gameData);
  void ShowSkipButton(bool flag) { skipButton->object().SetActive(flag); }

  // Chips, for a table with a pot.
  void OnParticipantBet(const Table& gameData, int seat, bool fireCompleteEvent, bool isAnimate);
  void OnGameComplete(const Table& gameData);
  void AddPotToUserChipsText(std::int64_t amount) { StartRoutine(CountUpUserChips(amount)); }

  // The menu.
  void OnClickOpenMenu(std::string_view trigger) { OpenMenu(*this, trigger); }
  void OnClickCloseMenu() { CloseMenu(*this); }
  void OnClickBackButton();
  // A tap beside the menu does not answer the exit question.
  void OnClickDim();
  void OnClickDim2() { OnClickDim(); }
  void OnClickOpenSubMenu(std::string_view subMenuTrigger) { OpenSubMenu(*this, subMenuTrigger); }
  void OnClickOpenExitToLobbySubMenu(std::string_view subMenuTrigger);
  void ShowExitDialog(bool /*flag*/) { TriggerExitDialog(*this); }
  void PlayUISound() { PlaySound(*this, sound::kButton); }
  void FireParticipantInfoViewClicked(ParticipantInfoView& view) {
    FireProfileClicked(*this, view);
  }

  // This table has neither.
  void ShowActionMenu(bool /*flag*/) {}
  void HideUserInfoView() {}

  ui::DialogView* invalidDistribution = nullptr;
  engine::Button* newGameButton = nullptr;
  engine::Button* resumeButton = nullptr;
  // In the game-over dialog: the user, the partner, Left, Right.
  std::vector<engine::Image*> gameCompleteViewUserImages;
  bool isCatchBackButton = true;
  bool hasBet = false;
  bool hasScoreView = false;

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::ViewController; }
  void Start() override;
  void Update() override;

 private:
  void InitAllViews();
  void FireViewStarted() { Fire(*this, &IGameViewListener::OnViewStarted); }
  void HideStartButtons();
  void JoinParticipantAtSeat(const Table& gameData, int seat, int mappedSeat);
  void ResetAllViews();
  void ClearTableForDeal();
  void Vibrate() { VibrateIfEnabled(runtime()); }
  void OnDistributionComplete(int /*set*/) { FireCardDistributionAnimationComplete(); }
  void FireCardDistributionAnimationComplete();

  void OnParticipantChipsMovedToPot(std::int64_t pot, bool isFireEvent);
  void MoveChipsToWinner(int mappedWinner);
  void OnChipsMovedToRoundWinner(int chipIndex);
  engine::Routine CountUpUserChips(std::int64_t amount);

  int chipsCount = 0;  // Stacks on their way to the game's winner.
};

}  // namespace com::quarnel::cardgames::twentynine::controller
