// From the first four cards to the first trick: auction, trump, double, void deals, single hand.
#include "cardgames/twentynine/controller/offline/game_controller.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using enum core::GameState;

constexpr float kInvalidDealAlertTime = 3;

// The count starts at one, for the seat that never passes.
bool IsAuctionOver(const GameDataOffline& table) {
  // Each pass adds one, so with four seats the third pass brings the count from 1 to 4 and leaves
  // a single bidder.
  return table.bidCompleteCount >= table.GetSeatCount();
}

bool HasPassed(const GameDataOffline& table, int seat) {
  // A pass is stored in place of the seat's bid, so it lasts for the rest of the auction and the
  // seat's earlier amount is gone.
  return table.GetCurrentBid(seat) == TableValues::BID_PASS;
}

int FindDealFault(const GameDataOffline& table) {
  const int bidder = table.biddedPlayerNo;
  const auto trumpsOf = [&](int seat) { return table.GetNoOfTrumpCard(table.playerCards[seat]); };
  // These two faults apply only to a trump taken from the seventh card. The point test comes
  // first, so a lone trump without a point is reported as NO_7TH_CARD_POINT.
  if (table.players[bidder]->is7thCardTrumpSelected) {
    if (!table.HasTrumpPoint(table.playerCards[bidder])) return TableValues::NO_7TH_CARD_POINT;
    if (trumpsOf(bidder) == 1) return TableValues::ONLY_ONE_7TH_CARD;
  }
  // The bidder's two neighbours are the opposing team. This test applies however the trump was
  // chosen.
  const int defence = trumpsOf(table.GetNextSeat(bidder)) + trumpsOf(table.GetPreviousSeat(bidder));
  return defence == 0 ? TableValues::OPPONENT_NO_TRUMP_CARD : TableValues::NONE;
}

const char* DescribeDealFault(int type) {
  switch (type) {
    case TableValues::NO_7TH_CARD_POINT:
      return "7th trump & No trump point";
    case TableValues::ONLY_ONE_7TH_CARD:
      return "7th trump & only 1 trump card";
    case TableValues::OPPONENT_NO_TRUMP_CARD:
      return "All trump cards in one side";
    default:
      return "";
  }
}

}  // namespace

// Starts a loop that runs through GiveBidTurn and TakeNextBid: each bid comes back by way of
// AfterBid, and each pass raises bidCompleteCount, until TakeNextBid finds the auction over.
void GameController::StartBidCall() {
  SetState(GS_BIDDING_CALL);
  gameData->OpenAuction();
  uiController->OnBiddingStarted(*gameData);
  GiveBidTurn(gameData->nextPlayer, timeWaitStartBiddingRound);
}

void GameController::GiveBidTurn(int seat, float delay) {
  // Set before the wait, so the table already names the seat during the delay. TakeNextBid may
  // still move the turn on to a later seat.
  gameData->nextPlayer = seat;
  RunAfter(delay, [this, seat] { TakeNextBid(seat); });
}

void GameController::TakeNextBid(int seat) {
  // Must come before the search for a bidder, or the one seat left would be asked to bid again.
  if (IsAuctionOver(*gameData)) {
    gameData->nextPlayer = seat;
    DelayAction(timeWaitCompleteBiddingPoints, &GameController::CompleteBiddingPoints);
    return;
  }
  seat = gameData->nextPlayer = FindNextBidder(seat);
  if (IsBidByComputer(seat)) return TakeComputerBid(seat);
  // Nothing more is scheduled on the user's turn; the auction resumes from OnUserBid or
  // OnUserPass.
  uiController->bidView->SetMinValue(LowestBid(*gameData, seat));
  uiController->bidView->Open(true);
}

// The first seat from `seat` on that has something to say. It takes the place of a holder who has
// passed; one that has outbid that holder is not asked to match its own bid.
int GameController::FindNextBidder(int seat) {
  GameDataOffline& table = *gameData;
  // The loop has no other bound, so at least one seat must not have passed.
  for (;; seat = table.GetNextSeat(seat)) {
    if (HasPassed(table, seat)) continue;
    if (!HasPassed(table, table.baseBiddingPlayer)) return seat;
    // If seat 0 holds and passes after seat 1 bid the highest amount, seat 1 becomes the holder
    // but is not asked. The search goes on to the next seat that is still in.
    table.baseBiddingPlayer = seat;
    // While the highest bid is still BID_MIN, equal amounts do not count as outbidding, so the new
    // holder does get asked.
    const bool hasOutbid = table.currentMaxBidValue != TableValues::BID_MIN &&
                           table.GetCurrentBid(seat) == table.currentMaxBidValue;
    if (!hasOutbid) return seat;
  }
}

