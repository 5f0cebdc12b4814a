/*
 * Carries the offline table from the scene's start through each deal. Start registers this object
 * with the view, whose own start calls OnUIReady to build gameData and seat the user and three
 * bots. A new game leads through NewRound to a first set of four cards a seat, and ContinueRound
 * enters at the same deal. Table data changes at once while the display follows after a delay, and
 * the end of its animation moves the flow on to the auction or past the second set.
 */
#include "cardgames/twentynine/controller/offline/game_controller.h"

#include "engine/runtime.h"
#include "multiplayer/game_config.h"
#include "multiplayer/game_session.h"
#include "multiplayer/player_profile.h"
#include "services/scene_glue.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using enum core::GameState;

// The opponents grow stronger as the user wins games, and weaker as the user loses them.
int LevelForRecord(std::int64_t won, std::int64_t lost) {
  // Wins are tested first: 2 won and 4 lost is still hard, 2 and 5 is medium, 2 and 7 is easy. A
  // blank record is medium, and 0 won with 1 lost is easy.
  if (won >= 2 && lost <= 2 * won) return TableValues::GAME_LEVEL_HARD;
  if (lost >= 1 && lost > 3 * won) return TableValues::GAME_LEVEL_EASY;
  return TableValues::GAME_LEVEL_MEDIUM;
}

}  // namespace

void GameController::Start() {
  FindServices();
  uiController->tableView->gameController = this;
  // Must run before the view controller starts, because a listener added later misses
  // OnViewStarted and gameData would stay null.
  InitListeners();
  GameSession::Instance().isOfflineVisited = true;
}

void GameController::OnDestroy() {
  SaveGame();
  if (adManager) adManager->ClearInterstitialAdClosedction();
}

void GameController::FindServices() {
  soundController = runtime().Find<SoundController>();
  if (!soundController) {
    util::LogError("Unable to find SoundController");
    runtime().LoadScene(LoadSceneOnClick::kLobbyScene);
  }

  adManager = runtime().Find<ad::AdController>();
  // The ad manager is optional: its absence is logged and the set-up goes on with adManager null,
  // so later uses must test the pointer.
  if (!adManager) return util::LogError("Unable to find adManager");
  adManager->ResetInterstitialAdCounter();
  adManager->HideBannerAd();
  adManager->SetInterstitialAdClosedAction(Guard([this] { LeaveRoundResult(); }));
}

void GameController::InitListeners() {
  GameViewController& view = *uiController;
  view.AddGameViewListener(this);
  view.GetTableView()->AddTableViewListener(this);

  Bind(*view.newGameButton, *this, &GameController::OnClickNewGame);
  Bind(*view.resumeButton, *this, &GameController::ResumeGame);
  Bind(*view.playAgainButton, *this, &GameController::OnClickNewGame);  // The new round hides it.
  InitBiddingListeners();
  Bind(*view.roundOverAlert->btnPositive, *this, &GameController::OnClickRoundOverOkButton);
  Bind(*view.skipButton, *this, &GameController::OnClickSkipButton);
  Bind(*view.trumpButton->btnPeek, *this, &GameController::OnClickPeekTrumpButton);
  view.trumpButton->AddOnclickListener(Guard([this] { OnClickTrumpButton(); }));
  view.trumpAlertView->btnPositive->onClick.Add(*this, [&view] { view.trumpAlertView->Close(); });
}

void GameController::InitBiddingListeners() {
  GameViewController& view = *uiController;
  Bind(*view.bidView->btnBid, *this, &GameController::OnUserBid);
  Bind(*view.bidView->btnPass, *this, &GameController::OnUserPass);
  OnTrumpChosen(view, *this, [this](int trump) { setUserTrump(trump); });
  OnAnswered(*view.doubleView, *this, [this](bool flag) { OnUserCalledDouble(flag); });
  OnAnswered(*view.redoubleView, *this, [this](bool flag) { OnUserCalledRedouble(flag); });
  OnAnswered(*view.singleHandView, *this, [this](bool flag) { OnUserCalledSingleHand(flag); });
  view.invalidDistribution->btnPositive->onClick.Add(*this, [this, &view] {
    view.invalidDistribution->StopAutoClose();
    view.invalidDistribution->Close();
    startNewRoundAfterInvalidTrump();
  });
}

