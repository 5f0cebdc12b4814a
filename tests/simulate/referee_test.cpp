// A simulation that passes says little unless its referee would have objected.
#include "simulate/common/referee.h"

#include <gtest/gtest.h>

#include "support/card_notation.h"

namespace simulate {
namespace {

// Seat 0 leads, and seat 1 has bid 18 in spades. A "!" among the moves is the reveal.
PlayReferee Replay(std::string_view moves) {
  // Only the suit of the JS is used here; no hand holds that card.
  RoundRecord round{.dealer = 3, .bidder = 1, .bid = 18, .trump = SuitOf(Raw("JS"))};
  int seat = 0;
  for (const char* hand : {"JH 7C", "KS QS 7D", "7S 8D", "7H 8C"}) {
    for (const auto& card : Cards(hand)) round.hands[seat].push_back(card->rawValue);
    ++seat;
  }
  PlayReferee play(round);
  // A move takes three characters, two for the card and one for the space. A "!" is one more in
  // front, skipped before the card is read.
  for (std::size_t index = 0; index < moves.size(); index += 3) {
    if (moves[index] == '!') play.Reveal(), ++index;
    // A "!" at the very end leaves no card to take. Raw reads two characters, so the rest of the
    // moves may follow.
    if (index < moves.size()) play.Take(play.turn(), Raw(moves.substr(index)));
  }
  return play;
}

TEST(Referee, ObjectsToEveryKindOfIllegalPlay) {
  // In order: a card not in the hand; a reveal before any lead; 8C and then a reveal by seat 3,
  // which can follow with 7H; 7D after a reveal while holding trumps; and a 7S that cannot beat
  // the KS while 8D could be thrown.
  for (const char* moves : {"JS", "!", "JH 7D 8D 8C", "JH 7D 8D !", "JH !7D", "JH !KS 7S"}) {
    EXPECT_THROW(Replay(moves), Failure) << moves;
  }
}

TEST(Referee, CountsATrumpOnlyAfterTheReveal) {
  // The JH is worth 3 points and the other cards nothing. Unrevealed, the KS is a plain discard
  // and seat 0's side wins; once revealed it takes the trick for seat 1's side.
  PlayReferee hidden = Replay("JH KS 8D 7H");
  hidden.CollectTrick();
  EXPECT_EQ(hidden.points(), (BySide{3, 0}));

  PlayReferee revealed = Replay("JH !KS 8D 7H");
  revealed.CollectTrick();
  EXPECT_EQ(revealed.points(), (BySide{0, 3}));
  // Seat 1 is the bidder and holds the king and queen of trumps, which brings its bid of 18 down
  // to 16.
  EXPECT_EQ(revealed.contract(), 16);
}

TEST(Referee, FollowsTheDuelOfHolderAndChallenger) {
  AuctionReferee auction(0);
  // Seat 1 holds the bid at 16 and keeps it against 17 by matching it; seat 2, the challenger, has
  // to go higher each time.
  for (const auto& [seat, bid] : {Play{1, 16}, {2, 17}, {1, 17}, {2, 18}, {1, kPass}, {3, kPass}}) {
    EXPECT_EQ(auction.turn(), seat);
    auction.Take(bid);
  }
  // Seat 0 is a new challenger and cannot merely match 18. The refused bid leaves the turn where
  // it was, so the pass below still counts.
  EXPECT_THROW(auction.Take(18), Failure);
  auction.Take(kPass);
  EXPECT_TRUE(auction.IsOver());
  EXPECT_EQ(auction.holder(), 2);
}

}  // namespace
}  // namespace simulate