void GameController::TakeComputerBid(int seat) {
  // The player leaves its decision in the table, where the lines below read it back as either a
  // bid or a pass.
  PlayerAt(seat).Bid(*gameData, seat, LowestBid(*gameData, seat));
  uiController->OnParticipantTookBid(*gameData, seat, gameData->GetCurrentBid(seat));
  if (!HasPassed(*gameData, seat)) return AfterBid(seat);

  ++gameData->bidCompleteCount;
  const int next = gameData->GetNextSeat(seat);
  // A pass that ends the auction skips the bid delay, because TakeNextBid sets its own wait before
  // completion.
  IsAuctionOver(*gameData) ? TakeNextBid(next) : GiveBidTurn(next, timeWaitBidDelay);
}

// The holder answers a challenge; the holder's bid goes to the next challenger.
void GameController::AfterBid(int seat) {
  gameData->currentMaxBidValue =
      std::max(gameData->currentMaxBidValue, gameData->GetCurrentBid(seat));
  const int holder = gameData->baseBiddingPlayer;
  // With seat 0 holding, a bid by seat 2 gives the turn to 0. The answer of 0 gives it to the seat
  // after 0, and FindNextBidder skips that one if it has passed.
  GiveBidTurn(seat == holder ? gameData->GetNextSeat(seat) : holder, timeWaitBidDelay);
}

void GameController::OnUserBid() {
  // AfterBid raises the highest amount but does not record whose it is, so the user's seat is
  // noted here.
  gameData->currentMaxBiddedPlayerNo = kUserSeat;
  gameData->SetCurrentBid(kUserSeat, uiController->bidView->GetValue());
  AfterBid(kUserSeat);
}

void GameController::OnUserPass() {
  gameData->SetCurrentBid(kUserSeat, TableValues::BID_PASS);
  // Counted before TakeNextBid, which compares this count to decide whether the auction is over.
  ++gameData->bidCompleteCount;
  TakeNextBid(gameData->GetNextSeat(kUserSeat));
}

void GameController::CompleteBiddingPoints() {
  resetValuesAfterBidRound();
  const int bidder = gameData->biddedPlayerNo;
  // The user's choice comes back through setUserTrump. In the other cases, the user's own seat on
  // auto bid included, the player object picks the trump; both ways lead to manageDouble.
  if (bidder == kUserSeat && !isUserAutoBid) return showUserTrumpSettingView();
  PlayerAt(bidder).SetBid(*gameData, bidder);
  gameData->trumpType = PlayerAt(bidder).ownTrumpType;
  manageDouble();
}

void GameController::showUserTrumpSettingView() {
  SetState(GS_TRUMP_SETUP_SHOWING);
  uiController->trumpSelectView->Open();
}

void GameController::setUserTrump(int trump) {
  uiController->trumpSelectView->Close();
  TakeUserTrump(*uiController, *gameData, trump);
  manageDouble();
}

// The opponents of `seat` for whom the computer decides, in the order they are asked.
std::vector<int> GameController::ComputerSeatsAgainst(int seat) const {
  // With the user on the same team, both opponents are the user's neighbours and the computer
  // plays them.
  if (gameData->IsSameTeam(seat, kUserSeat)) {
    return {gameData->GetPreviousSeat(kUserSeat), gameData->GetNextSeat(kUserSeat)};
  }
  // Otherwise the opponents are the user and the partner, and the user's seat is listed only when
  // auto bid decides for it.
  const int partner = gameData->GetPartnerSeat(kUserSeat);
  return isUserAutoBid ? std::vector{partner, kUserSeat} : std::vector{partner};
}

bool GameController::IsUserAskedAgainst(int seat) const {
  return !isUserAutoBid && !gameData->IsSameTeam(seat, kUserSeat);
}

void GameController::manageDouble() {
  gameData->isTrumpSettingComplete = true;
  const int bidder = gameData->biddedPlayerNo;
  // The first computer seat to double ends the asking, so the user gets the question only after a
  // computer partner has declined.
  for (const int seat : ComputerSeatsAgainst(bidder)) {
    if (!PlayerAt(seat).GiveDouble(*gameData, seat)) continue;
    showDoubleConfirmation(seat);
    return manageRedouble();
  }
  if (!IsUserAskedAgainst(bidder)) return DistributeCards(kSecondSet);
  DelayAction(kPause, &GameController::ShowDoublePopup);
}

void GameController::showDoubleConfirmation(int player) {
  gameData->scoreFactor = TableValues::kDoubledFactor;
  uiController->OnParticipantBidDouble(*gameData, player);
}

