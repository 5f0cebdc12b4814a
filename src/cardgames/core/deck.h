// A list of cards: index 0 is the bottom, and the last card is dealt next. Indexes are trusted.
#pragma once

#include <memory>
#include <string_view>

#include "cardgames/core/card.h"

namespace com::quarnel::cardgames::core {

class Deck {
 public:
  static constexpr char KEY[] = "com.quarnel.cardgames.deck";  // The deck file's name.
  static constexpr int SIZE_DECK = 52;
  static constexpr int SIZE_SUIT = 4;
  static constexpr int SIZE_RANK = 13;

  explicit Deck(bool isEmpty);
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;
  virtual ~Deck() = default;

  // How many cards the whole deck has, and one suit of it.
  virtual int Size() const { return SIZE_DECK; }
  virtual int RankSize() const { return SIZE_RANK; }
  // Starts over with new cards in ascending order.
  virtual void Init();

  int Count() const { return static_cast<int>(allCards.size()); }
  CardPtr DealCard(int index);
  CardPtr DealLastCard() { return DealCard(Count() - 1); }
  const CardPtr& PeekCard(int index) const { return allCards[index]; }
  const CardPtr& operator[](int index) const { return allCards[index]; }
  // Null when the deck has no such card.
  CardPtr PeekCardWithRawValue(int value) const { return FindCard(allCards, value); }
  void Add(const CardList& cards);
  CardList& GetAllCards() { return allCards; }

  // Always a plain `Deck`, whatever the class of this one.
  std::unique_ptr<Deck> Clone() const;

  // Both raise `util::DataError`. `Load` accepts only a whole Twenty-nine deck, or a stored null.
  void Save() const;
  static std::unique_ptr<Deck> Load();

  virtual std::string_view SnapshotType() const { return "Deck"; }
  void Fields(util::Archive& field) { field("allCards", allCards); }

  CardList allCards;
};

}  // namespace com::quarnel::cardgames::core

// The 32 cards of Twenty-nine.
class TwentyNineDeck final : public core::Deck {
 public:
  TwentyNineDeck();

  // The deck file's deck, or a fresh one when that file is missing, unreadable or damaged.
  static std::unique_ptr<core::Deck> LoadOrCreate();

  // Raises `util::DecodeError` unless these are cards of this deck, each at most once.
  static void ValidateCards(const core::CardList& cards);

  int Size() const override { return core::kCardCount; }
  int RankSize() const override { return core::kCardsPerSuit; }
  void Init() override;

  std::string_view SnapshotType() const override { return "TwentyNineDeck"; }
  void Validate() const;
};
