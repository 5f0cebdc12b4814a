// The auction and the choice of the trump.
//
// The base bidder holds the highest bid against one challenger after another: it need only match a
// bid, a challenger must raise. The third pass ends the auction.
#include <algorithm>

#include "cardgames/twentynine/controller/online/game_controller_online.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Controller = GameControllerOnline;
using Values = TableValues;

constexpr float kAutomaticTrumpDelay = 1;

// A refusal changes nothing on the table, which moves only when a request is accepted.
void LogRefusal(const multiplayer::requests::ResponseError& error) {
  util::LogInfo("{}", util::FromOutside(error.ToString()));
}

// Whatever is not a suit becomes the seventh card, including a trump that was not given.
int SuitOrSeventhCard(int trump) { return CardUtil::IsSuit(trump) ? trump : Values::card7th; }

}  // namespace

void Controller::OnBidRoundStart(int seat, const std::string& /*participantId*/) {
  // The bids rest on the first set of cards, so the round is not begun until the hands hold it.
  if (!IsFollowing() || !Accept(IsSeat(seat) && HasHandsOf(kCardsPerSet))) return;
  StartBiding(seat);
  WaitForParticipantBidPoints(seat);
  SendProxyBids({});
}

void Controller::StartBiding(int baseBidder) {
  SetState(State::GS_BIDDING_CALL);
  gameData->ResetValueBeforeBidStart();
  ResetPlayersForNewRound(*gameData);
  // The base bidder also speaks first. Both are set after the resets.
  gameData->nextPlayer = gameData->baseBiddingPlayer = baseBidder;
  uiController->OnBiddingStarted(*gameData);
}

void Controller::SendProxyBids(Client::Success onSuccess) {
  if (!IsFollowing()) return;
  // The estimates are written into the players, so they are made on a copy and the table in play
  // keeps its values.
  const std::unique_ptr<GameDataOnline> clone = gameData->Clone();
  std::vector<int> facts;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    Player& player = *clone->players[seat];
    player.resetBidValues(*clone, seat);
    // Five numbers a seat, in this order: the entries of seat 2 begin at index 10.
    facts.insert(facts.end(), {seat, player.maxPossibleBid, player.maxPossibleBidWidthPartner,
                               player.maxPossible7thCardBid, player.ownTrumpType});
  }
  const auto onFailure = [](const ResponseError& error) {
    util::LogError("error sent proxy bid data {0}", util::FromOutside(error.ToString()));
  };
  mpClient->SendProxyBidData(std::move(onSuccess), onFailure, facts);
}

// Some seat is still in: a bid is accepted only while the auction is open.
void Controller::WaitForParticipantBidPoints(int seat) {
  while (gameData->GetCurrentBid(seat) == Values::BID_PASS) seat = gameData->GetNextSeat(seat);
  // Stores the seat that is really due, after those that have passed were skipped.
  gameData->nextPlayer = seat;
  if (seat == UserSeat()) return WaitForUserBidPoints();
  // This time is only shown. Nothing here passes for another seat when it runs out: its bid
  // arrives through `OnParticipantBidCompleted`.
  const int time = Config().bidWaitTime + Config().bidWaitTimeExtra;
  uiController->OnParticipantBidTurn(*gameData, seat, time, time);
}

void Controller::WaitForUserBidPoints(int time) {
  if (isUserAutoBid) {
    return AnswerAutomatically([this] {
      // The room decides whether an absent user gets a computed bid or simply passes.
      LatestRoom().isBidForAFKUser ? OnAFKUserBidPoints() : OnUserBidPoints(Values::BID_PASS);
    });
  }
  // The lowest bid depends on the user's role, as the base bidder may match where a challenger
  // must raise.
  uiController->bidView->SetMinValue(LowestBid(*gameData, UserSeat()));
  uiController->OnUserBidTurn(*gameData);
  Restart(crCountDownUserBid, CountDownUserBidCoroutine(time));
}

void Controller::OnActiveUserBidPoints() {
  NoAFK();
  AnswerBid(uiController->bidView->GetValue());
}

void Controller::OnActiveUserPass() {
  NoAFK();
  OnUserPass();
}