void GameController::ShowDoublePopup() {
  uiController->doubleView->Open(DoubleQuestion(*gameData));
}

void GameController::OnUserCalledDouble(bool flag) {
  if (!flag) return DistributeCards(kSecondSet);
  showDoubleConfirmation(kUserSeat);
  manageRedouble();
}

void GameController::manageRedouble() {
  // Any opponent of the bidder would serve here: the seats against a defender are the bidder's own
  // team, which has the right to redouble.
  const int defender = gameData->GetNextSeat(gameData->biddedPlayerNo);
  for (const int seat : ComputerSeatsAgainst(defender)) {
    if (!PlayerAt(seat).giveRedouble(*gameData, seat)) continue;
    showRedoubleConfirmation(seat);
    return DistributeCards(kSecondSet);
  }
  if (!IsUserAskedAgainst(defender)) return DistributeCards(kSecondSet);
  StartRoutine(ManageRedoubleCoroutine());
}

void GameController::showRedoubleConfirmation(int player) {
  // Replaces the doubled factor instead of multiplying it; AfterDistributeSecondSet later compares
  // against this exact value.
  gameData->scoreFactor = TableValues::kRedoubledFactor;
  uiController->OnParticipantBidRedouble(*gameData, player);
}

engine::Routine GameController::ManageRedoubleCoroutine() {
  co_await engine::Seconds{kPause};
  uiController->redoubleView->Open(DoubleQuestion(*gameData));
}

void GameController::OnUserCalledRedouble(bool flag) {
  if (flag) showRedoubleConfirmation(kUserSeat);
  DistributeCards(kSecondSet);
}

void GameController::AfterDistributeSecondSet() {
  SortAndShowHands(*uiController, *gameData);
  // Needs the complete hands, so it waits for the second set. A void deal leaves here, before
  // points are updated or a single hand is offered.
  if (!checkTrumpValidity()) {
    gameData->isPreDistributionInvalid = true;
    DelayAction(kPause, &GameController::showInvalidTrumpAlert);
    return;
  }
  UpdatePoints();
  // A redoubled deal goes straight to the tricks, without the single hand offer.
  if (gameData->scoreFactor == TableValues::kRedoubledFactor) return ScheduleTrickPlay();
  SetState(GS_SINGLE_HAND_VIEW_SHOWING);
  DelayAction(timeWaitManageSinglehand, &GameController::ManageSingleHand);
}

bool GameController::checkTrumpValidity() {
  // The fault is stored as well as tested, because showInvalidTrumpAlert reads it after the pause
  // to choose its message.
  gameData->invalidDistributionType = FindDealFault(*gameData);
  return gameData->invalidDistributionType == TableValues::NONE;
}

// The alert's button stops its closing by itself, and it takes no tap once that has begun.
void GameController::showInvalidTrumpAlert() {
  SetState(GS_INVALID_DIST_SHOWING);
  ui::DialogView& alert = *uiController->invalidDistribution;
  alert.SetMessage(DescribeDealFault(gameData->invalidDistributionType));
  alert.OpenAndClose(kInvalidDealAlertTime, Guard([this] { startNewRoundAfterInvalidTrump(); }));
}

void GameController::startNewRoundAfterInvalidTrump() {
  // The fault shows up only after the second set, so the hands and the cards on view are cleared
  // before the next round begins.
  gameData->ClearPlayerCards();
  uiController->deckView->HideAllCards();
  NewRound();
}

void GameController::ManageSingleHand() {
  if (isUserAutoBid) return ScheduleTrickPlay();
  uiController->singleHandView->Open(SingleHandQuestion(*gameData));
}

void GameController::OnUserCalledSingleHand(bool flag) {
  flag ? startSingleHandPlay() : ScheduleTrickPlay();
}

void GameController::startSingleHandPlay() {
  resetDataBeforeSingleHand();
  // The points were already updated after the second set; this repeats it once BeginSingleHand has
  // changed the table.
  UpdatePoints();
  uiController->trumpButton->DisablePeeking();
  ScheduleTrickPlay();
}

void GameController::resetDataBeforeSingleHand() {
  BeginSingleHand(*gameData, kUserSeat);
  removeOverLayFrom7ThCard();
}

// The paths that reach the tricks meet here: a redoubled deal, a user on auto bid, and a single
// hand either refused or begun.
void GameController::ScheduleTrickPlay() {
  SetState(WAIT_FOR_TRICK_ROUNDS_START);
  DelayAction(timeWaitInitRound, &GameController::WaitForTrickRoundsStart);
}

}  // namespace com::quarnel::cardgames::twentynine::controller
