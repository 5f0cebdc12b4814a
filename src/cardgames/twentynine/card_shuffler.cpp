/*
 * Reorders the deck in place in two stages. One of three procedures, drawn at random, makes a few
 * cuts and block moves with ranges of its own, some of which depend on the level and on
 * roundNumber. Then the deck is cut until checkShuffleValidity accepts the deal, with a full
 * random shuffle whenever one order has used up its cuts. Each step only moves cards within the
 * caller's list, so none is added or lost.
 */
#include "cardgames/twentynine/card_shuffler.h"

#include <algorithm>
#include <limits>
#include <span>

#include "util/random.h"

namespace com::quarnel::cardgames::twentynine::utils {
namespace {

using core::CardList;
using core::kCardCount;

constexpr int kSeats = TableValues::DEFAULT_SEAT_COUNT;
constexpr int kAllJacks = core::kSuitCount;
constexpr int kAllJacksAcceptedPercent = 40;
// Some orders are invalid however they are cut.
constexpr int kMostRecuts = 200;

// `lowest` plus a draw below `choices`.
struct Spread {
  int lowest;
  int choices;

  int Draw() const { return lowest + util::RandomRange(0, choices); }
};

// A number that changes once the table has made more than `lastEarlyDeal` deals.
struct Schedule {
  int early;
  int lastEarlyDeal;
  int late;

  int At(int deal) const { return deal <= lastEarlyDeal ? early : late; }
};

// A schedule for each level.
struct Schedules {
  Schedule easy;
  Schedule medium;
  Schedule hard;

  int At(int level, int deal) const {
    if (level == TableValues::GAME_LEVEL_EASY) return easy.At(deal);
    return (level == TableValues::GAME_LEVEL_MEDIUM ? medium : hard).At(deal);
  }
};

// Where a pass pulls a block out of the deck.
struct BlockShape {
  Spread first;
  Spread reach;  // From the block's first index to its last.
  int lastIndex;
};

void MoveToEnd(CardList& cards, int first, int count) {
  std::rotate(cards.begin() + first, cards.begin() + first + count, cards.end());
}

void Cut(CardList& cards, int count) { MoveToEnd(cards, 0, count); }

// Brings the last cards to the front: with 10 kept, the first 22 of the 32 go to the end.
void CutAllBut(CardList& cards, Spread kept) { Cut(cards, kCardCount - kept.Draw()); }

void PullBlock(CardList& cards, int first, const BlockShape& shape) {
  // The cap leaves cards behind the block, without which the move would change nothing. In
  // Shuffle1 a block from index 17 with a reach of 14 stops at 25, not 31.
  const int last = std::min(first + shape.reach.Draw(), shape.lastIndex);
  MoveToEnd(cards, first, last - first + 1);
}

// One pass in three is a plain cut.
bool DrawPlainCut() { return util::RandomRange(0, std::numeric_limits<int>::max()) % 3 == 0; }

void MakePasses(CardList& cards, int passBound, const BlockShape& shape) {
  // A draw of 0 counts as 1, so a bound of 5 gives one to four passes, and a single pass is twice
  // as likely as any other number.
  const int passes = std::max(util::RandomRange(0, passBound), 1);
  for (int pass = 0; pass < passes; ++pass) {
    const bool isPlainCut = DrawPlainCut();
    const int first = shape.first.Draw();
    if (isPlainCut) {
      Cut(cards, first + 1);
    } else {
      PullBlock(cards, first, shape);
    }
  }
}

void ShuffleUniformly(CardList& cards) {
  // Fisher-Yates: the bound is last + 1 so that a card can stay where it is, which equal odds for
  // every order require.
  for (int last = kCardCount - 1; last > 0; --last) {
    cards[last].swap(cards[util::RandomRange(0, last + 1)]);
  }
}

struct DealtHand {
  int points = 0;
  int jacks = 0;

