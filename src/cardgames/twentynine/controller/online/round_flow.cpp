// The server's states of a round: a new game, the bets, the two deals, the next round; and the
// deal that is cancelled and the round that is skipped.
#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "multiplayer/game_session.h"
#include "multiplayer/player_profile.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;

// Seconds.
constexpr float kBetInterval = 0.25f;
constexpr float kPauseBeforeSingleHand = 1;
constexpr float kInvalidDealNoticeTime = 6;
// Said when the server deals again and gives no reason.
constexpr char kDealtAgainText[] = "The cards are dealt again";

}  // namespace

// A snapshot that failed its check has not become the table's.
void Controller::OnGameDataStateChanged(std::shared_ptr<Room> room, int /*gameDataState*/) {
  if (!IsFollowing() || !Accept(room == gameData->room)) return;
  switch (room->GameDataState()) {
    case RoundData::STARTING_NEW_GAME:
      NewGame();
      return NewRound();
    case RoundData::CONTINUE_NEW_ROUND:
      return ContinueRound();
    case RoundData::BETTING:
      if (GetGameState() >= State::GS_BETTING && gameData->GetPot() == 0) StartBetting();
      return;
    case RoundData::DISTRIBUTING_CARD:
    case RoundData::DISTRIBUTING_CARD_ONE:
      if (!isInitializedRoundCalled) InitializeRound();
      if (room->GameDataState() == RoundData::DISTRIBUTING_CARD) return;
      return DistributeCards(*room, kFirstSet);
    case RoundData::DISTRIBUTING_CARD_TWO:
      if (Accept(HasHandsOf(kCardsPerSet) && HoldsContractOf(room->game.gameData))) {
        DistributeCards(*room, kSecondSet);
      }
      return;
    case RoundData::COMPLETE_BIDDING:
      return WaitForTrickRoundStart();
  }
}

void Controller::NewGame() {
  SettleDecidedGame();
  StopAllSteps();
  isBetCharged_ = isSettled_ = false;
  winners.clear();

  const Room& room = LatestRoom();
  if (IsSeat(room.game.gameData.dealer)) gameData->dealer = room.game.gameData.dealer;
  gameData->ResetValueForNewGame();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!gameData->players[seat]) SeatParticipant(seat, room.game.participants[seat]);
  }
  uiController->OnUserJoinTable(*gameData);
  uiController->OnStartNewGame(*gameData);
  if (mpClient->IsRoomPrivate()) uiController->roomInfoButton->object().SetActive(false);
}

void Controller::NewRound() {
  StopAllSteps();
  gameData->ResetPot();
  ActivatePlayer();
  uiController->OnStartNewRound(*gameData);
  InitializeRound();
}

void Controller::ActivatePlayer() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    PlayerOnline* player = gameData->GetParticipantInSeat(seat);
    if (!player || player->IsActivated() || !LatestRoom().IsParticipantActive(seat)) continue;
    player->SetIsActivated(true);
    player->SetStatus(Player::STATUS_ACTIVE);
    uiController->OnParticipantActivated(*gameData, seat);
  }
}

void Controller::InitializeRound() {
  isInitializedRoundCalled = true;
  const int first = LatestRoom().game.gameData.firstPlayingParticipant;
  if (IsSeat(first)) gameData->firstPlayingPlayer = gameData->nextPlayer = first;
  ResetRound();
  SetState(State::WAIT_FOR_TRICK_ROUNDS_START);
  uiController->isPackable = false;
  uiController->trumpButton->SetVisible(false);
}

void Controller::ResetRound() {
  ResetTableAndPlayersForNewRound(*gameData);
  gameData->card7thTrump = nullptr;
  for (const auto& player : gameData->players) {
    if (player) player->card7thTrump = nullptr;
  }
  crCollectTrick_.Stop();
  DropHeldBackTrick();
  isSecondSetUnsorted_ = false;
  unlockAskedAt_ = TableValues::NONE;
}

void Controller::ContinueRound() {
  const RoundData& round = LatestRoom().game.gameData;
  if (!IsIn(State::GS_WAITING_FOR_NEW_ROUND) && gameData->roundCount != round.roundCount) {
    CloseMissedRound();
  }
  gameData->roundCount = round.roundCount;
  if (IsSeat(round.dealer)) gameData->dealer = round.dealer;
  gameData->topDownScoreValue = round.scores[0];
  gameData->leftRightScoreValue = round.scores[1];
  ShowTeamScores();
  uiController->OnContinueRound(*gameData);
  InitializeRound();
}

