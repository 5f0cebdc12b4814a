/*
 * Works out what a seat can infer about ranks, points and trumps from the cards it holds and those
 * that have fallen. The loops rely on a suit's raw values being consecutive, with the Jack
 * highest.
 */
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine::ai {

// For an Ace this checks the Jack and the Nine; for a Jack there is nothing to check and the
// answer is true. A higher card in the seat's own hand is not gone, so it gives false.
bool CardsSeen::areAllGoneAbove(int card) const {
  for (int higher = Jack(CardUtil::GetCardSuit(card)); higher > card; --higher) {
    if (!isGone(higher)) return false;
  }
  return true;
}

bool CardsSeen::isAnyOnTableAbove(int card) const {
  for (int higher = Jack(CardUtil::GetCardSuit(card)); higher > card; --higher) {
    if (isOnTable(higher)) return true;
  }
  return false;
}

bool CardsSeen::holdsNextBelow(int card, int downTo) const {
  for (int lower = card - 1; lower >= downTo; --lower) {
    // The first card not gone decides. Below a Jack with the Nine gone, it is the Ace.
    if (!isGone(lower)) return holds(lower);
  }
  return false;
}

int CardsSeen::masterSideCards() const {
  int masters = 0;
  for (const int suit : kSuits) {
    if (suit != trump()) masters += mastersHeld(suit);
  }
  return masters;
}

int CardsSeen::pointsHeld(int suit) const {
  int points = 0;
  for (int card = Ten(suit); card <= Jack(suit); ++card) {
    if (holds(card)) points += CardUtil::GetCardPoints(card);
  }
  return points;
}

bool Situation::holdsTrumpAbove(int card) const {
  const int best = highest(trump());
  return best != kNoChoice && cardAt(best).rawValue > card;
}

int Situation::indexOf(int card) const {
  return FirstWhere(hand(), [card](const Card& each) { return each.rawValue == card; });
}

// `sideCards` uses `held`, so `held` must stay declared before it. The counts are fixed here and
// miss a later reveal.
TrumpCensus::TrumpCensus(const Situation& seen)
    : held(seen.held(seen.trump())),
      gone(seen.gone(seen.trump())),
      outstanding(seen.elsewhere(seen.trump())),
      masters(seen.masterTrumps()),
      timesLed(seen.timesLed(seen.trump())),
      sideCards(seen.handSize() - held),
      sideMasters(seen.masterSideCards()),
      partnerMayHold(seen.table.hasPartnerTrumpCard(seen.seat)),
      previousMayHold(seen.table.hasOpponent1TrumpCard(seen.seat)),
      nextMayHold(seen.table.hasOpponent2TrumpCard(seen.seat)),
      seen_(seen),
      faceDownCard_(seen.hidesSeventhCard() ? seen.table.card7thTrump.get() : nullptr) {}

}  // namespace com::quarnel::cardgames::twentynine::ai
