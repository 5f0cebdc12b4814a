// Compares a table on the screen, once its cards have come to rest, with what the referee knows.
#pragma once

#include "driver/driver.h"
#include "simulate/common/referee.h"

namespace simulate {

// Each raises `Failure`.

// The faces at one place of the table, or with no place on all of it.
void RequireCardsOnScreen(driver::Driver& app, const std::string& place, const CardSet& expected);
// The cards of the user's hand that are neither grey nor covered.
void RequireOfferedCards(driver::Driver& app, const CardSet& legal);
void CheckTrumpOnScreen(driver::Driver& app, int suit, bool isRevealed);
// Before the first trick no face shows but those of the user's hand.
void CheckHandOnScreen(driver::Driver& app, const CardSet& hand);
// The hand with its grey cards, the trick, the points and the trump, in the user's turn.
void CheckTurnOnScreen(driver::Driver& app, const PlayReferee& play, int userSeat);
// Only the defenders double, or are asked to; only the bidder's side redoubles.
void CheckCallsOnScreen(driver::Driver& app, int bidder, int userSeat);
void CheckScoresOnScreen(driver::Driver& app, const BySide& scores, int userSeat);

}  // namespace simulate
