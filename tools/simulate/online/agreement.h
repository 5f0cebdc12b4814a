// Compares an app's online table with the server's, and its screen with its table. Each check
// raises `Failure`.
#pragma once

#include "simulate/online/guest.h"

namespace simulate {

// The hands, trick, contract, trump, multiplier, points, scores and pot, as far as the snapshot's
// round has come. The pot only once the bets have landed: they come a quarter of a second apart,
// and an app that catches up on many updates may have dealt and played a trick before the last.
void CheckTable(const twentynine::GameDataOnline& table, const Room& snapshot,
                bool haveBetsLanded = true);
// The same things, and the user's chips, once the cards have come to rest; the pot, as the table,
// only once the bets have landed.
void CheckScreen(Guest& guest, bool haveBetsLanded = true);
// Once every chip of the bets has landed: the server's pot on the table and on the screen.
void CheckPot(Guest& guest, std::int64_t serversPot);
// In the user's turn, an app that has heard all offers just the moves that the server allows.
void CheckChoices(Guest& guest);
// If the snapshot awaits the user, the screen asks.
void CheckUserIsAsked(Guest& guest, const Room& snapshot);

}  // namespace simulate
