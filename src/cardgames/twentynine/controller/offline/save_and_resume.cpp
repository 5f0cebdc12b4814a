// The table is saved whenever the app may be about to end, in the middle of any step. Resuming
// rebuilds the screen from it and takes the step that was pending.
#include "cardgames/twentynine/controller/offline/game_controller.h"
#include "cardgames/twentynine/controller/offline/saved_game.h"
#include "multiplayer/player_profile.h"
#include "util/log.h"
#include "util/preferences.h"
#include "util/save_and_load.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using enum core::GameState;

constexpr float kWaitAfterCollectedTrick = 1.5f;

// Null, with the reason in the log, when the file holds no game that can go on.
std::unique_ptr<GameDataOffline> LoadSavedGame() {
  try {
    auto table = util::SaveAndLoad::Load<GameDataOffline>(GameController::SAVE_KEY);
    if (!table) throw util::DecodeError("it is empty");
    ValidateSavedGame(*table);
    return table;
  } catch (const util::DataError& error) {
    util::LogError("Unable to resume the saved game: {}", error.what());
    return nullptr;
  }
}

}  // namespace

void GameController::OnApplicationPause(bool isPaused) {
  if (isPaused) SaveGame();
}

void GameController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveGame();
}

void GameController::SaveGame() {
  if (!isSaveGame || !gameData) return;
  PlayerProfile& profile = PlayerProfile::Instance();
  if (IsIn(GS_GAME_OVER) || gameData->IsGameOver()) return profile.SetHasOfflineSavedGame(false);
  if (IsIn(GS_WAITING_FOR_START) && profile.HasOfflineSavedGame()) return;
  try {
    util::SaveAndLoad::Save(SAVE_KEY, *gameData);
    profile.SetHasOfflineSavedGame(true);
  } catch (const util::DataError& error) {
    util::LogError("Unable to save the game: {}", error.what());
  }
}

void GameController::DiscardSavedGame() {
  if (!isSaveGame) return;
  PlayerProfile::Instance().SetHasOfflineSavedGame(false);
  // Now, or a kill within this frame would leave a Resume button without a game behind it.
  util::Preferences::Current().Flush();
  try {
    util::SaveAndLoad::Delete(SAVE_KEY);
  } catch (const util::DataError& error) {
    util::LogError("Unable to delete the saved game: {}", error.what());
  }
}

void GameController::ResumeGame() {
  std::unique_ptr<GameDataOffline> saved = LoadSavedGame();
  if (!saved) {
    if (isSaveGame) PlayerProfile::Instance().SetHasOfflineSavedGame(false);
    return uiController->resumeButton->object().SetActive(false);
  }
  isResuming = true;
  gameData = std::move(saved);
  uiController->OnResumeGame(*gameData);
  // The file and its flag stay until the next save replaces them whole, so that a crash or a kill
  // before that save brings this game back as it was, rather than losing it.
  ContinueSavedGame();
  isResuming = false;
}

void GameController::ContinueSavedGame() {
  switch (StageOf(GetGameState())) {
    case SavedStage::NoGame:
      return NewGame();
    case SavedStage::Betting:
      uiController->OnStartNewRound(*gameData);
      return CompleteBetting();
    case SavedStage::Auction:
      return ResumeBidCall();
    case SavedStage::VoidDeal:
      return startNewRoundAfterInvalidTrump();
    case SavedStage::BeforeTricks:
      return ResumeBeforeTricks();
    case SavedStage::InTrick:
      return ResumeTrick();
    case SavedStage::AfterTrick:
      return ResumeAfterTrick();
    case SavedStage::Result:
      ShowClosedAuction();
      return updateScore(true);
    case SavedStage::BetweenRounds:
      uiController->OnStartNewRound(*gameData);
      return ContinueRound();
  }
}

void GameController::LayOutTable() {
  uiController->OnStartNewRound(*gameData);
  StartBettingOnResume();
  uiController->OnCardDistributed(*gameData, false, false);
  uiController->HideUserInfoView();
}

void GameController::StartBettingOnResume() {
  if (gameData->GetPot() <= 0) return;
  gameData->SetPot(0);
  for (int seat = 0; seat < gameData->GetSeatCount(); ++seat) {
    gameData->AddToPot(gameData->GetBet());
    uiController->OnParticipantBet(*gameData, seat, false, false);
  }
}

void GameController::ShowOpenAuction() {
  LayOutTable();
  uiController->OnBiddingStarted(*gameData);
  UpdateBidView();
}

// Every seat stands at the lowest bid until it speaks, but only the holder can have made that bid.
// The user's own bids stay out of sight, as they were before the save.
void GameController::UpdateBidView() {
  for (int seat = 0; seat < gameData->GetSeatCount(); ++seat) {
    const int bid = gameData->GetCurrentBid(seat);
    const bool hasBid = bid != TableValues::BID_MIN || seat == gameData->baseBiddingPlayer;
    if (hasBid && IsBidByComputer(seat)) {
      uiController->OnParticipantTookBid(*gameData, seat, bid);
    }
  }
}