void Controller::AnswerBid(int bid) {
  // The countdown ends before the bid is sent, or it could run out and send a second answer.
  crCountDownUserBid.Stop();
  StopUserTimer();
  OnUserBidPoints(bid);
}

void Controller::OnAFKUserBidPoints() {
  // When even the lowest allowed bid is above the maximum, passing is all that is left.
  const int offer = std::max(LowestBid(*gameData, UserSeat()), Values::BID_MIN);
  if (offer > Values::BID_MAX) return OnUserBidPoints(Values::BID_PASS);
  const std::unique_ptr<GameDataOnline> clone = gameData->Clone();
  // The computer bids on a copy. The real table takes the bid only after it has been accepted,
  // like one made by hand.
  clone->players[UserSeat()]->Bid(*clone, UserSeat(), offer);
  OnUserBidPoints(clone->GetCurrentBid(UserSeat()));
}

void Controller::OnUserBidPoints(int bid) {
  if (!IsFollowing()) return;
  // Success leads into the same method as the bids of other seats, so the table is changed in one
  // place.
  mpClient->TakeBid(bid, Guard([this, bid] { OnParticipantBidCompleted(UserSeat(), bid); }),
                    LogRefusal);
}

// Also the user's bid, whether accepted or made by the server when the user's time was up.
void Controller::OnParticipantBidCompleted(int seat, int bid) {
  if (!IsFollowing()) return;
  const bool isOpen = IsIn(State::GS_BIDDING_CALL) && !gameData->IsBiddingPointCompleted();
  const bool isStillIn = IsSeat(seat) && gameData->GetCurrentBid(seat) != Values::BID_PASS;
  // A seat that has passed cannot speak again. This also stops a repeated pass from being counted
  // twice, which would end the auction early.
  if (!Accept(isOpen && isStillIn && IsBid(bid))) return;
  if (seat == UserSeat()) StopTimerAndCloseBidView();
  TakeParticipantBidPoints(seat, bid);
  gameData->IsBiddingPointCompleted() ? CompleteBidPoints()
                                      : WaitForParticipantBidPoints(gameData->nextPlayer);
}

// With seat 0 as base bidder, a raise by seat 1 makes seat 1 the highest and returns the turn to
// seat 0. If seat 0 passes, seat 1 becomes the base bidder and the seat after it challenges. If
// seat 1 passes instead, seat 0 stays and the seat after seat 1 challenges.
void Controller::TakeParticipantBidPoints(int seat, int bid) {
  GameDataOnline& table = *gameData;
  const bool isBaseBidder = seat == table.baseBiddingPlayer;
  table.SetCurrentBid(seat, bid);
  uiController->OnParticipantTookBid(table, seat, bid);
  table.nextPlayer = table.GetNextSeat(seat);
  if (bid != Values::BID_PASS) {
    table.currentMaxBiddedPlayerNo = seat;
    table.currentMaxBidValue = bid;
    if (!isBaseBidder) table.nextPlayer = table.baseBiddingPlayer;
    return;
  }
  ++table.bidCompleteCount;
  // A challenger's pass leaves the base bidder in place, and the turn has already moved to the
  // next seat.
  if (!isBaseBidder) return;
  if (table.currentMaxBidValue == Values::BID_MIN) {
    // The highest bid is still the minimum, so the next seat takes over as base bidder and holder.
    // It also stays in `nextPlayer` and speaks first.
    table.baseBiddingPlayer = table.currentMaxBiddedPlayerNo = table.nextPlayer;
  } else {
    table.baseBiddingPlayer = table.currentMaxBiddedPlayerNo;
    table.nextPlayer = table.GetNextSeat(table.baseBiddingPlayer);
  }
}

void Controller::CompleteBidPoints() {
  resetValuesAfterBidRound();
  // Read after the values of the auction have been settled by the call above.
  const int bidder = gameData->biddedPlayerNo;
  if (bidder != UserSeat()) {
    Announce("Waiting for " + gameData->GetDisplayNameFromUserPresp(bidder) + " to set trump",
             false);
    return ShowAnswerTimer(bidder, Config().setTrumpWaitTime, Config().setTrumpWaitTime);
  }
  if (!isUserAutoBid) return WaitForUserSetTrump();
  // The short wait is kept in the same handle as the user's countdown, so closing the trump view
  // cancels either one.
  crCountDownUserSetTrump =
      DelayAction(kAutomaticTrumpDelay, [this] { ChooseTrumpAutomatically(); });
}

