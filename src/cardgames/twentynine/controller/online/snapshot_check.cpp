/*
 * Tests a room snapshot and answers with a text for the first flaw found, or with an empty one.
 * The checks build on each other: FindFlawForRestore calls FindFlawInUpdate, which calls FindFlaw,
 * and each adds what its caller will read. Their order matters, since sizes and seat numbers are
 * tested before anything is indexed by them. The round's state decides which fields must make
 * sense, so a field that its phase does not use yet may hold anything. Nothing is stored between
 * calls, and the answers are constant texts that outlive them.
 */
#include "cardgames/twentynine/controller/online/snapshot_check.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "cardgames/core/card_util.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Values = TableValues;

// Far beyond any real game, and small enough that no sum overflows.
constexpr std::int64_t kMostChips = 1'000'000'000'000'000;
constexpr int kLargestCount = 1'000'000;

// Negative amounts pass, so a caller that needs more says so, as HasSoundChips does for the bet
// and the pot. At this limit a 64-bit sum has room for over 9000 such amounts.
bool IsAmount(std::int64_t chips) { return chips >= -kMostChips && chips <= kMostChips; }
// Chips that could not be read are none, and leave what the app knew.
bool IsNoneOrAmount(const std::optional<std::int64_t>& chips) { return !chips || IsAmount(*chips); }
// Only keeps out absurd numbers: -1 passes, 2,000,000 does not.
bool IsCount(int count) { return count >= -kLargestCount && count <= kLargestCount; }
// Exactly two entries, one for each side, so that index 0 and index 1 both exist.
bool IsPerSide(const std::vector<int>& values) {
  return values.size() == 2 && std::ranges::all_of(values, IsCount);
}

bool IsIn(const RoundData& round, std::initializer_list<int> states) {
  return std::ranges::count(states, round.state) > 0;
}

constexpr int kGameStates[] = {Game::STATE_NONE, Game::STATE_WAITING, Game::STATE_AUTO_STARTING,
                               Game::STATE_RUNNING, Game::STATE_COMPLETE};
// FindFlaw rejects a snapshot whose round state is not listed here, so a new state has to be added
// before the table can follow it.
constexpr int kRoundStates[] = {RoundData::NONE,
                                RoundData::STARTING_NEW_GAME,
                                RoundData::CONTINUE_NEW_ROUND,
                                RoundData::BETTING,
                                RoundData::DISTRIBUTING_CARD,
                                RoundData::DISTRIBUTING_CARD_ONE,
                                RoundData::DISTRIBUTING_CARD_TWO,
                                RoundData::WAITING_PARTICIPANT_BID_POINTS,
                                RoundData::WAITING_PARTICIPANT_SET_TRUMP,
                                RoundData::WAITING_PARTICIPANT_DOUBLE,
                                RoundData::WAITING_PARTICIPANT_REDOUBLE,
                                RoundData::WAITING_PARTICIPANT_SINGLE_HAND,
                                RoundData::COMPLETE_BIDDING,
                                RoundData::WAITING_PARTICIPANTS_ARRANGE_CARD,
                                RoundData::ALL_PARTICIPANTS_ARRANGED_CARD,
                                RoundData::WAITING_TURN_COMPLETE,
                                RoundData::TRICK_ROUND_COMPLETE,
                                RoundData::SKIPING_ROUND,
                                RoundData::COMPLETE};

// The count becomes a bool: one match or more is true.
bool IsOneOf(int value, std::span<const int> values) { return std::ranges::count(values, value); }

using Participant = Game::GameParticipant;
constexpr std::string_view kStatuses[] = {
    Participant::GameParticipantStatusNull,    Participant::GameParticipantStatusActive,
    Participant::GameParticipantStatusPending, Participant::GameParticipantStatusBOT,
    Participant::GameParticipantStatusLeft,    Participant::GameParticipantStatusDisconnected};

bool NamesAStatus(const Participant& participant) {
  return std::ranges::count(kStatuses, participant.status) > 0;
}

