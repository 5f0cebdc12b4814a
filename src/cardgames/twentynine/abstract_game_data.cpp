/*
 * Keeps the state of one table and gives its callers guarded access to it. Values held as four
 * separate fields are reached by seat number through small tables of member pointers, and
 * questions about participants go through `GetParticipantInSeat`, with a neutral answer for an
 * empty seat. Hands are vectors indexed directly by seat, so `Init` has to run before any of them
 * is used. The resets nest: a new round also resets the trick and the trump, while a new game
 * resets the scores and leaves hands and bids alone. Cards move between hands, trick and deck, and
 * clearing a list without returning its cards drops them.
 */
#include "cardgames/twentynine/abstract_game_data.h"

#include <algorithm>
#include <utility>

namespace com::quarnel::cardgames::twentynine {
namespace {

using core::CardList;
using core::CardPtr;
using Values = TableValues;

// One value for each seat, kept in four fields.
struct SeatFields {
  // Pointers to members rather than to values, so one constant table serves every `Values` object.
  // The position in the array is the seat number, so the order of the initializers below matters.
  std::array<int Values::*, Values::DEFAULT_SEAT_COUNT> fields;

  // `std::cmp_less` compares the signed seat with the unsigned size without converting either.
  bool Has(int seat) const { return seat >= 0 && std::cmp_less(seat, fields.size()); }
  int Get(const Values& table, int seat) const { return Has(seat) ? table.*fields[seat] : 0; }
  void Set(Values& table, int seat, int value) const {
    if (Has(seat)) table.*fields[seat] = value;
  }
  void Fill(Values& table, int value) const {
    for (const auto field : fields) table.*field = value;
  }
};

constexpr SeatFields kCalls{{&Values::call1, &Values::call2, &Values::call3, &Values::call4}};
constexpr SeatFields kGains{{&Values::gain1, &Values::gain2, &Values::gain3, &Values::gain4}};
// Seats 0 to 3 sit at the bottom, right, top and left; the active values below must keep the same
// order.
constexpr SeatFields kRawValues{{&Values::downPlayedValue, &Values::rightPlayedValue,
                                 &Values::topPlayedValue, &Values::leftPlayedValue}};
constexpr SeatFields kActiveValues{{&Values::downPlayedActiveValue, &Values::rightPlayedActiveValue,
                                    &Values::topPlayedActiveValue, &Values::leftPlayedActiveValue}};

bool HasIndex(const CardList& hand, int index) {
  return index >= 0 && std::cmp_less(index, hand.size());
}

}  // namespace

AbstractGameData::AbstractGameData(int seats, std::unique_ptr<core::Deck> cards)
    : deck(std::move(cards)) {
  // `seatCount` is inherited, so it cannot be set in the initializer list. The hands do not exist
  // until `Init` sizes them from it.
  seatCount = seats;
}

void AbstractGameData::Init() {
  playerCards.assign(seatCount, {});
  finalScores.assign(seatCount, 0);
  allScores.clear();
}

void AbstractGameData::ResetValueForNewGame() {
  gameDataState = core::GameState::GS_WAITING_FOR_START;
  pot = 0;
  allScores.clear();
  std::ranges::fill(finalScores, 0);
  roundCount = 0;
  // Derived from the user's seat, so that seat must be set before the reset.
  defensiveAIPlayer = GetPreviousSeat(userSeatNo);
  topDownPoint = leftRightPoint = 0;
  topDownScoreValue = leftRightScoreValue = 0;
}

void AbstractGameData::ResetValueForNewRound() {
  ResetValueForNewTrickRound();
  ResetTrumpForNewRound();
  ClearPlayerCards();
  middleCards.clear();
  // This reaches just the cards that are in the deck now. Offline, call `ReturnAllCardsToDeck`
  // before the reset, or the cards still in hands or on the trick miss it and are dropped.
  for (const CardPtr& card : deck->allCards) {
    card->is7thCard = card->isUsed = false;
    card->isPlayable = true;
  }

  bidCompleteCount = currentMaxBidValue = bidExtraValue = 0;
  currentMaxBiddedPlayerNo = NONE;
  scoreFactor = kPlainFactor;
  isSecondRoundDistributed = isPreDistributionInvalid = isSingleHandPlaying = false;

  trickRoundCount = 0;
  playedCard.fill(0);
  topDownPoint = leftRightPoint = 0;
  diamondPlayTypeTime = clubPlayTypeTime = heartPlayTypeTime = spadePlayTypeTime = 0;
}

// Leaves `trumpType` alone, so code that asks whether a trump has been chosen must look at the
// flags.
void AbstractGameData::ResetTrumpForNewRound() {
  isTrumpSettingComplete = is7thCardTrump = false;
  isTrumpShowed = isUserTrumpShowedNow = false;
  possibleTrumpType = possibleSubTrumpType = NONE;
}

// The cards in `middleCards` stay: a finished trick is moved separately by `ReturnTrickToDeck`.
void AbstractGameData::ResetValueForNewTrickRound() {
  trickCompleteCount = leadPlayedValue = 0;
  trumpValue = playType = NONE;
  kRawValues.Fill(*this, 0);
  kActiveValues.Fill(*this, 0);
}

// Names no high bidder, so the first offer is still open to whichever seat is asked.
void AbstractGameData::OpenBids() {
  kCalls.Fill(*this, BID_MIN);
  currentMaxBidValue = BID_MIN;
}

// With four seats and the user in seat 2, seat 0 is "Partner", 3 is "Right" and 1 is "Left". The
// last line serves numbers outside the table.
std::string AbstractGameData::GetDisplayNameFromUserPresp(int seat) const {
  if (seat == userSeatNo) return "You";
  if (seat == GetPartnerSeat(userSeatNo)) return "Partner";
  if (seat == GetNextSeat(userSeatNo)) return "Right";
  if (seat == GetPreviousSeat(userSeatNo)) return "Left";
  return GetParticipantDisplayName(seat);
}

int AbstractGameData::GetActiveParticipantCount() const {
  int count = 0;
  for (int seat = 0; seat < seatCount; ++seat) count += IsParticipantInSeatActive(seat);
  return count;
}

bool AbstractGameData::IsParticipantInSeatActive(int seat) const {
  const Player* player = GetParticipantInSeat(seat);
  return player && player->IsActive();
}

// Whoever is seated but not active counts as a bot; an empty seat is neither active nor a bot.
bool AbstractGameData::IsParticipantInSeatBot(int seat) const {
  const Player* player = GetParticipantInSeat(seat);
  return player && !player->IsActive();
}

std::int64_t AbstractGameData::GetParticipantChips(int seat) const {
  const Player* player = GetParticipantInSeat(seat);
  return player ? player->GetChips() : 0;
}

std::string AbstractGameData::GetParticipantCountry(int seat) const {
  const Player* player = GetParticipantInSeat(seat);
  return player ? player->GetCountry() : Player::kUnknownCountry;
}

std::string AbstractGameData::GetParticipantDisplayName(int seat) const {
  const Player* player = GetParticipantInSeat(seat);
  return player ? player->GetDisplayName() : Player::kUnknownName;
}

int AbstractGameData::GetParticipantDisplayImage(int seat) const {
  const Player* player = GetParticipantInSeat(seat);
  return player ? player->GetDisplayImage() : 0;
}

void AbstractGameData::UpdateIs7thSelectedOfPlayer() {
  if (Player* bidder = GetParticipantInSeat(biddedPlayerNo)) bidder->is7thCardTrumpSelected = false;
}

CardPtr AbstractGameData::GetParticipantCardInSeat(int seat, int index) const {
  // The two functions take seat and index in opposite orders. Both are plain ints, so the compiler
  // will not notice a swap.
  return PeekParticipantCardAt(index, seat);
}

CardPtr AbstractGameData::PeekParticipantCardAt(int cardIndex, int seat) const {
  const CardList& hand = playerCards[seat];
  return HasIndex(hand, cardIndex) ? hand[cardIndex] : nullptr;
}

// Later cards move down one place, so indices taken before the call are stale after it. The index
// is checked but the seat is not.
CardPtr AbstractGameData::GetParticipantCardAt(int cardIndex, int seat) {
  CardList& hand = playerCards[seat];
  if (!HasIndex(hand, cardIndex)) return nullptr;
  CardPtr card = std::move(hand[cardIndex]);
  hand.erase(hand.begin() + cardIndex);
  return card;
}

CardPtr AbstractGameData::PeekParticipantCardWitRawValue(int rawValue, int seat) const {
  return core::FindCard(playerCards[seat], rawValue);
}

CardPtr AbstractGameData::GetParticipantCardWitRawValue(int rawValue, int seat) {
  const CardList& hand = playerCards[seat];
  const auto found = std::ranges::find(hand, rawValue, &core::Card::rawValue);
  // When nothing matches, the offset equals the hand's size, which `GetParticipantCardAt` rejects
  // with null.
  return GetParticipantCardAt(static_cast<int>(found - hand.begin()), seat);
}

void AbstractGameData::RemoveParticipantCardWithRawValue(int rawValue, int seat) {
  GetParticipantCardWitRawValue(rawValue, seat);
}

bool AbstractGameData::IsCardPlayable2(int cardIndex, int seat) const {
  const CardPtr card = PeekParticipantCardAt(cardIndex, seat);
  return card && card->isPlayable;
}

void AbstractGameData::ClearPlayerCards() {
  for (CardList& hand : playerCards) hand.clear();
}

void AbstractGameData::ReturnTrickToDeck() {
  deck->Add(middleCards);
  middleCards.clear();
}

void AbstractGameData::ReturnAllCardsToDeck() {
  // The hands must be added before they are cleared, since clearing gives up the table's pointers
  // to the cards.
  for (const CardList& hand : playerCards) deck->Add(hand);
  ClearPlayerCards();
  ReturnTrickToDeck();
}

int AbstractGameData::GetCurrentBid(int seat) const { return kCalls.Get(*this, seat); }

void AbstractGameData::SetCurrentBid(int seat, int value) { kCalls.Set(*this, seat, value); }

int AbstractGameData::GetPlayedRawValue(int seat) const { return kRawValues.Get(*this, seat); }

void AbstractGameData::SetPlayedRawValue(int seat, int value) {
  kRawValues.Set(*this, seat, value);
}

int AbstractGameData::GetPlayedActiveValue(int seat) const {
  return kActiveValues.Get(*this, seat);
}

void AbstractGameData::SetPlayedActiveValue(int seat, int value) {
  kActiveValues.Set(*this, seat, value);
}

int AbstractGameData::GetCurrentLeadWinCount(int seat) const { return kGains.Get(*this, seat); }

// A call that fell short costs its value, and each trick beyond it adds a tenth.
float AbstractGameData::GetScore(int seat) const {
  constexpr int kSlamCall = 8;
  constexpr float kSlamScore = 13;
  constexpr float kExtraTricksPerPoint = 10;
  const auto call = static_cast<float>(GetCurrentBid(seat));
  const auto gain = static_cast<float>(GetCurrentLeadWinCount(seat));
  // A call of 5 scores -5 with 4 tricks and 5.2 with 7. A call of 8 that is made scores a flat 13.
  if (gain < call) return -call;
  return call == kSlamCall ? kSlamScore : call + (gain - call) / kExtraTricksPerPoint;
}

// Partners share one score, so writing seat 2 replaces what was written for seat 0.
void AbstractGameData::SetFinalScore(int seat, int score) {
  (IsTopDown(seat) ? topDownScoreValue : leftRightScoreValue) = score;
}

bool AbstractGameData::IsGameOver() const {
  // The sign does not matter: with a length of 6, a team at -6 ends the game just as one at 6
  // does.
  const auto hasReachedEnd = [this](std::int64_t score) { return std::abs(score) >= gameLength; };
  return hasReachedEnd(topDownScoreValue) || hasReachedEnd(leftRightScoreValue);
}

int AbstractGameData::GetWinningTeam() const {
  constexpr int kLastOpenScore = 5;  // Whatever `gameLength` is.
  // A team wins by its own score passing 5 or by its opponents' falling below -5. Top-down is
  // tested first, so it takes the game if both teams qualify at once.
  if (topDownScoreValue > kLastOpenScore || leftRightScoreValue < -kLastOpenScore) return 0;
  if (topDownScoreValue < -kLastOpenScore || leftRightScoreValue > kLastOpenScore) return 1;
  return NONE;
}

int AbstractGameData::GetGameWinner() const {
  const int team = GetWinningTeam();
  if (team == NONE) return NONE;
  // A team's number is also its lower seat, so it can be passed to `IsTopDown`.
  return IsTopDown(team) ? userSeatNo : GetNextSeat(userSeatNo);
}

}  // namespace com::quarnel::cardgames::twentynine
