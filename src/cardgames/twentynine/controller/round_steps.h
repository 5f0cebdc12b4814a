// The steps of a round that change only the table state, and the texts that describe it. The
// offline and the online controller take them alike; each decides when.
#pragma once

#include <string>

#include "cardgames/twentynine/abstract_game_data.h"

namespace com::quarnel::cardgames::twentynine::controller {

using core::kCardsPerSet;
using core::kFirstSet;
using core::kSecondSet;

// The contract of a single hand that has lost a trick: more than the deck is worth.
inline constexpr int kBeatenSingleHandBid = core::kPointsPerRound + 1;

inline constexpr char WIN_TITLE[] = "You Won !";
inline constexpr char LOSS_TITLE[] = "You Lost !";

// The auction.

// What each seated player has learnt of the last round.
void ResetPlayersForNewRound(const AbstractGameData& table);
void ResetTableAndPlayersForNewRound(AbstractGameData& table);
// The holder may match the highest bid; a challenger must raise it.
int LowestBid(const AbstractGameData& table, int seat);
// The one seat that has not passed becomes the bidder, and its bid the contract.
void FixContract(AbstractGameData& table);
// A suit, or `card7th`, which stands as spades until the second deal.
void SetUserTrumpChoice(AbstractGameData& table, int trump);
// Call after the second deal and before the hands are sorted: it names the trump.
void LayDownSeventhCard(AbstractGameData& table);
// The user's face-down seventh card goes to the end of the hand. True when there is one.
bool SortHands(AbstractGameData& table);
// The seat leads, and plays without trump and without its partner.
void BeginSingleHand(AbstractGameData& table, int seat);

// The tricks.

// The partner of a single hand.
bool SitsOut(const AbstractGameData& table, int seat);
// The next seat that plays a card after `seat`.
int NextSeatInPlay(const AbstractGameData& table, int seat);
int CardsPerTrick(const AbstractGameData& table);
bool IsLastTrick(const AbstractGameData& table);
// For the seat whose cards were last marked. Whose turn it is, the caller checks.
bool MayRevealTrump(const AbstractGameData& table);
// Gives the trick's points and the next lead to `winner`, and returns its cards to the deck.
// False when that beats a single hand.
bool AwardTrick(AbstractGameData& table, int winner);
// No way of playing the remaining cards, and no marriage, can change the round's result.
bool IsRoundDecided(const AbstractGameData& table);
// The round is decided, is no single hand, and has cards left in every hand.
bool MaySkipRound(const AbstractGameData& table);
// Moves the contracting side's game score, and answers the message that tells the result.
std::string ScoreRound(AbstractGameData& table);

// Texts, as the user is told them.

// For the double and for the redouble.
std::string DoubleQuestion(const AbstractGameData& table);
std::string SingleHandQuestion(const AbstractGameData& table);
// "Bidder Left :"
std::string BidderLabel(const AbstractGameData& table);
// "20 - 4 (2X)": the bid, what a marriage added, the factor.
std::string BidLabel(const AbstractGameData& table);

}  // namespace com::quarnel::cardgames::twentynine::controller

// The short name means the same inside and outside `com::quarnel::cardgames::twentynine`.
namespace controller = com::quarnel::cardgames::twentynine::controller;