// The table follows a game, and rebuilds it, by these: one that names nothing has no way on.
bool NamesItsStates(const Room& room) {
  const bool isKnownAccess =
      room.accessType == Room::ACCESS_TYPE_PUBLIC || room.accessType == Room::ACCESS_TYPE_PRIVATE;
  return isKnownAccess && IsOneOf(room.GameState(), kGameStates) &&
         IsOneOf(room.GameDataState(), kRoundStates) &&
         std::ranges::all_of(room.game.participants, NamesAStatus);
}

constexpr int kFirstRoomId = 1;

// A named constant because two checks give this answer. Its static storage keeps the returned view
// valid.
constexpr char kNoDealer[] = "the dealer or the first player has no seat";

bool HasDealer(const RoundData& round) {
  return IsSeat(round.dealer) && IsSeat(round.firstPlayingParticipant);
}

// The bet and the pot must also not be negative. A participant's chips may be missing or below
// zero, but not beyond the limit.
bool HasSoundChips(const Room& room) {
  return room.bet >= 0 && room.pot >= 0 && IsAmount(room.bet) && IsAmount(room.pot) &&
         std::ranges::all_of(room.game.participants, IsNoneOrAmount,
                             &Game::GameParticipant::currentChips);
}

// Needs one entry for each seat: no bid yet, a pass, or a bid in range. Four passes are refused,
// as nobody would be left to hold the contract; three passes and one open entry are fine.
bool HasSoundAuction(const RoundData& round) {
  const auto isEntry = [](int bid) { return bid == Values::BID_NONE || IsBid(bid); };
  return std::ssize(round.bids) == kSeatCount && std::ranges::all_of(round.bids, isEntry) &&
         std::ranges::count(round.bids, Values::BID_PASS) < kSeatCount;
}

// The highest bid has only an upper limit here, so a low value from before the first real bid is
// accepted.
bool HasSoundBidders(const RoundData& round) {
  return IsSeat(round.baseBidder) && IsSeat(round.nextBidder) && IsSeat(round.nextPlayer) &&
         round.currentMaxBid <= Values::BID_MAX && IsCount(round.bidCompleteCount);
}

// HasSoundTrump uses biddedPlayerNo to find the bidder's hand, so this check has to run before it.
bool HasSoundBid(const RoundData& round) {
  return IsSeat(round.biddedPlayerNo) && IsCount(round.bidValue) && IsCount(round.bidExtraValue);
}

// A single hand has no trump, and its lone player is the leader that the trick's check covers.
bool HasSoundTrump(const RoundData& round) {
  if (FactorOf(round) == Values::kSingleHandFactor) return true;
  // With the seventh card as trump, neither suit nor card is looked at until the second deal.
  if (IsBeforeSecondDeal(round) && round.is7thCardTrump) return true;
  // The suit must be a real one if it was chosen openly or has been shown. What remains below is a
  // seventh card still hidden, which must be among the bidder's own cards.
  if (!round.is7thCardTrump || round.isTrumpShowed) return CardUtil::IsSuit(round.trumpSuit);
  const std::vector<int> hand = DealtCards(round, round.biddedPlayerNo, Values::CARD_PER_HAND);
  return std::ranges::count(hand, round.trump7th) > 0;
}

// Checks the cards on the table, at most one from each seat, and each one from the hand that seat
// was dealt. Two turns by seat 1, for example, fail at the second. Needs a full deck, as it cuts
// the hands out of it.
bool HasSoundTrick(const RoundData& round) {
  const int count = round.turnCompleteCount;
  // The count must fit the list before the loop indexes by it.
  if (count < 0 || count > kSeatCount || count > std::ssize(round.turnDatas)) return false;
  std::vector<bool> hasPlayed(kSeatCount);
  for (int serial = 0; serial < count; ++serial) {
    const RoundData::TurnData& turn = round.turnDatas[serial];
    if (!IsSeat(turn.seat) || hasPlayed[turn.seat]) return false;
    hasPlayed[turn.seat] = true;
    const std::vector<int> hand = DealtCards(round, turn.seat, Values::CARD_PER_HAND);
    if (std::ranges::count(hand, turn.rawValue) == 0) return false;
  }
  // Cards are numbered from 1 to kCardCount, so flags indexed by card need one entry more than
  // there are cards. The trick count may equal the number of tricks in a round, which means that
  // all are done.
  return IsSeat(round.nextPlayer) && std::ssize(round.isCardPlayed) > core::kCardCount &&
         round.trickRoundCount >= 0 && round.trickRoundCount <= Values::TRICK_ROUND_PER_ROUND;
}