// The table may lack some of the round's points. Its own result is told only if the server's
// scores bear it out, and it never ends the game, which the server has just continued.
void Controller::CloseMissedRound() {
  AbandonRound();
  const std::string result = ScoreRound(*gameData);
  const std::vector scores{gameData->topDownScoreValue, gameData->leftRightScoreValue};
  if (scores != LatestRoom().game.gameData.scores) return;
  uiController->roundOverAlert->isAutoClose = true;
  uiController->roundOverAlert->Open(result);
}

// The bets stand, however far they had come on the screen.
void Controller::StopAllSteps() {
  if (crAddChipsToPot_.IsRunning()) TakeBetsAtOnce();
  StopAllRoutines();
  isAfkDelayActive = false;
}

void Controller::StartBetting() {
  SetState(State::GS_BETTING);
  StopRoundStartCountDown();
  Restart(crAddChipsToPot_, AddChipsToPotCoroutine(gameData->room));
}

engine::Routine Controller::AddChipsToPotCoroutine(std::shared_ptr<Room> room) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat == UserSeat()) ChargeUserBet();
    if (!PaysBet(*room, seat)) continue;
    gameData->players[seat]->RemoveChips(room->bet);
    if (auto& chips = room->game.participants[seat].currentChips) *chips -= room->bet;
    uiController->UpdateParticipantChipsView(*gameData, seat);
    gameData->AddToPot(room->bet);
    soundController->PlaySoundEffect(sound::kBlindBet);
    uiController->OnParticipantBet(*gameData, seat, seat == kSeatCount - 1);
    co_await engine::Seconds{kBetInterval};
  }
}

bool Controller::PaysBet(const Room& room, int seat) const {
  return gameData->players[seat] && (room.IsParticipantActive(seat) || Config().isBetBotChips);
}

void Controller::ChargeUserBet() {
  if (std::exchange(isBetCharged_, true)) return;
  PlayerProfile& profile = PlayerProfile::Instance();
  GameSession& session = GameSession::Instance();
  profile.SetHandPlayedCount(profile.HandPlayedCount() + 1);
  profile.SetCurrentChips(profile.CurrentChips() - LatestRoom().bet);
  session.SetOnlinePlayed(session.OnlinePlayed() + 1);
  uiController->SetUserChips();
}

// A snapshot from after the payout may no longer name the pot.
void Controller::TakeBetsAtOnce() {
  crAddChipsToPot_.Stop();
  ChargeUserBet();
  if (runningRoom_->pot > 0) gameData->SetPot(runningRoom_->pot);
  uiController->OnBetComplete(*gameData, false);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (PaysBet(*runningRoom_, seat)) uiController->PutChipsInPot(ViewOf(*gameData, seat));
  }
}

void Controller::DistributeCards(const Room& room, int set) {
  SetState(State::GS_CARD_DISTRIBUTING);
  if (set == kSecondSet) return DistributeSecondSet(room);
  gameData->ReturnAllCardsToDeck();
  if (gameData->deck->Count() != core::kCardCount) {
    gameData->deck = std::make_unique<TwentyNineDeck>();
  }
  StopRoundStartCountDown();
  DistributeFirstSet(room);
}

void Controller::DistributeFirstSet(const Room& room) {
  SetState(State::GS_CARD_DISTRIBUTING_FIRST);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    DealCards(room, seat, 0, kCardsPerSet);
    core::SortCards(gameData->playerCards[seat], gameData->cardColorComparatorDsc);
  }
  uiController->deckView->ResetDeckView();
  uiController->OnCardDistributed(*gameData, kFirstSet);
}

void Controller::DistributeSecondSet(const Room& room) {
  SetState(State::GS_CARD_DISTRIBUTING_SECOND);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    DealCards(room, seat, kCardsPerSet, TableValues::CARD_PER_HAND);
  }
  isSecondSetUnsorted_ = true;
  TakeSeventhCardAsTrump(*uiController, *gameData);
  StopTimerAndCloseDoubleView();
  StopTimerAndCloseRedoubleView();
  StopUserTimer();
  uiController->OnCardDistributed(*gameData, kSecondSet);
}

Controller::Deal Controller::DealOf(const Room& room) {
  return {room.game.gameId, room.game.gameData.roundCount, room.game.gameData.cards};
}

// The deck keeps every card; the hands only refer to them. Whatever way a round begins or comes
// back, a user dealt into it has a seat on the screen.
void Controller::DealCards(const Room& room, int seat, int first, int end) {
  if (seat == UserSeat() && satOutDeal_ != DealOf(room)) uiController->ShowUserSeat();
  const std::vector<int> cards = DealtCards(room.game.gameData, seat, end);
  for (int index = first; index < end; ++index) {
    gameData->playerCards[seat].push_back(gameData->deck->PeekCardWithRawValue(cards[index]));
  }
}

