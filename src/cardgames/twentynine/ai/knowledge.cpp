// What the seats can know of each other: the queries on the table, what each card gives away, and
// the snapshot from which a seat decides.
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

namespace {

bool IsJack(int card) { return CardUtil::GetCardRank(card) == core::kJack; }
bool IsNine(int card) { return CardUtil::GetCardRank(card) == core::kNine; }

// The raw value of the trick's card at `position`; `kNoCard` when there is none.
int BoardCard(const AbstractGameData& table, int position) {
  // std::ssize is signed, so a negative position compares as expected and yields kNoCard rather
  // than reading outside the trick.
  const bool isThere = position >= 0 && position < std::ssize(table.middleCards);
  return isThere ? table.middleCards[position]->rawValue : core::kNoCard;
}

// Nobody gives a Nine to an opponent's Jack who has another card of the suit.
bool IsNineUnderOpponentsJack(const AbstractGameData& table, const Card& nine) {
  const auto isJackAt = [&](int position) { return BoardCard(table, position) == Jack(nine.type); };
  const bool follows = nine.type == table.playType;
  // The count is of cards down before the Nine, and positions run from the leader. Opponents are
  // therefore at 0 for the second seat, at 1 for the third, and at 0 and 2 for the fourth.
  switch (table.trickCompleteCount) {
    case 1:
      return isJackAt(0);
    case 2:
      return follows && isJackAt(1);
    case 3:
      return follows && (isJackAt(0) || isJackAt(2));
    default:
      return false;
  }
}

// Nor does the third seat risk its Nine, with the Jack still to come, if it has a choice.
bool IsJackOverThirdSeatsNine(const AbstractGameData& table, const Card& card) {
  return table.trickCompleteCount == 3 && card.type == table.playType && IsJack(card.rawValue) &&
         BoardCard(table, 2) == Nine(card.type);
}

}  // namespace

bool AbstractGameData::cardOnBoard(int cardImageValue) const {
  return std::ranges::find(middleCards, cardImageValue, &Card::rawValue) != middleCards.end();
}

int AbstractGameData::noOfCardOnBoard(int type) const {
  return CountWhere(middleCards, [type](const Card& card) { return card.type == type; });
}

int AbstractGameData::HighestOnBoard(int suit) const {
  const int position = Player::getMaxCardOfType(middleCards, suit);
  // A suit with no card on the board gives 0, not kNoChoice, so the result can be compared
  // directly with raw values.
  return position == kNoChoice ? 0 : middleCards[position]->rawValue;
}

int AbstractGameData::getNoOfPlayerTrumped() const {
  // On a trump lead a trump merely follows suit, so nobody counts as having trumped.
  return playType == trumpType ? 0 : noOfCardOnBoard(trumpType);
}

int AbstractGameData::getNoOfPlayedCardOfType(int type) const {
  int count = 0;
  // Relies on the raw values of a suit being consecutive, with the Seven lowest and the Jack
  // highest.
  for (int card = Seven(type); card <= Jack(type); ++card) count += playedCard[card] == 1;
  return count;
}

int AbstractGameData::getNoOfPointPlayedOfType(int type) const {
  int points = 0;
  // Starts at the Ten because the cards with points, Ten, Ace, Nine and Jack, are the top four of
  // the suit.
  for (int card = Ten(type); card <= Jack(type); ++card) {
    if (playedCard[card] == 1) points += CardUtil::GetCardPoints(card);
  }
  return points;
}

int AbstractGameData::getNoOfPointPlayed() const {
  int points = 0;
  for (const int suit : kSuits) points += getNoOfPointPlayedOfType(suit);
  return points;
}

int AbstractGameData::getPlayTimeOfType(int type) const {
  // Indexed by the suit's number, so the order of the entries must match that numbering.
  constexpr std::array kCounters{&TableValues::diamondPlayTypeTime, &TableValues::clubPlayTypeTime,
                                 &TableValues::heartPlayTypeTime, &TableValues::spadePlayTypeTime};
  return CardUtil::IsSuit(type) ? this->*kCounters[type] : 0;
}

// Of an empty seat nothing is known, so it may hold anything.
bool AbstractGameData::MayHoldTrump(int seat) {
  Player* player = GetParticipantInSeat(seat);
  if (!player) return true;
  // This query also writes: once the trump is shown and the player cannot hold it, hasTrump is
  // cleared and later calls return false without the inference.
  if (isTrumpShowed && !player->MayHold(trumpType)) player->hasTrump = false;
  return player->hasTrump;
}

