// The view controller of the online table. It shows what `GameControllerOnline` tells it to, reads
// the table only through `IGameData`, and reports the ends of its animations to its listeners.
//
// A `seat` is a seat of the table; a `mappedSeat` or `view` is a view index. Times are seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cardgames/twentynine/controller/table_display.h"
#include "cardgames/twentynine/table_values.h"
#include "cardgames/views/participant_profile_view.h"
#include "ui/toast.h"

namespace com::quarnel::cardgames::twentynine::controller {

class GameViewControllerOnline : public engine::Component, public TableWidgets {
 public:
  using Table = core::IGameData;

  static constexpr char kChatTrigger[] = "chatOptionOpen";
  static constexpr char kRoomInfoTrigger[] = "roomInfoOpen";
  static constexpr char kSlowConnectionText[] = "Slow Internet Connection !";
  // Where a leave-to-lobby question waits, above the screen.
  static constexpr engine::Vec2 kQuestionOutOfSight{0, 800};

  void AddGameViewListener(IGameViewListener* listener) { uiListeners.push_back(listener); }
  void RemoveGameViewListener(IGameViewListener* listener) { std::erase(uiListeners, listener); }
  views::TableView* GetTableView() const { return tableView; }

  // Seats and rounds (view_seats.cpp).
  void OnUserJoinTable(const Table& gameData);
  void OnUserJoinRunningTable(const Table& gameData);
  // A user who joins a running game sits its deal out, unseen; every other deal is the user's own,
  // and the controller shows the seat as it deals the user in.
  void ShowUserSeat();
  void OnParticipantJoinTable(const Table& gameData, int seat);
  void OnParticipantLeftTable(const Table& gameData, int seat);
  void OnParticipantReplacedByBot(const Table& gameData, int seat);
  void OnParticipantActivated(const Table& gameData, int seat);
  void ResetAllViews();
  // Chips, pot, points board and round counter stay.
  void ResetViewsAfterInvalidDist();
  void OnStartNewGame(const Table& gameData);
  void OnStartNewRound(const Table& gameData);
  void OnContinueRound(const Table& gameData);
  void OnRoundComplete(const Table& gameData) { ClearRoundMarks(*this, gameData); }
  void ShowRoundNumber(int round, int max);
  void ShowRoundStartingCountDownText(bool flag);
  void SetRoundStartCountDownText(int seconds);
  void UpdateScore(int ourScore, int theirScore) { ShowScores(*this, ourScore, theirScore); }
  void ShowScoreBoards();
  void HidePointsBoard();

  // Chips (view_chips.cpp).
  void OnParticipantBet(const Table& gameData, int seat, bool fireCompleteEvent);
  void UpdateParticipantChipsView(const Table& gameData, int seat);
  void OnBetComplete(const Table& gameData, bool isAnimate);
  void MoveChipsToPot(const Table& gameData, bool isAnimate);
  void PutChipsInPot(int view);
  void MoveDealerChips(const Table& gameData);
  void MoveDealerChips(const Table& gameData, int dealer, bool isAnimate);
  void OnGameComplete(const Table& gameData, const std::vector<int>& winners,
                      std::int64_t winnerGain);
  void OnGameCompleteOnForfeit(const Table& gameData, int winner);
  // These move the stacks that are shown, at most `count`. The last form reports no end.
  void MoveChipsToMappedWinner(int mappedWinner, int count = TableValues::DEFAULT_SEAT_COUNT);
  void MoveChipsToMappedParticipant(int mappedSeat, int count);
  void HideChipsAndPot();
  void ShowWinEffectParticles(const Table& gameData, const std::vector<int>& seats);
  // Counts the seat's chips up to what it has now.
  void AddToParticipantChips(const Table& gameData, int seat, std::int64_t amount);
  void AddPotToParticipantChips(const Table& gameData, int seat);
  void SetUserChips();

  // Dealing (view_play.cpp).
  void OnCardDistributed(const Table& gameData, int set);
  void OnCardDistributed(const Table& gameData);
  void OnCardDistributedForRunningGame(const Table& gameData);
  void SetCardsToHand(views::HandView& handView, const core::CardList& cards, bool isShowFace,
                      bool isAnimate);
  void UpdateParticipantsHand(const Table& gameData);
  void UpdateParticipantHand(const Table& gameData, int seat);
  void OnUserCardsSorted(const Table& gameData) { SortUserHand(*this, gameData); }
  void Show7thCardOverlayToBackCard(const core::Card& card);
  void remove7thCardOverlayFromFrontCard(const core::Card& card);