// Goes phase by phase. Before the bidding there is nothing to check; during it, the deck and the
// auction; while the trump is chosen, the bid and points as well; after that, also the trump and
// the trick. HasDeal comes first because the later checks read hands from the deck.
std::string_view FindFlawInRound(const RoundData& round) {
  const bool isBidding = round.state == RoundData::WAITING_PARTICIPANT_BID_POINTS;
  const bool hasBidder =
      round.state == RoundData::WAITING_PARTICIPANT_SET_TRUMP || HasContract(round);
  if (!isBidding && !hasBidder) return {};
  if (!HasDeal(round)) return "the cards are no deck";
  if (!HasSoundAuction(round)) return "the bids are impossible";
  if (isBidding) return HasSoundBidders(round) ? "" : "the auction is impossible";
  if (!HasSoundBid(round) || !IsPerSide(round.points)) return "the contract is impossible";
  if (!HasContract(round)) return {};
  if (!HasSoundTrump(round)) return "the trump is impossible";
  return HasSoundTrick(round) ? "" : "the trick is impossible";
}

}  // namespace

bool IsSet(const std::vector<bool>& flags, int index) {
  return index >= 0 && index < std::ssize(flags) && flags[index];
}

// Relies on the numeric order of the states: all that come after STATE_WAITING count as begun.
bool HasBegun(const Room& room) { return room.GameState() > Game::STATE_WAITING; }

// Compares with the numbers 1 to kCardCount in any order, so a missing, repeated or unknown card
// fails, and so does a list of the wrong length.
bool HasDeal(const RoundData& round) {
  std::vector<int> deck(core::kCardCount);
  std::iota(deck.begin(), deck.end(), 1);
  return std::ranges::is_permutation(round.cards, deck);
}

// The hands lie one after another, so seat 2 starts at 2 * CARD_PER_HAND. A count above
// CARD_PER_HAND would run into the next seat's cards, and nothing here checks the seat or the
// deck's length.
std::vector<int> DealtCards(const RoundData& round, int seat, int count) {
  const auto first = round.cards.begin() + seat * Values::CARD_PER_HAND;
  return {first, first + count};
}

bool HasContract(const RoundData& round) {
  return IsIn(round,
              {RoundData::WAITING_PARTICIPANT_DOUBLE, RoundData::WAITING_PARTICIPANT_REDOUBLE,
               RoundData::DISTRIBUTING_CARD_TWO, RoundData::WAITING_PARTICIPANT_SINGLE_HAND,
               RoundData::COMPLETE_BIDDING, RoundData::WAITING_TURN_COMPLETE,
               RoundData::TRICK_ROUND_COMPLETE, RoundData::SKIPING_ROUND, RoundData::COMPLETE});
}

// A multiplier that names a factor wins over what the state suggests. The result is empty if
// neither tells, and an empty result equals no factor, so HasSoundTrump then goes on to check the
// trump.
std::optional<int> FactorOf(const RoundData& round) {
  constexpr int kFactors[] = {Values::kPlainFactor, Values::kDoubledFactor,
                              Values::kSingleHandFactor, Values::kRedoubledFactor};
  if (IsOneOf(round.scoreMultiplier, kFactors)) return round.scoreMultiplier;
  // The double is asked of a plain round, and the redouble only of a doubled one.
  if (round.state == RoundData::WAITING_PARTICIPANT_DOUBLE) return Values::kPlainFactor;
  if (round.state == RoundData::WAITING_PARTICIPANT_REDOUBLE) return Values::kDoubledFactor;
  const bool hasNoTrump = round.isTrumpShowed && !CardUtil::IsSuit(round.trumpSuit);
  // HasContract is needed here, because before the trump is chosen a missing suit says nothing
  // about a single hand.
  if (HasContract(round) && hasNoTrump) return Values::kSingleHandFactor;
  return std::nullopt;
}

