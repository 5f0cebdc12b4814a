// A computer seat in the auction. It evaluates its hand once, and then answers each offer from
// that.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

// Setting `isBidReset` last tells `Bid` and `SetBid` that the evaluation is current, so they do
// not repeat it.
void Player::resetBidValues(AbstractGameData& gameData, int seat) {
  bidOverPartnerTimes = bidOverOpponentTimes = maxBidded = overBidTimeWithPartner = 0;
  EvaluateHand(gameData, seat);
  isBidReset = true;
}

void Player::EvaluateHand(AbstractGameData& gameValue, int seat) {
  const CardList& hand = gameValue.playerCards[seat];
  // `value()` throws when there is no bidder, so one must be set before a seat evaluates its hand.
  const CallBidder& bidder = callBidder.value();
  maxPossibleBid = bidder.calculateCall(gameValue, hand, seat);
  const int overPartner = bidder.calculateCallWidthPartner(gameValue, hand, seat);
  // The result carries the strength as an offset on top of the bid. The strength must be read
  // first, because it decides which offset to take off.
  isStrongBidderOverPartner = overPartner > CallBidder::STRONG;
  maxPossibleBidWidthPartner =
      overPartner - (isStrongBidderOverPartner ? CallBidder::STRONG : CallBidder::WEAK);
  maxPossible7thCardBid = bidder.calculate7thCardBid(gameValue, hand, seat);
}

void Player::Bid(AbstractGameData& gameValue, int seat, int valueToBid) {
  if (!isBidReset) resetBidValues(gameValue, seat);
  isStartedToBid = true;
  if (!AcceptOffer(gameValue, seat, valueToBid)) {
    gameValue.SetCurrentBid(seat, TableValues::BID_PASS);
    // A pass ends this seat's auction, so its next `Bid` evaluates a fresh hand and starts the
    // counters again.
    isBidReset = false;
    return;
  }
  gameValue.SetCurrentBid(seat, valueToBid);
  maxBidded = gameValue.currentMaxBidValue = valueToBid;
  gameValue.currentMaxBiddedPlayerNo = seat;
}

bool Player::AcceptOffer(const AbstractGameData& gameValue, int seat, int offer) {
  if (offer == TableValues::BID_MIN) return true;  // Somebody has to open.
  const int highBidder = gameValue.currentMaxBiddedPlayerNo;
  // A seat that is itself the high bidder is judged by the partner rules, and so spends steps.
  if (highBidder != seat && highBidder != gameValue.GetPartnerSeat(seat)) {
    return WouldBidOverOpponent(gameValue, seat, offer);
  }
  const int steps = StepsOverPartner(gameValue, seat, offer);
  overBidTimeWithPartner += steps;
  return steps > 0;
}

// The seventh card carries it to 17, and to 18 once the partner has left the auction to it.
bool Player::WouldBidOverOpponent(const AbstractGameData& gameValue, int seat, int offer) const {
  const bool hasPartnerPassed =
      gameValue.GetCurrentBid(gameValue.GetPartnerSeat(seat)) == TableValues::BID_PASS;
  // With 16 from the hand and 18 from the seventh card, the seat accepts 17, accepts 18 only after
  // its partner has passed, and refuses 19.
  const bool seventhCardCounts = offer == 17 || (offer == 18 && hasPartnerPassed);
  return maxPossibleBid >= offer || (seventhCardCounts && maxPossible7thCardBid >= offer);
}

// A seat has four steps to spend on outbidding its partner. Answers how many this bid takes, or 0
// for a pass.
int Player::StepsOverPartner(const AbstractGameData& gameValue, int seat, int offer) const {
  const int stepsSpent = overBidTimeWithPartner;
  const int limit = maxPossibleBidWidthPartner;
  // Holding means matching the standing bid; otherwise the offer raises it.
  const bool isHolding = gameValue.currentMaxBidValue >= offer;
  const bool insists = limit >= 20 && offer <= (isHolding ? 19 : 20);
  if (stepsSpent >= 4) return 0;
  // The last step is kept for a hand worth 20 or more.
  if (stepsSpent == 3) return insists;

  if (!isHolding) {
    const bool raisesLow = offer == 18 || (offer == 17 && stepsSpent == 0);
    return raisesLow ? limit >= offer : insists;
  }
  if (stepsSpent != 0) return insists || (offer == 17 && limit == 18);

  const bool isUsersPartner = seat == gameValue.GetPartnerSeat(gameValue.userSeatNo);
  const bool holdsSeventeen = offer == 17 && limit > 17;
  const bool holdsEighteen =
      offer == 18 && limit >= 18 && isStrongBidderOverPartner && !isUsersPartner;
  // The conditions add up, so one bid can cost two steps: holding 17 with a limit of 20 satisfies
  // both the first and the last. The user's partner gives up just the middle one.
  return holdsSeventeen + holdsEighteen + insists;
}

void Player::SetBid(AbstractGameData& gameValue, int seat) {
  const int call = gameValue.GetCurrentBid(seat);
  if (call == TableValues::BID_PASS) {
    ownTrumpType = Card::SUIT_NONE;
    return;
  }
  // Covers a seat that reaches the contract without a current evaluation; the step counters are
  // left alone.
  if (!isBidReset) EvaluateHand(gameValue, seat);
  isBidReset = false;

  // With a call of 17, limits of 16 and 16 and a seventh-card value of 18, the seventh card
  // decides the trump.
  const bool onlySeventhCardReaches =
      std::max(maxPossibleBid, maxPossibleBidWidthPartner) < call && maxPossible7thCardBid >= call;
  if (onlySeventhCardReaches || ownTrumpType == Card::SUIT_NONE) {
    ownTrumpType = card7th;
    // The player's mark and the table's flag are set together but cleared separately, by
    // `UpdateIs7thSelectedOfPlayer` and `ResetTrumpForNewRound`.
    is7thCardTrumpSelected = gameValue.is7thCardTrump = true;
  }
}

bool Player::GiveDouble(const AbstractGameData& gameValue, int seat) const {
  if (callBidder) return callBidder->giveDouble(gameValue, gameValue.playerCards[seat], seat);
  util::LogError("callbidder null");
  return false;
}

// Relies on `maxPossibleBid` from the last evaluation and does not refresh it. Without a bidder it
// declines.
bool Player::giveRedouble(const AbstractGameData& gameValue, int seat) const {
  return callBidder && callBidder->giveRedouble(gameValue, gameValue.playerCards[seat], seat,
                                                maxPossibleBid, gameValue.GetCurrentBid(seat));
}

}  // namespace com::quarnel::cardgames::twentynine