  // Packets are numbered as they are dealt, from the end of the list.
  void Take(const CardList& cards, int packet) {
    // Packet 0 is indices 28 to 31 and packet 7 is 0 to 3. The totals add up, so a second call
    // extends the same hand.
    const int first = kCardCount - (packet + 1) * core::kCardsPerSet;
    for (const core::CardPtr& card : std::span(cards).subspan(first, core::kCardsPerSet)) {
      points += card->pointValue;
      jacks += card->pointValue == core::kJackPoints;
    }
  }
};

}  // namespace

void CardShuffler::ShuffleCardsArray(const AbstractGameData& gameValue, CardList& allCards) {
  constexpr std::array kProcedures{&CardShuffler::Shuffle1, &CardShuffler::Shuffle2,
                                   &CardShuffler::Shuffle3};
  constexpr int kShare = 100;
  constexpr Spread kRecut{.lowest = 10, .choices = 7};

  // Counted before the mixing because the schedules read it; the first deal is number 1.
  ++roundNumber;
  // Draws 0 to 299 and divides by 100, which gives each procedure the same chance: 250 becomes
  // index 2, Shuffle3.
  const int procedure = util::RandomRange(0, kProcedures.size() * kShare) / kShare;
  if (allCards.size() != kCardCount) return;
  (this->*kProcedures[procedure])(gameValue.gameLevel, allCards);

  // A cut keeps the cyclic order, so recuts only try the 32 starting points of one order. The
  // uniform shuffle makes a new order, which then gets 200 cuts of its own.
  for (int recuts = 0; !checkShuffleValidity(allCards);) {
    if (recuts < kMostRecuts) {
      CutAllBut(allCards, kRecut);
      ++recuts;
    } else {
      ShuffleUniformly(allCards);
      recuts = 0;
    }
  }
}

void CardShuffler::Shuffle1(int gameLevel, CardList& cards) const {
  constexpr Schedules kPassBound{.easy{5, 7, 4}, .medium{5, 10, 4}, .hard{6, 10, 5}};
  constexpr Schedule kCutChoices{15, 6, 13};
  constexpr BlockShape kBlock{.first{3, 15}, .reach{3, 12}, .lastIndex = 25};

  MakePasses(cards, kPassBound.At(gameLevel, roundNumber), kBlock);
  CutAllBut(cards, {.lowest = 7, .choices = kCutChoices.At(roundNumber)});
}

void CardShuffler::Shuffle2(int gameLevel, CardList& cards) const {
  constexpr Schedules kPassBound{.easy{4, 6, 3}, .medium{5, 7, 4}, .hard{5, 10, 4}};
  constexpr Schedules kCutChoices{.easy{14, 4, 10}, .medium{14, 5, 10}, .hard{14, 6, 10}};
  constexpr BlockShape kBlock{.first{5, 10}, .reach{5, 10}, .lastIndex = 23};

  MakePasses(cards, kPassBound.At(gameLevel, roundNumber), kBlock);
  CutAllBut(cards, {.lowest = 9, .choices = kCutChoices.At(gameLevel, roundNumber)});
}

void CardShuffler::Shuffle3(int gameLevel, CardList& cards) const {
  constexpr int kPasses = 2;
  // This range widens later on: the closing cut brings 6 to 17 cards to the front in early deals
  // and 6 to 22 afterwards.
  constexpr Schedules kCutChoices{.easy{12, 4, 17}, .medium{12, 5, 17}, .hard{12, 6, 17}};
  constexpr BlockShape kBlock{.first{3, 8}, .reach{5, 10}, .lastIndex = 23};
  constexpr Spread kPlainCut{.lowest = 7, .choices = 16};

  for (int pass = 0; pass < kPasses; ++pass) {
    if (DrawPlainCut()) {
      Cut(cards, kPlainCut.Draw());
    } else {
      PullBlock(cards, kBlock.first.Draw(), kBlock);
    }
  }
  CutAllBut(cards, {.lowest = 6, .choices = kCutChoices.At(gameLevel, roundNumber)});
}

bool CardShuffler::checkShuffleValidity(const CardList& allCards) {
  std::array<DealtHand, kSeats> hands;  // In the order dealt.
  for (int i = 0; i < kSeats; ++i) hands[i].Take(allCards, i);
  // Tested before the second packets are added, because the totals cannot tell the first four
  // cards apart after that.
  if (hands.front().points == 0) return false;  // It must open the bidding on these four cards.

  for (int i = 0; i < kSeats; ++i) {
    hands[i].Take(allCards, kSeats + i);
    if (hands[i].points == 0 || hands[i].jacks == kAllJacks) return false;
  }

  // Hands 0 and 2 are partners, so their sum settles both teams: 0 means the other side holds all
  // four Jacks, and 1 to 3 means they are split.
  const int firstTeamsJacks = hands[0].jacks + hands[2].jacks;
  if (firstTeamsJacks != 0 && firstTeamsJacks != kAllJacks) return true;
  // Drawn afresh on each call, so a deal refused once may pass when the same cut comes up again.
  return util::RandomRange(0, 100) < kAllJacksAcceptedPercent;
}

}  // namespace com::quarnel::cardgames::twentynine::utils