// True up to and including the double and redouble questions. DISTRIBUTING_CARD_TWO already gives
// false, although that deal may still be going on.
bool IsBeforeSecondDeal(const RoundData& round) {
  return !HasContract(round) || IsIn(round, {RoundData::WAITING_PARTICIPANT_DOUBLE,
                                             RoundData::WAITING_PARTICIPANT_REDOUBLE});
}

std::string_view FindFlaw(const Room& room) {
  const RoundData& round = room.game.gameData;
  if (!NamesItsStates(room)) return "the access type, the game's state or the round's names none";
  // Has to pass before a caller asks about single seats, since the participants are looked up by
  // seat.
  if (room.seatCount != kSeatCount || std::ssize(room.game.participants) != kSeatCount) {
    return "the table has not four seats";
  }
  if (!HasSoundChips(room)) return "the chips are impossible";
  // Every request names them, and no table, game or round has a negative one.
  if (room.tableId < 0 || room.game.gameId < 0 || room.game.roundId < 0) {
    return "the ids are impossible";
  }
  if (!IsCount(round.roundCount)) return "the round count is impossible";
  // A game that is about to start need not have chosen them yet.
  if (HasBegun(room) && round.state != RoundData::NONE && !HasDealer(round)) return kNoDealer;
  if (round.state == RoundData::CONTINUE_NEW_ROUND && !IsPerSide(round.scores)) {
    return "the scores are impossible";
  }
  // Outside these two states a missing deck is no flaw here; FindFlawInRound asks for it when a
  // table is rebuilt.
  const bool isDealing =
      IsIn(round, {RoundData::DISTRIBUTING_CARD_ONE, RoundData::DISTRIBUTING_CARD_TWO});
  return isDealing && !HasDeal(round) ? "the cards are no deck" : "";
}

// The user sits at the table while it follows the game, and a game under way has every seat taken:
// one who leaves it is played by the computer. A seat that reads as empty would hide its player.
std::string_view FindFlawInUpdate(const Room& room, int userSeat) {
  // Run first, as it makes sure of the four seats that are looked up below.
  if (const std::string_view flaw = FindFlaw(room); !flaw.empty()) return flaw;
  if (room.IsSeatEmpty(userSeat)) return "the user has no seat";
  // Only a running game must have its seats filled; a waiting table may have gaps.
  if (room.GameState() != Game::STATE_RUNNING) return {};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (room.IsSeatEmpty(seat)) return "a seat is empty";
  }
  return {};
}

// A room that the table takes for its own is a real one: every update and request names it.
std::string_view FindFlawForRestore(const Room& room, int userSeat) {
  if (room.roomId < kFirstRoomId) return "the room has no id";
  if (const std::string_view flaw = FindFlawInUpdate(room, userSeat); !flaw.empty()) return flaw;
  // A seat that a bot plays is not empty, so the check above lets it through, but the user cannot
  // be put back into it.
  if (room.IsParticipantBot(userSeat)) return "the user has no seat";
  if (!HasBegun(room)) return {};
  // Stricter than FindFlaw, which lets a begun game in round state NONE go without a dealer.
  if (!HasDealer(room.game.gameData)) return kNoDealer;
  if (!IsPerSide(room.game.gameData.scores)) return "the scores are impossible";
  // A game that is starting or complete has no round in play to rebuild, so its cards, bids and
  // tricks are not checked.
  if (room.GameState() != Game::STATE_RUNNING) return {};
  return FindFlawInRound(room.game.gameData);
}

}  // namespace com::quarnel::cardgames::twentynine::controller
