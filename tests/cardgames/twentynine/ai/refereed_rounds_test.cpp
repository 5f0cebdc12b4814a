// Seeded rounds among four computer seats, checked by a referee that knows only the rules of the
// game. ZANDORIL_ROUNDS sets how many are played.
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "cardgames/twentynine/ai/chains.h"
#include "selfplay/self_play.h"
#include "support/card_notation.h"
#include "util/environment.h"

namespace {

using twentynine::GameDataOffline;
using twentynine::Player;
using util::RandomRange;

constexpr int kNone = -1;

// Cards count from 1, eight to a suit in rising strength: card 8 is the strongest of suit 0, card
// 9 the weakest of suit 1.
int SuitOf(int card) { return (card - 1) / 8; }
// Card 8 has index 7 in its suit and counts 3; card 5 has index 4 and counts 1. A suit adds up to
// 7, and the deck to 28.
int PointsOf(int card) { return std::array{0, 0, 0, 0, 1, 1, 2, 3}[(card - 1) % 8]; }

// Takes the deal and the contract from the table, and from then on only the moves.
class Referee {
 public:
  explicit Referee(const GameDataOffline& table)
      : contract(table.bidValue),
        trump_(table.trumpType),
        bidder_(table.biddedPlayerNo),
        faceDown_(table.is7thCardTrump && table.card7thTrump ? table.card7thTrump->rawValue
                                                             : kNone),
        idleSeat_(table.isSingleHandPlaying ? (table.singleHandPlayingPlayer + 2) % 4 : kNone),
        turn_(table.firstPlayingPlayer) {
    for (int seat = 0; seat < 4; ++seat) {
      for (const auto& card : table.playerCards[seat]) hands_[seat].insert(card->rawValue);
    }
  }

  // The rule that the move breaks; empty for a legal move.
  std::string Judge(int seat, int card, bool reveals) {
    // Has to come first: CanFollow and Holds look at the hand of turn_, so the checks below speak
    // of this seat only once the two are known to agree.
    if (seat != turn_) return "out of turn";
    if (!hands_[seat].contains(card)) return "not its card";
    if (reveals) {
      // A leader may reveal only by playing the face-down card itself, a later seat only if it
      // cannot follow. Reveal then clears faceDown_, so the next check already counts that card
      // among the trumps in hand.
      if (trick_.empty() ? card != faceDown_ : CanFollow()) return "may not reveal";
      Reveal();
      if (SuitOf(card) != trump_ && Holds(trump_)) return "must trump after revealing";
    }
    if (card == faceDown_) return "plays the face-down card";
    if (!trick_.empty() && SuitOf(card) != LedSuit() && CanFollow()) return "does not follow suit";
    const auto undertrumps = [this](int each) { return Undertrumps(each); };
    // A trump lower than an earlier ruff passes only if the whole hand consists of such cards.
    if (undertrumps(card) && !std::ranges::all_of(hands_[seat], undertrumps)) return "undertrumps";
    Accept(card);
    return {};
  }

  std::array<int, 2> points{};
  int contract;

 private:
  struct Play {
    int seat;
    int card;
    bool ruffs;
  };

  int LedSuit() const { return SuitOf(trick_.front().card); }
  bool CanFollow() const { return Holds(LedSuit()); }

  // The face-down card does not count as held: a seat whose one heart lies face down cannot follow
  // hearts, and may reveal.
  bool Holds(int suit) const {
    return std::ranges::any_of(hands_[turn_],
                               [&](int card) { return SuitOf(card) == suit && card != faceDown_; });
  }

  bool Undertrumps(int card) const {
    return SuitOf(card) == trump_ && std::ranges::any_of(trick_, [&](const Play& play) {
             return play.ruffs && play.card > card;
           });
  }

  void Reveal() {
    isShown_ = true;
    faceDown_ = kNone;
    for (int seat = 0; seat < 4; ++seat) {
      // Looks for the queen and king of trumps in one hand. They move the contract by 4: down for
      // the bidder's side, though not below 16, and up for the other, so 18 becomes 16 or 22. The
      // card being played still counts, because Accept removes it later.
      if (!hands_[seat].contains(trump_ * 8 + 3) || !hands_[seat].contains(trump_ * 8 + 4)) {
        continue;
      }
      contract = seat % 2 == bidder_ % 2 ? std::max(contract - 4, 16) : contract + 4;
    }
  }

  void Accept(int card) {
    // Worked out before the card joins trick_, so a lead is no ruff. A trump played before the
    // reveal is none either, and wins nothing by its suit.
    const bool ruffs = isShown_ && !trick_.empty() && SuitOf(card) == trump_ && LedSuit() != trump_;
    trick_.push_back({turn_, card, ruffs});
    hands_[turn_].erase(card);
    turn_ = (turn_ + 1) % 4;
    // With the idle partner stepped over, a trick of a single hand closes after three cards.
    if (turn_ == idleSeat_) turn_ = (turn_ + 1) % 4;
    if (turn_ != trick_.front().seat) return;

    // Ruffs beat followers, followers beat discards, and the card number decides among equals. If
    // card 3 leads suit 0, it beats a 32 discarded from suit 3, but loses to a 25 that ruffs. The
    // winner leads the next trick.
    turn_ = std::ranges::max(trick_, {}, [this](const Play& play) {
              return std::tuple(play.ruffs, SuitOf(play.card) == LedSuit(), play.card);
            }).seat;
    for (const Play& play : trick_) points[turn_ % 2] += PointsOf(play.card);
    trick_.clear();
  }

