// Cashing a Jack, Nine, Ace or Ten once every higher card of its suit is gone. On the lead the
// question is whether an opponent will ruff it; when following, whether one already has.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

using LeadTest = bool (Player::*)(AbstractGameData&, int, int) const;

// Finds a card of the given rank that now tops its suit and that the test agrees to lead. The test
// stands last because it may roll; a card that fails the plain checks costs no draw.
int LeadTopCard(const Situation& seen, core::Rank rank, LeadTest shouldLead) {
  return FirstWhere(seen.hand(), [&](const Card& card) {
    return CardUtil::GetCardRank(card) == rank && seen.areAllGoneAbove(card.rawValue) &&
           seen.ask(shouldLead, card.type);
  });
}

int FollowWithTopCard(const Situation& seen, core::Rank rank, int suit) {
  const int card = CardOf(suit, rank);
  return seen.holds(card) && seen.areAllGoneAbove(card) ? seen.indexOf(card) : kNoChoice;
}

bool OneTimeInFour() { return Roll(4) == 2; }

// While the trumps are mostly in play, a seat other than the bidder judges its Jack by the suit.
std::optional<bool> JudgeEarlyJack(const Situation& seen, const TrumpCensus& trumps, int suit) {
  // No value means no verdict, and leaves the Jack to the rules by suit length. The bidder gets
  // none here, nor does a seat that sees the trump shown and more than four of them gone.
  if (seen.isBidder() || (seen.isTrumpShown() && trumps.gone > 4)) return std::nullopt;
  // A second round invites a ruff, or helps the bidder if this is the trump suit.
  if (seen.timesLed(suit) == 1) return false;
  if (!seen.isBlindDefenderIn(suit)) return std::nullopt;
  if (seen.holds(Nine(suit))) return true;
  // A high bid suggests a marriage, and this may be its suit.
  if (seen.contract() >= 19 && !seen.holdsKingOrQueen(suit)) return false;
  return std::nullopt;
}

// It is long in the suit that it would have named, so an opponent is likely to be short.
bool ShouldLeadJackOfOwnSuit(const Situation& seen, const TrumpCensus& trumps, int suit) {
  const bool isShortAndFresh = seen.gone(suit) <= 1 && seen.held(suit) <= 3;
  const bool areTrumpsScarce = trumps.outstanding <= 2 && !trumps.bothOpponentsMayTrump();
  // One of these is enough to lead. Failing all, the Jack still gets one chance in four if the
  // trump is hidden and the partner is the bidder.
  if (trumps.gone > 3 || isShortAndFresh || trumps.timesLed > 0 || !trumps.anOpponentMayTrump() ||
      areTrumpsScarce) {
    return true;
  }
  return !seen.isTrumpShown() && seen.isPartnerBidder() && OneTimeInFour();
}

bool ShouldLeadJackOfShortSuit(const Situation& seen, const TrumpCensus& trumps, int suit) {
  // Read the other way round, the Jack is kept when the trump is shown, an opponent may ruff, the
  // suit was led before with two or more of its cards gone, and the trumps are not yet both led
  // and largely spent.
  return (trumps.gone > 4 && trumps.timesLed > 0) || seen.gone(suit) <= 1 ||
         seen.timesLed(suit) == 0 || !seen.isTrumpShown() || !trumps.anOpponentMayTrump();
}

// Reached with five or more of the suit in hand. That leaves at most three of its eight cards
// elsewhere, so a ruff is likely and the trumps decide.
bool ShouldLeadJackOfLongSuit(const Situation& seen, const TrumpCensus& trumps) {
  if (!seen.knowsTrump()) return seen.isPartnerBidder() && OneTimeInFour();
  if (!trumps.anOpponentMayTrump()) return true;
  if (!trumps.bothOpponentsMayHold() && OneTimeInFour()) return true;
  if (!seen.isPartnerBidder()) return trumps.timesLed >= 1 && seen.partnersBid() >= 18;
  return trumps.gone > 3 || trumps.timesLed > 1 || trumps.outstanding <= 2 || OneTimeInFour();
}

// A defender in the dark keeps a guarded Nine of what may be the trump suit.
bool KeepsNineAsPossibleTrump(const Situation& seen, const TrumpCensus& trumps, int suit) {
  return !seen.knowsTrump() && !seen.isPartnerBidder() && trumps.timesLed <= 1 &&
         seen.held(suit) >= 2 && seen.isSuspectedTrump(suit);
}

bool GainsNothingByKeepingNine(const Situation& seen, const TrumpCensus& trumps, int suit) {
  if (!trumps.partnerMayTrump() && !trumps.bothOpponentsMayTrump()) return true;
  return seen.isDefender() &&
         (trumps.held == trumps.sideCards || (trumps.held == 0 && !trumps.partnerMayTrump()) ||
          seen.holds(Ace(suit)));
}

// The bidding partner has yet to draw trumps, and could not overruff in this suit.
bool ShouldWaitForPartnerToDraw(const Situation& seen, const TrumpCensus& trumps, int suit) {
  return trumps.gone < 3 && trumps.bothOpponentsMayHold() && seen.partnerMayHold(suit);
}

