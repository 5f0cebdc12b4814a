// The user sits in seat 0, so seat 2 is the user's partner and seat 3 the defensive seat.
#include <gmock/gmock.h>

#include "cardgames/twentynine/tables.h"
#include "support/scripted_random.h"

namespace {

using twentynine::GameDataOffline;
using twentynine::Player;

constexpr int kMedium = GameDataOffline::GAME_LEVEL_MEDIUM;
constexpr int kHard = GameDataOffline::GAME_LEVEL_HARD;

// One seat's four cards and the match score as that seat sees it. The defaults give a level score
// at medium difficulty, so a row spells out only what differs.
struct Seating {
  int seat;
  const char* hand;
  int ours = 0;
  int theirs = 0;
  int level = kMedium;
};

std::unique_ptr<GameDataOffline> TableWith(const Seating& seating) {
  auto table = NewTable<GameDataOffline>();
  GiveHand(*table, seating.seat, seating.hand);
  table->SetFinalScore(seating.seat, seating.ours);
  // The next seat always belongs to the other side, so one call for each side sets the score.
  table->SetFinalScore(table->GetNextSeat(seating.seat), seating.theirs);
  table->gameLevel = seating.level;
  return table;
}

TEST(Bidding, Evaluations) {
  // Each row scripts the results in rolls and lists in dice the number of faces that each die must
  // have, in order. Empty lists mean that the evaluation must decide without chance. A trump of 2
  // is hearts, 1 is clubs, and -1 means no suit is worth naming.
  const struct {
    Seating seating;
    std::vector<int> rolls, dice;
    int trump, own, overPartner, seventh;
  } cases[] = {
      {{1, "JH 9H KH QH"}, {1}, {2}, 2, 21, 20, 16},
      {{1, "JH 9H KH QH", 0, 4}, {0}, {2}, 2, 22, 20, 16},
      {{1, "JH KH QH 7H"}, {2}, {4}, 2, 21, 19, 16},
      {{1, "JH KH QH JD"}, {0}, {2}, 2, 21, 20, 16},
      {{3, "JH KH QH JD"}, {}, {}, 2, 20, 15, 16},
      {{1, "JH KH 7H 9D"}, {2}, {3}, 2, 19, 18, 16},
      {{1, "JH 8H 7H 7D", 4, 0}, {1}, {3}, 2, 17, 18, 16},
      {{1, "9H AH 7H 7D", -4, -4}, {0, 1, 0}, {2, 2, 2}, 2, 18, 18, 16},
      {{1, "AH KH 7H 7D"}, {}, {}, -1, 15, 15, 16},
      // Two suits alike: the lower one. The user's partner bids no suit of two.
      {{1, "JH 9H JC 9C", 0, 4}, {}, {}, 1, 18, 15, 18},
      {{2, "JH 9H JC 9C", 0, 4}, {}, {}, -1, 15, 15, 18},
      {{1, "JH 7S AC 7D"}, {}, {}, -1, 15, 15, 17},
      {{3, "JH 7S AC 7D"}, {0, 11}, {4, 20}, -1, 15, 15, 16},
      {{1, "JH 7S JC AD", 0, 5, kHard}, {}, {}, -1, 15, 15, 16},
  };
  for (const auto& [seating, rolls, dice, trump, own, overPartner, seventh] : cases) {
    SCOPED_TRACE(testing::Message() << seating.hand << " in seat " << seating.seat);
    const auto table = TableWith(seating);
    // Installed before resetBidValues, which is the call that rolls.
    const auto& random = ScriptedRandom::Install(rolls);
    Player& player = *table->players[seating.seat];
    player.resetBidValues(*table, seating.seat);
    // Comparing arrays shows all four values in one failure message, which helps when one changed
    // rule moves several of them.
    EXPECT_EQ((std::array{player.ownTrumpType, player.maxPossibleBid,
                          player.maxPossibleBidWidthPartner, player.maxPossible7thCardBid}),
              (std::array{trump, own, overPartner, seventh}));
    EXPECT_EQ(random.bounds, dice);
  }
}

TEST(Bidding, TheSeventhCardReachesEighteenOnlyOnceThePartnerHasPassed) {
  for (const int partnersCall : {16, 0}) {
    const auto table = TableWith({1, "JH 7S JC AD", 0, 2});
    // Seat 3 sits opposite seat 1. A current bid of 16 keeps it in the auction, while 0 stands for
    // a pass.
    table->SetCurrentBid(3, partnersCall);
    table->currentMaxBiddedPlayerNo = 0;
    Player& player = *table->players[1];
    player.Bid(*table, 1, 18);
    player.SetBid(*table, 1);

    const bool bids = partnersCall == 0;
    // A refusal has to leave the table alone: seat 0 stays the highest bidder and no trump is
    // chosen. A bid moves the bidder, the value and the seventh-card flag together.
    EXPECT_EQ(table->GetCurrentBid(1), bids ? 18 : 0);
    EXPECT_EQ(table->currentMaxBiddedPlayerNo, bids ? 1 : 0);
    EXPECT_EQ(player.ownTrumpType, bids ? Player::card7th : -1);
    EXPECT_EQ(table->is7thCardTrump, bids);
  }
}

TEST(Bidding, HowFarASeatGoesOverItsPartner) {
  const struct {
    Seating seating;
    bool isHolding;
    int firstOffer, lastBid;
  } cases[] = {
      {{1, "JH 9H KH QH"}, false, 17, 20}, {{1, "JH 9H KH QH"}, true, 17, 19},
      {{1, "JH 8H 7H 7D"}, false, 17, 18}, {{1, "JH 8H 7H 7D"}, true, 17, 17},
      {{1, "JH 8H 7H 7D"}, true, 18, 0},   {{1, "JH AH 7H 7D"}, true, 18, 18},
      {{2, "JH AH 7H 7D"}, true, 18, 0},
  };
  for (const auto& [seating, isHolding, firstOffer, lastBid] : cases) {
    const auto table = TableWith(seating);
    const int seat = seating.seat;
    // Raises the offer by one until the seat passes, which sets its current bid to 0. In the first
    // row it accepts 17 to 20 and passes at 21, so maxBidded stays 20. A seat that refuses the
    // first offer ends with 0. The loop depends on a new table showing a nonzero current bid.
    for (int offer = firstOffer; table->GetCurrentBid(seat) != 0; ++offer) {
      table->currentMaxBiddedPlayerNo = table->GetPartnerSeat(seat);
      // When holding, the partner already has the offered value; otherwise it stands one below,
      // and the offer goes over it.
      table->currentMaxBidValue = isHolding ? offer : offer - 1;
      table->players[seat]->Bid(*table, seat, offer);
    }
    EXPECT_EQ(table->players[seat]->maxBidded, lastBid) << seating.hand << " from " << firstOffer;
  }
}

struct Contract {
  int bidder;
  int bid;
  int trump = Player::DIAMOND;
};

struct Question {
  Seating seating;
  Contract contract;
  bool answer;
};

// The parameter has the type of a pointer to GiveDouble, so giveRedouble fits only while both
// share one signature. The random source is installed once with an empty script, and the final
// check on bounds therefore covers all the questions together.
void ExpectAnswers(decltype(&Player::GiveDouble) ask, std::initializer_list<Question> questions) {
  const auto& random = ScriptedRandom::Install();
  for (const auto& [seating, contract, answer] : questions) {
    const auto table = TableWith(seating);
    table->biddedPlayerNo = contract.bidder;
    table->bidValue = contract.bid;
    table->trumpType = contract.trump;
    // The table stores a seventh-card trump twice, as the trump type and as a flag, and both have
    // to agree.
    table->is7thCardTrump = contract.trump == Player::card7th;
    EXPECT_EQ((*table->players[seating.seat].*ask)(*table, seating.seat), answer)
        << seating.hand << " in seat " << seating.seat << " against " << contract.bid;
  }
  EXPECT_THAT(random.bounds, testing::IsEmpty());
}

// Neighbouring rows mostly change one thing. The first two differ only in level: medium doubles 17
// and hard does not. With the opponents at 4, three Jacks let 21 stand but double 22. Against seat
// 2 at 18, two Jacks double only once their own side has 4.
TEST(Bidding, Doubles) {
  // clang-format off
  ExpectAnswers(&Player::GiveDouble, {
      {{1, "JH JC 7S 7D"}, {0, 17}, true},
      {{1, "JH JC 7S 7D", 0, 0, kHard}, {0, 17}, false},
      {{1, "JH JC JS 7D", 0, 4}, {0, 21}, false},
      {{1, "JH JC JS 7D", 0, -5}, {0, 21}, false},
      {{1, "JH JC JS 7D", 0, 4}, {0, 22}, true},
      {{1, "JH 9C 7S 7D"}, {2, 22}, true},
      {{1, "JH 9C 7S 7D", 0, 2}, {2, 22}, false},
      {{1, "JH JC 7S 7D"}, {2, 18}, false},
      {{1, "JH JC 7S 7D", 4}, {2, 18}, true},
      {{3, "7H 7C 7S 7D"}, {0, 19, Player::card7th}, true},
      {{1, "JH JC JS JD"}, {0, 19, Player::card7th}, false},
      {{1, "JH 9H AH TH"}, {2, 18, Player::card7th}, false},
      {{1, "JH 9H AH TH"}, {0, 18, Player::card7th}, true},
      {{2, "JH JC 9S 7D"}, {1, 17}, true},
      {{2, "JH JC AS 7D"}, {1, 17}, false},
  });
  // clang-format on
}

// Here the asking seat is the bidder or its partner, unlike in the doubling cases. Position
// matters as well as cards: the four diamonds redouble 19 from seat 1 but not from seat 2. With
// Jack, Ace and Ten of diamonds and a second Jack, 21 is the limit and 22 is refused.
TEST(Bidding, Redoubles) {
  // clang-format off
  ExpectAnswers(&Player::giveRedouble, {
      {{3, "JH JC 7S 7D"}, {1, 20}, true},
      {{2, "JH JC 7S 7D"}, {0, 20}, false},
      {{1, "JD 9D 8D 7D"}, {1, 19}, true},
      {{2, "JD 9D 8D 7D"}, {2, 19}, false},
      {{1, "JD 9D 8D 7D"}, {1, 18, Player::card7th}, false},
      // Raw values 5 and 6 are the Ten and Ace of diamonds, 20 and 24 the King and Jack of hearts.
      {{1, "JD AD TD JC"}, {1, 21}, true},
      {{1, "JD AD TD JC"}, {1, 22}, false},
      {{1, "JH AH TH JC"}, {1, 21, Player::HEART}, false},
      {{1, "JH KH 7H JC"}, {1, 21, Player::HEART}, true},
  });
  // clang-format on
}

}  // namespace