  std::array<std::set<int>, 4> hands_;
  std::vector<Play> trick_;
  int trump_;
  int bidder_;
  int faceDown_;
  int idleSeat_;
  int turn_;
  bool isShown_ = false;
};

// Any level, strengths and scores; one deal in three from a thoroughly mixed deck.
void StartVariedRound(SelfPlay& game) {
  GameDataOffline& table = game.table;
  table.gameLevel = RandomRange(0, 3);
  table.topDownScoreValue = RandomRange(-5, 6);
  table.leftRightScoreValue = RandomRange(-5, 6);
  for (const auto& player : table.players) {
    player->PLAYER_TYPE = RandomRange(Player::NORMAL_PLAYER, Player::STRONG_PLAYER + 1);
  }
  table.ReturnAllCardsToDeck();
  if (RandomRange(0, 3) == 0) {
    core::CardList& cards = table.deck->allCards;
    // The upper bound is exclusive, so a card may also stay in its place.
    for (int last = 31; last > 0; --last) cards[last].swap(cards[RandomRange(0, last + 1)]);
  }
  game.StartRound();
  if (RandomRange(0, 8) == 0) game.StartSingleHand(RandomRange(0, 4));
}

void PlayRefereedRound(SelfPlay& game) {
  const GameDataOffline& table = game.table;
  // Built once the round has started, because it copies the dealt hands, the bid and the single
  // hand at this moment.
  Referee referee(table);
  while (!game.IsRoundOver()) {
    // Read before the move, since a reveal shows only as a change of this flag across PlayCard.
    const bool wasShown = table.isTrumpShowed;
    const auto [seat, card] = game.PlayCard();
    ASSERT_EQ(referee.Judge(seat, card, table.isTrumpShowed != wasShown), "")
        << "seat " << seat << " plays " << NameOf(card);
  }
  ASSERT_EQ(referee.points, (std::array{table.topDownPoint, table.leftRightPoint}));
  ASSERT_EQ(referee.contract, table.bidValue);
  // In a single hand the idle partner's points reach no trick, so the sum may fall short of 28.
  if (!table.isSingleHandPlaying) {
    ASSERT_EQ(table.topDownPoint + table.leftRightPoint, 28);
  }
}

int RoundsToPlay() {
  const char* wanted = std::getenv("ZANDORIL_ROUNDS");
  // Text that is not a number gives 0 rounds. The closing expectations of the test then fail, as
  // they do whenever too few rounds are played to meet every factor and rule.
  return wanted ? std::atoi(wanted) : 4000;
}

// Every rule of the chains, named as its debug line begins.
std::set<std::string> AllRules() {
  std::set<std::string> rules;
  for (int position = 1; position <= 4; ++position) {
    for (const twentynine::ai::Rule& rule : twentynine::ai::ChainAt(position)) {
      rules.insert(fmt::format("{} >> {}", position, rule.name));
    }
  }
  return rules;
}

constexpr const char* kRulesThatNeverDecide[] = {
    // It has no cases.
    "2 >> playForLast4Card", "3 >> playForLast4Card", "4 >> playForLast4Card",
    // The third seat's partner has led, so it cannot have ruffed.
    "3 >> playSuitPointIfPartnerWillGainerByTrump",
    // The rule before it always has a card, unless that is the face-down one.
    "3 >> return", "4 >> return"};

TEST(RefereedRounds, EveryCardIsLegalAndEveryLiveRuleGetsItsTurn) {
  std::set<std::string, std::less<>> idleRules;
  idleRules.merge(AllRules());
  const auto hook = util::Log::Current().AddHook([&](util::LogLevel, std::string_view line) {
    // Cuts the line at its last separator, so "2 >> name >> card" is looked up as "2 >> name". The
    // transparent comparator lets the set be searched with a string_view.
    const auto rule = idleRules.find(line.substr(0, line.rfind(" >> ")));
    if (rule != idleRules.end()) idleRules.erase(rule);
  });

  SelfPlay game;
  for (const auto& player : game.table.players) player->isPrintReturnFunc = true;
  std::set<int> factors;
  std::set<bool> seventhCardChoices;
  // A failed ASSERT leaves only PlayRefereedRound, so the loop itself has to look for failures.
  for (int round = 0; round < RoundsToPlay() && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    StartVariedRound(game);
    factors.insert(game.table.scoreFactor);
    seventhCardChoices.insert(game.table.is7thCardTrump);
    PlayRefereedRound(game);
  }
  // The hook refers to idleRules, so it must be gone before that set is destroyed.
  util::Log::Current().RemoveHook(hook);

  EXPECT_THAT(factors, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(seventhCardChoices, testing::ElementsAre(false, true));
  EXPECT_THAT(idleRules, testing::IsSubsetOf(kRulesThatNeverDecide));
}

}  // namespace
