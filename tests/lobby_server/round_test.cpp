/*
 * Checks the rules of a round, and the advice on bidding and trumps, directly on the objects
 * without a server. AfterBids() runs an auction, Contract() builds on it to reach a settled trump,
 * and Play() then puts down cards for whichever seat is next. The expected cards and points rest
 * on the fixed deal and dealer, with seat 0 speaking first, so a change to the deal breaks most of
 * the numbers. Moves against the rules are expected to throw a Refusal.
 */
#include <gmock/gmock.h>

#include "lobby_server/advice.h"
#include "lobby_server/refusal.h"
#include "lobby_server/rounds.h"

namespace lobby_server {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

Round AfterBids(const std::vector<int>& bids, std::vector<int> cards = Deal()) {
  Round round(kDealer, std::move(cards));
  round.SetState(GameData::WAITING_PARTICIPANT_BID_POINTS);
  // The round decides who speaks next, so a list of bids holds values alone and its seats must be
  // worked out.
  for (const int bid : bids) round.Bid(round.data().nextPlayer, bid);
  return round;
}

// Seat 0 has the contract, undoubled, and the second set is dealt.
Round Contract(int bid, int trump, std::vector<int> cards = Deal()) {
  Round round = AfterBids({bid, kPass, kPass, kPass}, std::move(cards));
  round.SetTrump(0, trump);
  // A negative answer declines. Both opponents have to decline before the contract stands
  // undoubled.
  for (const int seat : {1, 3}) round.Answer(seat, -kDouble);
  return round;
}

void Play(Round& round, std::string_view cards) {
  for (const int card : RawValues(cards)) {
    // Set before each card and not just once, because playing a card can move the round to another
    // state.
    round.SetState(GameData::WAITING_TURN_COMPLETE);
    round.Play(round.data().nextPlayer, card);
  }
}

void ExpectLegal(const Round& round, std::string_view cards) {
  EXPECT_THAT(round.LegalCards(round.data().nextPlayer),
              UnorderedElementsAreArray(RawValues(cards)));
}

TEST(ServerRound, TheThirdPassEndsTheAuction) {
  const struct {
    // Here 0 is a pass. In the second case seat 0 bids 16, seat 1 raises to 17, seat 0 holds by
    // matching 17, and then seats 1, 2 and 3 pass.
    std::vector<int> bids;
    int bidder;
    int bid;
  } cases[] = {
      {{0, 0, 0}, 3, 16},
      {{16, 17, 17, 0, 0, 0}, 0, 17},
      {{16, 17, 0, 18, 18, 0, 0}, 1, 18},
      {{0, 20, 0, 21, 0}, 3, 21},
      {{16, 0, 0, 17, 17, 28, 28, 0}, 0, 28},
  };
  for (const auto& [bids, bidder, bid] : cases) {
    const Round round = AfterBids(bids);
    EXPECT_EQ(round.state(), GameData::WAITING_PARTICIPANT_SET_TRUMP);
    EXPECT_EQ(round.data().biddedPlayerNo, bidder);
    EXPECT_EQ(round.data().bidValue, bid);
  }
  // 15 is below the lowest bid and 29 above the highest. A challenger must go over the standing
  // bid, so a second 16 fails; the holder must at least match, so 17 against 18 fails.
  for (const std::vector<int>& bids : {std::vector{15}, {29}, {16, 16}, {16, 18, 17}}) {
    EXPECT_THROW(AfterBids(bids), Refusal);
  }
}

TEST(ServerRound, EachSideIsAskedInTurnAndARedoubleRulesOutASingleHand) {
  Round round = AfterBids({16, kPass, kPass, kPass});
  round.SetTrump(0, kHearts);
  // Seat 2 is the bidder's partner and cannot double its own side.
  EXPECT_THROW(round.Answer(2, kDouble), Refusal);
  round.Answer(1, kDouble);
  // One double settles the question for that side, so seat 3 is no longer asked. A declined
  // redouble still leaves the partner its turn.
  EXPECT_THROW(round.Answer(3, -kDouble), Refusal);
  round.Answer(0, -kRedouble);
  EXPECT_THROW(round.Answer(0, kRedouble), Refusal);
  round.Answer(2, kRedouble);
  EXPECT_EQ(round.state(), GameData::DISTRIBUTING_CARD_TWO);
  EXPECT_THROW(round.Answer(1, kSingleHand), Refusal);
  // No card was played, so the contract counts as lost, and the redouble makes that 4 points
  // instead of 1.
  EXPECT_EQ(round.ScoreChange(), -4);
}

TEST(ServerRound, FindsTheFlawedDeals) {
  const auto flaw = [](int trump, std::vector<std::pair<const char*, const char*>> swaps) {
    std::vector<int> cards = Deal();
    for (const auto& [first, second] : swaps) {
      // Swapping changes who holds the cards, or which card is the seventh. With the jack of
      // diamonds in seventh place diamonds become trumps, and it is the bidder's single one. With
      // the jack of clubs there, the bidder has four.
      std::iter_swap(std::ranges::find(cards, Raw(first)), std::ranges::find(cards, Raw(second)));
    }
    return Contract(16, trump, cards).DealFlaw();
  };
  EXPECT_EQ(flaw(kSeventhCard, {}), "7th trump & No trump point");
  EXPECT_EQ(flaw(kSeventhCard, {{"7H", "JD"}}), "7th trump & only 1 trump card");
  EXPECT_EQ(flaw(kSeventhCard, {{"7H", "JC"}}), "");
  // The swaps move the opponents' two spades to the bidder's partner.
  EXPECT_EQ(flaw(kSpades, {{"9S", "KD"}, {"7S", "QD"}}), "All trump cards in one side");
  EXPECT_EQ(flaw(kSpades, {}), "");
}

TEST(ServerRound, ARevealObligesATrumpAndNobodyRuffsLower) {
  Round round = Contract(18, kSpades);
  round.SetState(GameData::WAITING_TURN_COMPLETE);
  EXPECT_THROW(round.Reveal(0), Refusal);
  Play(round, "JC");
  round.Reveal(1);
  // The bidder holds the king and queen of trumps. A marriage is worth 4, but the bid does not
  // sink below 16, so just 2 come off.
  EXPECT_EQ(round.data().bidValue, 16);
  EXPECT_EQ(round.data().bidExtraValue, -2);
  ExpectLegal(round, "9S 7S");
  Play(round, "9S");
  // Seat 2 has no club. It may discard or beat the 9 with the jack, but its lower spades are
  // barred.
  ExpectLegal(round, "JS 8H JH KD QD");
  Play(round, "JH");
  ExpectLegal(round, "KC QC 8C 7C");
  Play(round, "7C");
  EXPECT_EQ(round.data().nextPlayer, 1);
  // The jacks count 3 each and the nine 2, which makes 8 for the side of seat 1.
  EXPECT_THAT(round.data().points, ElementsAre(0, 8));
}

TEST(ServerRound, ATrumpPlayedBeforeTheRevealIsWorthNothing) {
  Round round = Contract(28, kHearts);
  Play(round, "JC 9H");
  round.Reveal(2);
  Play(round, "8H 7C");
  // The 8 of hearts wins although the 9 is higher, because the 9 was played before the reveal.
  EXPECT_EQ(round.data().nextPlayer, 2);
  EXPECT_EQ(round.data().bidValue, 32);  // The opponents' marriage.

  Round broken = Contract(20, kHearts);
  Play(broken, "JC KH");
  broken.Reveal(2);
  // The king left the hand before the reveal, so the marriage no longer counts.
  EXPECT_EQ(broken.data().bidValue, 20);
}

TEST(ServerRound, TheFaceDownSeventhCardNeitherLeadsNorFollows) {
  Round round = Contract(16, kSeventhCard);
  ExpectLegal(round, "JC 9C AC TC KS QS JD");
  Play(round, "QS 7S JS 7D JH AH");
  // Hearts are led and the hidden card is the 7 of hearts, yet any other card may be played. Once
  // revealed, it is the one legal card.
  ExpectLegal(round, "JC 9C AC TC KS JD");
  round.Reveal(0);
  ExpectLegal(round, "7H");
}

TEST(ServerRound, ASingleHandSkipsThePartnerAndEndsWithTheFirstLostTrick) {
  Round round = Contract(16, kSpades);
  round.Answer(2, kSingleHand);
  // With seat 0 sitting out, three cards make a trick. The next trick is lost when the 9 of
  // diamonds beats the king.
  Play(round, "JS 7D 7S");
  EXPECT_FALSE(round.IsOver());
  Play(round, "KD 8D 9D");
  EXPECT_TRUE(round.IsOver());
  EXPECT_EQ(round.ScoringSide(), 0);
  EXPECT_EQ(round.ScoreChange(), -3);
}

TEST(ServerRound, WithTheTrumpHiddenASkipAllowsForAMarriage) {
  const auto afterLosingSix = [](int bid) {
    Round round = Contract(bid, kDiamonds);
    Play(round, "7H 9H 8H AH 9S 8S TH QS");
    return round;
  };
  // Two tricks of 3 points are lost, which leaves 22 to win. A marriage could still lower 26 to
  // 22, so skipping is refused; 27 would need 23 and is lost for certain.
  EXPECT_THROW(afterLosingSix(26).Skip(), Refusal);
  Round round = afterLosingSix(27);
  round.Skip();
  EXPECT_EQ(round.ScoreChange(), -1);
  EXPECT_THROW(round.Skip(), Refusal);
}

TEST(ServerAdvice, BidsUpToTheLimitThatFitsTheRival) {
  // After the seat come its limit with a named suit, its limit over its partner's bid, its limit
  // with the seventh card, and the suit. Seat 1 bids up to 19, but hearts carry it to 17 at most,
  // so at 18 it chooses the seventh card.
  const std::vector<ProxyBidData> facts = {
      {0, 15, 15, 15, -1}, {1, 17, 15, 19, kHearts}, {2, 20, 16, 15, kSpades}, {3, 15, 15, 15, -1}};
  Advice advice;
  EXPECT_EQ(advice.Bid(AfterBids({})), kPass);
  advice.TakeBidFacts(AfterBids({}), facts);
  // Facts left at their defaults do not replace the earlier ones, which the answers below still
  // follow.
  advice.TakeBidFacts(AfterBids({}), std::vector<ProxyBidData>(kSeats));

  EXPECT_EQ(advice.Bid(AfterBids({})), 16);
  EXPECT_EQ(advice.Bid(AfterBids({18})), 19);
  EXPECT_EQ(advice.Bid(AfterBids({19})), kPass);
  // The standing 16 is the partner's, and seat 2 would go no higher than 16 over it, despite its
  // 20 against an opponent.
  EXPECT_EQ(advice.Bid(AfterBids({16, kPass})), kPass);
  EXPECT_EQ(advice.Bid(AfterBids({kPass, 19})), 20);
  EXPECT_EQ(advice.Trump(AfterBids({kPass, 17, kPass, kPass})), kHearts);
  EXPECT_EQ(advice.Trump(AfterBids({kPass, 18, kPass, kPass})), kSeventhCard);
  EXPECT_EQ(advice.Trump(AfterBids({kPass, kPass, kPass})), kSeventhCard);
}

}  // namespace
}  // namespace lobby_server