bool ShouldRiskNine(const Situation& seen, const TrumpCensus& trumps, int suit) {
  // Each role has its own quick reason to play. A branch that finds none does not refuse; it falls
  // through to the tests below.
  if (seen.isPartnerBidder()) {
    if (trumps.timesLed > 1 || !ShouldWaitForPartnerToDraw(seen, trumps, suit)) return true;
  } else if (seen.isBidder()) {
    if (trumps.timesLed >= 1) return true;
  } else if (seen.timesLed(suit) == 1 && !seen.partnerMayHold(suit)) {
    return true;
  }

  // On the lead the next seat plays second, the partner third and the previous seat last. If the
  // next seat is out of the suit and ruffs, the partner plays after it and may ruff higher.
  const bool partnerMayOverruff = trumps.partnerMayRuff(suit) && !seen.nextMayHold(suit);
  const bool previousIsPowerless = !trumps.previousMayTrump() && !seen.previousMayHold(suit);
  if (seen.knowsTrump() && seen.elsewhere(suit) >= 1 &&
      (partnerMayOverruff || previousIsPowerless)) {
    return true;
  }
  // The bidder's partner takes a last gamble, two faces in nine; the other seats stop before the
  // roll.
  if (!seen.isPartnerBidder()) return false;
  const int face = Roll(9);
  return face == 3 || face == 5;
}

// The suit has gone round twice already.
bool ShouldRiskAce(const Situation& seen, const TrumpCensus& trumps, int suit) {
  if (seen.isPartnerBidder() && !ShouldWaitForPartnerToDraw(seen, trumps, suit)) return true;
  if (!seen.isDefender() && trumps.timesLed >= 1) return true;

  const bool previousIsPowerless = !trumps.previousMayHold && !seen.previousMayHold(suit);
  const bool partnerMayOverruff = trumps.partnerMayRuff(suit) && !seen.nextMayHold(suit);
  if (seen.knowsTrump() && seen.elsewhere(suit) >= 1 &&
      (previousIsPowerless || partnerMayOverruff)) {
    return true;
  }
  return seen.isPartnerBidder() && Roll(5) == 3;
}

// The seat plays third or last to a side suit that has been ruffed.
bool FollowsARuff(const Situation& seen) {
  // The second seat has seen only the lead, so no ruff can lie before it. When trumps are led, a
  // trump simply follows suit.
  return (seen.playsThird() || seen.playsLast()) && !seen.isTrumpLed() && seen.isRuffed();
}

// The third seat's partner led the trick, so a ruff it sees is an opponent's. A partner's ruff can
// matter only to the last seat.
bool IsLastBehindPartnersRuff(const Situation& seen) {
  return seen.playsLast() && seen.isBestRuffPartners();
}

}  // namespace

int Player::playJack(AbstractGameData& gameValue, int seat) const {
  return LeadTopCard({*this, gameValue, seat}, core::kJack, &Player::shouldPlayJackFirstTime);
}

int Player::play9(AbstractGameData& gameValue, int seat) const {
  return LeadTopCard({*this, gameValue, seat}, core::kNine, &Player::shouldPlay9FirstTime);
}

int Player::playA(AbstractGameData& gameValue, int seat) const {
  return LeadTopCard({*this, gameValue, seat}, core::kAce, &Player::shouldPlayAFirstTime);
}

int Player::play10(AbstractGameData& gameValue, int seat) const {
  return LeadTopCard({*this, gameValue, seat}, core::kTen, &Player::shouldPlay10FirstTime);
}

bool Player::shouldPlayJackFirstTime(AbstractGameData& gameValue, int seat, int type) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand()) return true;
  if (seen.isKnownTrump(type)) return false;
  if (seen.isPartnerBidder() && seen.holdsOnly(type)) return true;

  const TrumpCensus trumps(seen);
  // Asks whether there is a verdict, not what it says: a verdict of false also ends the matter
  // here.
  if (const std::optional<bool> answer = JudgeEarlyJack(seen, trumps, type)) return *answer;
  if (seen.wouldHaveNamed(type)) return ShouldLeadJackOfOwnSuit(seen, trumps, type);
  // A suit that the seat would have named is judged before its length counts. Otherwise up to four
  // cards are short, and five or more long.
  if (seen.held(type) <= 4) return ShouldLeadJackOfShortSuit(seen, trumps, type);
  return ShouldLeadJackOfLongSuit(seen, trumps);
}

bool Player::shouldPlay9FirstTime(AbstractGameData& gameValue, int seat, int type) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand()) return true;
  if (seen.isKnownTrump(type)) return false;
  if (seen.isPartnerBidder() && seen.holdsOnly(type)) return true;

  const TrumpCensus trumps(seen);
  if (KeepsNineAsPossibleTrump(seen, trumps, type)) return false;
  if (seen.knowsTrump() && !trumps.anOpponentMayTrump()) return true;
  if (GainsNothingByKeepingNine(seen, trumps, type)) return true;

  const bool willBeRuffed = trumps.previousMayRuff(type) || trumps.nextMayRuff(type);
  const bool areTrumpsUndrawn = trumps.gone <= 4 || trumps.timesLed == 0;
  // In the second round, a Nine that an opponent may ruff waits until more than four trumps are
  // gone and trumps have been led at least once.
  if (seen.timesLed(type) == 1 && willBeRuffed && areTrumpsUndrawn) return false;

  const bool mayStillGoRound =
      seen.held(type) <= 2 && seen.timesLed(type) <= 1 && seen.previousMayHold(type);
  return (mayStillGoRound && trumps.nextMayTrump()) || ShouldRiskNine(seen, trumps, type);
}

