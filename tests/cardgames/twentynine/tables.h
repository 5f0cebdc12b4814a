// Tables for tests to start from.
#pragma once

#include "cardgames/twentynine/game_data_offline.h"
#include "cardgames/twentynine/game_data_online.h"
#include "support/card_notation.h"

// At the start of a round, with empty hands and the user in seat 0.
template <class Table>
std::unique_ptr<Table> NewTable() {
  auto table = std::make_unique<Table>();
  table->Init();
  table->SetUserSeatNumber(0);
  table->ResetValueForNewGame();
  table->ResetValueForNewRound();
  for (int seat = 0; seat < table->seatCount; ++seat) {
    if constexpr (std::is_same_v<Table, twentynine::GameDataOnline>) {
      table->AddParticipant(seat, {});
    }
    table->players[seat]->ResetValuesBeforeStartNewRound();
  }
  return table;
}

// A card marked "*" becomes the seat's seventh-card trump.
inline void GiveHand(twentynine::AbstractGameData& table, int seat, std::string_view names) {
  table.playerCards[seat] = Cards(names);
  for (const core::CardPtr& card : table.playerCards[seat]) {
    if (!card->is7thCard) continue;
    twentynine::Player& bidder = *table.GetParticipantInSeat(seat);
    table.biddedPlayerNo = seat;
    table.trumpType = card->type;
    table.is7thCardTrump = bidder.is7thCardTrumpSelected = true;
    table.card7thTrump = bidder.card7thTrump = card;
  }
}

// Plays these cards to the trick, from `nextPlayer` on, without touching any hand.
inline void LayTrick(twentynine::AbstractGameData& table, std::string_view names) {
  for (const core::CardPtr& card : Cards(names)) {
    table.SetPlayedCard(table.nextPlayer, *card);
    table.RaiseTrumpValue(card->rawValue);
    table.middleCards.push_back(card);
    table.nextPlayer = table.GetNextSeat(table.nextPlayer);
    ++table.trickCompleteCount;
  }
}
