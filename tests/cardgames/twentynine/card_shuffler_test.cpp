/*
 * Checks the shuffler both by the deals it produces and by the random draws it makes. Random seeds
 * show that the shuffles end in a playable deal, while scripted numbers fix the order and the
 * ranges of the draws. The generator is shared through the environment, so each test installs its
 * own before it shuffles or checks a deck. Cards are dealt from the back of the list, which is why
 * positions are counted from 31 down.
 */
#include "cardgames/twentynine/card_shuffler.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "cardgames/twentynine/tables.h"
#include "support/scripted_random.h"

namespace {

using twentynine::GameDataOffline;
using twentynine::utils::CardShuffler;

// The upper bound that marks a draw over the whole integer range; OnlyCuts recognises such draws
// by it.
constexpr int kAnyInteger = 2147483647;

// The deck that deals these cards in this order.
core::CardList DeckDealing(const std::string& firstPackets, const std::string& secondPackets) {
  core::CardList cards = Cards(firstPackets + " " + secondPackets);
  std::ranges::reverse(cards);
  return cards;
}

void ExpectPlayableDeal(const core::CardList& cards) {
  ASSERT_EQ(cards.size(), 32u);
  ASSERT_NO_THROW(TwentyNineDeck::ValidateCards(cards));
  std::array<int, 4> points{};
  std::array<int, 4> jacks{};
  for (int dealt = 0; dealt < 32; ++dealt) {
    const core::Card& card = *cards[31 - dealt];
    // Packets of four go round the table twice: cards 0 to 3 and 16 to 19 both belong to hand 0.
    // That hand must have a point in its first packet, while the others may find theirs in either.
    const int hand = dealt / 4 % 4;
    if (hand != 0 || dealt < 4) points[hand] += card.pointValue;
    jacks[hand] += card.pointValue == 3;
  }
  ASSERT_GT(std::ranges::min(points), 0);
  ASSERT_LT(std::ranges::max(jacks), 4);
}

TEST(CardShuffler, EveryShuffleKeepsTheCardsAndGivesAPlayableDeal) {
  for (int seed = 0; seed < 300; ++seed) {
    util::Environment::Current().SetRandom(std::make_unique<util::Random>(seed));
    GameDataOffline table;
    table.gameLevel = seed % 3;
    CardShuffler shuffler;
    for (int deal = 0; deal < 15; ++deal) {
      shuffler.ShuffleCardsArray(table, table.deck->allCards);
      // The helper's ASSERT ends only the helper, so the failure has to be passed on here.
      ASSERT_NO_FATAL_FAILURE(ExpectPlayableDeal(table.deck->allCards)) << "seed " << seed;
    }
  }
}

TEST(CardShuffler, DealCheck) {
  const std::string rest = "9D KD QD 8D 9C KC QC 8C 9H KH QH 8H 9S KS QS 8S";
  const struct {
    std::string firstPackets;
    int draw;
    bool isAccepted;
    std::size_t draws;
  } cases[] = {
      {"JD AD TD 7D JC AC TC 7C JH AH TH 7H JS AS TS 7S", 99, true, 0},
      {"7D 7C 7H 7S JD AD TD JC JH AH TH AC JS AS TS TC", 0, false, 0},
      {"AD TD 7D 7C JD JC JH JS AH TH 7H AC AS TS 7S TC", 0, false, 0},
      {"AD TD 7D 7C JD JC AC TC AH TH 7H 7S JH JS AS TS", 39, true, 1},
      {"JD JC JH 7C AD TD AC TC JS TH 7H 7S 7D AH AS TS", 40, false, 1},
  };
  // The first three cases are settled without a draw, and their numbers would speak for the
  // opposite answer. In the last two, one team holds all four Jacks, and a single draw decides: 39
  // accepts the deal, 40 rejects it.
  for (const auto& [firstPackets, draw, isAccepted, draws] : cases) {
    const auto& random = ScriptedRandom::Install({draw});
    EXPECT_EQ(CardShuffler::checkShuffleValidity(DeckDealing(firstPackets, rest)), isAccepted)
        << firstPackets;
    EXPECT_EQ(random.bounds.size(), draws) << firstPackets;
  }
}

// These draws move whole suits, which takes one more cut and then puts the Jacks in one team.
TEST(CardShuffler, EachProcedureDrawsInItsOrderFromTheRangesOfTheSixthDeal) {
  const struct {
    std::vector<int> numbers, bounds;
    const char* top;
  } cases[] = {
      {{99, 1, 1, 5, 4, 1}, {300, 5, kAnyInteger, 15, 12, 15, 7, 100}, "TH AH"},
      {{100, 0, 3, 2, 7}, {300, 5, kAnyInteger, 10, 10, 7, 100}, "TC AC"},
      {{200, 0, 1, 2, 5, 2, 2}, {300, kAnyInteger, 16, kAnyInteger, 8, 10, 17, 7, 100}, "TS AS"},
  };
  // The first number picks the procedure: 99, 100 and 200 out of 300 lead to three different ones.
  // Each script is two numbers shorter than its bounds; the last two, 7 and 100, belong to the
  // extra cut and the question of the Jacks.
  for (const auto& [numbers, bounds, top] : cases) {
    const auto& random = ScriptedRandom::Install(numbers);
    GameDataOffline table;
    CardShuffler shuffler{.roundNumber = 5};
    core::CardList& cards = table.deck->allCards;
    shuffler.ShuffleCardsArray(table, cards);
    EXPECT_EQ(random.bounds, bounds);
    EXPECT_EQ(NamesOf({cards.end() - 2, cards.end()}), top);
  }
}

// Makes the shuffle itself nothing but cuts, and is random afterwards.
class OnlyCuts final : public util::Random {
 public:
  OnlyCuts() : Random(1) {}
  int Range(int min, int max) override { return max == kAnyInteger ? 0 : Random::Range(min, max); }
};

TEST(CardShuffler, GivesUpCuttingAnOrderThatNoCutMakesValid) {
  util::Environment::Current().SetRandom(std::make_unique<OnlyCuts>());
  // Eight cards without points stand at places 0 to 7 and again 16 places later. However the deck
  // is cut, such a run covers a whole packet, and the same hand gets its second packet from the
  // other run. Only something other than a cut can give that hand a point.
  core::CardList cards = DeckDealing("7D 8D QD KD 7C 8C QC KC JD 9D AD TD JC 9C AC TC",
                                     "7H 8H QH KH 7S 8S QS KS JH 9H AH TH JS 9S AS TS");
  CardShuffler().ShuffleCardsArray(GameDataOffline(), cards);
  ExpectPlayableDeal(cards);
}

}  // namespace
