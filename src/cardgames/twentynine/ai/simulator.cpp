/*
 * Advances a cloned table by one card, or collects its full trick, at each request. `NextTrick`
 * goes through `PlayTrickRound` to `PlayNextPlayerTrick`, which either has a `Player` choose a
 * card or calls `Compare`. Computer cards and cards chosen by the caller both end in `PutOnBoard`,
 * which fills `lastTurn_` and moves the turn on. `nextPlayer` and `trickCompleteCount` on the
 * clone carry the progress from one request to the next, so `NewSimulation` has to come first.
 */
#include "cardgames/twentynine/ai/simulator.h"

#include <algorithm>
#include <utility>

#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::ai {

using core::GameState;

namespace {

// The computer player reads every seat's record.
bool CanComputerPlay(const GameDataOnline& table, int seat) {
  return table.GetParticipantInSeat(seat) && !table.playerCards[seat].empty() &&
         std::ranges::all_of(table.players, [](const auto& player) { return player != nullptr; });
}

}  // namespace

// Destroys the clone, so a pointer obtained from `GetGameData` is dead after this. `LastTurn`
// stays readable.
void TwentyNineSimulator::EndSimulation() {
  gameData = nullptr;
  SimComplete();
}

bool TwentyNineSimulator::NextTrick() {
  if (!gameData) {
    if (isPrintLog) util::LogError("Sim not initialized");
    return false;
  }
  step = 0;
  doStep = 1;
  return PlayTrickRound();
}

// The single-hand step plays a card just in the waiting state, so that state is set first. On
// failure the former state is put back.
bool TwentyNineSimulator::PlayTrickRound() {
  const GameState before = gameData->GameDataState();
  gameData->SetGameDataState(GameState::GS_WAITING_PARTICIPANT_DECISION);
  if (PlayNextPlayerTrick()) return true;
  gameData->SetGameDataState(before);
  SimComplete();
  return false;
}

bool TwentyNineSimulator::PlayNextPlayerTrick() {
  if (gameData->isSingleHandPlaying) return PlaySingleHandStep();

  bool isFull = false;
  // Fullness is tested before the step, so the last card does not collect its own trick. With four
  // active players, a count of 3 plays a card and makes it 4, and the next request calls
  // `Compare`. Collecting ends the loop even when more steps were asked for.
  do {
    isFull = gameData->trickCompleteCount == gameData->GetActivePlayerCount();
    if (isFull) {
      Compare();
    } else if (!PlayStep()) {
      return false;
    }
    ++step;
    ++roundStep;
  } while (step < doStep && !isFull);
  if (step >= doStep) SimComplete();
  return true;
}

bool TwentyNineSimulator::PlayStep() {
  GameDataOnline& table = *gameData;
  if (isPrintLog) util::LogInfo("NP = {0} & P = {1}", table.nextPlayer, table.leadPlayedValue);
  if (!PlayComputerCard(table.nextPlayer)) return false;
  table.SetGameDataState(GameState::GS_WAITING_PARTICIPANT_DECISION);
  if (isPrintLog) util::LogInfo(" played card's image value {0}", lastTurn_.rawValue);
  return true;
}

bool TwentyNineSimulator::PlaySingleHandStep() {
  GameDataOnline& table = *gameData;
  // `PlayTrickRound` has set this state already. A direct call of `PlayNextPlayerTrick` in another
  // state plays nothing and just moves the turn past the partner.
  if (table.GameDataState() == GameState::GS_WAITING_PARTICIPANT_DECISION) {
    // The lone player's partner sits out, so the trick is full one card earlier: at 3 when the
    // active count is 4.
    if (table.trickCompleteCount >= table.GetActivePlayerCount() - 1) {
      Compare();
      return true;
    }
    if (!PlayComputerCard(SeatOnTurn())) return false;
    table.SetGameDataState(GameState::GS_PARTICIPANT_PLAYING);
  }
  table.nextPlayer = SeatOnTurn();
  return true;
}

// In a single hand.
int TwentyNineSimulator::SeatOnTurn() const {
  const GameDataOnline& table = *gameData;
  const bool sitsOut = table.nextPlayer == table.GetPartnerSeat(table.singleHandPlayingPlayer);
  return sitsOut ? table.GetNextSeat(table.nextPlayer) : table.nextPlayer;
}