void Controller::ChooseTrumpAutomatically() {
  Player& user = *gameData->players[UserSeat()];
  // `SetBid` comes first, because the line after it uses the player's `ownTrumpType`.
  user.SetBid(*gameData, UserSeat());
  setUserTrump(SuitOrSeventhCard(user.ownTrumpType));
}

void Controller::WaitForUserSetTrump() {
  SetState(State::GS_TRUMP_SETUP_SHOWING);
  uiController->trumpSelectView->Open();
  Restart(crCountDownUserSetTrump, CountDownUserSetTrump(Config().setTrumpWaitTime));
}

void Controller::OnActiveUserSetTrump(int trump) {
  NoAFK();
  // Stopped before the request, so that the countdown cannot choose a second trump while the
  // answer is awaited.
  crCountDownUserSetTrump.Stop();
  setUserTrump(trump);
}

void Controller::OnAFKUserSetTrump() {
  Player& user = *gameData->players[UserSeat()];
  user.resetBidValues(*gameData, UserSeat());
  const int bestWithSuit = std::max(user.maxPossibleBid, user.maxPossibleBidWidthPartner);
  // The seventh card must be strictly better. At 19 against a best of 19 with a suit the suit is
  // kept, and at 20 the seventh card is chosen.
  setUserTrump(user.maxPossible7thCardBid > bestWithSuit ? Values::card7th
                                                         : SuitOrSeventhCard(user.ownTrumpType));
}

void Controller::setUserTrump(int trump) {
  if (!IsFollowing()) return;
  const auto onAccepted = [this, trump] {
    // Checked again, because the table may have moved on between the request and its answer. A
    // trump that is no longer awaited must not start the doubling twice.
    if (!IsFollowing() || !Accept(AwaitsTrump())) return;
    StopTimerAndCloseTrumpSetView();
    TakeUserTrump(*uiController, *gameData, trump);
    StopUserTimer();
    ManageDouble();
  };
  mpClient->SetTrumpRequest(UserSeat(), trump, Guard(onAccepted), LogRefusal);
}

bool Controller::AwaitsTrump() const {
  // Two states, since only `WaitForUserSetTrump` enters the second. While another seat or the
  // automatic choice is awaited, the table is still in the first.
  return IsIn(State::GS_BIDDING_CALL) || IsIn(State::GS_TRUMP_SETUP_SHOWING);
}

void Controller::OnParticipantSetTrump(int seat, int suit) {
  // Values up to `card7th` are let through, and those that are not suits are read as the seventh
  // card below.
  if (!IsFollowing() || !Accept(AwaitsTrump() && IsSeat(seat) && suit <= Values::card7th)) return;
  uiController->toastDropDownTop->Hide();
  Player& bidder = *gameData->players[seat];
  gameData->biddedPlayerNo = seat;
  gameData->trumpType = SuitOrSeventhCard(suit);
  gameData->is7thCardTrump = gameData->trumpType == Values::card7th;
  if (gameData->is7thCardTrump) {
    bidder.is7thCardTrumpSelected = true;
    bidder.ownTrumpType = Values::card7th;
  }
  // The seat may be the user's own, and then the open view and its countdown have to go.
  StopTimerAndCloseTrumpSetView();
  // Only the bidder may look at the hidden trump.
  uiController->trumpButton->isPeekable = seat == UserSeat();
  uiController->trumpButton->SetType(gameData->trumpType);
  uiController->StopParticipantArrangingTimer(*gameData, seat);
  ManageDouble();
}

void Controller::StopTimerAndCloseBidView() {
  crCountDownUserBid.Stop();
  uiController->bidView->CloseImmediate();
}

void Controller::StopTimerAndCloseTrumpSetView() {
  crCountDownUserSetTrump.Stop();
  uiController->trumpSelectView->CloseImmediate();
}

}  // namespace com::quarnel::cardgames::twentynine::controller