  // The auction (view_play.cpp).
  void OnBiddingStarted(const Table& gameData);
  void OnUserBidTurn(const Table& gameData);
  void OnUserBidTurn(const Table& /*gameData*/, int /*suggestedBid*/) { bidView->Open(true); }
  void OnParticipantBidTurn(const Table& gameData, int seat, int maxTime, int currentTime);
  void OnParticipantBidTurn(const Table& gameData, int seat);
  void OnParticipantTookBid(const Table& gameData, int seat, int bid);
  void OnBiddingCompleted(const Table& gameData);
  void OnParticipantBidDouble(const Table& table, int seat) { ShowDouble(*this, table, seat); }
  void OnParticipantBidRedouble(const Table& table, int seat) { ShowRedouble(*this, table, seat); }
  void SetBidInfo(const Table& gameData, int seat, int current, int target);
  void SetBidInfo(int mappedSeat, int current, int target);

  // The seats' timers (view_play.cpp).
  void ShowParticipantTimer(const Table& gameData, int seat, int maxTime, int currentTime,
                            bool isStartTimer);
  void ShowMappedParticipantTimer(int mappedSeat, int maxTime, int currentTime, bool isStartTimer);
  void StopParticipantArrangingTimer(const Table& gameData, int seat);
  void StopParticipantsArrangingTimer();

  // The tricks (view_play.cpp).
  void OnUserTurn(const Table& gameData, int maxTime, int currentTime);
  void OnTurnChanged(const Table& gameData, int seat, int maxTime, int currentTime);
  void DisableUnplayableCards(const Table& gameData, int seat) { TintHand(*this, gameData, seat); }
  void OnParticipantTookTurn(const Table& gameData, int seat, const core::Card& card, int serial);
  void OnParticipantSubmittedCard(const Table& gameData, const std::string& participantId,
                                  int seat);
  bool IsTookTurn(const Table& gameData, int seat) const;
  // The seat's hand is laid out as the table holds it, so a card that was only shown flies back.
  void UndoParticipantTurn(const Table& gameData, int seat);
  // Rebuilds a trick: call it for each card in the order they were played.
  void MoveCardFromHandToBoard(const Table& gameData, int seat, const core::Card& card);
  void ClearPlayedSets();
  void HighlightWinnerSet(const Table& gameData) { HighlightTrickWinner(*this, gameData); }
  void MoveCardToGainer(const Table& gameData) { MoveTrickToWinner(*this, *this, gameData, true); }
  void OnTrickRoundComplete(const Table& gameData);
  void OnCardsMovedToBoard();

  // Pictures, profiles and chat (view_people.cpp).
  void SetParticipantProfilePicture(const Table& gameData, int seat,
                                    const std::string& participantId, int imageId);
  void SetParticipantProfilePicture(const Table& gameData, int seat, const engine::Sprite& sprite);
  void SetGameOverAlertProfilePicture(int seat, const engine::Sprite& sprite);
  void FireParticipantInfoViewClicked(ParticipantInfoView& view);
  void ShowParticipantProfileView(int seat, const Table& gameData, const std::string& displayName);
  void UpdateParticipantProfileView(const std::string& country, std::int64_t currentChips,
                                    std::int64_t highestChips, int win, int played);
  void ShowParticipantInfoView(int seat, const Table& gameData);
  void ShowUserParticipantInfoView(bool flag);
  void ShowChatBox(const Table& gameData, int seat, const std::string& message);
  void ShowChatBox(const Table& gameData, int seat, const engine::Sprite& sprite);
  void DisableChatButton(float time);
  void ShowChatOptions() { OnClickOpenMenu(kChatTrigger); }
  void HideChatOptions() { OnClickCloseMenu(); }

  // The menu (view_menus.cpp).
  void OnClickOpenMenu(std::string_view trigger) { OpenMenu(*this, trigger); }
  void OnClickCloseMenu() { CloseMenu(*this); }
  void OnClickDim();
  void OnClickOpenSubMenu(std::string_view trigger) { OpenSubMenu(*this, trigger); }
  void OnClickOpenExitToLobbySubMenu(std::string_view subMenuTrigger);
  void OnClickNavigationButton() { AskToExit(kExitQuestion); }
  void OnClickSettingsButton() { OnClickOpenMenu(kSettingsTrigger); }
  void OnClickBackButton();
  void ShowExitDialog(bool /*flag*/) { TriggerExitDialog(*this); }
  void ShowQuickSearchDialog(bool flag) { quickSearchDialogObject->SetActive(flag); }
  void PlayUISound() { PlaySound(*this, sound::kButton); }

  // Overlays (view_menus.cpp).
  void ShowPrivateTableCreateInfo(const std::string& roomId);
  void HidePrivateTableCreateInfo() { PrivateTableCreateInfoObject->SetActive(false); }
  void OnClickSharePrivateTableCode();
  void OnClickBackInPrivateTableInfo();
  void ShowReconnectingPopup(bool flag) { reconnectingPopupObject->SetActive(flag); }
  void ShowReconnectingExitToLobby();
  void HideReconnectingExitToLobby();
  void ShowSearchingExitToLobby();
  void HideSearchingExitToLobby();
  void ShowSlowConnectionPopup();
  void HideSlowConnectionPopup();
  void AFKMode(bool flag);