bool TwentyNineSimulator::PlayComputerCard(int seat) {
  if (!PlayParticipantCardsWithComputer(seat)) return false;
  core::CardPtr card =
      gameData->GetParticipantCardWitRawValue(gameData->GetPlayedRawValue(seat), seat);
  if (!card) {
    util::LogError("Card is null. Do Something");
    return false;
  }
  // `PutOnBoard` advances from `nextPlayer`, not from its `seat` argument. The two differ here
  // when the partner has just been passed over.
  gameData->nextPlayer = seat;
  PutOnBoard(seat, std::move(card));
  return true;
}

bool TwentyNineSimulator::PlayParticipantCardsWithComputer(int seat) {
  GameDataOnline& table = *gameData;
  if (!CanComputerPlay(table, seat)) {
    util::LogInfo("Card is null.Error found");
    util::LogError("Card is null. Unable to play card with computer");
    return false;
  }

  Player& player = *table.players[seat];
  // `Play` can reveal the trump, so the flag is read before the call.
  const bool wasShown = table.isTrumpShowed;
  const core::Card& card = *table.playerCards[seat][player.Play(table, seat)];
  table.SetPlayedCard(seat, card);

  // A single hand has no trump, so a card of `trumpType` does not count as a ruff there.
  const bool ruffs =
      card.type == table.trumpType && table.scoreFactor != TableValues::kSingleHandFactor;
  // A card that neither follows suit nor ruffs with a shown trump cannot win, so its value is
  // overwritten after `SetPlayedCard`. With hearts led and spades the hidden trump, a club or a
  // spade gets 0. If the seat reveals spades and still plays the club, it gets -100.
  if (card.type != table.playType && !(ruffs && table.isTrumpShowed)) {
    table.SetPlayedActiveValue(seat, table.isTrumpShowed && !wasShown ? kFruitlessRevealValue : 0);
  }
  player.UpdateAfterPlayingCard(table, card, seat);
  return true;
}

bool TwentyNineSimulator::PlayParticipantCards(int cardIndex, int seat) {
  // Both seats are checked, because the card comes from the hand of `nextPlayer` while the play is
  // recorded for `seat`. Nothing is written until the card is found.
  const bool areSeated = gameData && gameData->GetParticipantInSeat(seat) &&
                         gameData->GetParticipantInSeat(gameData->nextPlayer);
  core::CardPtr card =
      areSeated ? gameData->GetParticipantCardAt(cardIndex, gameData->nextPlayer) : nullptr;
  if (!card) {
    util::LogError("Card is null at seat {0} at {1} index in hand", seat, cardIndex);
    return false;
  }

  GameDataOnline& table = *gameData;
  table.SetGameDataState(GameState::GS_PARTICIPANT_PLAYING);
  table.players[seat]->UpdatePlayData(table, *card, seat);
  table.SetPlayedCard(seat, *card);
  // This card did not pass through `Player::Play`, where `NoteOwnCard` raises the trump value for
  // a follower.
  table.RaiseTrumpValue(card->rawValue);
  table.players[seat]->UpdateAfterPlayingCard(table, *card, seat);
  PutOnBoard(seat, std::move(card));
  return true;
}

// `card` must not be null, and its active value must already be set, because `lastTurn_` copies
// it. The serial counts from 0 within the trick, so it is taken before the count goes up.
void TwentyNineSimulator::PutOnBoard(int seat, core::CardPtr card) {
  GameDataOnline& table = *gameData;
  lastTurn_ = {.serial = table.trickCompleteCount,
               .seat = seat,
               .rawValue = card->rawValue,
               .playValue = table.GetPlayedActiveValue(seat),
               .pointValue = card->pointValue};
  table.middleCards.push_back(std::move(card));
  table.nextPlayer = table.GetNextSeat(table.nextPlayer);
  if (Player* next = table.GetParticipantInSeat(table.nextPlayer)) {
    next->playedSerial = table.trickCompleteCount;
  }
  ++table.trickCompleteCount;
}

void TwentyNineSimulator::Compare() {
  GameDataOnline& table = *gameData;
  // The winner has to be read before `ReturnTrickToDeck` takes the cards away.
  table.nextPlayer = table.firstPlayingPlayer = table.currentLeadGainer =
      table.getCurrentLeaderPlayer();
  table.ReturnTrickToDeck();
  table.SetGameDataState(GameState::GS_WAITING_FOR_TAKING_CARD);
}

}  // namespace com::quarnel::cardgames::twentynine::ai