bool Player::shouldPlayAFirstTime(AbstractGameData& gameValue, int seat, int type) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isSingleHand()) return true;
  if (seen.isKnownTrump(type)) return false;

  const TrumpCensus trumps(seen);
  if (trumps.outstanding == 0 || (seen.knowsTrump() && !trumps.anOpponentMayHold())) return true;
  // The second round is decided here alone. Below, a first round goes ahead at once, and from the
  // third on ShouldRiskAce has the say.
  if (seen.timesLed(type) == 1) {
    return trumps.timesLed > 1 || trumps.gone > 3 ||
           !(trumps.previousMayRuff(type) || trumps.nextMayRuff(type));
  }
  return seen.timesLed(type) == 0 || ShouldRiskAce(seen, trumps, type);
}

bool Player::shouldPlay10FirstTime(AbstractGameData& gameValue, int seat, int type) const {
  const Situation seen(*this, gameValue, seat);
  // Once the Ten tops its suit, the Jack, Nine and Ace are gone, so the ruff is not weighed: a
  // suit not known to be trump will do.
  return seen.isSingleHand() || !seen.isKnownTrump(type);
}

int Player::playJackOfType(AbstractGameData& gameValue, int seat, int cardType) const {
  const Situation seen(*this, gameValue, seat);
  // kNoChoice lets the chain try the next rank. The chain passes the suit that was led, so this
  // card follows suit.
  if (seen.isOwnHiddenSuitLed() || !shouldPlayJack(gameValue, seat, cardType)) return kNoChoice;
  return FollowWithTopCard(seen, core::kJack, cardType);
}

int Player::play9OfType(AbstractGameData& gameValue, int seat, int cardType) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isOwnHiddenSuitLed() || !shouldPlay9(gameValue, seat)) return kNoChoice;
  return FollowWithTopCard(seen, core::kNine, cardType);
}

int Player::playAOfType(AbstractGameData& gameValue, int seat, int cardType) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isOwnHiddenSuitLed() || !shouldPlayA(gameValue, seat)) return kNoChoice;
  return FollowWithTopCard(seen, core::kAce, cardType);
}

int Player::play10OfType(AbstractGameData& gameValue, int seat, int cardType) const {
  const Situation seen(*this, gameValue, seat);
  // No ruff test holds back the Ten, unlike the three ranks above it.
  return seen.isOwnHiddenSuitLed() ? kNoChoice : FollowWithTopCard(seen, core::kTen, cardType);
}

bool Player::shouldPlayJack(AbstractGameData& gameValue, int seat, int /*type*/) const {
  const Situation seen(*this, gameValue, seat);
  // Behind a ruff the Jack is held back, unless the seat is last and the best ruff is its
  // partner's; even then the points and the suit's length are asked about.
  if (seen.isSingleHand() || !FollowsARuff(seen)) return true;
  return IsLastBehindPartnersRuff(seen) && shouldPlayJackIfPartnerTrumped(gameValue, seat);
}

bool Player::shouldPlay9(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.isOwnHiddenSuitLed()) return false;
  if (!FollowsARuff(seen)) return true;
  return IsLastBehindPartnersRuff(seen) && shouldPlay9IfPartnerTrumped(gameValue, seat);
}

bool Player::shouldPlayA(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  // For the Ace, the partner's ruff being best is reason enough; the Jack and the Nine have to
  // pass a further test.
  return !FollowsARuff(seen) || IsLastBehindPartnersRuff(seen);
}

bool Player::shouldPlayJackIfPartnerTrumped(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const int suit = seen.led();
  if (seen.isSingleHand() || seen.pointsMissing() <= core::kJackPoints) return true;
  if (seen.held(suit) > 4 || gameValue.getNoOfPlayerTrumped() > 0) return true;
  // More than four has already returned, so this means exactly four. That or an earlier round of
  // the suit is needed, and fewer than four cards out.
  return (seen.held(suit) >= 4 || seen.timesLed(suit) != 0) && seen.out(suit) < 4;
}

bool Player::shouldPlay9IfPartnerTrumped(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  const int suit = seen.led();
  if (seen.pointsMissing() <= core::kNinePoints) return true;
  // Four cards are enough here, where the Jack needs five, so the last test has no need to ask
  // about length.
  if (seen.held(suit) > 3 || gameValue.getNoOfPlayerTrumped() > 0) return true;
  return seen.timesLed(suit) != 0 && seen.out(suit) < 4;
}

}  // namespace com::quarnel::cardgames::twentynine
