/*
 * Carries a round from the auction to the score by changing fields of the table it is given, and
 * keeps nothing of its own between calls. FixContract settles who plays for how much, and the
 * trump steps then fill in the suit, where LayDownSeventhCard has to come before SortHands because
 * it finds the card by its position. During the tricks AwardTrick moves points and the lead, while
 * NextSeatInPlay and CardsPerTrick leave out the partner of a single hand. IsRoundDecided and
 * ScoreRound read the points gathered that way, and the text functions describe the same fields.
 */
#include "cardgames/twentynine/controller/round_steps.h"

#include <fmt/core.h>

#include <algorithm>

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Table = AbstractGameData;

constexpr int kSeventhCardIndex = 6;

constexpr char messageDoubleFormat[] = "{0} Bid : {1}";
constexpr char messageDouble7thFormat[] = "{0} Bid : {1}  Type : 7th card";
constexpr char singleHandMessageFormat[] = "{0} Bid : {1}\nDo you want to play single hand ?";
constexpr char singleHandMessage7thFormat[] =
    "{0} Bid : {1}  Type : 7th card\nDo you want to play single hand ?";
constexpr char bidderInfoFormat[] = "Bidder {0} :";

// The seat whose side wins or loses the round.
int Declarer(const Table& table) {
  // BeginSingleHand does not touch biddedPlayerNo, so during a single hand that field still names
  // the winner of the auction and must not be used for the result.
  return table.isSingleHandPlaying ? table.singleHandPlayingPlayer : table.biddedPlayerNo;
}

// The format is chosen at run time, hence fmt::runtime. It may refer only to {0}, the owner of the
// bid, and {1}, its value; any other index would throw. Build the question before BeginSingleHand,
// which sets the bid to 0.
std::string DescribeContract(const Table& table, std::string_view format) {
  const bool isUsers = table.biddedPlayerNo == table.GetUserSeat();
  const std::string whose =
      isUsers ? "Your" : table.GetDisplayNameFromUserPresp(table.biddedPlayerNo);
  return fmt::format(fmt::runtime(format), whose, table.bidValue);
}

}  // namespace

void ResetPlayersForNewRound(const Table& table) {
  for (int seat = 0; seat < table.GetSeatCount(); ++seat) {
    if (Player* player = table.GetParticipantInSeat(seat)) player->ResetValuesBeforeStartNewRound();
  }
}

void ResetTableAndPlayersForNewRound(Table& table) {
  table.ResetValueForNewRound();
  ResetPlayersForNewRound(table);
}

int LowestBid(const Table& table, int seat) {
  // When the highest bid is 18, the base bidder may answer 18, and the others need at least 19.
  return table.currentMaxBidValue + (seat == table.baseBiddingPlayer ? 0 : 1);
}

// Expects the auction to be over. If every seat has passed, both fields keep their old values; if
// several have not, the highest seat number wins.
void FixContract(Table& table) {
  for (int seat = 0; seat < table.GetSeatCount(); ++seat) {
    if (table.GetCurrentBid(seat) == Table::BID_PASS) continue;
    table.bidValue = table.GetCurrentBid(seat);
    table.biddedPlayerNo = seat;
  }
}

void SetUserTrumpChoice(Table& table, int trump) {
  Player& user = *table.GetParticipantInSeat(table.GetUserSeat());
  table.is7thCardTrump = user.is7thCardTrumpSelected = trump == Table::card7th;
  // Reads the flag set on the line above, so the two must stay in this order.
  table.trumpType = user.ownTrumpType = table.is7thCardTrump ? Table::SPADE : trump;
}

void LayDownSeventhCard(Table& table) {
  const core::CardPtr card = table.PeekParticipantCardAt(kSeventhCardIndex, table.biddedPlayerNo);
  // With no card at that index nothing is changed, and the suit set by SetUserTrumpChoice stays.
  if (!card) return;
  card->is7thCard = true;
  table.card7thTrump = card;
  table.trumpType = card->type;
  if (Player* bidder = table.GetParticipantInSeat(table.biddedPlayerNo)) {
    bidder->card7thTrump = card;
  }
}

bool SortHands(Table& table) {
  for (core::CardList& hand : table.playerCards) {
    core::SortCards(hand, table.cardColorComparatorDsc);
  }
  core::CardList& hand = table.GetParticipantCardsInSeat(table.GetUserSeat());
  const auto seventh = std::ranges::find(hand, true, &core::Card::is7thCard);
  if (seventh == hand.end()) return false;
  // Moves the marked card to the end and closes the gap without disturbing the sorted order of the
  // rest: A, 7th, B, C becomes A, B, C, 7th.
  std::rotate(seventh, seventh + 1, hand.end());
  return true;
}

void BeginSingleHand(Table& table, int seat) {
  table.scoreFactor = Table::kSingleHandFactor;
  table.trumpType = Table::NONE;
  // A lone player needs no points, only every trick. A bid of 0 makes the points test in
  // ScoreRound succeed unless AwardTrick has raised it after a lost trick.
  table.bidValue = 0;
  table.isTrumpShowed = table.isSingleHandPlaying = true;
  table.singleHandPlayingPlayer = table.firstPlayingPlayer = table.nextPlayer = seat;
}

