// The plain values of a table: everything but its cards and its seats' records. A copy shares
// nothing with its source. A field added here is cloned at once, and saved when `Fields` lists it.
//
// The per-seat fields are named from seat 0's chair: down, right, top and left are seats 0 to 3.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cardgames/core/deck.h"
#include "cardgames/core/game_state.h"

namespace com::quarnel::cardgames::twentynine {

struct TableValues {
  static constexpr int DEFAULT_SEAT_COUNT = 4;
  static constexpr int CARD_PER_HAND = 8;
  static constexpr int TRICK_ROUND_PER_ROUND = 8;  // Tricks in a round.
  static constexpr int TRICK_PER_TRICK_ROUND = 4;  // Cards in a trick.
  static constexpr std::array<int, 13> CARD_PER_ROUND{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

  static constexpr int DIAMOND = core::Card::DIAMOND;
  static constexpr int CLUB = core::Card::CLUB;
  static constexpr int HEART = core::Card::HEART;
  static constexpr int SPADE = core::Card::SPADE;
  static constexpr int card7th = core::Card::SEVENTH;

  static constexpr int GAME_LEVEL_EASY = 0;
  static constexpr int GAME_LEVEL_MEDIUM = 1;
  static constexpr int GAME_LEVEL_HARD = 2;

  // Why a deal is void.
  static constexpr int NO_7TH_CARD_POINT = 0;
  static constexpr int ONLY_ONE_7TH_CARD = 1;
  static constexpr int OPPONENT_NO_TRUMP_CARD = 2;

  static constexpr int NONE = -1;
  static constexpr int FALSE = 0;
  static constexpr int TRUE = 1;

  static constexpr int BID_NONE = -1;
  static constexpr int BID_PASS = 0;
  static constexpr int BID_MIN = 16;
  static constexpr int BID_MAX = 28;
  static constexpr int kMarriagePoints = 4;

  // Values of `scoreFactor`.
  static constexpr int kPlainFactor = 1;
  static constexpr int kDoubledFactor = 2;
  static constexpr int kSingleHandFactor = 3;
  static constexpr int kRedoubledFactor = 4;

  void Fields(util::Archive& field);

  // The game.
  int seatCount = DEFAULT_SEAT_COUNT;
  core::GameState gameDataState = core::GameState::GS_WAITING_FOR_START;
  int gameLength = 5;   // The game ends when a team's score reaches this, either way.
  int roundLength = 5;  // Online: the most rounds in a game.
  int roundCount = 0;
  int dealer = 0;
  int userSeatNo = NONE;
  int gameLevel = GAME_LEVEL_MEDIUM;
  int defensiveAIPlayer = 2;  // This seat's computer player bids with more care.
  std::int64_t pot = 0;
  std::int64_t bet = 0;  // One seat's stake.
  int topDownScoreValue = 0;
  int leftRightScoreValue = 0;

  // The auction.
  int call1 = 0;  // The current bids of seats 0 to 3.
  int call2 = 0;
  int call3 = 0;
  int call4 = 0;
  int bidCompleteCount = 0;
  int currentMaxBiddedPlayerNo = 0;
  int currentMaxBidValue = 0;
  int baseBiddingPlayer = 0;  // Holds the auction: it may match a bid, the others must raise.

  // The contract.
  int biddedPlayerNo = 0;
  int bidValue = 0;       // After any marriage.
  int bidExtraValue = 0;  // What the marriage added.
  int scoreFactor = kPlainFactor;
  bool isSingleHandPlaying = false;
  int singleHandPlayingPlayer = 0;
  int singleHandGainer = NONE;  // The seat that beat the lone player to a trick.
  int invalidDistributionType = NONE;

  // The trump.
  int trumpType = 0;  // -1 in a single hand; may be `card7th` until the second deal.
  bool isTrumpSettingComplete = false;  // Offline: the bidder has chosen.
  bool is7thCardTrump = false;
  bool isTrumpShowed = false;
  bool isUserTrumpShowedNow = false;  // By the user, during the current trick.
  bool trumpWasShowed = false;        // `isTrumpShowed` when the current turn began.
  bool isTrumpEnable = false;    // The seat whose cards were last marked may ask for the trump.
  int possibleTrumpType = NONE;  // What the bidder's cards suggest its hidden trump to be.
  int possibleSubTrumpType = NONE;

  // The round so far.
  int trickRoundCount = 0;                                  // Tricks completed.
  std::array<int, core::Deck::SIZE_DECK + 1> playedCard{};  // By raw value: 1 in a completed trick.
  int topDownPoint = 0;
  int leftRightPoint = 0;
  int diamondPlayTypeTime = 0;  // Completed tricks led in each suit.
  int clubPlayTypeTime = 0;
  int heartPlayTypeTime = 0;
  int spadePlayTypeTime = 0;
  int currentLeadGainer = NONE;  // Won the last trick.
  int gainer = 0;                // Wins the trick being decided.

  // The current trick.
  int firstPlayingPlayer = 1;
  int nextPlayer = 0;
  int trickCompleteCount = 0;  // Cards played to it.
  int playType = 0;            // The led suit; -1 before the lead.
  int leadPlayedValue = 0;     // The highest card of the led suit; 0 before the lead.
  int trumpValue = 0;          // The highest ruff since the reveal; 0 or less when none.
  int downPlayedValue = 0;     // Each seat's card; 0 for none.
  int rightPlayedValue = 0;
  int topPlayedValue = 0;
  int leftPlayedValue = 0;
  int downPlayedActiveValue = 0;  // What each seat's card is worth: the highest wins.
  int rightPlayedActiveValue = 0;
  int topPlayedActiveValue = 0;
  int leftPlayedActiveValue = 0;

  // Kept with the table, though no decision depends on them.
  int selectedCardIndex = NONE;
  int selectedCard = NONE;
  std::vector<float> allScores;
  std::vector<float> finalScores;
  float score1 = 0;
  float score2 = 0;
  int gain1 = 0;
  int gain2 = 0;
  int gain3 = 0;
  int gain4 = 0;
  int suggestedCall = 0;
  int receivedCallValueFromRightPlayer = 0;
  int receivedCallValueFromTopPlayer = 0;
  int receivedCallValueFromLeftPlayer = 0;
  int receivedCardValueFromRightPlayer = 0;
  int receivedCardValueFromTopPlayer = 0;
  int receivedCardValueFromLeftPlayer = 0;
  bool isSecondRoundDistributed = false;
  int firstBiddingPlayer = 0;
  int gameState = 0;
  int doubleGivenPlayer = 0;
  int redoubleGivenPlayer = 0;
  int leftCurrentBiddedValue = 0;
  int downCurrentBiddedValue = 0;
  int rightCurrentBiddedValue = 0;
  int topCurrentBiddedValue = 0;
  bool isPreDistributionInvalid = false;
  bool isPreDristibutionInvalidFor7thCardTrump = false;
};

}  // namespace com::quarnel::cardgames::twentynine
