/*
 * Drives whole rounds on one table, asking the player object of each seat for its bids, doubles
 * and cards. `StartRound` brings the table to the first lead, after which the caller repeats
 * `PlayCard` until `IsRoundOver`. `StartSingleHand`, if wanted, goes between the two and replaces
 * the contract. All progress is kept in `table`, which the players read as well, so the order of
 * its updates matters throughout.
 */
#include "selfplay/self_play.h"

using twentynine::Player;
using twentynine::TableValues;

namespace {

constexpr int kSeats = TableValues::DEFAULT_SEAT_COUNT;
// Counts from 0 in the order of dealing, so it finds the seventh card only while the hand is
// unsorted.
constexpr int kSeventhIndex = 6;

}  // namespace

SelfPlay::SelfPlay() {
  table.Init();
  table.SetUserSeatNumber(0);
  table.ResetValueForNewGame();
}

void SelfPlay::StartRound() {
  table.ReturnAllCardsToDeck();
  table.dealer = table.GetNextSeat(table.dealer);
  table.ResetValueForNewRound();
  table.singleHandGainer = TableValues::NONE;
  for (const auto& player : table.players) player->ResetValuesBeforeStartNewRound();
  shuffler_.ShuffleCardsArray(table, table.deck->allCards);

  DealPackets();
  // Bids and doubles are decided on the first packet alone, since the second is dealt after them.
  HoldAuction();
  OfferDoubles();
  DealPackets();
  // Must come before `SortHands`, which destroys the order of dealing.
  if (table.is7thCardTrump) TurnSeventhCardDown();
  SortHands();
}

void SelfPlay::DealPackets() {
  for (int turn = 0; turn < kSeats; ++turn) {
    core::CardList& hand = table.playerCards[(table.firstPlayingPlayer + turn) % kSeats];
    for (int i = 0; i < core::kCardsPerSet; ++i) hand.push_back(table.deck->DealLastCard());
  }
}

void SelfPlay::SortHands() {
  for (core::CardList& hand : table.playerCards) {
    core::SortCards(hand, table.cardColorComparatorDsc);
  }
}

// Each seat in turn challenges the holder, who need only match a bid, until one of them passes.
void SelfPlay::HoldAuction() {
  // Lets the seat answer an offer through the table, then reads back whether it passed.
  const auto bids = [this](int seat, int offer) {
    table.players[seat]->Bid(table, seat, offer);
    return table.GetCurrentBid(seat) != TableValues::BID_PASS;
  };
  int holder = table.firstPlayingPlayer;
  bids(holder, TableValues::BID_MIN);
  for (int turn = 1; turn < kSeats; ++turn) {
    const int challenger = (table.firstPlayingPlayer + turn) % kSeats;
    // With the highest bid at 17, the challenger is offered 18 and the holder is then asked to
    // match 18. If the holder passes, the challenger takes over and the loop ends, as both are now
    // the same seat.
    while (holder != challenger && bids(challenger, table.currentMaxBidValue + 1)) {
      if (!bids(holder, table.currentMaxBidValue)) holder = challenger;
    }
  }

  table.biddedPlayerNo = holder;
  table.bidValue = table.GetCurrentBid(holder);
  table.players[holder]->SetBid(table, holder);
  table.trumpType = table.players[holder]->ownTrumpType;
}

void SelfPlay::OfferDoubles() {
  // The partner is asked only when the first seat declines.
  const auto teamAgrees = [this](int seat, auto question) {
    const int partner = table.GetPartnerSeat(seat);
    return (*table.players[seat].*question)(table, seat) ||
           (*table.players[partner].*question)(table, partner);
  };
  // The bidder's opponents are asked first, and the bidder's side only after a double. Without
  // one, `scoreFactor` stays as it was.
  if (!teamAgrees(table.GetNextSeat(table.biddedPlayerNo), &Player::GiveDouble)) return;
  const bool isRedoubled = teamAgrees(table.biddedPlayerNo, &Player::giveRedouble);
  table.scoreFactor = isRedoubled ? TableValues::kRedoubledFactor : TableValues::kDoubledFactor;
}

void SelfPlay::TurnSeventhCardDown() {
  table.card7thTrump = table.playerCards[table.biddedPlayerNo][kSeventhIndex];
  table.card7thTrump->is7thCard = true;
  // The card's suit replaces the trump that the bidder chose in the auction.
  table.trumpType = table.card7thTrump->type;
}

void SelfPlay::StartSingleHand(int seat) {
  // The mark is cleared through the pointer, so this must happen before the pointer is dropped.
  if (table.card7thTrump) table.card7thTrump->is7thCard = false;
  table.card7thTrump = nullptr;
  table.players[table.biddedPlayerNo]->is7thCardTrumpSelected = false;
  table.scoreFactor = TableValues::kSingleHandFactor;
  table.trumpType = core::Card::SUIT_NONE;
  table.bidValue = 0;
  table.isTrumpShowed = table.isSingleHandPlaying = true;
  table.singleHandPlayingPlayer = table.firstPlayingPlayer = table.nextPlayer = seat;
}

SelfPlay::Move SelfPlay::PlayCard() {
  const bool isSingleHand = table.isSingleHandPlaying;
  // If seat 1 plays alone, its partner 3 sits out: after seat 2 the turn stands at 3, and seat 0
  // plays.
  const bool sitsOut =
      isSingleHand && table.nextPlayer == table.GetPartnerSeat(table.singleHandPlayingPlayer);
  const int seat = sitsOut ? table.GetNextSeat(table.nextPlayer) : table.nextPlayer;

  Player& player = *table.players[seat];
  core::CardPtr card = table.GetParticipantCardAt(player.Play(table, seat), seat);
  // Recorded now because `card` is moved into the trick below.
  const Move move{seat, card->rawValue};
  table.SetPlayedCard(seat, *card);
  player.UpdateAfterPlayingCard(table, *card, seat);
  table.middleCards.push_back(std::move(card));
  table.nextPlayer = table.GetNextSeat(seat);
  if (++table.trickCompleteCount == (isSingleHand ? kSeats - 1 : kSeats)) CollectTrick();
  return move;
}

// The winner, the points and the played cards are all read from the trick, so they must be taken
// before it returns to the deck.
void SelfPlay::CollectTrick() {
  table.updateSomeValueBeforeCompare();
  const int winner = table.getCurrentLeaderPlayer();
  (table.IsTopDown(winner) ? table.topDownPoint : table.leftRightPoint) +=
      table.getNoOfPointOnBoard();
  for (const core::CardPtr& card : table.middleCards) table.playedCard[card->rawValue] = 1;
  // One trick lost by the lone player sets `singleHandGainer`, which ends the round at once.
  if (table.isSingleHandPlaying && winner != table.singleHandPlayingPlayer) {
    table.singleHandGainer = winner;
  }

  table.ReturnTrickToDeck();
  table.firstPlayingPlayer = table.nextPlayer = winner;
  ++table.trickRoundCount;
  table.ResetValueForNewTrickRound();
}

bool SelfPlay::IsRoundOver() const {
  return table.trickRoundCount == TableValues::TRICK_ROUND_PER_ROUND ||
         table.singleHandGainer != TableValues::NONE;
}
