/*
 * Checks decks and single cards in memory, then a deck's way through the data folder and back. The
 * first test pins the raw-value order of the 32 cards, and the later ones lean on it when they
 * pick cards by raw value. The file tests save a changed deck, load it again and compare the JSON
 * of both, so order and flags count as well as the cards. Loading has to fail before the first
 * save, so the folder must start without a deck.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "cardgames/core/card_util.h"
#include "cardgames/core/deck.h"
#include "support/card_notation.h"
#include "util/environment.h"

namespace {

using core::Card;
using core::CardList;
using core::Deck;
using testing::ElementsAre;

TEST(Deck, TwentyNineDeckRisesThroughTheSuitsAndDealsFromTheTop) {
  TwentyNineDeck deck;
  ASSERT_EQ(deck.Count(), 32);
  EXPECT_EQ(core::SumPoints(deck.allCards), 28);

  // Offsets 16 to 23 hold raw values 17 to 24. The ranks rise in trick-taking order, so the Nine
  // and the Jack come after the Ace.
  const CardList hearts(deck.allCards.begin() + 16, deck.allCards.begin() + 24);
  EXPECT_EQ(CardUtil::ToLogString(hearts), "7 H, 8 H, Q H, K H, 10 H, A H, 9 H, j H");
  EXPECT_EQ(deck.DealLastCard()->ToString(false), "j of Spades");
  EXPECT_EQ(deck.PeekCardWithRawValue(32), nullptr);
  EXPECT_EQ(deck.PeekCardWithRawValue(31)->pointValue, 2);
  EXPECT_EQ(deck.Count(), 31);
}

TEST(Deck, ThePlainDeckHasFiftyTwoCards) {
  const Deck deck(false);
  EXPECT_EQ(deck.Count(), 52);
  EXPECT_EQ(deck[7]->pointValue, 5);
  EXPECT_EQ(deck[8]->pointValue, 10);
  EXPECT_EQ(deck[13]->sortValue, 0);
}

TEST(Deck, ACloneIsAPlainDeckOfEqualButDistinctCards) {
  const TwentyNineDeck deck;
  const auto clone = deck.Clone();
  EXPECT_EQ(RawValues(clone->allCards), RawValues(deck.allCards));
  // Equal when dereferenced but different as pointers: together these two checks demand a deep
  // copy.
  EXPECT_EQ(*clone->PeekCard(5), *deck[5]);
  EXPECT_NE(clone->PeekCard(5), deck[5]);
  EXPECT_EQ(clone->RankSize(), 13);
}

TEST(Card, ComparersSortBySuitOrByRank) {
  const TwentyNineDeck deck;
  CardList cards;
  for (int raw : {3, 25, 17, 32, 1}) cards.push_back(deck.PeekCardWithRawValue(raw));

  core::SortCards(cards, Card::CardComparatorColorDsc{});
  EXPECT_THAT(RawValues(cards), ElementsAre(32, 25, 17, 3, 1));
  // The Jack (32) and the Queen (3) come first. The three Sevens tie on rank, and their expected
  // order, 1, 25, 17, follows raw value neither up nor down.
  core::SortCards(cards, Card::CardComparatorDSC{});
  EXPECT_THAT(RawValues(cards), ElementsAre(32, 3, 1, 25, 17));
  core::SortCards(cards, Card::CardComparatorColorAsc{});
  EXPECT_THAT(RawValues(cards), ElementsAre(1, 3, 17, 25, 32));
}

TEST(CardUtil, AnswersForValuesThatAreNoCard) {
  EXPECT_EQ(CardUtil::GetCardSuit(0), -1);
  EXPECT_EQ(CardUtil::GetCardSuit(33), -1);
  EXPECT_EQ(CardUtil::GetCardRankString(0), "*");
  // The rank has no upper bound check: 33 continues the cycle of eight in which 1, 9, 17 and 25
  // are Sevens.
  EXPECT_EQ(CardUtil::GetCardRankString(33), "7");
  EXPECT_EQ(CardUtil::GetCardSuitString(33, true), "none");
  EXPECT_EQ(CardUtil::GetCardSuitString(16, false), "c");
  // Both numbers count from zero: (32 - 1) % 8 = 7 is the Jack and (32 - 1) / 8 = 3 is spades.
  EXPECT_EQ(CardUtil::StringValue(32), "7 of 3");
}

TEST(DeckFile, KeepsTheClassTheOrderAndEveryField) {
  EXPECT_THROW(Deck::Load(), util::FileNotFoundError);

  TwentyNineDeck deck;
  // Raw value 12 now comes first, so a freshly created deck could not pass for the loaded one.
  std::ranges::rotate(deck.allCards, deck.allCards.begin() + 11);
  deck[3]->is7thCard = true;
  deck[4]->isPlayable = true;
  deck.Save();

  const auto loaded = TwentyNineDeck::LoadOrCreate();
  EXPECT_EQ(loaded->Size(), 32);
  EXPECT_EQ(util::ToJson(*loaded), util::ToJson(deck));
}

TEST(DeckFile, ADamagedOneCountsAsMissing) {
  const std::function<void(CardList&)> damages[] = {
      [](CardList& cards) { cards.pop_back(); },
      [](CardList& cards) { cards[0] = cards[1]->Clone(); },
      [](CardList& cards) { cards[0] = nullptr; },
      [](CardList& cards) { cards[0]->rawValue = 33; },
      [](CardList& cards) { cards[0]->pointValue = 9; },
  };
  const std::string fresh = util::ToJson(TwentyNineDeck());
  for (const auto& damage : damages) {
    TwentyNineDeck deck;
    // Reversed, so that a loader which kept or merely repaired the damaged deck would not match
    // the fresh one.
    std::ranges::reverse(deck.allCards);
    damage(deck.allCards);
    deck.Save();
    EXPECT_EQ(util::ToJson(*TwentyNineDeck::LoadOrCreate()), fresh);
  }

  util::Environment::Current().dataFolder().Write(Deck::KEY, "{\"version\":");
  EXPECT_EQ(util::ToJson(*TwentyNineDeck::LoadOrCreate()), fresh);
}

}  // namespace