void GameController::ShowClosedAuction() {
  LayOutTable();
  uiController->OnBiddingCompleted(*gameData);
  uiController->GetTableView()->SetDragEnabled(true);
  UpdatePoints();
  RestoreTrumpButton();
}

void GameController::RestoreTrumpChoice() {
  uiController->trumpButton->SetType(gameData->trumpType);
  uiController->trumpButton->isPeekable = gameData->biddedPlayerNo == kUserSeat;
}

void GameController::RestoreTrumpButton() {
  TrumpButtonView& button = *uiController->trumpButton;
  if (gameData->isSingleHandPlaying) return button.SetVisible(true);
  if (gameData->isTrumpShowed) return button.ShowTrumpImmediate(gameData->trumpType);

  RestoreTrumpChoice();
  if (button.isPeekable) button.SetVisible(true);
  // The user may have played it as the last card, with the trump still hidden.
  const core::CardPtr seventh = gameData->is7thCardTrump ? gameData->card7thTrump : nullptr;
  if (seventh &&
      core::FindCard(gameData->playerCards[gameData->biddedPlayerNo], seventh->rawValue)) {
    uiController->Show7thCardOverlayToBackCard(*seventh);
  }
}

// The computer seats double and redouble at once, so after the trump only the user is waited for.
//
// During the first deal the first holder stands at the lowest bid, and the seat after it opens the
// auction by challenging it, unless the user is that holder. From here on the auction is running,
// so that a later save resumes it as one.
void GameController::ResumeBidCall() {
  ShowOpenAuction();
  if (IsIn(GS_CARD_DISTRIBUTING) || IsIn(GS_CARD_DISTRIBUTING_FIRST)) {
    SetState(GS_BIDDING_CALL);
    const int holder = gameData->baseBiddingPlayer;
    const bool isChallenged = gameData->nextPlayer == holder && holder != kUserSeat;
    return TakeNextBid(isChallenged ? gameData->GetNextSeat(holder) : gameData->nextPlayer);
  }
  if (!gameData->isTrumpSettingComplete) {
    return IsIn(GS_BIDDING_CALL) ? TakeNextBid(gameData->nextPlayer) : showUserTrumpSettingView();
  }
  RestoreTrumpChoice();
  if (gameData->scoreFactor == TableValues::kPlainFactor) return ShowDoublePopup();
  StartRoutine(ManageRedoubleCoroutine());
}

void GameController::ResumeBeforeTricks() {
  if (IsIn(GS_CARD_DISTRIBUTING_SECOND)) {
    ShowOpenAuction();
    RestoreTrumpChoice();
    AfterDistributeSecondSet();
  } else if (IsIn(WAIT_FOR_TRICK_ROUNDS_START)) {
    ShowClosedAuction();
    WaitForTrickRoundsStart();
  } else if (IsIn(START_TRICK_ROUND)) {
    ShowClosedAuction();
    gameData->nextPlayer = gameData->firstPlayingPlayer;
    StartNextTrick();
  } else {
    ShowOpenAuction();
    RestoreTrumpButton();
    UpdatePoints();
    ManageSingleHand();
  }
}

void GameController::ResumeTrick() {
  const bool isCardUnderWay = IsIn(GS_PARTICIPANT_PLAYING) || IsIn(GS_WAITING_TO_PLAY_NEXT_TRICK);
  if (isCardUnderWay) MoveChosenCardToTrick();
  ShowClosedAuction();
  UpdateMiddleCardsOnResume();
  if (!isCardUnderWay) return PlayNextPlayerTrick(kPause);
  const bool isUserNext = NextSeatInPlay(*gameData, gameData->nextPlayer) == kUserSeat;
  PassTurnOn(isUserNext ? 0 : kPause);
}

void GameController::UpdateMiddleCardsOnResume() {
  int seat = gameData->firstPlayingPlayer;
  for (const core::CardPtr& card : gameData->middleCards) {
    uiController->MoveCardFromHandToBoard(*gameData, seat, *card, false);
    seat = NextSeatInPlay(*gameData, seat);
  }
}

void GameController::ResumeAfterTrick() {
  ShowClosedAuction();
  if (!IsIn(GS_TRICK_ROUND_COMPLETE)) return TrickRoundCompleteOnResume();
  if (IsRoundPlayedOut()) return updateScore(false);
  DelayAction(kWaitAfterCollectedTrick, &GameController::StartNextTrick);
}

void GameController::TrickRoundCompleteOnResume() {
  SetState(GS_TRICK_ROUND_COMPLETE);
  ++gameData->trickRoundCount;
  IsRoundPlayedOut() ? updateScore(false) : StartNextTrick();
}

}  // namespace com::quarnel::cardgames::twentynine::controller
