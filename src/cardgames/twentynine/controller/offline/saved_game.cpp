/*
 * Sorts the state in which a table was saved into a stage of the round, and refuses a table whose
 * contents contradict that stage. `ValidateSavedGame` finds the stage through `StageOf` and picks
 * the matching checks. These all end in `Require`, which throws at the first mismatch, so nothing
 * is repaired or changed. Resuming switches on the same `StageOf`, so a state moved to another
 * stage changes both what is checked and how play goes on. Stages without a branch of their own
 * have just the seat, game length and score checked.
 */
#include "cardgames/twentynine/controller/offline/saved_game.h"

#include <fmt/core.h>

#include "cardgames/twentynine/controller/offline/game_controller.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using enum core::GameState;
using Table = GameDataOffline;

// `what` is a plural that begins the message, as in "the hands do not fit the state of the game".
void Require(bool holds, std::string_view what) {
  if (!holds) throw util::DecodeError(fmt::format("{} do not fit the state of the game", what));
}

// Seats that sit out may hold any number of cards. No card may lie on the table, so this does not
// suit a trick in progress.
void RequireHandsOf(const Table& table, int cards) {
  for (int seat = 0; seat < table.seatCount; ++seat) {
    Require(SitsOut(table, seat) || std::ssize(table.playerCards[seat]) == cards, "the hands");
  }
  Require(table.middleCards.empty(), "the cards on the table");
}

void ValidateAuction(const Table& table) {
  RequireHandsOf(table, kCardsPerSet);
  int passes = 0;
  for (int seat = 0; seat < table.seatCount; ++seat) {
    passes += table.GetCurrentBid(seat) == Table::BID_PASS;
  }
  // The counter runs one ahead of the passes: 1 before anyone has passed, 3 after two passes. At
  // least one seat must still be in to hold the bid.
  Require(passes < table.seatCount && table.bidCompleteCount == passes + 1, "the passes");
  Require(!table.isSingleHandPlaying && table.trickRoundCount == 0, "the tricks");
}

void ValidateTrump(const Table& table) {
  // A single hand is checked by its player and the shown flag, and its `trumpType` is ignored.
  // Otherwise the trump must be a real suit by now.
  const bool isSound =
      table.isSingleHandPlaying
          ? table.isTrumpShowed && table.singleHandPlayingPlayer == table.userSeatNo
          : CardUtil::IsSuit(table.trumpType);
  Require(isSound && !SitsOut(table, table.firstPlayingPlayer), "the trump and the lead");
}

// Going round from the lead, the seats before the one to play hold a card less than the others.
void ValidateTrick(const Table& table) {
  const int counted = table.trickCompleteCount;
  // With three tricks counted, each seat in play began this one with 8 - 3 = 5 cards.
  const int cardsBefore = Table::CARD_PER_HAND - table.trickRoundCount;
  const bool isCardUnderWay = table.gameDataState == GS_PARTICIPANT_PLAYING ||
                              table.gameDataState == GS_WAITING_TO_PLAY_NEXT_TRICK;
  const bool isChosenCardHeld =
      core::FindCard(table.playerCards[table.nextPlayer], table.GetPlayedRawValue(table.nextPlayer))
          .get();
  // A card under way is not counted yet and may be in the hand or on the table. With two counted,
  // `laid` is 3 once the third has left the hand and 2 while it is still held.
  const int laid = counted + (isCardUnderWay && !isChosenCardHeld);
  Require(cardsBefore > 0 && counted + isCardUnderWay <= CardsPerTrick(table) &&
              std::ssize(table.middleCards) == laid,
          "the cards on the table");

  int seat = table.firstPlayingPlayer;
  for (int turn = 0; turn < CardsPerTrick(table); ++turn, seat = NextSeatInPlay(table, seat)) {
    Require(std::ssize(table.playerCards[seat]) == cardsBefore - (turn < laid), "the hands");
    // After a full trick the loop ends before `turn` reaches `counted`, so the seat to play is not
    // compared.
    Require(turn != counted || seat == table.nextPlayer, "the turns");
  }
}

}  // namespace

SavedStage StageOf(core::GameState state) {
  switch (state) {
    case GS_BETTING:
      return SavedStage::Betting;
    case GS_CARD_DISTRIBUTING:
    case GS_CARD_DISTRIBUTING_FIRST:
    case GS_BIDDING_CALL:
    case GS_TRUMP_SETUP_SHOWING:
      return SavedStage::Auction;
    case GS_INVALID_DIST_SHOWING:
      return SavedStage::VoidDeal;
    case GS_CARD_DISTRIBUTING_SECOND:
    case GS_WAITING_PARTICIPANT_SINGLE_HAND:
    case GS_SINGLE_HAND_VIEW_SHOWING:
    case WAIT_FOR_TRICK_ROUNDS_START:
    case START_TRICK_ROUND:
      return SavedStage::BeforeTricks;
    case GS_WAITING_PARTICIPANT_DECISION:
    case GS_WAITING_USER_DECISION:
    case GS_PARTICIPANT_PLAYING:
    case GS_WAITING_TO_PLAY_NEXT_TRICK:
    // All cards are down but no winner is set, so resuming still has to compare them.
    case GS_WAITING_TO_COMPARE:
      return SavedStage::InTrick;
    // `Compare` enters this state and awards the trick in one call, so a save finds it awarded.
    case GS_COMPARING:
    case GS_WAITING_FOR_TAKING_CARD:
    case GS_GAINER_TAKING_CARD:
    case GS_TRICK_ROUND_COMPLETE:
      return SavedStage::AfterTrick;
    case ROUND_OVER_ALERT:
      return SavedStage::Result;
    case GS_WAITING_FOR_NEW_ROUND:
      return SavedStage::BetweenRounds;
    default:
      return SavedStage::NoGame;
  }
}

void ValidateSavedGame(const Table& table) {
  Require(table.userSeatNo == GameController::kUserSeat, "the seats");
  const SavedStage stage = StageOf(table.gameDataState);
  Require(table.gameLength == GameController::kGameLength &&
              (stage == SavedStage::NoGame || !table.IsGameOver()),
          "the scores");

  if (stage == SavedStage::Auction) {
    ValidateAuction(table);
  } else if (stage == SavedStage::BeforeTricks) {
    ValidateTrump(table);
    RequireHandsOf(table, Table::CARD_PER_HAND);
    Require(table.trickRoundCount == 0, "the tricks");
  } else if (stage == SavedStage::InTrick) {
    ValidateTrump(table);
    ValidateTrick(table);
  } else if (stage == SavedStage::AfterTrick) {
    ValidateTrump(table);
    const bool isCounted = table.gameDataState == GS_TRICK_ROUND_COMPLETE;
    // The trick is added to the count only in `GS_TRICK_ROUND_COMPLETE`. After the third trick the
    // hands hold 8 - 2 - 1 = 5 cards before that and 8 - 3 = 5 after it.
    RequireHandsOf(table, Table::CARD_PER_HAND - table.trickRoundCount - (isCounted ? 0 : 1));
    Require(!SitsOut(table, table.nextPlayer), "the turns");
  }
}

}  // namespace com::quarnel::cardgames::twentynine::controller
