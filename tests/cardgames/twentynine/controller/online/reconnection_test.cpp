// Rebuilding the table from a snapshot.
#include <gmock/gmock.h>

#include <numeric>

#include "cardgames/twentynine/controller/online/online_table.h"
#include "multiplayer/stored_chips.h"
#include "util/json.h"

namespace {

using lobby_server::Round;
using Reply = com::quarnel::multiplayer::MultiPlayerClient::ReconnectResult;

// A table whose server says nothing but what the test hands in as the reply to a reconnection.
class ScriptedTable : public OnlineTable {
 public:
  ScriptedTable() {
    guest.CreateTable(4);
    running = ServersRoom();
    running.pot = 4 * running.bet;
    running.game.state = Game::STATE_RUNNING;
    for (int seat = 1; seat < 4; ++seat) running.game.participants[seat].status = "active";
    running.game.activeParticipantCount = 4;
    // The hook sees each message of either kind and may change it before delivery. Setting copies
    // to zero drops the message, so neither the server's updates nor its replies to bids disturb
    // the restored table.
    harness.onMessage = [this](lobby_server::Message& message) {
      if (message.event != kReconnect) message.copies = 0;
      if (message.kind != Kind::Reply) return;
      // The reply goes through text into a JSON tree, so that a spoiler can write values that the
      // typed Room cannot hold, such as a string where a number belongs. It is rebuilt at each
      // reconnection from what the last Restore stored.
      util::Json reply = util::ParseJson(util::ToJson(reply_));
      if (spoil_) spoil_(reply["room"]);
      // The doubled braces are literal ones for fmt; the single pair takes the dumped reply, which
      // gives {"hasError":false,"result":...}.
      message.json = fmt::format(R"({{"hasError":false,"result":{}}})", util::DumpJson(reply));
    };
  }

  // Puts a round into a copy of the template room, which itself stays unchanged. The scores are
  // replaced by two different values, one of them negative, so that a mix-up of the sides or a
  // lost sign shows.
  Room With(const RoundData& round) const {
    Room room = running;
    room.game.gameData = round;
    room.game.gameData.scores = {2, -1};
    return room;
  }

  // `spoil` changes the reply's room as the server writes it.
  void Restore(const Room& room, std::int64_t waitedMilliseconds = 0,
               std::function<void(util::Json&)> spoil = {}) {
    // The reply's time is the last event's time plus the wait, both in milliseconds. The table
    // works out from the difference how much of the current seat's time has gone.
    reply_ = {std::make_shared<Room>(room), room.lastEventTime + waitedMilliseconds};
    spoil_ = std::move(spoil);
    const auto scope = app.Enter();
    guest.game()->OnGameStateOutOfSync();
    // A reconnection still open after one second fails the test. The assertion returns from this
    // function only, so a caller goes on with its next line even after a failure here.
    ASSERT_TRUE(app.RunUntil([&] { return !guest.client().isReconnecting; }, 1));
  }

  Room running;