bool SitsOut(const Table& table, int seat) {
  return table.isSingleHandPlaying && seat == table.GetPartnerSeat(table.singleHandPlayingPlayer);
}

int NextSeatInPlay(const Table& table, int seat) {
  const int next = table.GetNextSeat(seat);
  // One extra step is enough, because only one seat ever sits out.
  return SitsOut(table, next) ? table.GetNextSeat(next) : next;
}

int CardsPerTrick(const Table& table) {
  return table.GetSeatCount() - (table.isSingleHandPlaying ? 1 : 0);
}

bool IsLastTrick(const Table& table) {
  // The trick count starts at zero, so the last trick carries the number one below the total.
  return table.trickRoundCount >= Table::TRICK_ROUND_PER_ROUND - 1;
}

bool MayRevealTrump(const Table& table) {
  return table.trickCompleteCount > 0 && table.isTrumpEnable && !table.isTrumpShowed &&
         !table.isSingleHandPlaying;
}

// The points and the played marks are both read from the middle cards, so they must be taken
// before ReturnTrickToDeck. When a single hand is beaten it returns before the lead is passed on,
// since no further trick is to follow.
bool AwardTrick(Table& table, int winner) {
  (Table::IsTopDown(winner) ? table.topDownPoint : table.leftRightPoint) +=
      core::SumPoints(table.middleCards);
  for (const core::CardPtr& card : table.middleCards) table.playedCard[card->rawValue] = 1;
  table.ReturnTrickToDeck();
  table.gainer = table.currentLeadGainer = winner;

  if (table.isSingleHandPlaying && winner != table.singleHandPlayingPlayer) {
    // No total of points can reach this bid, so ScoreRound is bound to count the single hand as
    // lost.
    table.bidValue = kBeatenSingleHandBid;
    table.singleHandGainer = winner;
    return false;
  }
  table.nextPlayer = table.firstPlayingPlayer = winner;
  return true;
}

bool IsRoundDecided(const Table& table) {
  const auto hasReachedTarget = [&](int seat) {
    return table.getCurrentGainPoint(seat) >= table.getTargetPoint(seat);
  };
  // The next seat belongs to the other side, and points are counted by side, so this one seat
  // stands for both defenders.
  const int defender = table.GetNextSeat(table.biddedPlayerNo);
  if (table.isTrumpShowed) {
    return hasReachedTarget(table.biddedPlayerNo) || hasReachedTarget(defender);
  }
  // A marriage may still move the contract either way. The defenders must beat the lowered one.
  const int lowestContract = std::max(table.bidValue - Table::kMarriagePoints, Table::BID_MIN);
  // Defenders who hold exactly the difference leave the bidder just enough to make the lowered
  // contract, so they need at least one point more.
  return table.getCurrentGainPoint(defender) > core::kPointsPerRound - lowestContract;
}

bool MaySkipRound(const Table& table) {
  // An empty hand means the cards are all but played out, so there is nothing worth skipping.
  return !table.isSingleHandPlaying && IsRoundDecided(table) &&
         std::ranges::none_of(table.playerCards, &core::CardList::empty);
}

std::string ScoreRound(Table& table) {
  const int declarer = Declarer(table);
  const bool isWon = table.getCurrentGainPoint(declarer) >= table.bidValue;
  // Only the declaring side's score moves, up or down by the whole factor. With a factor of 2 and
  // a score of 3, a win gives 5 and a loss gives 1.
  const int change = isWon ? table.scoreFactor : -table.scoreFactor;
  table.SetFinalScore(declarer, table.GetTeamScore(declarer) + change);
  // For a lost single hand AwardTrick has already named the gainer.
  if (isWon && table.isSingleHandPlaying) table.singleHandGainer = declarer;

  return fmt::format("{} {} {}", Table::IsSameTeam(declarer, table.GetUserSeat()) ? "You" : "They",
                     isWon ? "Won" : "Lost",
                     table.isSingleHandPlaying ? "Single Hand" : "The Round");
}

std::string DoubleQuestion(const Table& table) {
  return DescribeContract(table,
                          table.is7thCardTrump ? messageDouble7thFormat : messageDoubleFormat);
}

std::string SingleHandQuestion(const Table& table) {
  return DescribeContract(
      table, table.is7thCardTrump ? singleHandMessage7thFormat : singleHandMessageFormat);
}

std::string BidderLabel(const Table& table) {
  return fmt::format(bidderInfoFormat, table.GetDisplayNameFromUserPresp(Declarer(table)));
}

std::string BidLabel(const Table& table) {
  if (table.isSingleHandPlaying) return "SingleHand";
  const int extra = table.bidExtraValue;
  // The bid already contains the extra, which is taken out again to show the two apart. A bid of
  // 16 with an extra of -4 gives "20 - 4", and a factor of 2 adds " (2X)".
  std::string label = std::to_string(table.bidValue - extra);
  if (extra != 0) label += fmt::format(" {} {}", extra > 0 ? '+' : '-', std::abs(extra));
  if (table.scoreFactor > Table::kPlainFactor) label += fmt::format(" ({}X)", table.scoreFactor);
  return label;
}

}  // namespace com::quarnel::cardgames::twentynine::controller
