/*
 * Sets up a seat's record, clears it between rounds, and copies it for the computer player.
 * Identity and chips outlast a round, while bids and what others have learnt do not.
 */
#include "cardgames/twentynine/player.h"

namespace com::quarnel::cardgames::twentynine {

void Player::Init() {
  userId = "0";
  displayImage = 0;
  displayName = kUnknownName;
  chips = 0;
  countryISO = kUnknownCountry;
  status = STATUS_ACTIVE;
}

void Player::ResetValuesBeforeStartNewRound() {
  isStartedToBid = isDoubleDenied = is7thCardTrumpSelected = isBidReset = false;
  maxBidded = 0;
  playedFirstTimeBefore = false;
  firstTimePlayedTime = 0;
  // True means only that nothing has ruled the suit out yet.
  hasTrump = hasDiamond = hasClub = hasHeart = hasSpade = true;
  hasDiamondLead = hasClubLead = hasHeartLead = hasSpadeLead = false;
}

void Player::SetMayHold(int suit, bool mayHold) {
  // The suit is an index into `kMayHold`, so other codes must be stopped here.
  if (CardUtil::IsSuit(suit)) this->*kMayHold[suit] = mayHold;
}

PlayerOnline::PlayerOnline(const core::IGameParticipant* participant) {
  // Without a participant, the values from `Init` stay, such as "Unknown" and "ZZ".
  if (!participant) return;
  userId = participant->GetParticipantId();
  displayName = participant->GetDisplayName();
  countryISO = participant->GetCountry();
  chips = participant->GetChips();
  status = participant->GetStatus();
}

std::unique_ptr<PlayerOnline> PlayerOnline::Clone() const {
  auto clone = std::make_unique<PlayerOnline>(*this);
  clone->isActivated_ = false;
  clone->finalScore = 0;
  clone->isLeftRightSpecialCaseOn = false;
  if (!callBidder) clone->callBidder.emplace();
  // The copy constructor took over the pointer, so the card needs its own copy.
  if (card7thTrump) clone->card7thTrump = card7thTrump->Clone();
  return clone;
}

}  // namespace com::quarnel::cardgames::twentynine