 private:
  Reply reply_;
  std::function<void(util::Json&)> spoil_;
};

// One step of a round in which the seats call `multipliers` and otherwise act at random.
void Advance(Round& round, const std::vector<int>& multipliers, util::Random& random) {
  // Each call makes one change of state or one act of a seat, so that Moments can record the data
  // after it. The three questions about a multiplier have no case: they leave the switch and are
  // handled below it. A finished round must not be passed in.
  const int seat = round.data().nextPlayer;
  switch (round.state()) {
    case RoundData::BETTING:
      return round.SetState(RoundData::DISTRIBUTING_CARD);
    case RoundData::DISTRIBUTING_CARD:
      return round.SetState(RoundData::DISTRIBUTING_CARD_ONE);
    case RoundData::DISTRIBUTING_CARD_ONE:
      return round.SetState(RoundData::WAITING_PARTICIPANT_BID_POINTS);
    case RoundData::WAITING_PARTICIPANT_BID_POINTS:
      // Range leaves out its upper bound, so this draws 0 or 1: the seat makes its lowest bid
      // about half the time and otherwise passes, which is a bid of 0.
      return round.Bid(seat, random.Range(0, 2) ? round.LowestBid(seat) : 0);
    case RoundData::WAITING_PARTICIPANT_SET_TRUMP:
      // Draws 0 to 6 and cuts whatever lies above kSeventhCard down to it, so that a choice is a
      // suit or the seventh card.
      return round.SetTrump(seat, std::min(random.Range(0, 7), lobby_server::kSeventhCard));
    case RoundData::DISTRIBUTING_CARD_TWO:
      // An offer at this point is the single hand; without one the question is skipped and the
      // bidding is complete.
      return round.SetState(round.Offer() ? RoundData::WAITING_PARTICIPANT_SINGLE_HAND
                                          : RoundData::COMPLETE_BIDDING);
    case RoundData::COMPLETE_BIDDING:
    case RoundData::TRICK_ROUND_COMPLETE:
      // Once the round is decided it may be skipped, here one time in four, so that some rounds
      // end early and others are played on.
      if (round.IsDecided() && random.Range(0, 4) == 0) return round.Skip();
      return round.SetState(RoundData::WAITING_TURN_COMPLETE);
    case RoundData::WAITING_TURN_COMPLETE:
      // The reveal comes before the legal cards are read, because it can narrow them: a user who
      // has revealed the trump may be obliged to play one.
      if (round.CanReveal(seat) && random.Range(0, 2)) round.Reveal(seat);
      return round.Play(seat, round.LegalCards(seat).front());
  }
  // Several seats may be awaited at once, so the search starts at a random seat and walks round
  // the table to the first that is. It ends only if some seat is awaited, which holds in the
  // question states.
  int asked = random.Range(0, 4);
  while (!round.Awaits(asked)) asked = lobby_server::NextSeat(asked);
  const int offer = round.Offer();
  // A seat accepts with the offered multiplier and declines with its negative. With multipliers
  // {2}, an offer of 2 is answered 2 and a later offer of 4 is answered -4.
  round.Answer(asked, std::ranges::count(multipliers, offer) ? offer : -offer);
}

// Every moment of a round.
std::vector<RoundData> Moments(std::uint64_t seed, std::vector<int> multipliers = {}) {
  // The deal, the dealer and the choices of the seats come from this one seeded generator, so a
  // seed and a list of multipliers name the same round on each call.
  util::Random random(seed);
  std::vector<int> cards(32);
  std::iota(cards.begin(), cards.end(), 1);
  // A Fisher-Yates shuffle of the cards 1 to 32. The bound is last + 1 because Range excludes it
  // and a card may stay where it is.
  for (int last = 31; last > 0; --last) std::swap(cards[last], cards[random.Range(0, last + 1)]);
  Round round(random.Range(0, 4), cards);
  round.SetState(RoundData::BETTING);
  // The first entry is the round in its betting state and the last is the finished round; tests
  // rely on both through front() and back(). Each entry is a copy, so later steps do not alter it.
  std::vector moments{round.data()};
  while (!round.IsOver()) {
    Advance(round, multipliers, random);
    moments.push_back(round.data());
  }
  return moments;
}

// Tries seeds from 1 upwards and returns the first moment that fits, so a test names the situation
// it needs rather than a seed. There is no upper limit: a condition that cannot occur with the
// given multipliers makes the search run forever.
RoundData FirstMoment(const std::function<bool(const RoundData&)>& isWanted,
                      const std::vector<int>& multipliers = {}) {
  for (std::uint64_t seed = 1;; ++seed) {
    for (const RoundData& moment : Moments(seed, multipliers)) {
      if (isWanted(moment)) return moment;
    }
  }
}

bool IsInTrick(const RoundData& round, int cards) {
  return round.state == RoundData::WAITING_TURN_COMPLETE && round.turnCompleteCount == cards;
}

// What the table is made to believe before a restore: the state of its game, and whether the
// snapshot belongs to the round it already shows.
struct OldSnapshot {
  int gameState;
  bool isSameRound;
};

class EveryRow : public testing::TestWithParam<OldSnapshot> {};

// Each restore also has to undo whatever the one before left on the table.
TEST_P(EveryRow, RestoresEveryMomentOfARound) {
  // One list of accepted multipliers for each seed from 0 to 7. An empty list declines whatever is
  // offered; {2, 4} leads to a redoubled round if the offers come, and {3} to a single hand.
  const std::vector<int> kCalls[] = {{}, {2}, {2, 4}, {3}, {}, {2, 3}, {}, {2, 4}};
  ScriptedTable online;
  std::set<int> states;
  for (std::uint64_t seed = 0; seed < std::size(kCalls); ++seed) {
    for (const RoundData& moment : Moments(seed, kCalls[seed])) {
      SCOPED_TRACE(fmt::format("seed {}, state {}", seed, moment.state));
      Room room = online.With(moment);
      room.game.gameData.roundCount = GetParam().isSameRound ? 0 : 1;
      Room& old = *online.table().room;
      old.game.gameData.roundCount = 0;
      // The first restore meets the table just as it was created. From the second on, the old
      // game's state is overwritten with the row's. The moment's state must be inserted after this
      // check, or the first restore would be treated like the rest.
      if (!states.empty()) old.game.state = GetParam().gameState;
      states.insert(moment.state);

      online.Restore(room);
      ASSERT_NO_THROW(simulate::CheckTable(online.table(), room));
      ASSERT_NO_THROW(simulate::CheckUserIsAsked(online.guest, room));
      // The table and the question to the user must be right as soon as the restore ends; the
      // screen is compared a second later.
      online.app.RunFor(1);
      ASSERT_NO_THROW(simulate::CheckScreen(online.guest));
    }
  }
  // Guards the reach of the test: if a change to the rules or to the random choices kept the eight
  // rounds from passing through one of these states, the loop above would still succeed, but this
  // comparison fails.
  EXPECT_EQ(states, (std::set{4, 8, 32, 33, 34, 35, 36, 37, 81, 82, 256, 300, 511, 512}));
  EXPECT_EQ(online.guest.firstProblem, "");
}

INSTANTIATE_TEST_SUITE_P(OnlineReconnection, EveryRow,
                         testing::Values(OldSnapshot{Game::STATE_WAITING, true},
                                         OldSnapshot{Game::STATE_AUTO_STARTING, true},
                                         OldSnapshot{Game::STATE_COMPLETE, true},
                                         OldSnapshot{Game::STATE_RUNNING, true},
                                         OldSnapshot{Game::STATE_RUNNING, false}),
                         [](const auto& info) {
                           // Two rows share the running state, so the suffix keeps their names
                           // apart; test names must be unique within a suite.
                           return fmt::format("FromGameState{}{}", info.param.gameState,
                                              info.param.isSameRound ? "" : "IntoANewRound");
                         });

// The stand-in server clears a complete trick at once; another server need not.
TEST(OnlineReconnection, CollectsATrickThatIsComplete) {
  for (const std::vector<int>& calls : {std::vector<int>{}, std::vector{3}}) {
    const std::vector<RoundData> moments = Moments(1, calls);
    // Finds the first moment with one finished trick. The entry before it is the same trick short
    // of its last card, because the server adds that card and clears the trick in a single step.
    const auto after = std::ranges::find(moments, 1, &RoundData::trickRoundCount);
    RoundData full = after[-1];
    const auto isNew = [&](int card) {
      return after->isCardPlayed[card] &&
             !std::ranges::count(full.turnDatas, card, &RoundData::TurnData::rawValue);
    };
    // The missing card is the one that counts as played afterwards but does not lie in the
    // unfinished trick. As this is the first trick, no earlier card can be mistaken for it.
    const int lastCard = *std::ranges::find_if(full.cards, isNew);
    // Braced values are evaluated from left to right: with three cards down, the new entry takes 3
    // and the count becomes 4.
    full.turnDatas.push_back({full.turnCompleteCount++, full.nextPlayer, lastCard});

    ScriptedTable online;
    online.Restore(online.With(full));
    online.app.RunFor(0.2);
    EXPECT_EQ(online.table().GetLastTrickWinner(), after->lastTrickRoundWinner);
    EXPECT_NO_THROW(simulate::CheckTable(online.table(), online.With(*after)));
  }
}

// A game that has yet to begin still shows the scores and the round that the snapshot names.
TEST(OnlineReconnection, ANewRoundOfAWaitingGameShowsItsScoresAndRound) {
  ScriptedTable online;
  Room room = online.With(Moments(1).front());
  room.game.state = Game::STATE_WAITING;
  // The count starts at zero, so 2 is shown as round 3.
  room.game.gameData.roundCount = 2;
  online.Restore(room);
  EXPECT_EQ(online.app.TextOf("roundNumber"),
            fmt::format("Round\n3 / {}", online.table().roundLength));
  EXPECT_EQ(online.app.TextOf("ourScore/number"), "2");
  EXPECT_EQ(online.app.TextOf("theirScore/number"), "-1");
}

// A blip takes away no result, no ring of a seat yet to speak and no unanswered question, and
// leaves unchanged scores alone.
TEST(OnlineReconnection, ABlipInTheSameRoundClosesOnlyWhatTheSnapshotHasSettled) {
  // The user has finished bidding, seat 1 is asked, and seat 2 has yet to speak. An open bid popup
  // is therefore out of date, while a ring at seat 2 is still wanted.
  const RoundData bidding = FirstMoment([](const RoundData& round) {
    return round.state == RoundData::WAITING_PARTICIPANT_BID_POINTS && round.nextBidder == 1 &&
           round.isBidComplete[0] && !round.isBidComplete[2];
  });
  const std::vector<RoundData> moments = Moments(1);
  const RoundData& over = moments.back();
  ScriptedTable online;
  controller::GameViewControllerOnline& view = *online.guest.game()->uiController;
  // Restores a moment, lets the test change the screen, then restores the same moment again. The
  // first restore makes the second one a return to the same round, so what differs on screen
  // afterwards was closed by the second.
  const auto blip = [&](const RoundData& moment, const std::function<void()>& before) {
    online.Restore(online.With(moment));
    {
      const auto scope = online.app.Enter();
      before();
    }
    online.app.Step();
    online.Restore(online.With(moment));
  };

  blip(over, [&] { view.roundOverAlert->Open("You Won"); });
  EXPECT_TRUE(online.app.IsShown("roundOverAlert"));

  blip(bidding, [&] {
    view.ShowParticipantTimer(online.table(), 2, 10, 5, true);
    view.bidView->Open(true);
    // The snapshot's scores are 2 and -1, so a restore that wrote the score again would replace
    // this 7.
    view.animUserScore->SetInteger("score", 7);
  });
  EXPECT_TRUE(online.app.IsShown("seat2/timer"));
  EXPECT_FALSE(online.app.IsShown("bidPopup"));
  EXPECT_EQ(view.animUserScore->GetInteger("score"), 7);
}

// After a game, a deal that the server cancelled is dealt again only where the table saw the bets.
TEST(OnlineReconnection, DealsACancelledDealAfterTheBetsOnly) {
  const RoundData cancelled = FirstMoment(
      [](const RoundData& round) { return round.state == RoundData::DISTRIBUTING_CARD; });
  // In both cases the old game is complete and the snapshot is the same; only the round state last
  // seen by the table differs. After the bets the user holds the four cards of the first deal,
  // otherwise none yet.
  for (const auto& [lastSeen, handSize] :
       {std::pair{RoundData::BETTING, 4}, std::pair{RoundData::COMPLETE, 0}}) {
    SCOPED_TRACE(lastSeen);
    ScriptedTable online;
    Room& old = *online.table().room;
    old.game.state = Game::STATE_COMPLETE;
    old.game.gameData.state = lastSeen;
    online.Restore(online.With(cancelled));
    EXPECT_EQ(online.table().playerCards[0].size(), handSize);
  }
}

TEST(OnlineReconnection, ATrumpDiscardedBeforeTheRevealIsNoRuff) {
  // Looks for a trick with a revealed trump in which a card of the trump suit still has a play
  // value of 0, having been thrown before the reveal. Judging by suit alone would count it as a
  // ruff.
  const RoundData moment = FirstMoment([](const RoundData& round) {
    return round.isTrumpShowed && std::ranges::any_of(round.turnDatas, [&](const auto& turn) {
             return turn.playValue == 0 && CardUtil::GetCardSuit(turn.rawValue) == round.trumpSuit;
           });
  });
  ScriptedTable online;
  online.Restore(online.With(moment));
  EXPECT_NO_THROW(simulate::CheckTable(online.table(), online.With(moment)));
}

TEST(OnlineReconnection, LeavesTheUserWhatIsLeftOfTheWait) {
  const RoundData usersBid = FirstMoment([](const RoundData& round) {
    return round.state == RoundData::WAITING_PARTICIPANT_BID_POINTS && round.nextBidder == 0;
  });
  // The wait counts in whole seconds against a limit of ten: 4'400 ms is 4 seconds and leaves 6.0,
  // not 5.6. 12'999 ms exceeds the limit and leaves 0 rather than a negative time. If the time of
  // the last event cannot be read, the full ten seconds remain.
  const struct {
    std::int64_t waited;
    const char* lastEventTime;  // As the snapshot holds it; none for the server's.
    double secondsLeft;
  } kCases[] = {{4'400, nullptr, 6.0}, {12'999, nullptr, 0.0}, {4'400, R"("n/a")", 10.0}};
  for (const auto& [waited, lastEventTime, secondsLeft] : kCases) {
    SCOPED_TRACE(waited);
    ScriptedTable online;
    online.Restore(online.With(usersBid), waited, [&](util::Json& room) {
      if (lastEventTime) room["lastEventTime"] = util::ParseJson(lastEventTime);
    });
    const double start = online.app.runtime().clock().gameTime;
    // The user does nothing, so the bid request marks the moment at which the time ran out. Its
    // reply is dropped by the hook, and the popup has to close without it.
    ASSERT_TRUE(online.app.RunUntil([&] { return online.CountOf("takeBidRequest") == 1; }));
    EXPECT_NEAR(online.app.runtime().clock().gameTime - start, secondsLeft, 0.2);
    online.app.RunFor(0.5);
    EXPECT_FALSE(online.app.IsShown("bidPopup"));
  }
}

std::string CallShownAt(driver::Driver& app, int seat) {
  const std::string path = fmt::format("seat{}/call", seat);
  return app.IsShown(path) ? app.TextOf(path) : "";
}

// What no part of the table's rules reads is the server's own, as a server of another dialect
// writes it: the restore checks the highest bidder, the multiplier and its caller against what it
// reads, keeps the table's factor where the snapshot names none, and derives the rest by the rules.
TEST(OnlineReconnection, FieldsThatTheRulesDoNotReadRestoreTheSameTable) {
  constexpr int kSingleHand = lobby_server::kSingleHand;
  constexpr int kLost = 29;  // A single hand's contract once another seat has won a trick.
  // A finished trick is required so that the trick counts and the last winner hold something to
  // restore. The caller must not be seat 0, because the calls are compared at seats 1 to 3 only.
  const auto inTrickWith = [](int factor) {
    return [factor](const RoundData& round) {
      return IsInTrick(round, 2) && round.trickRoundCount > 0 && round.scoreMultiplier == factor &&
             round.multiplierCaller != 0;
    };
  };
  // The bid value is 0 while a single hand can still be won; only the lost one is looked for with
  // another value.
  const auto singleHandIn = [](int state, int bid = 0) {
    return [state, bid](const RoundData& round) {
      return round.state == state && round.scoreMultiplier == kSingleHand && round.bidValue == bid;
    };
  };
  const auto bidding = [](const std::function<bool(const RoundData&)>& isWanted) {
    return [isWanted](const RoundData& round) {
      return round.state == RoundData::WAITING_PARTICIPANT_BID_POINTS && isWanted(round);
    };
  };
  // Counts the seats that hold the highest bid. The floor of 16 keeps seats without a bid out of
  // the count: bids of 16, 16, 0, 0 give 2, and an auction with passes alone gives 0 instead of
  // counting the zeros.
  const auto highestBids = [](const RoundData& round) {
    return std::ranges::count(round.bids, std::max(round.currentMaxBid, 16));
  };
  const struct {
    const char* name;
    std::vector<int> multipliers;
    std::function<bool(const RoundData&)> isWanted;
  } kMoments[] = {
      {"doubled", {2}, inTrickWith(2)},
      {"redoubled", {2, 4}, inTrickWith(4)},
      {"single hand before its first trick", {3}, singleHandIn(RoundData::COMPLETE_BIDDING)},
      {"single hand in a trick",
       {3},
       [](const RoundData& round) {
         return IsInTrick(round, 2) && round.trickRoundCount > 0 && round.scoreMultiplier == 3;
       }},
      {"single hand between tricks", {3}, singleHandIn(RoundData::TRICK_ROUND_COMPLETE)},
      {"single hand lost", {3}, singleHandIn(RoundData::COMPLETE, kLost)},
      {"auction matched by the base bidder", {}, bidding([&](const RoundData& round) {
         return highestBids(round) == 2;
       })},
      {"auction raised by a challenger", {}, bidding([](const RoundData& round) {
         return round.currentMaxBidder != round.baseBidder;
       })},
      {"auction opened with a pass", {}, bidding([&](const RoundData& round) {
         return round.bidCompleteCount > 0 && highestBids(round) == 0;
       })},
  };
  const char* const kUnread[] = {"currentMaxBidder",
                                 "multiplierCaller",
                                 "scoreMultiplier",
                                 "doubleBidCompletedCount",
                                 "redoubleBidCompletedCount",
                                 "singleHandBidCompletedCount",
                                 "trickWinCounts",
                                 "isTurnComplete",
                                 "lastTrickRoundWinner"};
  // A null, a text, a fraction and an object: none of them can be read as the integer, flag or
  // list that these fields hold.
  const util::Json kOddValues[] = {nullptr, "n/a", 0.5, util::Json::object()};

  for (const auto& [name, multipliers, isWanted] : kMoments) {
    const RoundData moment = FirstMoment(isWanted, multipliers);
    const bool isDoubled = moment.scoreMultiplier == 2 || moment.scoreMultiplier == 4;
    for (const util::Json& odd : kOddValues) {
      SCOPED_TRACE(fmt::format("{}, {}", name, util::DumpJson(odd)));
      const auto spoil = [&](util::Json& room) {
        for (const char* field : kUnread) room["game"]["gameData"][field] = odd;
      };
      ScriptedTable online;
      const Room room = online.With(moment);
      // An intact restore comes first. It teaches the table the factor, and its call bubbles are
      // recorded as the reference for the checks at the end.
      online.Restore(room);
      ASSERT_NO_THROW(simulate::CheckTable(online.table(), room));
      std::vector<std::string> calls;
      for (int seat = 1; seat < 4; ++seat) calls.push_back(CallShownAt(online.app, seat));

      // The table knew the factor, and keeps it; a single hand and an auction tell their own.
      const auto restoresTheSame = [&](ScriptedTable& table) {
        table.Restore(room, 0, spoil);
        table.app.Step();
        ASSERT_TRUE(table.guest.table()) << table.guest.firstProblem;
        EXPECT_NO_THROW(simulate::CheckTable(table.table(), room));
      };
      restoresTheSame(online);
      // A fresh table has only the spoiled snapshot to go by. That is enough for a single hand or
      // an auction, but a doubled round in play does not reveal its factor, so this case is left
      // out there.
      if (!isDoubled) {
        ScriptedTable unknowing;
        restoresTheSame(unknowing);
      }
      if (!isDoubled) continue;
      const std::string call = moment.scoreMultiplier == 2 ? "Double" : "Redouble";
      // The list begins with seat 1, hence the caller less one. One of the three seats shows the
      // call, and the other two show nothing.
      EXPECT_EQ(calls[*moment.multiplierCaller - 1], call);
      EXPECT_EQ(std::ranges::count(calls, ""), 2);
    }
  }
}

// A caller on the side that may not make its call is no caller.
// The redouble is asked only of a doubled round: a table that missed the double finds it there,
// whatever the snapshot's multiplier holds.
TEST(OnlineReconnection, TheRedoubleQuestionTellsAFactorThatTheSnapshotDoesNot) {
  // The double was accepted and the redouble is still open, so the factor stands at 2 and not yet
  // at 4.
  const RoundData moment = FirstMoment(
      [](const RoundData& round) { return round.state == RoundData::WAITING_PARTICIPANT_REDOUBLE; },
      {2});
  for (const util::Json& odd : {util::Json(nullptr), util::Json("n/a")}) {
    SCOPED_TRACE(util::DumpJson(odd));
    ScriptedTable online;
    online.Restore(online.With(moment), 0,
                   [&](util::Json& room) { room["game"]["gameData"]["scoreMultiplier"] = odd; });
    EXPECT_EQ(online.table().scoreFactor, 2);
  }
}

TEST(OnlineReconnection, MarksAMultiplierOnlyOnASeatThatMayCallIt) {
  for (const auto& [factor, calls] :
       {std::pair{2, std::vector{2}}, std::pair{4, std::vector{2, 4}}}) {
    RoundData moment = FirstMoment(
        [factor](const RoundData& round) {
          return IsInTrick(round, 1) && round.scoreMultiplier == factor;
        },
        calls);
    for (int caller = 1; caller < 4; ++caller) {
      SCOPED_TRACE(fmt::format("factor {}, caller {}", factor, caller));
      moment.multiplierCaller = caller;
      // Partners sit two seats apart, so an even difference means the same side: with bidder 1,
      // caller 3 is the partner and caller 2 an opponent. A negative odd difference gives -1,
      // which also differs from 0.
      const bool isBiddersSide = (caller - moment.biddedPlayerNo) % 2 == 0;
      // A double belongs to the opponents and a redouble to the bidder's side. For factor 2 both
      // comparisons must be false, for factor 4 both true.
      const bool mayCall = isBiddersSide == (factor == 4);
      ScriptedTable online;
      online.Restore(online.With(moment));
      EXPECT_EQ(CallShownAt(online.app, caller),
                mayCall ? (factor == 2 ? "Double" : "Redouble") : "");
    }
  }
}

TEST(OnlineReconnection, AnInvalidSnapshotLeadsToTheLobby) {
  void (*const kFlaws[])(Room&) = {
      [](Room& room) { room.seatCount = 5; },
      [](Room& room) { room.game.participants[2].status = "null"; },
      [](Room& room) { room.game.participants[0].status = "bot"; },
      [](Room& room) { room.game.gameData.dealer = -1; },
      [](Room& room) { room.game.gameData.scores.clear(); },
      [](Room& room) { room.game.gameData.points.pop_back(); },
      [](Room& room) { room.game.gameData.cards[5] = 33; },
      [](Room& room) { room.game.gameData.bids.clear(); },
      [](Room& room) { room.game.gameData.isCardPlayed.clear(); },
      [](Room& room) { room.game.gameData.biddedPlayerNo = 4; },
      [](Room& room) { room.game.gameData.trumpSuit = 9, room.game.gameData.isTrumpShowed = true; },
      [](Room& room) { room.game.gameData.nextPlayer = 4; },
      [](Room& room) { room.game.gameData.turnCompleteCount = 3; },
      [](Room& room) { room.game.gameData.turnDatas[0].seat ^= 2; },
      [](Room& room) { room.game.gameData.turnDatas[1].rawValue = 0; },
      // Values that name none of their kind: no step follows from them.
      [](Room& room) { room.game.gameData.state = 99; }, [](Room& room) { room.game.state = 3; },
      [](Room& room) { room.accessType = "secret"; },
      [](Room& room) { room.game.participants[1].status = "asleep"; },
      // No update and no request names a room without an id.
      [](Room& room) { room.roomId = -1000003; }, [](Room& room) { room.roomId = 0; },
      [](Room& room) { room.game.gameId = -1000003; }, [](Room& room) { room.game.roundId = -1; }};
  // Two cards in the trick are needed by the flaws themselves: they change the first and second
  // entries, and a count of 3 has to contradict the cards that lie there.
  const RoundData sound = FirstMoment([](const RoundData& round) { return IsInTrick(round, 2); });
  for (const auto& spoil : kFlaws) {
    SCOPED_TRACE(&spoil - kFlaws);
    ScriptedTable online;
    Room room = online.With(sound);
    spoil(room);
    online.Restore(room);
    EXPECT_TRUE(online.RunUntilLobby(1));
    // A snapshot that fails the checks is not asked for again, and the user's chips stay as they
    // were.
    EXPECT_EQ(online.CountOf(kReconnect), 1u);
    EXPECT_THAT(online.guest.firstProblem, testing::StartsWith("Unable to restore the table"));
    EXPECT_EQ(online.Chips(), online.settings.startingChips);
  }
}

// A reconnection into another game takes the user's chips from the snapshot, unless they cannot be
// read: then the app keeps what it knew, in the profile and in the preferences.
TEST(OnlineReconnection, TheUsersChipsInASnapshotAreTakenOnlyWhenTheyCanBeRead) {
  constexpr std::int64_t kSent = 123'456;
  const RoundData bidding = FirstMoment([](const RoundData& round) {
    return round.state == RoundData::WAITING_PARTICIPANT_BID_POINTS;
  });
  for (const char* const unreadable : {"", R"("123456")", "null", "{}", "1e300"}) {
    SCOPED_TRACE(unreadable);
    ScriptedTable online;
    Room room = online.With(bidding);
    // This restore brings the table into the snapshot's game. Raising the game id afterwards makes
    // the second restore one into another game, which is the case in which chips are taken over or
    // a bet is deducted.
    online.Restore(room);
    const std::int64_t known = online.Chips();
    ++room.game.gameId;
    const int seat = online.table().GetUserSeat();
    room.game.participants[seat].currentChips = kSent;
    // An entry with text is parsed as JSON and replaces the chips: a quoted number, a null, an
    // object, and a number far beyond 64 bits. Otherwise the sent amount stays readable.
    online.Restore(room, 0, [&](util::Json& json) {
      if (*unreadable)
        json["game"]["participants"][seat]["currentChips"] = util::ParseJson(unreadable);
    });
    // What the app knew, less the new game's bet.
    const std::int64_t expected = *unreadable ? known - room.bet : kSent;
    EXPECT_EQ(online.Chips(), expected);
    const auto scope = online.app.Enter();
    EXPECT_EQ(com::quarnel::multiplayer::StoredChips("chips"), expected);
  }
}

TEST(OnlineReconnection, ChargesTheBetOnceWheneverTheLinkIsCut) {
  // Sixteen cuts, from 7 to 10.75 seconds in quarter steps, fall on different sides of the moment
  // at which the bet is charged. Quarters are exact in binary, so the loop's end does not depend
  // on rounding.
  for (double cutAfter = 7; cutAfter < 11; cutAfter += 0.25) {
    SCOPED_TRACE(cutAfter);
    OnlineTable online;
    online.settings.script.seats = {2};
    online.SitAtPublicTable();
    online.app.RunFor(cutAfter);
    online.guest.line.Cut();
    online.guest.line.Restore();
    online.app.RunFor(8);
    EXPECT_EQ(online.CountOf(kReconnect), 1);
    // A pot of 4K from four seats means a bet of 1000 each, so a second charge would leave 48'000.
    EXPECT_EQ(online.Chips(), 49'000);
    EXPECT_EQ(online.app.TextOf("pot/amount"), "4K");
  }
}

TEST_F(OnlineTest, AGameThatEndedDuringTheOutageIsPaidOutOnce) {
  settings.roundLength = 1;
  SitAtPublicTable();
  ASSERT_TRUE(PlayUntilTurn([&] { return table().trickRoundCount == 2; }));
  guest.line.Cut();
  // The server plays the only round to its end while the user is cut off, so the table learns of
  // the result from the snapshot alone.
  ASSERT_TRUE(app.RunUntil([&] { return ServersRoom().GameState() == Game::STATE_COMPLETE; }, 190));
  guest.line.Restore();
  ASSERT_TRUE(RunUntilShown("gameOverAlert", 3));
  simulate::CheckTable(table(), ServersRoom());
  // A second outage after the game is over must neither ask for the table again nor pay the pot a
  // second time; the counts below cover both.
  guest.line.Cut();
  guest.line.Restore();
  app.WaitFor("playAgain");
  EXPECT_EQ(CountOf(kReconnect), 1);
  EXPECT_EQ(Chips(), ServersChips());
}

TEST_F(OnlineTest, ARevealWhoseAcknowledgementWasLostStillObligesToPlayATrump) {
  guest.CreateTable(1);
  const auto hasTrumpAndMore = [&] {
    const Round& round = guest.serverTable()->round();
    if (!round.Awaits(0) || round.data().turnDatas.empty() || !round.CanReveal(0)) return false;
    // The reveal is tried on a copy, so the server's round is untouched. Fewer legal cards
    // afterwards mean that the user holds a trump that must be played and other cards that would
    // then be refused.
    Round revealed = round;
    revealed.Reveal(0);
    return revealed.LegalCards(0).size() < round.LegalCards(0).size();
  };
  ASSERT_TRUE(PlayUntilTurn(hasTrumpAndMore));
  // Only the reply is lost: the server has carried out the reveal, while the app has not heard so.
  // The snapshot has to bring both the shown trump and the obligation that comes with it.
  harness.DropNext(Kind::Reply, "unlockTrumpRequest");
  app.Tap("trump");
  app.RunFor(0.5);
  guest.line.Cut();
  guest.line.Restore();
  app.RunFor(4);
  ASSERT_TRUE(table().isTrumpShowed && driver::IsUsersTurn(app));
  simulate::CheckChoices(guest);
}

TEST_F(OnlineTest, AReconnectionWhoseReplyIsLostWithTheLinkIsAskedForAgain) {
  SitAtPublicTable();
  ASSERT_TRUE(PlayUntilTurn());
  guest.line.Cut();
  // The drop is set up while the link is down, so that it meets the reply to the first
  // reconnection. The second cut, made once that request is counted, is what leads to a new
  // request.
  harness.DropNext(Kind::Reply, kReconnect);
  guest.line.Restore();
  ASSERT_TRUE(app.RunUntil([&] { return CountOf(kReconnect) == 1; }, 10));
  guest.line.Cut();
  guest.line.Restore();
  ASSERT_TRUE(app.RunUntil([&] { return CountOf(kReconnect) == 2; }, 10));
  ASSERT_TRUE(PlayUntilTurn());
  EXPECT_EQ(app.runtime().sceneName(), "online");
  EXPECT_FALSE(guest.client().isReconnecting);
  simulate::CheckTable(table(), ServersRoom());
  EXPECT_EQ(Chips(), ServersChips());
}

// Asking again would bring the same answer: the table ends, as after a refusal, but the seat is
// not said to be lost.
TEST_F(OnlineTest, AReconnectionReplyWithoutARoomLoadsTheLobby) {
  SitAtPublicTable();
  ASSERT_TRUE(PlayUntilTurn());
  harness.OnNext(Kind::Reply, kReconnect, [](auto& reply) {
    reply.json = R"({"hasError":false,"result":{"room":null,"time":5,"eventSerial":9}})";
  });
  guest.line.Cut();
  guest.line.Restore();
  ASSERT_TRUE(RunUntilLobby(10));
  // Leaves time for a repeated request to show up before the count is checked.
  app.RunFor(3);
  EXPECT_EQ(CountOf(kReconnect), 1);
  EXPECT_FALSE(app.IsShown("kickOut"));
  EXPECT_THAT(guest.firstProblem, testing::HasSubstr("lacks what the request needs"));
}

TEST_F(OnlineTest, RejoinsAPrivateTableBetweenItsGames) {
  settings.roundLength = 1;
  guest.CreateTable(1);
  ASSERT_TRUE(PlayUntil([&] { return IsIn(GS_GAME_OVER); }));
  guest.line.Cut();
  guest.line.Restore();
  ASSERT_TRUE(PlayUntilTurn());
  // Game 2 proves that the user kept the seat and was dealt into the game after the one that ended
  // before the cut.
  EXPECT_EQ(table().room->game.gameId, 2);
  EXPECT_EQ(Chips(), ServersChips());
}

TEST_F(OnlineTest, NoticesThatTheLastUpdatesOfAGameWereLost) {
  settings.roundLength = 1;
  SitAtPublicTable();
  ASSERT_TRUE(PlayUntilTurn([&] { return table().trickRoundCount == 2; }));
  // The link stays up and only updates vanish, so no lost connection prompts a restore; the app
  // has to notice the silence itself.
  OnUpdates([](Update&, lobby_server::Message& message) { message.copies = 0; });
  ASSERT_TRUE(PlayUntil([&] { return app.IsShown("playAgain"); }, 400));
  EXPECT_EQ(Chips(), ServersChips());
}

TEST_F(OnlineTest, ALostSeatIsExplainedInTheLobby) {
  // The seat is kept for 5 seconds and the outage lasts 10, so the server has given it away when
  // the link returns.
  settings.pauses.seatKept = 5;
  SitAtPublicTable();
  guest.line.Cut();
  app.RunFor(10);
  guest.line.Restore();
  ASSERT_TRUE(RunUntilLobby(3));
  EXPECT_TRUE(RunUntilShown("kickOut", 3));
}

TEST_F(OnlineTest, TheBackKeyAsksInPlaceWhileTheLinkIsDown) {
  SitAtPublicTable();
  guest.line.Cut();
  guest.Tap({"reconnecting/back", "reconnectingExit/negative"});
  app.RunFor(0.5);
  // The back key has to open the same question as the on-screen button. The user declines it,
  // opens it again with the button and then confirms, which leads to the lobby without any
  // reconnection request.
  app.Press(engine::Key::Back);
  guest.Tap({"reconnectingExit/negative", "reconnecting/back", "reconnectingExit/positive"});
  EXPECT_TRUE(RunUntilLobby(1));
  EXPECT_EQ(CountOf(kReconnect), 0);
}

}  // namespace
