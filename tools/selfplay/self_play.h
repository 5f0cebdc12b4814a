// Rounds among four computer seats on a bare table, with no scene and no clock: what the tests
// referee and the benchmarks time.
#pragma once

#include "cardgames/twentynine/card_shuffler.h"
#include "cardgames/twentynine/game_data_offline.h"

class SelfPlay {
 public:
  struct Move {
    int seat;
    int card;
  };

  SelfPlay();

  // Shuffles, deals, and settles the contract, the trump and any double. No deal is void.
  void StartRound();
  // After `StartRound`, in place of the contract.
  void StartSingleHand(int seat);
  // Plays the next card, and collects the trick when that completes it.
  Move PlayCard();
  bool IsRoundOver() const;

  twentynine::GameDataOffline table;

 private:
  void DealPackets();
  void SortHands();
  void HoldAuction();
  void OfferDoubles();
  void TurnSeventhCardDown();
  void CollectTrick();

  twentynine::utils::CardShuffler shuffler_;
};
