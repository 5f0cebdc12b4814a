// Where in a round a saved table stands, and whether the game can go on from there.
#pragma once

#include "cardgames/twentynine/game_data_offline.h"

namespace com::quarnel::cardgames::twentynine::controller {

enum class SavedStage {
  NoGame,  // Also every state that an offline game never rests in.
  Betting,
  Auction,  // Four cards a seat: the bids, the trump, the double and the redouble.
  VoidDeal,
  BeforeTricks,  // Eight cards a seat.
  InTrick,
  AfterTrick,  // The trick has been awarded.
  Result,      // The round has been scored.
  BetweenRounds,
};

SavedStage StageOf(core::GameState state);

// For a table that is sound in itself. Raises `util::DecodeError` when its cards, bids or turn do
// not fit its state, so that play would crash or never end.
void ValidateSavedGame(const GameDataOffline& table);

}  // namespace com::quarnel::cardgames::twentynine::controller
