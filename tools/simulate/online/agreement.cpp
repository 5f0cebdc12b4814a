/*
 * Compares one guest's app with the server in two stages: CheckTable holds the app's table against
 * a snapshot of the room, and CheckScreen holds the screen against the app's table. CheckChoices
 * and CheckUserIsAsked go from the server straight to the screen, for the cards on offer and the
 * question that is due. No state is kept between calls, so the caller has to choose moments at
 * which app and snapshot have seen the same events. Every difference ends in Require.
 */
#include "simulate/online/agreement.h"

#include <algorithm>

#include "driver/table_screen.h"
#include "services/view_util.h"
#include "simulate/common/screen_check.h"

namespace simulate {
namespace {

using Table = twentynine::GameDataOnline;
using Round = Game::GameData;
using enum core::GameState;

constexpr int kFirstSetSize = 4;
constexpr int kSingleHand = lobby_server::kSingleHand;

// The type is taken from the app's value alone and the server's is converted to it, so the two may
// be of different number types.
template <class Value>
void RequireSame(const char* what, const Value& apps, const std::type_identity_t<Value>& servers) {
  Require(apps == servers, "{} is {} in the app and {} at the server", what, apps, servers);
}

CardSet CardsOf(const core::CardList& cards) {
  CardSet set;
  for (const core::CardPtr& card : cards) set.set(card->rawValue);
  // A set swallows a second copy, so without this a doubled card would pass every comparison of
  // sets.
  Require(set.count() == cards.size(), "a card is held twice");
  return set;
}

// The place of a state in the course of a round.
int StageOf(int state) {
  // The order in this list decides, not the numbers of the states. A skipped round stands last and
  // so counts as having reached every stage.
  constexpr std::array kOrder{Round::DISTRIBUTING_CARD_ONE,
                              Round::WAITING_PARTICIPANT_BID_POINTS,
                              Round::WAITING_PARTICIPANT_SET_TRUMP,
                              Round::WAITING_PARTICIPANT_DOUBLE,
                              Round::WAITING_PARTICIPANT_REDOUBLE,
                              Round::DISTRIBUTING_CARD_TWO,
                              Round::WAITING_PARTICIPANT_SINGLE_HAND,
                              Round::COMPLETE_BIDDING,
                              Round::WAITING_TURN_COMPLETE,
                              Round::TRICK_ROUND_COMPLETE,
                              Round::COMPLETE,
                              Round::SKIPING_ROUND};
  const auto stage = std::ranges::find(kOrder, state);
  // A state outside the list has no place in a round; CheckTable then leaves the round uncompared.
  return stage == kOrder.end() ? kNone : static_cast<int>(stage - kOrder.begin());
}

bool HasReached(const Round& round, int state) { return StageOf(round.state) >= StageOf(state); }

void CheckHands(const Table& table, const Round& round) {
  // The server's array has places for full hands from the start, so before the second deal only
  // the first four of each seat are compared.
  const int dealt = HasReached(round, Round::DISTRIBUTING_CARD_TWO) ? kHandSize : kFirstSetSize;
  for (int seat = 0; seat < kSeats; ++seat) {
    CardSet hand;
    for (int index = 0; index < dealt; ++index) {
      // The hands lie one after another, eight places each: seat 2's fourth card is at 2 * 8 + 3 =
      // 19.
      const int card = round.cards[seat * kHandSize + index];
      hand[card] = !round.isCardPlayed[card];
    }
    // A card in the open trick has left the hand, whether or not it is marked as played.
    for (const Round::TurnData& turn : round.turnDatas) hand.reset(turn.rawValue);
    // Compared as text, so that a failure names the cards.
    RequireSame("a hand", Describe(CardsOf(table.playerCards[seat])), Describe(hand));
  }
}

void CheckTrick(const Table& table, const Round& round) {
  // The sizes come first, since the loop below uses the server's serial as an index into the app's
  // cards.
  RequireSame("the trick's size", table.middleCards.size(), round.turnDatas.size());
  RequireSame("the trick's count", table.trickCompleteCount, round.turnCompleteCount);
  for (const Round::TurnData& turn : round.turnDatas) {
    RequireSame("a card of the trick", table.middleCards[turn.serial]->rawValue, turn.rawValue);
    RequireSame("its value", table.GetPlayedActiveValue(turn.seat), turn.playValue);
  }
  for (int card = 1; card <= kDeckSize; ++card) {
    RequireSame("a card's played mark", table.playedCard[card] != 0, round.isCardPlayed[card]);
  }
  // The seat to play is compared only while the server waits for a card.
  if (round.state != Round::WAITING_TURN_COMPLETE) return;
  RequireSame("the trick's number", table.trickRoundCount, round.trickRoundCount);
  RequireSame("the seat to play", table.nextPlayer, round.nextPlayer);
}

void CheckAuction(const Table& table, const Round& round) {
  RequireSame("the base bidder", table.baseBiddingPlayer, round.baseBidder);
  // The app has one nextPlayer for bidding and for play where the server has two fields, so this
  // holds only while bids are awaited.
  RequireSame("the next bidder", table.nextPlayer, round.nextBidder);
  RequireSame("the number of passes", table.bidCompleteCount, round.bidCompleteCount);
  RequireSame("the highest bid", table.currentMaxBidValue,
              std::max(round.currentMaxBid, kLowestBid));
  RequireSame("the highest bidder", table.currentMaxBiddedPlayerNo, round.currentMaxBidder);
}

void CheckTrump(const Table& table, const Round& round) {
  RequireSame("the trump", table.trumpType, round.trumpSuit);
  RequireSame("the reveal", table.isTrumpShowed, round.isTrumpShowed);
  RequireSame("the seventh-card choice", table.is7thCardTrump, round.is7thCardTrump);
  RequireSame("the multiplier", table.scoreFactor, round.scoreMultiplier);
  // The app tells a single hand by a flag, the server by its multiplier and caller. Both are
  // brought to one form, the seat that plays alone or kNone.
  RequireSame(
      "the single hand", table.isSingleHandPlaying ? table.singleHandPlayingPlayer : kNone,
      round.scoreMultiplier == kSingleHand ? round.multiplierCaller.value_or(kNone) : kNone);
  // Of the bidder's cards only the seventh-card trump may carry the mark, and only until the trump
  // is revealed.
  for (const core::CardPtr& card : table.playerCards[round.biddedPlayerNo]) {
    RequireSame("a face-down mark", card->is7thCard,
                card->rawValue == round.trump7th && !round.isTrumpShowed);
  }
}

void CheckRound(const Table& table, const Round& round) {
  // Hands and trick are not compared in a skipped round, but the contract, points and trump below
  // still are.
  if (round.state != Round::SKIPING_ROUND) {
    CheckHands(table, round);
    CheckTrick(table, round);
  }
  if (round.state == Round::WAITING_PARTICIPANT_BID_POINTS) CheckAuction(table, round);
  // From here on the auction has a winner, so bidder, contract and points can be compared.
  if (!HasReached(round, Round::WAITING_PARTICIPANT_SET_TRUMP)) return;
  RequireSame("the bidder", table.biddedPlayerNo, round.biddedPlayerNo);
  RequireSame("the contract", table.bidValue, round.bidValue);
  RequireSame("the marriage's share of it", table.bidExtraValue, round.bidExtraValue);
  RequireSame("the first side's points", table.topDownPoint, round.points[0]);
  RequireSame("the second side's points", table.leftRightPoint, round.points[1]);
  if (HasReached(round, Round::WAITING_PARTICIPANT_DOUBLE)) CheckTrump(table, round);
}

void RequireText(driver::Driver& app, std::string_view path, const std::string& expected) {
  Require(app.TextOf(path) == expected, "{} reads '{}', not '{}'", path, app.TextOf(path),
          expected);
}

void CheckCardsOnScreen(driver::Driver& app, const Table& table) {
  const int user = table.GetUserSeat();
  RequireCardsOnScreen(app, "hand0", CardsOf(table.playerCards[user]));
  // Takes hand and trick together, beyond the check of the hand by itself.
  RequireCardsOnScreen(app, {}, CardsOf(table.playerCards[user]) | CardsOf(table.middleCards));
  for (int view = 0; view < kSeats && !table.middleCards.empty(); ++view) {
    // Views count from the user's own seat: for a user in seat 2, trick3 shows seat (2 + 3) % 4 =
    // 1. A raw value of 0 means that the seat has not played, so its place must be empty.
    const int card = table.GetPlayedRawValue((user + view) % kSeats);
    RequireCardsOnScreen(app, fmt::format("trick{}", view), card ? SetOf({card}) : CardSet());
  }
}

void CheckBoardsOnScreen(driver::Driver& app, const Table& table) {
  const int user = table.GetUserSeat();
  CheckScoresOnScreen(app, {table.topDownScoreValue, table.leftRightScoreValue}, user);
  RequireText(app, "ourPoints", std::to_string(table.getCurrentGainPoint(user)));
  // The next seat is always on the other side, as partners sit opposite each other.
  RequireText(app, "theirPoints", std::to_string(table.getCurrentGainPoint(NextSeat(user))));
  RequireText(app, "bidInfo", controller::BidLabel(table));
  RequireText(app, "bidder", controller::BidderLabel(table));
}

void CheckTrumpCards(driver::Driver& app, const Table& table) {
  Require(app.IsShown("trump"), "the trump is not on the table");
  // A single hand ends the checks here: its trump card must lie open, and neither the peek button
  // nor covered cards are looked at.
  if (table.isSingleHandPlaying) return Require(app.IsShown("trump/face"), "a trump lies hidden");
  CheckTrumpOnScreen(app, table.trumpType, table.isTrumpShowed);
  // Only the bidder may peek, and only until the trump is revealed; for everyone else the button
  // must be gone.
  const bool mayPeek = table.biddedPlayerNo == table.GetUserSeat() && !table.isTrumpShowed;
  Require(app.IsShown("peek") == mayPeek, "the peek button is wrong");

  // A last card is uncovered, to be played.
  const std::vector<driver::SeenCard> hand = driver::SeeHand(app);
  for (const driver::SeenCard& seen : hand) {
    // Exactly the seventh-card trump is covered. Without one, no card of a longer hand may be.
    const bool isSeventh = table.card7thTrump && table.card7thTrump->rawValue == seen.card;
    Require(seen.isCovered == isSeventh || hand.size() == 1, "card {} is marked wrongly",
            seen.card);
  }
}

void CheckNothingIsAsked(driver::Driver& app) {
  for (const char* popup :
       {"bidPopup", "trumpPopup", "doubleDialog", "redoubleDialog", "singleHandDialog"}) {
    Require(!app.IsShown(popup), "{} is still shown", popup);
  }
}

// A list of answers that a changed snapshot left short asks nothing of that seat.
bool HasAnswered(const std::vector<bool>& answers, int seat) {
  return seat < 0 || seat >= std::ssize(answers) || answers[seat];
}

// Empty when the server does not wait for the user.
std::string_view QuestionFor(const Table& table, const Room& room) {
  const Round& round = room.game.gameData;
  const int user = table.GetUserSeat();
  const int partner = table.GetPartnerSeat(user);
  const bool isBiddersSide = SideOf(user) == SideOf(round.biddedPlayerNo);
  // True while the partner is a computer player that has yet to answer. Its own rule then
  // foretells the answer, and where it would accept, no dialog is demanded of the user.
  const auto answersForPartner = [&](const std::vector<bool>& hasAnswered) {
    return room.IsParticipantBot(partner) && !HasAnswered(hasAnswered, partner);
  };
  const twentynine::Player& computer = *table.players[partner];
  switch (round.state) {
    case Round::WAITING_PARTICIPANT_BID_POINTS:
      return round.nextBidder == user ? "bidPopup" : "";
    case Round::WAITING_PARTICIPANT_SET_TRUMP:
      return round.biddedPlayerNo == user ? "trumpPopup" : "";
    case Round::WAITING_PARTICIPANT_DOUBLE:
      if (answersForPartner(round.isDoubleComplete) && computer.GiveDouble(table, partner)) {
        return "";
      }
      // A double is offered to the side that did not win the auction, the redouble below to the
      // side that did.
      return !isBiddersSide && !HasAnswered(round.isDoubleComplete, user) ? "doubleDialog" : "";
    case Round::WAITING_PARTICIPANT_REDOUBLE:
      if (answersForPartner(round.isRedoubleComplete) && computer.giveRedouble(table, partner)) {
        return "";
      }
      return isBiddersSide && !HasAnswered(round.isRedoubleComplete, user) ? "redoubleDialog" : "";
    // The question may already be due while the second set is dealt, so both states are treated
    // alike. After a redouble there is no single hand to ask for.
    case Round::DISTRIBUTING_CARD_TWO:
    case Round::WAITING_PARTICIPANT_SINGLE_HAND:
      if (round.scoreMultiplier == lobby_server::kRedouble) return "";
      return !HasAnswered(round.isSinglehandComplete, user) ? "singleHandDialog" : "";
    case Round::WAITING_TURN_COMPLETE:
      // The server still waits for a card, but the app has moved on to the playing itself. What
      // has to show then is a card at trick0, the user's own place, and not the turn notice.
      if (table.GameDataState() == GS_WAITING_PARTICIPANT_PLAYING) return "trick0/card";
      return round.nextPlayer == user ? "yourTurn" : "";
    default:
      return "";
  }
}

}  // namespace

void CheckTable(const Table& table, const Room& snapshot, bool haveBetsLanded) {
  const Round& round = snapshot.game.gameData;
  // Until the caller says that the bets have landed, the app's pot may rightly differ from the
  // server's.
  if (haveBetsLanded) RequireSame("the pot", table.GetPot(), snapshot.pot);
  RequireSame("the first side's score", table.topDownScoreValue, round.scores[0]);
  RequireSame("the second side's score", table.leftRightScoreValue, round.scores[1]);
  // The scores above hold in any state, but the round's data is compared only in a running game
  // and at a known stage.
  if (snapshot.GameState() == Game::STATE_RUNNING && StageOf(round.state) != kNone) {
    CheckRound(table, round);
  }
}

void CheckScreen(Guest& guest, bool haveBetsLanded) {
  const Table& table = *guest.table();
  const core::GameState state = table.GameDataState();
  // These ranges rest on the order of the states in the enum; a state added in between falls under
  // the same checks.
  const bool isAsking = state >= GS_BIDDING_CALL && state <= GS_WAITING_PARTICIPANT_SINGLE_HAND;
  // Waiting for a trick to start is not yet play: after a reconnection the app may ask the redouble
  // again, the server refuses an answer that it has had, and until the trick starts the trump
  // button shows the bidder's choice, the seventh card among them, rather than its suit.
  const bool isAwaitingTrick = state == GS_WAITING_FOR_TRICK_ROUND_START;
  const bool isPlaying =
      state > GS_WAITING_FOR_TRICK_ROUND_START && state <= GS_WAITING_USER_DECISION;
  if (!isAsking && !isPlaying && !isAwaitingTrick) return;
  CheckCardsOnScreen(guest.app, table);
  if (haveBetsLanded) RequireText(guest.app, "pot/amount", ViewUtil::FormatNumber(table.GetPot()));
  RequireText(guest.app, "userChips", ViewUtil::FormatNumber(guest.profile().CurrentChips()));
  // Boards, trump and closed dialogs are checked only in play, since before that a dialog may
  // rightly be open.
  if (isPlaying) {
    CheckBoardsOnScreen(guest.app, table);
    CheckTrumpCards(guest.app, table);
    CheckNothingIsAsked(guest.app);
  }
  // Holds both ways: the notice must show when the user is to decide and must be absent in the
  // other states that get this far.
  Require(driver::IsUsersTurn(guest.app) == (state == GS_WAITING_USER_DECISION),
          "the turn notice is wrong in state {}", static_cast<int>(state));
}

void CheckPot(Guest& guest, std::int64_t serversPot) {
  // The label is held against the server's pot directly, so a right number with an outdated text
  // fails too.
  RequireSame("the pot", guest.table()->GetPot(), serversPot);
  RequireText(guest.app, "pot/amount", ViewUtil::FormatNumber(serversPot));
}

void CheckChoices(Guest& guest) {
  const lobby_server::Table* servers = guest.serverTable();
  if (!servers || guest.table()->GameDataState() != GS_WAITING_USER_DECISION) return;
  // The server may be an event ahead of the app. Its legal cards would then belong to a later
  // position, so the check waits until both have the same serial.
  if (servers->Snapshot().eventSerial != guest.client().LastRoomUpdateSerial()) return;
  const lobby_server::Round& round = servers->round();
  const int user = guest.table()->GetUserSeat();
  Require(round.Awaits(user), "the user is asked to play out of turn");
  CardSet legal;
  for (const int card : round.LegalCards(user)) legal.set(card);
  RequireOfferedCards(guest.app, legal);
  // Only the computer player reveals in order to lead the seventh card.
  const bool mayAsk = round.data().turnCompleteCount > 0 && round.CanReveal(user);
  Require(guest.app.IsShown("trump/reveal") == mayAsk, "the trump's hint is wrong");
}

void CheckUserIsAsked(Guest& guest, const Room& snapshot) {
  if (snapshot.GameState() != Game::STATE_RUNNING) return;
  const auto scope = guest.app.Enter();
  const std::string_view question = QuestionFor(*guest.table(), snapshot);
  // Works one way only: a due question must be on screen, but with none due nothing is said
  // against a dialog that is open.
  Require(question.empty() || guest.app.IsShown(question), "{} is not shown", question);
}

}  // namespace simulate
