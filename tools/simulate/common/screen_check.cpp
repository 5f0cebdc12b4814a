/*
 * Reads cards, numbers and marks off the screen through the driver and holds them against values
 * the caller already trusts, from the referee or from its own books. The checks keep no state and
 * stop at the first mismatch. `CheckTurnOnScreen` is the widest: it builds the set of faces that
 * may show, then calls the smaller checks for hand, trick, points and trump. Seats are absolute in
 * the arguments, while the screen's paths count them from the user.
 */
#include "simulate/common/screen_check.h"

#include "cardgames/views/trump_button_view.h"
#include "driver/table_screen.h"

namespace simulate {
namespace {

void RequireNumber(driver::Driver& app, std::string_view path, int expected) {
  // The comparison is of text, so "07" or an empty label fails against 7.
  Require(app.TextOf(path) == std::to_string(expected), "{} reads '{}', not {}", path,
          app.TextOf(path), expected);
}

}  // namespace

void RequireOfferedCards(driver::Driver& app, const CardSet& legal) {
  CardSet offered;
  for (const driver::SeenCard& card : driver::SeeHand(app)) {
    offered[card.card] = !card.isGrey && !card.isCovered;
  }
  Require(offered == legal, "the hand offers [{}], not [{}]", Describe(offered), Describe(legal));
}

// Only the bidder, who has the peek button, can see the face before the reveal.
void CheckTrumpOnScreen(driver::Driver& app, int suit, bool isRevealed) {
  // A covered face ends the check here, before `suit` is used as an index.
  if (!app.IsShown("trump/face")) return Require(!isRevealed, "the trump lies covered");
  Require(isRevealed || app.IsShown("peek"), "the hidden trump lies open");
  const auto& button = app.Find("trump")->Get<TrumpButtonView>();
  Require(button.imgFace->sprite == button.spriteTrumpTypes[suit], "the trump shows another suit");
}

void RequireCardsOnScreen(driver::Driver& app, const std::string& place, const CardSet& expected) {
  CardSet seen;
  for (const driver::SeenCard& card : driver::SeeCards(app, place)) seen.set(card.card);
  Require(seen == expected, "the screen shows [{}] at '{}', not [{}]", Describe(seen), place,
          Describe(expected));
}

void CheckHandOnScreen(driver::Driver& app, const CardSet& hand) {
  RequireCardsOnScreen(app, "hand0", hand);
  // The first call proves the cards lie in their place; this one fails on a face anywhere else.
  RequireCardsOnScreen(app, {}, hand);
}

void CheckTurnOnScreen(driver::Driver& app, const PlayReferee& play, int userSeat) {
  Require(play.turn() == userSeat, "the user is asked to play in seat {}'s turn", play.turn());
  CardSet all = play.hand(userSeat);
  RequireCardsOnScreen(app, "hand0", all);
  for (const auto& [seat, card] : play.trick()) {
    // Adding `kSeats` keeps the remainder from going negative. With four seats and the user in
    // seat 3, seat 1's card is sought at (1 - 3 + 4) % 4, "trick2".
    RequireCardsOnScreen(app, fmt::format("trick{}", (seat - userSeat + kSeats) % kSeats),
                         SetOf({card}));
    // `all` grows with the trick, so the check after the loop rejects any further face.
    all.set(card);
  }
  RequireCardsOnScreen(app, {}, all);
  RequireOfferedCards(app, play.LegalCards());
  // This holds one way only: a decided round without the button passes too.
  Require(!app.IsShown("skip") || play.IsDecided(), "an undecided round can be skipped");

  if (play.IsSingleHand()) return;  // It has no use for points or a trump.
  RequireNumber(app, "ourPoints", play.points()[SideOf(userSeat)]);
  RequireNumber(app, "theirPoints", play.points()[SideOf(NextSeat(userSeat))]);
  Require(app.IsShown("trump/reveal") == play.MayAskForTrump(), "the trump's hint is wrong");
  CheckTrumpOnScreen(app, play.trump(), play.IsRevealed());
}

void CheckCallsOnScreen(driver::Driver& app, int bidder, int userSeat) {
  const auto requireRight = [bidder](int seat, bool isRedouble) {
    // A double needs the two seats on different sides, a redouble on the same one. A partner's
    // double gives `true == false` and fails.
    Require((SideOf(seat) == SideOf(bidder)) == isRedouble, "seat {} may not {} seat {}'s contract",
            seat, isRedouble ? "redouble" : "double", bidder);
  };
  if (app.CanTap("doubleDialog/positive")) requireRight(userSeat, false);
  if (app.CanTap("redoubleDialog/positive")) requireRight(userSeat, true);
  // View 0 is the user, whose own right is judged above by the dialogs. Any mark other than
  // "Double" is taken for a redouble.
  for (int view = 1; view < kSeats; ++view) {
    const std::string mark = fmt::format("seat{}/call", view);
    if (app.IsShown(mark)) requireRight((userSeat + view) % kSeats, app.TextOf(mark) != "Double");
  }
}

void CheckScoresOnScreen(driver::Driver& app, const BySide& scores, int userSeat) {
  RequireNumber(app, "ourScore/number", scores[SideOf(userSeat)]);
  RequireNumber(app, "theirScore/number", scores[SideOf(NextSeat(userSeat))]);
}

}  // namespace simulate