bool AbstractGameData::MayHoldSuit(int seat, int suit) const {
  const Player* player = GetParticipantInSeat(seat);
  return !player || player->MayHold(suit);
}

int AbstractGameData::LeadCount(int seat) const {
  const Player* player = GetParticipantInSeat(seat);
  return player ? player->firstTimePlayedTime : 0;
}

bool AbstractGameData::hasPartnerThisTypeCard(int seat, int type) const {
  return MayHoldSuit(GetPartnerSeat(seat), type);
}

bool AbstractGameData::hasOpponent1ThisTypeCard(int seat, int type) const {
  return MayHoldSuit(GetPreviousSeat(seat), type);
}

bool AbstractGameData::hasOpponent2ThisTypeCard(int seat, int type) const {
  return MayHoldSuit(GetNextSeat(seat), type);
}

bool AbstractGameData::hasPartnerPossibleLead(int seat, int type) const {
  const Player* partner = GetParticipantInSeat(GetPartnerSeat(seat));
  // Unlike the queries on what a seat may hold, this wants positive evidence, so an empty seat
  // gives false.
  return partner && partner->HasPossibleLead(type);
}

int AbstractGameData::getPartnerMaxBiddedValue(int seat) const {
  const Player* partner = GetParticipantInSeat(GetPartnerSeat(seat));
  return partner ? partner->maxBidded : 0;
}

int AbstractGameData::bidderOpponent(int seat) const {
  // The previous seat is 1 and the next is 2, matching opponent 1 and opponent 2 elsewhere. NONE
  // covers a bid by the seat itself or its partner.
  if (biddedPlayerNo == GetPreviousSeat(seat)) return 1;
  return biddedPlayerNo == GetNextSeat(seat) ? 2 : NONE;
}

void Player::UpdatePlayData(AbstractGameData& gameValue, const Card& card, int seat) {
  UpdatePlayData(gameValue, card.rawValue, seat);
}

void Player::UpdatePlayData(AbstractGameData& gameValue, int card, int seat) {
  if (!CardUtil::IsCard(card)) return;
  // With no leading card yet, this card is the lead. The update must therefore run before the card
  // is entered as the trick's leader.
  const bool isLead = gameValue.leadPlayedValue <= 0;
  if (!isLead) NoteFollow(gameValue, card, gameValue.trumpWasShowed != gameValue.isTrumpShowed);
  // What follows reads the bidder's habits, so other seats stop here and their leads are not
  // counted.
  if (seat != gameValue.biddedPlayerNo) return;
  if (isLead) ++firstTimePlayedTime;
  NoteBiddersCard(gameValue, card, isLead);
}

void Player::NoteFollow(const AbstractGameData& gameValue, int card, bool hasJustRevealed) {
  const int suit = CardUtil::GetCardSuit(card);
  // Whoever reveals the trump must play one.
  if (hasJustRevealed && suit != gameValue.trumpType) hasTrump = false;
  // Following suit reveals nothing about voids, and a high card played that way is no signal.
  if (suit == gameValue.playType) return;

  SetSideOff(gameValue.playType);
  if (gameValue.isTrumpShowed && gameValue.playType == gameValue.trumpType) hasTrump = false;
  // Throwing away the best card of a suit is taken as a hint at strength there. The Nine counts
  // once the Jack has fallen.
  const bool isBestOfSuit =
      IsJack(card) || (IsNine(card) && CardsSeen(*this, gameValue).hasFallen(Jack(suit)));
  if (isBestOfSuit) this->*kPossibleLead[suit] = true;
}

// A bidder tends to open with the trump Jack, or with a small trump to force the Jack out.
void Player::NoteBiddersCard(AbstractGameData& gameValue, int card, bool isLead) {
  const int suit = CardUtil::GetCardSuit(card);
  // After the opening lead just a Jack is telling, and it marks a second candidate without
  // touching the first.
  if (!isLead || playedFirstTimeBefore) {
    if (IsJack(card)) gameValue.possibleSubTrumpType = suit;
    return;
  }
  // Opening with a Seven while that suit's Jack is not gone marks the suit as a possible trump;
  // opening with an Ace does not.
  const bool forcesJack =
      CardUtil::GetCardPoints(card) == 0 && !CardsSeen(*this, gameValue).isGone(Jack(suit));
  if (IsJack(card) || forcesJack) gameValue.possibleTrumpType = suit;
  // Set even when the opening gave no clue, so a later lead is not mistaken for the opening.
  playedFirstTimeBefore = true;
}

