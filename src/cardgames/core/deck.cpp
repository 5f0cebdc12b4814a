/*
 * Builds, deals, copies and restores decks. `Init` fills `allCards` in ascending raw value, and
 * dealing moves a pointer out of that list, so the card itself is never copied. The base class
 * makes 52 cards with points of its own, the derived one 32 with values from `CardUtil`. A saved
 * deck is read back as the derived kind, and a fresh deck replaces one that cannot be used.
 */
#include "cardgames/core/deck.h"

#include <bitset>

#include "cardgames/core/card_util.h"
#include "util/log.h"
#include "util/save_and_load.h"

namespace {

core::CardPtr MakeCard(int rawValue, int points, int rank) {
  auto card = std::make_shared<core::Card>();
  card->SetValues(rawValue, points, rank);
  return card;
}

bool HasValuesOfItsRank(const core::Card& card) {
  // Raw value 8, for example, must carry suit 0, rank 7 and 3 points. The tie-break and the flags
  // are not compared.
  return CardUtil::IsCard(card.rawValue) && card.type == CardUtil::GetCardSuit(card) &&
         card.sortValue == CardUtil::GetCardRank(card) &&
         card.pointValue == CardUtil::GetCardPoints(card.rawValue);
}

}  // namespace

namespace com::quarnel::cardgames::core {

// A constructor cannot reach an override: a derived deck starts empty and calls its own `Init`.
Deck::Deck(bool isEmpty) {
  if (!isEmpty) Deck::Init();
}

void Deck::Init() {
  constexpr int kFirstHighRank = 8;
  constexpr int kLowPoints = 5;
  constexpr int kHighPoints = 10;
  allCards.clear();
  for (int raw = 1; raw <= SIZE_DECK; ++raw) {
    const int rank = (raw - 1) % SIZE_RANK;
    // Raw value 8 has rank 7 and gets 5 points; 9 has rank 8 and gets 10.
    allCards.push_back(MakeCard(raw, rank >= kFirstHighRank ? kHighPoints : kLowPoints, rank));
  }
}

CardPtr Deck::DealCard(int index) {
  CardPtr card = std::move(allCards[index]);
  // The move left a null at `index`; erasing it closes the gap, and every later card moves down by
  // one index.
  allCards.erase(allCards.begin() + index);
  return card;
}

void Deck::Add(const CardList& cards) {
  // Copies pointers, so the deck shares these card objects with the caller's list.
  allCards.insert(allCards.end(), cards.begin(), cards.end());
}

std::unique_ptr<Deck> Deck::Clone() const {
  // Made empty, since the cloned cards replace the whole list anyway.
  auto clone = std::make_unique<Deck>(true);
  clone->allCards = CloneCards(allCards);
  return clone;
}

void Deck::Save() const { util::SaveAndLoad::Save(KEY, *this); }

std::unique_ptr<Deck> Deck::Load() { return util::SaveAndLoad::Load<TwentyNineDeck>(KEY); }

}  // namespace com::quarnel::cardgames::core

TwentyNineDeck::TwentyNineDeck() : Deck(true) { Init(); }

void TwentyNineDeck::Init() {
  allCards.clear();
  allCards.reserve(Size());
  for (int raw = 1; raw <= Size(); ++raw) {
    allCards.push_back(MakeCard(raw, CardUtil::GetCardPoints(raw), CardUtil::GetCardRank(raw)));
  }
}

std::unique_ptr<core::Deck> TwentyNineDeck::LoadOrCreate() {
  try {
    // A stored null raises nothing; it fails this test and ends in the fresh deck below.
    if (std::unique_ptr<Deck> saved = Load()) return saved;
  } catch (const util::FileNotFoundError&) {
    // The first run.
  } catch (const util::DataError& error) {
    util::LogWarning("Ignoring the deck file: {}", util::FromOutside(error.what()));
  }
  return std::make_unique<TwentyNineDeck>();
}

void TwentyNineDeck::ValidateCards(const core::CardList& cards) {
  // One bit more than there are cards, so raw values 1 to 32 serve as indexes without a shift; bit
  // 0 stays unused.
  std::bitset<core::kCardCount + 1> isSeen;
  for (const core::CardPtr& card : cards) {
    // Must come before the bitset is read: it rules out null and proves that the raw value is
    // within range.
    if (!card || !HasValuesOfItsRank(*card)) throw util::DecodeError("a card is not of this deck");
    if (isSeen[card->rawValue]) throw util::DecodeError("a card is there twice");
    isSeen[card->rawValue] = true;
  }
}

void TwentyNineDeck::Validate() const {
  // With foreign and repeated cards ruled out first, a count of 32 proves that every card is
  // present.
  ValidateCards(allCards);
  if (Count() != Size()) throw util::DecodeError("the deck is not whole");
}