// The trump was chosen before the second deal, whose snapshot names it as the server holds it. A
// choice is read from its value alone, where any value but a suit names the seventh card, so only
// the snapshot shows a table that took the wrong one. The seventh card's suit is that of the card
// dealt.
bool Controller::HoldsContractOf(const RoundData& round) const {
  if (gameData->is7thCardTrump != round.is7thCardTrump) return false;
  return round.is7thCardTrump || gameData->trumpType == round.trumpSuit;
}

bool Controller::HasHandsOf(int cardCount) const {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!gameData->players[seat] || std::ssize(gameData->playerCards[seat]) != cardCount) {
      return false;
    }
  }
  return true;
}

void Controller::OnCardDistributionAnimationComplete() {
  if (IsIn(State::GS_CARD_DISTRIBUTING_SECOND)) AfterDistributeSecondSet();
}

void Controller::AfterDistributeSecondSet() {
  SortSecondSet();
  if (gameData->scoreFactor > TableValues::kDoubledFactor || gameData->isNewTrickRoundStarted) {
    return WaitForTrickRoundStart();
  }
  DelayAction(uiController->handViews[kUserView]->timeSortCards + kPauseBeforeSingleHand,
              [this] { OfferSingleHand(); });
}

void Controller::SortSecondSet() {
  if (!std::exchange(isSecondSetUnsorted_, false)) return;
  SortAndShowHands(*uiController, *gameData);
  UpdatePoints();
}

// Another seat's claim, or the first trick, may have come in the meantime.
void Controller::OfferSingleHand() {
  if (!IsIn(State::GS_CARD_DISTRIBUTING_SECOND)) return;
  gameData->isNewTrickRoundStarted ? WaitForTrickRoundStart() : ManageSingleHand();
}

void Controller::WaitForTrickRoundStart() {
  SetState(State::GS_WAITING_FOR_TRICK_ROUND_START);
  SortSecondSet();
  CloseAllQuestions();
  StopUserTimer();
  uiController->OnBiddingCompleted(*gameData);
  if (gameData->isSingleHandPlaying) uiController->trumpButton->ShowTrump(gameData->trumpType);
  ShowPoints(*uiController, *gameData);
  uiController->ShowScoreBoards();
  isUserUnlockedTrumpThisTurn = false;
  if (gameData->isNewTrickRoundStarted) OnTrickRoundStartedAdvaced();
}

void Controller::CloseAllQuestions() {
  StopTimerAndCloseBidView();
  StopTimerAndCloseDoubleView();
  StopTimerAndCloseRedoubleView();
  StopTimerAndCloseSingleHandView();
  StopTimerAndCloseTrumpSetView();
}

void Controller::UpdatePoints() {
  ShowPoints(*uiController, *gameData);
  uiController->skipButton->object().SetActive(LatestRoom().isSkipEnabled &&
                                               MaySkipRound(*gameData));
}

// The server deals the round again, to every seat: the user who sat the deal out is dealt in.
void Controller::InvalidDistribution(int /*code*/, const std::string& reason) {
  if (!IsFollowing()) return;
  satOutDeal_.reset();
  SetState(State::GS_CARD_DISTRIBUTING);
  StopAllSteps();
  uiController->StopParticipantsArrangingTimer();
  uiController->ResetViewsAfterInvalidDist();
  uiController->OnRoundComplete(*gameData);
  uiController->toastDropDownTop->Show(reason.empty() ? kDealtAgainText : reason,
                                       kInvalidDealNoticeTime);
  isInitializedRoundCalled = false;
}

void Controller::OnClickSkipButton() {
  if (!IsFollowing()) return;
  uiController->skipButton->object().SetActive(false);
  mpClient->SendSkipRoundRequest(Guard([this] { OnSkipRound(); }), [](const ResponseError& error) {
    util::LogDebug("{}", util::FromOutside(error.ToString()));
  });
}

// The server scored the round with every trick that it has reported.
void Controller::OnSkipRound() {
  if (!IsFollowing()) return;
  CloseReportedTricks();
  if (IsRoundOver()) return;
  AbandonRound();
  updateScore();
}

bool Controller::IsRoundOver() const { return GetGameState() >= State::GS_WAITING_FOR_NEW_ROUND; }

void Controller::AbandonRound() {
  SetState(State::GS_SKIPING_ROUND);
  StopAllSteps();
  ResetDeal(*uiController);
  uiController->OnRoundComplete(*gameData);
  uiController->StopParticipantsArrangingTimer();
  isInitializedRoundCalled = false;
}

}  // namespace com::quarnel::cardgames::twentynine::controller