void Player::UpdateAfterPlayingCard(AbstractGameData& gameValue, const Card& card, int seat) {
  // A void that was only inferred is disproved by any later card of the suit.
  if (!IsNine(card.rawValue)) ResetSideOff(card.type);
  // The two inferences below stop once trumpValue is above zero, while the correction above still
  // applies.
  if (gameValue.trumpValue > 0) return;

  if (IsNine(card.rawValue) && IsNineUnderOpponentsJack(gameValue, card)) SetSideOff(card.type);
  if (IsJackOverThirdSeatsNine(gameValue, card)) {
    // The fourth seat plays the Jack, but it is the third seat, just before it, whose Nine gave
    // the void away.
    SetSideOffToPlayer(gameValue, card.type, gameValue.GetPreviousSeat(seat));
  }
}

void Player::SetSideOffToPlayer(AbstractGameData& gameValue, int type, int playerIndex) {
  if (Player* player = gameValue.GetParticipantInSeat(playerIndex)) player->SetSideOff(type);
}

void Player::getAllData(AbstractGameData& gameValue, int seat, const CardList& cards) {
  CountCards(gameValue, cards);
  isPartnerBiddedTrump = gameValue.biddedPlayerNo == gameValue.GetPartnerSeat(seat);
  LookAtTrick(gameValue, seat);
  targetPoint = gameValue.getTargetPoint(seat);
  currentGain = gameValue.getCurrentGainPoint(seat);
  // Never below zero: a target of 18 with 20 gained needs 0 more, and with 12 gained it needs 6.
  pointNeededToWin = std::max(targetPoint - currentGain, 0);
  fixedTrumpPointInHand = leadTrumpPointInHand(gameValue, seat);
}

void Player::CountCards(const AbstractGameData& gameValue, const CardList& cards) {
  // Cards from the last call have to be cleared first, or those already played would still count
  // as held.
  cardsInHand.fill(0);
  for (const core::CardPtr& card : cards) cardsInHand[card->rawValue] = 1;

  for (const int suit : kSuits) {
    int held = 0;
    int played = 0;
    int masters = 0;
    // The run must go from lowest to highest. Holding Jack, Nine and Seven with none played, the
    // Seven's count is wiped out by the Eight, then the Nine and Jack make 2. Had the Jack been
    // played, the Nine alone would count 1.
    for (int card = Seven(suit); card <= Jack(suit); ++card) {
      held += cardsInHand[card];
      played += gameValue.playedCard[card];
      // A card that is elsewhere beats all those counted so far.
      masters = (masters + cardsInHand[card]) * (cardsInHand[card] | gameValue.playedCard[card]);
    }
    this->*kHeldCount[suit] = held;
    this->*kPlayedCount[suit] = played;
    masterCounts_[suit] = masters;
  }
}

void Player::LookAtTrick(const AbstractGameData& gameValue, int seat) {
  const int cardsDown = gameValue.trickCompleteCount;
  noOfPointOnboard = cardsDown == 0 ? 0 : gameValue.getNoOfPointOnBoard();
  // A count outside the range leaves the seats' played cards as they were, though the points on
  // the table have already been updated.
  if (cardsDown < 0 || cardsDown >= TableValues::TRICK_PER_TRICK_ROUND) return;

  const int partner = gameValue.GetPartnerSeat(seat);
  const auto cardOf = [&](int other, bool hasPlayed) {
    return hasPlayed ? gameValue.GetPlayedRawValue(other) : TableValues::NONE;
  };
  // Seats play in turn, so the number of cards down tells who has played: the previous seat first,
  // then the partner, then the next seat.
  isOpponent1Played = cardsDown >= 1;
  isPartnerPlayed = cardsDown >= 2;
  isOpponent2Played = cardsDown >= 3;
  opponent1PlayedValue = cardOf(gameValue.GetPreviousSeat(seat), isOpponent1Played);
  partnerPlayedValue = cardOf(partner, isPartnerPlayed);
  opponent2PlayedValue = cardOf(gameValue.GetNextSeat(seat), isOpponent2Played);
  isPartnerPlayedLeadCard = isPartnerPlayed && gameValue.getCurrentLeaderPlayer() == partner;
}

}  // namespace com::quarnel::cardgames::twentynine
