/*
 * Picks a card by asking a fixed list of rules, one list for each place in the trick. The rules
 * are Player methods wrapped as function pointers, and the lists are joined at compile time from
 * shared pieces. RunChain goes down the list and plays the first card that a rule proposes and its
 * check, if it has one, lets through. The order of the entries is therefore the strategy itself:
 * moving a rule changes the play.
 */
#include "cardgames/twentynine/ai/chains.h"

#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine::ai {
namespace {

// A rule that takes a suit is given the led suit.
template <auto kRule>
int Propose(const Situation& seen) {
  // Whether the rule can be asked without a suit is settled at compile time, and the branch not
  // taken is never instantiated.
  if constexpr (requires { seen.ask(kRule); }) {
    return seen.ask(kRule);
  } else {
    return seen.ask(kRule, seen.led());
  }
}

template <auto kRule>
int Check(const Situation& seen, int proposal) {
  return seen.ask(kRule, proposal);
}

// Macros, so that each rule's name is written once.
#define RULE(rule) (Rule{#rule, Propose<&Player::rule>})
// The trace shows the name of the check, not of the rule that proposed the card.
#define CHECKED(rule, check) (Rule{#check, Propose<&Player::rule>, Check<&Player::check>})

constexpr Rule When(bool (*isAsked)(const Situation&), Rule rule) {
  rule.isAsked = isAsked;
  return rule;
}

constexpr Rule Named(std::string_view name, Rule rule) {
  rule.name = name;
  return rule;
}

template <std::size_t kHeadSize, std::size_t kTailSize>
constexpr auto operator+(const std::array<Rule, kHeadSize>& head,
                         const std::array<Rule, kTailSize>& tail) {
  std::array<Rule, kHeadSize + kTailSize> chain{};
  // The inner copy returns the place where the head ended, and the tail goes on from there.
  std::ranges::copy(tail, std::ranges::copy(head, chain.begin()).out);
  return chain;
}

bool InSingleHand(const Situation& seen) { return seen.isSingleHand(); }

// The bidding side wants its partner to ruff; otherwise the partner's signal comes first.
bool RuffComesFirst(const Situation& seen) {
  return !seen.isDefender() && seen.table.hasPartnerTrumpCard(seen.seat);
}

// The exact opposite of RuffComesFirst, so of the two places that kLead gives
// playPartnerSideOffCard, one is open and the other closed.
bool SignalComesFirst(const Situation& seen) { return !RuffComesFirst(seen); }

bool ShouldTrump(const Situation& seen) { return seen.ask(&Player::shouldTrump); }

// Closes the third and fourth seats' chains, so that they end with index 0 when no rule before it
// chose.
int FirstCard(const Situation& /*seen*/) { return 0; }

constexpr Rule kRuff{.name = "findTrumpCard",
                     .propose = Propose<&Player::findTrumpCard>,
                     .isAsked = ShouldTrump,
                     .lineWhenNotAsked = "2 >> shouldTrump False"};
constexpr Rule kGapCard = CHECKED(skipTrumpPlayGapCard, checkGapCardValidity);
constexpr Rule kLastResort{
    .name = "minOfmaxCards", .propose = Propose<&Player::minOfmaxCards>, .logsIndex = false};

// clang-format off
constexpr std::array kLead{
    When(InSingleHand, RULE(playJack)),
    When(InSingleHand, RULE(play9)),
    When(InSingleHand, RULE(playA)),
    When(InSingleHand, RULE(play10)),
    RULE(takeLeadWhenOpponentHaveNotTrump),
    RULE(playForLast2Card),
    RULE(playPartnerSideOffCardBeforeTrumpCard),
    RULE(playTrumpSuitFirst),
    RULE(playJack),
    When(RuffComesFirst, RULE(playPartnerSideOffCard)),
    RULE(playPartnerGuessedLeadCard),
    When(SignalComesFirst, RULE(playPartnerSideOffCard)),
    RULE(playSmallSuitToSkipRepeatSuit),
    RULE(play9),
    RULE(playA),
    RULE(play10),
    RULE(playPartnerSideOffCardAfterMyLeadCardPlayed),
    CHECKED(minPointCard, checkMinCardValidityFirstTimePlaying),
    kLastResort,
};

constexpr std::array kEndGame{
    RULE(playSomeConstantCase),
    RULE(playForLast2Card),
    RULE(playForLast3Card),
    RULE(playForLast4Card),
};

// Highest rank first; a rank with nothing to cash leaves the trick to the next.
constexpr std::array kCashLedSuit{
    RULE(playJackOfType),
    RULE(play9OfType),
    RULE(playAOfType),
    RULE(play10OfType),
};

// For a seat that has seen its partner's card.
constexpr auto AfterPartner(Rule gapCard) {
  return std::array{
      RULE(playTopSuitPointIfPartnerWillGainer),
      RULE(playSuitPointIfPartnerWillGainerByTrump),
      RULE(takeLeadBySmallSuitCard),
      RULE(findASmallSuit),
      // From here on the seat cannot follow suit.
      RULE(checkTargetPointIfSuitNotAvailable),
      RULE(trumpWithLeadOrSmallTrumpCardToGetAllLead),
      gapCard,
      RULE(playTopPointIfPartnerWillGainer),
      RULE(trumpSingleTrumpCardEvenIfPartnerLead),
      RULE(givePartnerNonSuitSmallPoint),
      kRuff,
      CHECKED(minPointCard, checkMinCardValidity),
      CHECKED(minOfmaxCards, checkMinCardValidity),
      Rule{"return", FirstCard},
  };
}

constexpr auto kSecond = kEndGame + std::array{
    RULE(playTrumpSuit_2_3),
    RULE(playSuit2ndAnd3rdTime),
} + kCashLedSuit + std::array{
    RULE(takeLeadBySmallSuitCard),
    RULE(findASmallSuit),
    // From here on the seat cannot follow suit.
    RULE(trumpSingleTrumpCardEvenIfPartnerLead),
    kGapCard,
    kRuff,
    RULE(minPointCard),
    Named("minOfmaxCard", kLastResort),
};

constexpr auto kThird = kEndGame + std::array{
    RULE(giveLeadToPartner),
    RULE(playTrumpSuit_2_3),
    RULE(playSuit2ndAnd3rdTime),
} + kCashLedSuit + AfterPartner(kGapCard);

constexpr auto kFourth = kEndGame + std::array{
    RULE(playErrorBackUp),
    RULE(giveLeadToPartner),
    RULE(takeLeadByPossibleSmallTrumpSuit),
    RULE(takeLeadBySuit4thTime),
} + kCashLedSuit + AfterPartner(Named("skipTrumpPlayGapCard", kGapCard));
// clang-format on

#undef RULE
#undef CHECKED

void TraceDecision(const Situation& seen, int position, const Rule& rule, int card) {
  if (rule.logsIndex) {
    seen.trace("{} >> {} >> {}", position, rule.name, card);
  } else {
    seen.trace("{} >> {} >> ", position, rule.name);
  }
}

}  // namespace

