// Worked examples of the card rules: what the referee cannot see is whether a legal card is the
// right one. Seat 1 decides, and spades are trumps.
#include <gmock/gmock.h>

#include "cardgames/twentynine/tables.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"

namespace {

using core::Card;
using testing::ElementsAre;
using twentynine::AbstractGameData;
using twentynine::GameDataOffline;
using twentynine::Player;

// Seats in turn order around the deciding one. The values are the real seat numbers, 0 to 3, and
// index players and the voids arrays directly, so the order must not change. Seats 0 and 2 are the
// opponents, 1 and 3 the deciding side.
enum Seat { kPrevious, kSelf, kNext, kPartner };

// The situation before one decision, in card notation. The trick is listed in the order played, so
// its length tells where seat 1 sits: after one card it is second, after three it is last. A star
// marks the face-down seventh card. With the defaults, seat 1 defends against a bid of 17 by seat
// 0 whose trump has not been revealed.
struct Position {
  const char* hand;
  const char* trick = "";
  const char* gone = "";
  std::string_view ledBefore = "";  // A suit letter for each completed trick.
  Seat bidder = kPrevious;
  bool isShown = false;
  int contract = 17;
  std::array<std::string_view, 4> voids = {};  // Suit letters, by seat.
  int likelyTrump = Card::SUIT_NONE;
  int ourPoints = 0;
  int strength = Player::STRONG_PLAYER;
};

// Yields the suit's number, because the letters stand in the order of the suit constants: hearts
// are 2 and spades 3.
int SuitNamed(char letter) { return static_cast<int>(kSuitLetters.find(letter)); }

// Builds the table in the order of play: first the contract, then the knowledge gained from
// earlier tricks, then the hand, and last the current trick. Spades are set as trump even while
// isTrumpShowed is false, so a rule that peeked at the hidden suit would give itself away in the
// examples.
std::unique_ptr<GameDataOffline> TableAt(const Position& position) {
  auto table = NewTable<GameDataOffline>();
  table->trumpType = Card::SPADE;
  table->biddedPlayerNo = position.bidder;
  table->isTrumpShowed = position.isShown;
  table->bidValue = position.contract;
  table->possibleTrumpType = position.likelyTrump;
  table->leftRightPoint = position.ourPoints;
  table->players[kSelf]->PLAYER_TYPE = position.strength;
  for (const auto& card : Cards(position.gone)) table->playedCard[card->rawValue] = 1;
  // Replays only the suit led to each finished trick, which is how a suit stops counting as fresh.
  // The cards themselves come from gone.
  for (const char suit : position.ledBefore) {
    table->playType = SuitNamed(suit);
    table->updateSomeValueBeforeCompare();
  }
  for (int seat = 0; seat < 4; ++seat) {
    for (const char suit : position.voids[seat]) table->players[seat]->SetSideOff(SuitNamed(suit));
  }

  GiveHand(*table, kSelf, position.hand);
  // Opens the current trick. It has to follow the replay, which leaves the last suit led in
  // playType, and precede LayTrick, whose cards it must not reset.
  table->ResetValueForNewTrickRound();
  // Steps back one seat per card so that the turn arrives at seat 1: no card starts at 1, one card
  // at 0, two at 3 and three at 2. Adding 4 keeps the value from going negative, as 1 - 3 would.
  table->nextPlayer = (kSelf + 4 - static_cast<int>(Cards(position.trick).size())) % 4;
  LayTrick(*table, position.trick);
  return table;
}

// Rules answer with an index into the hand, or -1 when they have no preference and leave the
// choice to a later rule. Any other index outside the hand throws in at().
std::string CardAt(const AbstractGameData& table, int index) {
  return index == -1 ? "none" : NameOf(table.playerCards[kSelf].at(index)->rawValue);
}

// One rule called on its own, with the card it must choose, or "none". Leaving rolls and dice
// empty also claims something: the rule must not roll at all.
struct Example {
  const char* why;
  int (Player::*rule)(AbstractGameData&, int) const;
  Position position;
  const char* card;
  std::vector<int> rolls = {};
  std::vector<int> dice = {};  // The faces of each die that the rule must roll.
};

void ExpectExamples(std::initializer_list<Example> examples) {
  for (const Example& example : examples) {
    const auto table = TableAt(example.position);
    const auto& random = ScriptedRandom::Install(example.rolls);
    Player& player = *table->players[kSelf];
    // The rules read what getAllData gathers about the hand and the trick. As they are called
    // directly here and not through Play, it has to run first.
    player.getAllData(*table, kSelf, table->playerCards[kSelf]);
    EXPECT_EQ(CardAt(*table, (player.*example.rule)(*table, kSelf)), example.card) << example.why;
    EXPECT_EQ(random.bounds, example.dice) << example.why;
  }
}

// clang-format off
TEST(CardRules, Leading) {
  // Voids listed for seats 0 and 2 speak of both opponents. Two traces: a roll of 1 out of 2
  // searches from the highest suit down, where spades are the shown trump, so the Eight of hearts
  // is led; a roll of 0 starts at diamonds, which the second hand lacks. For minPointCard, a roll
  // of 2 out of 4 starts at hearts, passes over the Ace and takes the Seven of spades before
  // reaching the diamonds.
  ExpectExamples({
      {"cashes a master once the opponents have no trumps", &Player::takeLeadWhenOpponentHaveNotTrump,
       {.hand = "8S JH 7H 7D", .isShown = true, .voids = {"S", "", "S"}}, "JH"},
      {"but not without knowing the trump", &Player::takeLeadWhenOpponentHaveNotTrump,
       {.hand = "8S JH 7H 7D", .voids = {"S", "", "S"}}, "none"},
      {"gives the partner an Ace to ruff", &Player::playPartnerSideOffCard,
       {.hand = "AH TH 7D", .ledBefore = "H", .voids = {"", "", "", "H"}}, "AH"},
      {"but not in the likely trump suit", &Player::playPartnerSideOffCard,
       {.hand = "AH TH 7D", .ledBefore = "H", .voids = {"", "", "", "H"}, .likelyTrump = Card::HEART}, "none"},
      {"opens the last fresh suit when it walks backwards", &Player::playSmallSuitToSkipRepeatSuit,
       {.hand = "8S 8H 7D", .isShown = true}, "8H", {1}, {2}},
      {"gives up at a fresh suit that it does not hold", &Player::playSmallSuitToSkipRepeatSuit,
       {.hand = "8S 8H", .isShown = true}, "none", {0}, {2}},
      {"rolls for a guarded Nine even with the Ace", &Player::playSmallSuitToSkipRepeatSuit,
       {.hand = "8H 9D AD"}, "AD", {0, 0}, {3, 2}},
      {"waits with a bare pair", &Player::playSmallSuitToSkipRepeatSuit,
       {.hand = "KH QH 7D"}, "none", {0}, {3}},
      {"takes the first cheap card from a random suit on", &Player::minPointCard,
       {.hand = "7S AH 8C 7D"}, "7S", {2}, {4}},
      {"spares a bare Nine and a pair", &Player::minPointCard, {.hand = "9H KC QC"}, "none"},
      {"rolls twice for the Jack of a long suit", &Player::playJack,
       {.hand = "JH KH QH 8H 7H 7D", .bidder = kPartner, .isShown = true, .voids = {"S"}}, "JH", {0, 2}, {4, 4}},
      {"cashes no Nine under its own Jack", &Player::play9, {.hand = "JH 9H"}, "none"},
  });
}

// Asking whether a seat may hold a trump settles it for good once that seat has shown a void, so a
// rule asks only when it needs the answer.
TEST(CardRules, LeadsIntoThePartnersVoidAskOnlyAboutThePartnersTrumps) {
  struct Case {
    const char* why;
    int (Player::*rule)(AbstractGameData&, int) const;
    Position position;
    const char* card;
    bool isPartnerAsked;
  };
  // All three other seats have shown a void in trumps, so asking about any of them would clear its
  // hasTrump. The partner is void in hearts too, which makes a heart lead worth considering.
  const std::array<std::string_view, 4> voidInTrumps = {"S", "", "S", "HS"};
  const Case cases[] = {
      {"feeds only a partner that may ruff", &Player::playPartnerSideOffCard,
       {.hand = "AH TH 7D", .ledBefore = "H", .isShown = true, .voids = voidInTrumps}, "none",
       true},
      {"cashes the Nine before asking", &Player::playPartnerSideOffCard,
       {.hand = "9H 7H 7D", .gone = "JH", .ledBefore = "H", .isShown = true,
        .voids = voidInTrumps},
       "9H", false},
      {"the bidder too", &Player::playPartnerSideOffCardBeforeTrumpCard,
       {.hand = "AH TH 7D 8D", .ledBefore = "H", .bidder = kSelf, .isShown = true,
        .voids = voidInTrumps},
       "none", true},
  };
  for (const Case& each : cases) {
    const auto table = TableAt(each.position);
    Player& player = *table->players[kSelf];
    player.getAllData(*table, kSelf, table->playerCards[kSelf]);
    EXPECT_EQ(CardAt(*table, (player.*each.rule)(*table, kSelf)), each.card) << each.why;
    // Reads the fields directly, since asking through the table's query would itself settle the
    // matter. A flag that is still true shows that the seat was not asked about.
    EXPECT_TRUE(table->players[kPrevious]->hasTrump && table->players[kNext]->hasTrump)
        << each.why;
    EXPECT_EQ(table->players[kPartner]->hasTrump, !each.isPartnerAsked) << each.why;
  }
}

// Last to play with the Jack, the seat asks only about the opponents' trumps, and about the next
// seat only when the previous one may have none.
TEST(CardRules, TheLastJackAsksOnlyAboutTheOpponentsTrumps) {
  struct Case {
    std::array<std::string_view, 4> voids;
    std::array<bool, 4> keepsTrumps;  // Whether each seat may still hold a trump afterwards.
  };
  // In the first case the previous seat may still hold a trump, which is answer enough, so the
  // next seat keeps its flag despite its void. In the second the previous seat has none, so the
  // next one is asked about too and both flags drop. The partner is void in both cases and keeps
  // its flag, as nobody asks about it.
  const Case cases[] = {{{"", "", "S", "S"}, {true, true, true, true}},
                        {{"S", "", "S", "S"}, {false, true, false, true}}};
  for (const Case& each : cases) {
    const auto table = TableAt({.hand = "JH KH 7H 7D", .trick = "8H QH AH", .bidder = kPartner,
                                .isShown = true, .voids = each.voids});
    Player& player = *table->players[kSelf];
    player.getAllData(*table, kSelf, table->playerCards[kSelf]);
    EXPECT_EQ(CardAt(*table, player.takeLeadBySuit4thTime(*table, kSelf, Card::HEART)), "none");
    for (const Seat seat : {kPrevious, kNext, kPartner}) {
      EXPECT_EQ(table->players[seat]->hasTrump, each.keepsTrumps[seat]) << each.voids[0] << seat;
    }
  }
}

// The bidder knows the trump without a reveal, while a defender has to probe for it. The same hand
// with Jack, King and Queen gives both answers from one die of three: 2 underleads with the Eight,
// 1 leads the Jack. In the last two rows the hand lacks only clubs, and there a roll of 0 ends the
// search.
TEST(CardRules, LeadingTrumps) {
  ExpectExamples({
      {"the bidder draws with two masters", &Player::playTrumpSuitFirst,
       {.hand = "JS 9S 7S 8H 7H 8D 7D 7C", .bidder = kSelf}, "JS"},
      {"sometimes underleads its Jack, keeping the pair", &Player::playTrumpSuitFirst,
       {.hand = "JS KS QS 8S 7H 8D 7D 7C", .bidder = kSelf}, "8S", {2}, {3}},
      {"and otherwise leads it", &Player::playTrumpSuitFirst,
       {.hand = "JS KS QS 8S 7H 8D 7D 7C", .bidder = kSelf}, "JS", {1}, {3}},
      {"keeps a guarded Nine", &Player::playTrumpSuitFirst,
       {.hand = "9S 7S JH JD JC 7C", .bidder = kSelf}, "none"},
      {"leaves the face-down card for last", &Player::playTrumpSuitFirst, {.hand = "JS* 7H"  , .bidder = kSelf}, "7H"},
      {"the partner draws with the Jack", &Player::playTrumpSuitFirst,
       {.hand = "JS 7S 8H 7D", .bidder = kPartner, .isShown = true}, "JS"},
      {"a defender with a long suit probes for the trump", &Player::playTrumpSuitFirst,
       {.hand = "8S 7S JH KH 8H 7H 9D 7D"}, "7S", {2}, {4}},
      {"and stops at a void", &Player::playTrumpSuitFirst,
       {.hand = "8S 7S JH KH 8H 7H 9D 7D"}, "none", {0}, {4}},
  });
}

// Within a suit the cards rank Jack, Nine, Ace, Ten, King, Queen, Eight, Seven, and King with
// Queen of trumps is the pair worth keeping. Hence the Ace takes the trick led with the Eight of
// spades: it wins without spending the Jack or breaking the pair. The two hands under the
// partner's Nine differ in one card: with the Jack of diamonds as a second side winner the bidder
// overtakes, with the Seven it plays the King.
TEST(CardRules, Following) {
  ExpectExamples({
      {"holds up the Jack of the likely trump", &Player::playSecondTime,
       {.hand = "JH 8H 7D 7C", .trick = "7H", .contract = 18, .likelyTrump = Card::HEART}, "8H", {1}, {2}},
      {"less often against 17", &Player::playSecondTime,
       {.hand = "JH 8H 7D 7C", .trick = "7H", .likelyTrump = Card::HEART}, "JH", {2}, {3}},
      {"never against two points", &Player::playSecondTime,
       {.hand = "JH 8H 7D 7C", .trick = "9H", .contract = 19, .likelyTrump = Card::HEART}, "JH"},
      {"wastes no Jack on an opponent's ruff", &Player::playThirdTime,
       {.hand = "JH 8H 7D 7C", .trick = "7H 7S", .isShown = true}, "8H"},
      {"banks an Ace from last seat", &Player::playForthTime,
       {.hand = "AH 8H 7D 7C", .trick = "7H QH KH"}, "AH"},
      {"keeps the pair under a Jack", &Player::playForthTime,
       {.hand = "AH KH QH 7C", .trick = "JH 7H 8H"}, "AH"},
      {"the bidder overtakes its partner's Nine to run its winners", &Player::playTrumpSuit_2_3,
       {.hand = "JS AS KS JH JD 7C", .trick = "9S 7S", .bidder = kSelf}, "JS"},
      {"and leaves it without winners", &Player::playTrumpSuit_2_3,
       {.hand = "JS AS KS JH 7D 7C", .trick = "9S 7S", .bidder = kSelf}, "KS"},
      {"third to the first round, it wins cheaply once the next seat is void", &Player::playTrumpSuit_2_3,
       {.hand = "JS 9S KS 7D", .trick = "7S 8S", .bidder = kSelf, .isShown = true, .voids = {"", "", "S"}}, "KS"},
      {"a strong defender over the bidder has no preference, but rolls", &Player::playTrumpSuit_2_3,
       {.hand = "AS 8S 7D 7C", .trick = "7S", .isShown = true}, "none", {0}, {2}},
      {"a normal one ducks", &Player::playTrumpSuit_2_3,
       {.hand = "AS 8S 7D 7C", .trick = "7S", .isShown = true, .strength = Player::NORMAL_PLAYER}, "8S"},
      {"wins a trump lead cheaply, but not with the pair", &Player::takeLeadByPossibleSmallTrumpSuit,
       {.hand = "JS AS KS QS", .trick = "8S 7H 7S", .bidder = kSelf}, "AS"},
      {"nobody can beat the Jack: the bidder keeps its pair", &Player::playTrumpSuit_2_3,
       {.hand = "KS QS 8S 7D", .trick = "JS", .bidder = kSelf}, "8S"},
      {"and its partner leaves the card to the chain", &Player::playTrumpSuit_2_3,
       {.hand = "KS QS 8S 7D", .trick = "JS", .bidder = kPartner, .isShown = true}, "none"},
      {"takes the trick with a King once the honours are gone", &Player::takeLeadBySmallSuitCard,
       {.hand = "KH 7H 7D", .trick = "8H", .gone = "JH 9H AH TH"}, "KH"},
      {"never follows with the face-down card", &Player::findASmallSuit, {.hand = "7S* 8H", .trick = "8S"}, "none"},
  });
}

// The target row in numbers: against a bid of 17 the defenders need 12 of the 28 points. They have
// 7, and the partner's Jack on the table adds 3. The Nine's 2 points reach 12 exactly, the Ace
// would stop at 11, and the Jack would give away more than needed.
TEST(CardRules, FeedingAndDiscarding) {
  ExpectExamples({
      {"gives the partner a Nine that the Ace replaces", &Player::playThirdTime,
       {.hand = "9H AH 7H 7D", .trick = "JH 8H"}, "9H"},
      {"gives the Ten when the Nine is still needed", &Player::playThirdTime,
       {.hand = "9H TH 7H 7D", .trick = "JH 8H"}, "TH"},
      {"discards just enough to reach the target", &Player::checkTargetPointIfSuitNotAvailable,
       {.hand = "JD 9C AC 7C", .trick = "JH 8H", .ourPoints = 7}, "9C"},
      {"gives a spare Jack from either end", &Player::findUseLessTopPoint,
       {.hand = "JC 9C JD 9D", .trick = "JH 8H"}, "JC", {1}, {2}},
      {"from the suit an opponent is void in, if strong", &Player::findUseLessTopPoint,
       {.hand = "JC 9C JD 9D", .trick = "JH 8H", .voids = {"C"}}, "JC"},
      {"opens a void on an empty trick", &Player::playSecondTime,
       {.hand = "8S 7S 8C 7C 7D", .trick = "7H"}, "7D"},
      {"keeps a bare master Nine", &Player::getSingleGapCard,
       {.hand = "7C 9D", .trick = "7H", .gone = "JD"}, "none"},
  });
}

// The place of the King of spades in a three-card trick decides whose ruff it is. Seat 2 leads, so
// the third card is from seat 0, an opponent, and the second is from the partner. In the last row
// only the Ace and Ten of spades are still out, both below the Jack and the Nine, and the Jack of
// diamonds heads its suit, so after ruffing in the hand can keep the lead.
TEST(CardRules, Ruffing) {
  ExpectExamples({
      {"the Ten from Nine, Ace, Ten and a small one", &Player::findTrumpCard, {.hand = "9S AS TS 7S", .trick = "JH"}, "TS"},
      {"the Nine from Nine, Ace, Ten", &Player::findTrumpCard, {.hand = "9S AS TS 7D", .trick = "JH"}, "9S"},
      {"the Ace from Ace, Ten, King", &Player::findTrumpCard, {.hand = "AS TS KS 7D", .trick = "JH"}, "AS"},
      {"the honour of a doubleton", &Player::findTrumpCard, {.hand = "9S 7S 7D", .trick = "JH"}, "9S"},
      {"but low for a bidding partner", &Player::findTrumpCard,
       {.hand = "9S 7S 7D", .trick = "JH", .bidder = kPartner}, "7S"},
      {"nothing under a higher ruff", &Player::findTrumpCard,
       {.hand = "8S 7S 7D", .trick = "JH KS", .isShown = true}, "none"},
      {"banks a lone Nine", &Player::trumpSingleTrumpCardEvenIfPartnerLead,
       {.hand = "9S 8D 7D", .trick = "7H", .isShown = true}, "9S"},
      {"but not one of two", &Player::trumpSingleTrumpCardEvenIfPartnerLead,
       {.hand = "9S 7S 8D", .trick = "7H", .isShown = true}, "none"},
      {"last with only low trumps, under an opponent's ruff", &Player::playSmallTrumpSuit4thTimeIfNoOverTrump,
       {.hand = "8S 7S", .trick = "7H 8H KS", .isShown = true}, "7S"},
      {"but not under the partner's", &Player::playSmallTrumpSuit4thTimeIfNoOverTrump,
       {.hand = "8S 7S", .trick = "7H KS 8H", .isShown = true}, "none"},
      {"ruffs in to run a hand of masters", &Player::trumpWithLeadOrSmallTrumpCardToGetAllLead,
       {.hand = "JS 9S JD", .trick = "JH 7H", .gone = "7S 8S QS KS", .bidder = kSelf}, "9S"},
  });
}

TEST(CardRules, EndGame) {
  // With these gone, a hand holding the Jack of spades leaves only the Nine out, and the voids
  // tell who has it: a void partner puts it with an opponent, two void opponents put it with the
  // partner. A hand with both Jack and Nine leaves no trump outside. In the first row of examples,
  // without these cards gone, 8 points plus 1 for the Ace and 3 for the Jack make the 12 that
  // defeat a bid of 17.
  constexpr char kSixTrumps[] = "7S 8S QS KS TS AS";
  ExpectExamples({
      {"ruffs high when that settles the round", &Player::playSomeConstantCase,
       {.hand = "JS 7S 7D", .trick = "AH", .isShown = true, .ourPoints = 8}, "JS"},
      {"throws its one loser", &Player::playSomeConstantCase,
       {.hand = "JS 9S 7D", .trick = "AH 7H 8H", .gone = kSixTrumps, .isShown = true, .contract = 16}, "7D"},
      {"draws an opponent's last trump", &Player::playForLast2Card,
       {.hand = "JS 7D", .gone = kSixTrumps, .isShown = true, .voids = {"", "", "", "S"}}, "JS"},
      {"but not the partner's", &Player::playForLast2Card,
       {.hand = "JS 7D", .gone = kSixTrumps, .isShown = true, .voids = {"S", "", "S"}}, "7D"},
      {"feeds an Ace that cannot win", &Player::playForLast3Card,
       {.hand = "8C 7C AD", .trick = "7H JH 8H", .isShown = true}, "AD"},
      {"only if strong", &Player::playForLast3Card,
       {.hand = "8C 7C AD", .trick = "7H JH 8H", .isShown = true, .strength = Player::NORMAL_PLAYER}, "none"},
  });
}

// In the first hand the hearts include a Seven, so the lone Jack of clubs is the suit made up of
// masters. In the second, hearts and clubs tie at two cards each, and the top club is expected.
TEST(CardRules, SingleHand) {
  ExpectExamples({
      {"leads a suit of nothing but masters", &Player::playForSingleHand, {.hand = "JH 9H 7H JC"}, "JC"},
      {"or else its longest", &Player::playForSingleHand, {.hand = "AH 7H KC 7C 8D"}, "KC"},
      {"wins when it can", &Player::playForSingleHand, {.hand = "9H AH 7H", .trick = "TH"}, "9H"},
      {"discards from behind a master", &Player::playForSingleHand, {.hand = "JC 8C 7D", .trick = "TH"}, "8C"},
      {"leaves bare high cards to the chain", &Player::playForSingleHand, {.hand = "JC 9D", .trick = "TH"}, "none"},
  });
}
// clang-format on

TEST(Play, ARevealStandsWithoutATrumpAndTheOthersLearnOfIt) {
  // The hand has neither hearts to follow with nor spades to ruff with. Revealing the trump
  // therefore gains no trick, but it tells the table that this seat is void in both, which is what
  // the two cleared flags record.
  const auto table = TableAt({.hand = "8C 7C JD 7D", .trick = "JH"});
  Player& player = *table->players[kSelf];
  EXPECT_EQ(CardAt(*table, player.Play(*table, kSelf)), "7D");
  EXPECT_TRUE(table->isTrumpShowed);
  EXPECT_FALSE(player.hasHeart);
  EXPECT_FALSE(player.hasTrump);
}

TEST(Play, TheFaceDownCardIsLedOnlyByRevealingIt) {
  const auto table = TableAt({.hand = "7S*", .bidder = kSelf});
  // Index 0 is the only card left and it is the hidden one, so the seat must turn the trump up in
  // the same move.
  EXPECT_EQ(table->players[kSelf]->Play(*table, kSelf), 0);
  EXPECT_TRUE(table->isTrumpShowed);
}

TEST(Play, ABidderWhoseSeventhCardIsMissingPlaysOn) {
  for (const char* trick : {"", "7S"}) {
    const auto table = TableAt({.hand = "JS* 9S 8H 7D", .trick = trick, .bidder = kSelf});
    // Takes away both traces of the seventh card, the mark on the card and the table's pointer to
    // it. The Jack then counts as an ordinary trump that may be led or followed with.
    table->playerCards[kSelf][0]->is7thCard = false;
    table->card7thTrump = nullptr;
    EXPECT_EQ(CardAt(*table, table->players[kSelf]->Play(*table, kSelf)), "JS");
  }
}

TEST(Play, AMissingSeventhCardStillTiesUpTheBiddersNine) {
  const auto table = TableAt({.hand = "9S 8S 7S* JH JD 7C", .bidder = kSelf});
  table->playerCards[kSelf][2]->is7thCard = false;
  table->card7thTrump = nullptr;
  // No rolls are scripted, so either side-suit Jack is accepted; what matters is that neither the
  // Nine nor another trump is led.
  EXPECT_THAT(CardAt(*table, table->players[kSelf]->Play(*table, kSelf)), testing::StartsWith("J"));
}

// Counting the legal cards of the last two or three must not change what the hand shows as
// playable.
TEST(Play, AForcedCardNearTheEndLeavesTheMarksAsTheyWere) {
  for (const char* hand : {"7S 7D", "8S 7S 7D"}) {
    const auto table = TableAt({.hand = hand, .trick = "7H KS", .isShown = true});
    // Every mark starts out true, so a rule that recounts the legal cards and forgets to restore
    // them shows up in the last loop.
    for (const auto& card : table->playerCards[kSelf]) card->isPlayable = true;
    Player& player = *table->players[kSelf];
    player.getAllData(*table, kSelf, table->playerCards[kSelf]);
    // Both rules run on both hands, so each also meets a hand of the other's size and has to
    // decline it with -1.
    EXPECT_EQ(player.playForLast2Card(*table, kSelf), -1) << hand;
    EXPECT_EQ(player.playForLast3Card(*table, kSelf), -1) << hand;
    for (const auto& card : table->playerCards[kSelf]) EXPECT_TRUE(card->isPlayable) << hand;
  }
}

TEST(Play, DebugLinesNameTheRuleAndAVetoedGapCard) {
  const auto table = TableAt({.hand = "JS 8C 7C 9D", .trick = "AH", .isShown = true});
  const LogCapture log;
  table->players[kSelf]->isPrintReturnFunc = true;
  table->players[kSelf]->Play(*table, kSelf);
  // The numbers at the end are positions in the hand. The gap card at 3, the lone Nine of
  // diamonds, is turned down, and minPointCard then settles on 2, the Seven of clubs.
  EXPECT_THAT(log.lines, ElementsAre("2 >> shouldTrump False >> 3", "2 >> minPointCard >> 2"));
}

TEST(Knowledge, WhatADiscardGivesAway) {
  const auto table = TableAt({.hand = "", .trick = "7H", .gone = "JC", .bidder = kSelf});
  Player& player = *table->players[kSelf];
  // All three cards go to the same heart trick, so that what they reveal adds up on one table.
  for (const char* card : {"9C", "9D", "JS"}) player.UpdatePlayData(*table, Raw(card), kSelf);

  // The queries take the asking seat: kPartner asks about its own partner, which is seat 1. Not
  // following to the Seven of hearts proves the void.
  EXPECT_FALSE(table->hasPartnerThisTypeCard(kPartner, Card::HEART));
  // A discarded Nine hints at strength only if the Jack of its suit is gone. That holds for clubs,
  // while the Jack of diamonds is still out.
  EXPECT_TRUE(table->hasPartnerPossibleLead(kPartner, Card::CLUB));
  EXPECT_FALSE(table->hasPartnerPossibleLead(kPartner, Card::DIAMOND));
  EXPECT_EQ(table->possibleSubTrumpType, Card::SPADE);
  EXPECT_TRUE(player.hasTrump);
}

TEST(Knowledge, TheBiddersFirstLeadSuggestsTheTrump) {
  // Guesses are suit numbers, with -1 for none. A Queen or a Jack points to its own suit; the Ten
  // and the Seven say nothing.
  for (const auto& [card, guess] : {std::pair{"QH", 2}, {"JC", 1}, {"TH", -1}, {"7D", -1}}) {
    const auto table = TableAt({.hand = "", .gone = "JD", .bidder = kSelf});
    table->players[kSelf]->UpdatePlayData(*table, Raw(card), kSelf);
    // The second lead must count as another play without replacing the guess made from the first.
    table->players[kSelf]->UpdatePlayData(*table, Raw("7S"), kSelf);
    EXPECT_EQ(table->possibleTrumpType, guess) << card;
    EXPECT_EQ(table->players[kSelf]->firstTimePlayedTime, 2);
  }
}

TEST(Knowledge, AVoidInferredFromANineCanBeDisprovedUnlessSomeoneAskedMeanwhile) {
  for (const bool isAsked : {false, true}) {
    const auto table = TableAt({.hand = "", .trick = "JS", .isShown = true});
    Player& player = *table->players[kSelf];
    // Giving a Nine to an opponent's Jack suggests that it was the last spade, so the seat is
    // marked void on inference alone.
    player.UpdateAfterPlayingCard(*table, *Cards("9S")[0], kSelf);
    EXPECT_FALSE(player.hasSpade);
    // The question alters the table: with the trump shown and the seat thought void in spades, the
    // answer no is kept for good. The later Seven restores hasSpade in both runs, but the trump
    // answer recovers only if nobody had asked.
    if (isAsked) table->hasPartnerTrumpCard(kPartner);
    player.UpdateAfterPlayingCard(*table, *Cards("7S")[0], kSelf);
    EXPECT_TRUE(player.hasSpade);
    EXPECT_EQ(table->hasPartnerTrumpCard(kPartner), !isAsked);
  }
}

TEST(Knowledge, ABoardCardThatIsNotThereMatchesNothing) {
  const auto table = TableAt({.hand = "", .trick = "7H JH 9H"});
  // Empties the board but keeps the rest of the trick's state, so the cards played next find
  // nothing to be compared with. No void may then be inferred, either for the player or for the
  // seat before it.
  table->middleCards.clear();
  for (const auto& card : Cards("9H JH")) {
    table->players[kSelf]->UpdateAfterPlayingCard(*table, *card, kSelf);
    EXPECT_TRUE(table->players[kSelf]->hasHeart && table->players[kPrevious]->hasHeart);
  }
}

}  // namespace