  // This table has no widget for these.
  void ShowCountDownUserBidTime(bool /*flag*/) {}
  void ShowCountDownUserTurnTime(bool /*flag*/) {}
  void UpdateScore(const Table& /*gameData*/) {}
  void SetScores(const Table& /*gameData*/, const std::vector<int>& /*scores*/) {}
  void UpdatePlayData(const Table& /*gameData*/) {}

  // Finding a table, and losing it.
  engine::Object* searchingOverlay = nullptr;
  engine::Button* searchingBackButton = nullptr;
  engine::Object* searchingExitToLobbyPopup = nullptr;
  engine::Button* searchingExitYesButton = nullptr;
  engine::Button* searchingExitNoButton = nullptr;
  engine::Object* joinGameErrorPopup = nullptr;
  engine::Text* joinRoomErrorText = nullptr;
  engine::Object* reconnectingPopupObject = nullptr;
  engine::Button* reconnectingBackButton = nullptr;
  engine::Object* reconnectingExitToLobbyPopup = nullptr;
  engine::Button* reconnectExitYesButton = nullptr;
  engine::Button* reconnectExitNoButton = nullptr;
  engine::Object* quickSearchDialogObject = nullptr;
  engine::Button* switchRoomButton = nullptr;  // May be absent.

  // The room.
  engine::Object* PrivateTableCreateInfoObject = nullptr;
  engine::Text* privateTableCodeText = nullptr;
  engine::Button* roomInfoButton = nullptr;
  engine::Object* roomInfoPopup = nullptr;
  engine::Text* roomNumberInfoText = nullptr;
  engine::Text* betAmountText = nullptr;
  engine::Text* roundStartText = nullptr;
  ui::TextLabelView* tlRoundNumberInfo = nullptr;
  engine::Button* peekTrumpButton = nullptr;  // The trump button answers its taps.

  // Messages and people.
  Toast* toastDropDownTop = nullptr;
  ui::DialogView* centralMessageAlert = nullptr;
  engine::Button* chatOptionsButton = nullptr;
  engine::Button* chatOptionsCloseButton = nullptr;
  views::ParticipantProfileView* participantProfileView = nullptr;
  std::vector<engine::Image*> imgGameOverAlrertProfiles;  // Of seats 0 and 2, then of 1 and 3.
  ui::BaseAnimator* animGlassPaneNoEvent = nullptr;
  ui::UIAnimator* animAFKView = nullptr;

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::ViewController; }
  void Start() override;
  void Update() override;

 private:
  // view_seats.cpp
  void InitAllViews();
  void WireButtons();
  void FireViewStarted() { Fire(*this, &IGameViewListener::OnViewStarted); }
  void FillSeatPanel(const Table& gameData, int seat);
  void ShowStakes(const Table& gameData);
  void StopViewRoutines();
  void ClearForDeal(const Table& gameData);
  void HideUserSeat();

  // view_chips.cpp
  void ShowPot(std::int64_t pot);
  void OnParticipantChipsMovedToPot(std::int64_t pot, bool isFireEvent);
  void OnChipsMovedToPot();
  std::vector<int> ShownStacks(int count) const;
  void FlyStackToWinner(int chip, int mappedWinner, int rank);
  void OnChipsMovedToRoundWinner(int chipIndex);
  void ReportIfChipsHaveLanded();
  engine::Routine CountUpChips(int view, std::int64_t total, std::int64_t amount);
  void ShowChipCount(int view, std::int64_t count);

  // view_play.cpp
  void OnDistributionComplete();
  views::TimerView& TimerAt(int view) const { return *tableView->seatViews.at(view)->arrangeTimer; }
  void RestartTimer(int view);
  void HideTimer(int view);

  // view_people.cpp
  void ShowPicture(int seat, int view, const engine::Sprite& sprite);

  // view_menus.cpp
  void AskToExit(const char* question);
  using MoveQuestion = void (GameViewControllerOnline::*)(engine::Vec2 position);
  void MoveReconnectingExitPopup(engine::Vec2 position);
  void MoveSearchingExitPopup(engine::Vec2 position);
  static void HideObject(engine::Object& object) { object.SetActive(false); }
  void SlideQuestionIn(engine::Object& popup, MoveQuestion move);
  void SlideQuestionOut(engine::Object& popup, MoveQuestion move);

  int chipsMovingToWinnerCount = 0;
};

}  // namespace com::quarnel::cardgames::twentynine::controller