std::span<const Rule> ChainAt(int position) {
  static constexpr std::array<std::span<const Rule>, TableValues::TRICK_PER_TRICK_ROUND> kChains{
      kLead, kSecond, kThird, kFourth};
  // Positions run from 1 to 4, and at() throws for others; 0 wraps to a huge index. The lists are
  // static, so the span outlives the call.
  return kChains.at(position - 1);
}

int RunChain(const Situation& seen, int position) {
  // Kept outside the loop because a skipped rule may log the proposal of the last rule asked, even
  // one that its check refused.
  int proposal = kNoChoice;
  for (const Rule& rule : ChainAt(position)) {
    if (rule.isAsked && !rule.isAsked(seen)) {
      if (!rule.lineWhenNotAsked.empty()) seen.trace("{} >> {}", rule.lineWhenNotAsked, proposal);
      continue;
    }
    proposal = rule.propose(seen);
    // A check is not given kNoChoice, so it may count on a real proposal. It may return another
    // card, or kNoChoice to send the search on to the next rule.
    const int card = rule.check && proposal != kNoChoice ? rule.check(seen, proposal) : proposal;
    if (card == kNoChoice) continue;
    TraceDecision(seen, position, rule, card);
    return card;
  }
  return kNoChoice;
}

}  // namespace com::quarnel::cardgames::twentynine::ai