engine::RoutineHandle GameController::DelayAction(float delay, Step step) {
  return RunAfter(delay, std::bind_front(step, this));
}

// First point at which gameData exists; GetGameState and the other inline accessors dereference it
// and must not be called earlier. The table is filled before the view reads names, chips and seats
// from it.
void GameController::OnUIReady() {
  Initialize(TableValues::DEFAULT_SEAT_COUNT);
  uiController->OnUserJoinTable(*gameData);
}

void GameController::Initialize(int seatCount) {
  gameData = std::make_unique<GameDataOffline>(seatCount);
  gameData->Init();
  gameData->gameLength = kGameLength;
  gameData->SetUserSeatNumber(kUserSeat);
  SetStake();
  SeatPlayers();
  cardShuffler = {};
}

// No step posts the bet, so whatever it is the pot stays empty.
void GameController::SetStake() {
  if (PlayerProfile::Instance().CurrentChips() < gameData->GetBet()) {
    gameData->SetBet(GameConfig::Instance().LatestServerConfig().offlineTableBetAmount);
  } else {
    gameData->SetBet(0);
    uiController->hasBet = false;
  }
}

void GameController::SeatPlayers() {
  Player& user = PlayerAt(kUserSeat);
  user.SetChips(PlayerProfile::Instance().CurrentChips());
  user.SetDisplayName(PlayerProfile::Instance().DisplayName());
  user.SetStatus(Player::STATUS_ACTIVE);

  constexpr int kAvatarAfterSeat = 3;
  int seat = kUserSeat;
  for (const char* name : {"Right", "Top", "Left"}) {
    Player& bot = PlayerAt(++seat);
    bot.SetDisplayName(name);
    bot.SetDisplayImage(seat + kAvatarAfterSeat);
    bot.SetStatus(Player::STATUS_BOT);
  }
}

void GameController::OnClickNewGame() {
  // Pending steps belong to the game being left; they are stopped first so that none of them acts
  // on the new table.
  StopAllRoutines();
  gameData->ReturnAllCardsToDeck();
  DiscardSavedGame();
  NewGame();
}

void GameController::NewGame() {
  PlayerProfile& profile = PlayerProfile::Instance();
  // Counted at the start and once a game, not once a round, so a game that is abandoned still
  // counts as played.
  profile.SetHandPlayedCountOffline(profile.HandPlayedCountOffline() + 1);
  GameSession& session = GameSession::Instance();
  session.SetOflinePlayed(session.OflinePlayed() + 1);

  gameData->ResetValueForNewGame();
  setGameLevel();
  gameData->ResetPot();
  uiController->OnStartNewGame(*gameData);
  NewRound();
}

void GameController::setGameLevel() {
  const PlayerProfile& profile = PlayerProfile::Instance();
  const int level = LevelForRecord(profile.HandWonCountOffline(), profile.HandLostCountOffline());
  // Relies on the level constants rising from easy to hard. The partner is strong at every level;
  // an easy game has two normal opponents, a medium game only the previous seat, and a hard game
  // none.
  const auto strongFrom = [level](int lowestLevel) {
    return level >= lowestLevel ? Player::STRONG_PLAYER : Player::NORMAL_PLAYER;
  };
  gameData->gameLevel = level;
  PlayerAt(gameData->GetPartnerSeat(kUserSeat)).PLAYER_TYPE = Player::STRONG_PLAYER;
  PlayerAt(gameData->GetNextSeat(kUserSeat)).PLAYER_TYPE =
      strongFrom(TableValues::GAME_LEVEL_MEDIUM);
  PlayerAt(gameData->GetPreviousSeat(kUserSeat)).PLAYER_TYPE =
      strongFrom(TableValues::GAME_LEVEL_HARD);
}

