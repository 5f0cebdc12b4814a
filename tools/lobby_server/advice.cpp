/*
 * Turns the facts and plans that apps upload into one move for the seat whose turn it is. An
 * upload is checked, then kept only while its slot is empty. Bids and the choice of trump read the
 * facts; reveals and cards read the plan, looked up by seat. Where there is no advice for the
 * seat, each choice has its own fallback.
 */
#include "lobby_server/advice.h"

#include <algorithm>

#include "lobby_server/refusal.h"

namespace lobby_server {

void Advice::TakeBidFacts(const Round& round, const std::vector<ProxyBidData>& facts) {
  Require(facts.size() == kSeats, "Every seat needs its bid facts");
  const bool isInTime = round.state() == GameData::WAITING_PARTICIPANT_BID_POINTS ||
                        round.state() == GameData::WAITING_PARTICIPANT_SET_TRUMP;
  if (isInTime && facts_.empty()) facts_ = facts;
}

// A plan names no trick. One for an earlier trick gives itself away by a lead that is long gone.
void Advice::TakeTrickPlan(const Round& round, const std::vector<TurnData>& plan) {
  Require(plan.size() == kSeats, "Every seat needs its card");
  const int lead = plan.front().rawValue;
  // The range check has to come first, because `lead` is used as an index into `isCardPlayed`
  // next.
  Require(lead >= 1 && lead <= kDeckSize, "There is no such card");
  if (plan_.empty() && !round.data().isCardPlayed[lead]) plan_ = plan;
}

bool Advice::Covers(const Round& round) const {
  return round.state() == GameData::WAITING_TURN_COMPLETE ? PlannedPlay(round) != nullptr
                                                          : !facts_.empty();
}

int Advice::Bid(const Round& round) const {
  if (facts_.empty()) return kPass;
  const int seat = round.data().nextPlayer;
  const ProxyBidData& facts = facts_[seat];
  const int limit = round.data().currentMaxBidder == PartnerOf(seat)
                        ? facts.maxPossibleBidWidthPartner
                        : std::max(facts.maxPossibleBid, facts.maxPossible7thCardBid);
  // The clamp lifts a poor limit to `kLowestBid`, so a seat that may still bid `kLowestBid` does
  // so whatever its facts say.
  const int bid = round.LowestBid(seat);
  return bid <= std::clamp(limit, kLowestBid, kHighestBid) ? bid : kPass;
}

int Advice::Trump(const Round& round) const {
  if (facts_.empty()) return kSeventhCard;
  const ProxyBidData& facts = facts_[round.data().nextPlayer];
  const int bid = round.data().bidValue;
  // With a bid of 18, a `maxPossibleBid` of 17 and a `maxPossible7thCardBid` of 19, only the
  // seventh card carries the bid. When neither reaches it, the seat's own suit stands.
  const bool needsSeventh = facts.maxPossibleBid < bid && facts.maxPossible7thCardBid >= bid;
  const bool hasSuit = facts.ownTrumpType >= 0 && facts.ownTrumpType < kSeventhCard;
  return hasSuit && !needsSeventh ? facts.ownTrumpType : kSeventhCard;
}

// A plan shows a reveal by a ruff, or by a negative value when the seat turns out to hold no trump.
bool Advice::Reveals(const Round& round) const {
  const TurnData* play = PlannedPlay(round);
  if (!play || !round.CanReveal(play->seat)) return false;
  return play->playValue > kRuffBonus || play->playValue < 0 ||
         (round.HiddenCard() != 0 && play->rawValue == round.HiddenCard());
}

int Advice::Card(const Round& round) const {
  const std::vector<int> legal = round.LegalCards(round.data().nextPlayer);
  const TurnData* play = PlannedPlay(round);
  // The planned card counts only if it is legal now. Otherwise the first legal one is played, so
  // `legal` must not be empty.
  return play && std::ranges::count(legal, play->rawValue) > 0 ? play->rawValue : legal.front();
}

// The pointer leads into `plan_` and holds only until the plan is replaced.
const TurnData* Advice::PlannedPlay(const Round& round) const {
  const auto play = std::ranges::find(plan_, round.data().nextPlayer, &TurnData::seat);
  return play == plan_.end() ? nullptr : &*play;
}

}  // namespace lobby_server