void GameController::NewRound() {
  ResetTableAndPlayersForNewRound(*gameData);
  uiController->OnStartNewRound(*gameData);
  CompleteBetting();
}

void GameController::ContinueRound() {
  gameData->ReturnAllCardsToDeck();  // A skipped round leaves some in the hands.
  ResetTableAndPlayersForNewRound(*gameData);
  uiController->OnContinueRound(*gameData);
  DistributeCards(kFirstSet);
}

void GameController::CompleteBetting() {
  uiController->deckView->object().SetActive(true);
  DistributeCards(kFirstSet);
}

void GameController::DistributeCards(int set) {
  SetState(GS_CARD_DISTRIBUTING);
  if (set == kSecondSet) DistributeSecondSet();
  // Only a first set may shuffle: by the second, the players hold cards that ShuffleDeck would
  // call back.
  if (set != kFirstSet) return;
  ShuffleDeck();
  DistributeFirstSet();
}

// A void deal's cards are dropped; the deck file still has them, in the order they were dealt from.
void GameController::ShuffleDeck() {
  gameData->ReturnAllCardsToDeck();
  std::unique_ptr<core::Deck>& deck = gameData->deck;
  if (deck->Count() != deck->Size()) deck = TwentyNineDeck::LoadOrCreate();
  cardShuffler.ShuffleCardsArray(*gameData, deck->GetAllCards());
  // The save comes before the first card is dealt, while the deck is whole. A failure is only
  // logged, and the round goes on with the deck in memory.
  try {
    deck->Save();
  } catch (const util::DataError& error) {
    util::LogError("Unable to save the deck: {}", error.what());
  }
}

void GameController::DistributeFirstSet() {
  SetState(GS_CARD_DISTRIBUTING_FIRST);
  DealSet(kFirstSet, timeWaitDist1stSet);
  // DealSet has only scheduled the display, so the hands are sorted before the view reads them.
  SortHands(*gameData);
}

void GameController::DistributeSecondSet() {
  SetState(GS_CARD_DISTRIBUTING_SECOND);
  DealSet(kSecondSet, timeWaitDist2ndSet);
  TakeSeventhCardAsTrump(*uiController, *gameData);
}

// Gives each seat its four cards in one run from the end of the deck. The loop tests last because
// the start seat is also the stop mark: tested first, it would deal nothing. Four seats take 16
// cards a set.
void GameController::DealSet(int set, float waitToShow) {
  int seat = gameData->firstPlayingPlayer;
  do {
    for (int count = 0; count < kCardsPerSet; ++count) {
      const core::CardPtr card = gameData->deck->DealLastCard();
      card->is7thCard = false;  // Whatever the deck file or a saved game said.
      gameData->GetParticipantCardsInSeat(seat).push_back(card);
      uiController->deckView->ShowCard(card->rawValue - 1);
    }
    seat = gameData->GetNextSeat(seat);
  } while (seat != gameData->firstPlayingPlayer);
  RunAfter(waitToShow, [this, set] { uiController->OnCardDistributed(*gameData, set); });
}

void GameController::OnCardDistributionAnimationComplete() {
  // The event does not say which set was shown, so the user's hand tells: four cards lead to the
  // auction, eight to the steps after the second set.
  const bool isHandFull = gameData->GetParticipantCardsInSeat(kUserSeat).size() > kCardsPerSet;
  isHandFull ? AfterDistributeSecondSet() : StartBidCall();
}

// Hands out the stored reference itself, so Start can fill it; it is null until one has started.
util::Ref<OfflineGamePlayTimes>& OfflineGamePlayTimes::instntace() {
  return util::Single<util::Ref<OfflineGamePlayTimes>>();
}

void OfflineGamePlayTimes::Start() {
  if (!instntace()) instntace() = this;
}

}  // namespace com::quarnel::cardgames::twentynine::controller
