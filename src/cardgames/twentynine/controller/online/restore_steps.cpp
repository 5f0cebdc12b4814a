// The steps that copy a snapshot into the table state and onto the screen.
#include <algorithm>

#include "cardgames/twentynine/controller/online/restoration.h"
#include "multiplayer/player_profile.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

using Values = TableValues;

constexpr float kPauseBeforeCollecting = 0.1f;

bool HasAnswered(const RoundData& round, int seat) {
  switch (round.state) {
    case RoundData::WAITING_PARTICIPANT_BID_POINTS:
      return IsSet(round.isBidComplete, seat);
    case RoundData::WAITING_PARTICIPANT_SET_TRUMP:
      return seat != round.biddedPlayerNo;
    case RoundData::WAITING_PARTICIPANT_DOUBLE:
    case RoundData::WAITING_PARTICIPANT_REDOUBLE:
      return IsSet(round.isDoubleComplete, seat);
    case RoundData::WAITING_PARTICIPANT_SINGLE_HAND:
      return IsSet(round.isSinglehandComplete, seat);
    default:
      return false;
  }
}

std::span<const RoundData::TurnData> TrickOf(const RoundData& round) {
  return std::span(round.turnDatas).first(round.turnCompleteCount);
}

int LeaderOfTrick(const RoundData& round) {
  return TrickOf(round).empty() ? round.nextPlayer : TrickOf(round).front().seat;
}

// The one seat none of whose cards has been played, or none.
int SeatWithNothingPlayed(const RoundData& round) {
  int idle = Values::NONE;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::vector<int> hand = DealtCards(round, seat, Values::CARD_PER_HAND);
    if (std::ranges::any_of(hand, [&](int card) { return IsSet(round.isCardPlayed, card); })) {
      continue;
    }
    if (idle != Values::NONE) return Values::NONE;
    idle = seat;
  }
  return idle;
}

// The lone player leads every trick while the single hand lives, and its partner plays no card: a
// round that is over may have ended on a trick that another seat won.
int SingleHandPlayer(const AbstractGameData& table, const RoundData& round) {
  const int idle = round.state == RoundData::COMPLETE ? SeatWithNothingPlayed(round) : Values::NONE;
  return IsSeat(idle) ? table.GetPartnerSeat(idle) : LeaderOfTrick(round);
}

// The base bidder holds the highest bid once it has matched it, and a challenger who has just
// raised it holds it until the base bidder answers. Nobody has bid it when the base bidder opened
// with a pass: the next seat holds the auction then.
int HolderOf(const RoundData& round) {
  const int highest = std::max(round.currentMaxBid, Values::BID_MIN);
  const auto hasBidHighest = [&](int seat) { return round.bids[seat] == highest; };
  if (hasBidHighest(round.baseBidder)) return round.baseBidder;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (hasBidHighest(seat)) return seat;
  }
  return round.baseBidder;
}

}  // namespace

// The game.

// Users may have come and gone.
void GameControllerOnline::Restoration::UpdateSeats() {
  const bool isWaiting = controller_.IsIn(State::GS_WAITING_FOR_START);
  if (isWaiting) util::LogInfo("User disconnected while waiting for game to start");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Game::GameParticipant& participant = participants_[seat];
    if (seat == table_.GetUserSeat()) continue;
    if (room_.IsSeatEmpty(seat)) {
      if (isWaiting) controller_.EmptySeat(seat);
    } else if (isWaiting || !table_.players[seat]) {
      util::LogInfo("{} join with chips {}", util::FromOutside(participant.displayName),
                    participant.GetChips());
      controller_.SeatParticipant(seat, participant);
    } else if (room_.IsParticipantBot(seat) && !table_.players[seat]->IsBot()) {
      controller_.ReplaceByBot(seat);
    }
  }
}

void GameControllerOnline::Restoration::PlaceDealerChip() {
  if (room_.GameState() != Game::STATE_RUNNING && room_.GameState() != Game::STATE_COMPLETE) return;
  table_.dealer = round_.dealer;
  view_.rtDelaerChip->SetActive(true);
  view_.MoveDealerChips(table_, round_.dealer, false);
}

// Unchanged scores keep their boards as they are, with no animation.
void GameControllerOnline::Restoration::UpdateScoreOnReconnect() {
  table_.roundCount = round_.roundCount;
  const std::vector scores{table_.topDownScoreValue, table_.leftRightScoreValue};
  if (scores == round_.scores) return;
  table_.topDownScoreValue = round_.scores[0];
  table_.leftRightScoreValue = round_.scores[1];
  controller_.ShowTeamScores();
}

// A game that ended before its bets cost nothing.
void GameControllerOnline::Restoration::UpdateChipsOnReconnect() {
  if (room_.pot > 0) controller_.runningRoom_ = newRoom_;
  if (room_.pot > 0 || table_.GetPot() > 0) controller_.TakeBetsAtOnce();
}

// What was won in a game that ended unseen depends on who sat there then: only the server knows.
// Chips that the snapshot holds in a form that cannot be read leave what the app knew.
void GameControllerOnline::Restoration::AdoptChips() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::optional<std::int64_t>& chips = participants_[seat].currentChips;
    if (!participants_[seat].IsActive() || !chips) continue;
    table_.players[seat]->SetChips(*chips);
    if (!controller_.isSettled_) view_.UpdateParticipantChipsView(table_, seat);
  }
  const std::optional<std::int64_t>& userChips = participants_[table_.GetUserSeat()].currentChips;
  if (!userChips) return;
  PlayerProfile& profile = PlayerProfile::Instance();
  profile.SetCurrentChips(*userChips);
  profile.SetHighestChips(profile.CurrentChips());
  view_.SetUserChips();
}

void GameControllerOnline::Restoration::OpenFirstRound() {
  controller_.NewRound();
  MarkPlayedCards();
  Bets();
}

void GameControllerOnline::Restoration::Bets() {
  controller_.SetState(State::GS_BETTING);
  UpdateChipsOnReconnect();
}

void GameControllerOnline::Restoration::CompleteGame() {
  UpdateScoreOnReconnect();
  UpdateChipsOnReconnect();
  controller_.AbandonRound();
  SetScoresVisible(view_, true);
  util::LogInfo("Winner : {}", round_.lastRoundWinner);
  controller_.OnGameOver();
}

// The round.

// An equal round count does not mean the same deal: the count rises when a round ends, and a
// cancelled deal keeps it. What the computer player has learnt is kept only for the same cards.
//
// A blip closes no more than the steps of its row do: a round's result and the seats' rings stay,
// and only a question that the server no longer puts to the user goes.
void GameControllerOnline::Restoration::ClearTable() {
  ClearDeal(view_);
  CloseAnsweredQuestions();
  ClearRound(view_);
  view_.OnRoundComplete(table_);
  view_.animPointsBoard->object().SetActive(false);
  controller_.isSecondSetUnsorted_ = false;
  if (!controller_.isInitializedRoundCalled || round_.cards != oldRoom_->game.gameData.cards) {
    RoundReset();
  }
  UpdateDeckOnReconect();
  UpdateTimersOnReconnect();
}

// The user answered before the link came back, or the server answered in the user's place.
void GameControllerOnline::Restoration::CloseAnsweredQuestions() {
  const int user = table_.GetUserSeat();
  const int state = HasAnswered(round_, user) ? RoundData::NONE : round_.state;
  const bool isBidAsked =
      state == RoundData::WAITING_PARTICIPANT_BID_POINTS && round_.nextBidder == user;
  const bool isTrumpAsked = state == RoundData::WAITING_PARTICIPANT_SET_TRUMP;
  if (!isBidAsked) controller_.StopTimerAndCloseBidView();
  if (!isTrumpAsked) controller_.StopTimerAndCloseTrumpSetView();
  if (state != RoundData::WAITING_PARTICIPANT_DOUBLE) controller_.StopTimerAndCloseDoubleView();
  if (state != RoundData::WAITING_PARTICIPANT_REDOUBLE) {
    controller_.StopTimerAndCloseRedoubleView();
  }
  if (state != RoundData::WAITING_PARTICIPANT_SINGLE_HAND) {
    controller_.StopTimerAndCloseSingleHandView();
  }
}

void GameControllerOnline::Restoration::UpdateDeckOnReconect() {
  util::LogInfo("updating deck on reconnect");
  table_.ReturnAllCardsToDeck();
  table_.ResetValueForNewTrickRound();
  view_.deckView->ResetDeckView();
  for (views::HandView* hand : view_.handViews) hand->Clear();
  MarkPlayedCards();
}

void GameControllerOnline::Restoration::MarkPlayedCards() {
  for (int card = 1; card <= core::kCardCount; ++card) {
    const bool isPlayed = IsSet(round_.isCardPlayed, card);
    table_.playedCard[card] = isPlayed ? 1 : 0;
    isPlayed ? view_.deckView->ShowCard(card - 1) : view_.deckView->HideCard(card - 1);
  }
}

void GameControllerOnline::Restoration::UpdateTimersOnReconnect() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (HasAnswered(round_, seat)) view_.StopParticipantArrangingTimer(table_, seat);
  }
}

void GameControllerOnline::Restoration::RoundReset() {
  controller_.InitializeRound();
  MarkPlayedCards();
}

void GameControllerOnline::Restoration::InitOnce() {
  if (!controller_.isInitializedRoundCalled) RoundReset();
}

// The deal that the server is about to report starts the round afresh.
void GameControllerOnline::Restoration::AwaitDeal() {
  const bool isFirstRound = round_.roundCount == 0;
  util::LogInfo("{}", isFirstRound ? "StartNewRound at reconnect" : "continue round at reconnect");
  util::LogInfo("Initialized round at reconnect");
  controller_.SetState(State::GS_INITIALIZED);
  controller_.isInitializedRoundCalled = false;
  if (HasDeal(round_)) Cards1();
}

void GameControllerOnline::Restoration::RoundOver() {
  controller_.SetState(State::GS_WAITING_FOR_NEW_ROUND);
  controller_.isInitializedRoundCalled = false;
}

void GameControllerOnline::Restoration::ShowRoundNumber() {
  view_.ShowRoundNumber(round_.roundCount + 1, table_.roundLength);
}

// The cards.

// A deal that the server has cancelled has its new cards already.
void GameControllerOnline::Restoration::DealAfterBets() {
  if (oldRoom_->game.gameData.state != RoundData::BETTING || !HasDeal(round_)) return;
  UpdateDeckOnReconect();
  DealFirstSet();
}

void GameControllerOnline::Restoration::UpdateParticipantsCardOnReconnect(int set) {
  util::LogInfo("Updating participant cards on reconnect");
  FillHands(set * kCardsPerSet);
  if (set == kSecondSet) {
    util::LogInfo("Updating set 2");
    for (const TurnData& turn : TrickOf(round_)) {
      util::LogInfo("removing card with raw value {0} from seat {1}", turn.rawValue, turn.seat);
      table_.RemoveParticipantCardWithRawValue(turn.rawValue, turn.seat);
    }
    RestoreSeventhCard();
  }
  const bool holdsSeventhCard = SortHands(table_);
  view_.UpdateParticipantsHand(table_);
  if (holdsSeventhCard) view_.Show7thCardOverlayToBackCard(*table_.card7thTrump);
}

void GameControllerOnline::Restoration::UpdateParticipantsCardOnReconnect() {
  FillHands(Values::CARD_PER_HAND);
  SortHands(table_);
  view_.UpdateParticipantsHand(table_);
}

void GameControllerOnline::Restoration::FillHands(int cardsDealt) {
  table_.ClearPlayerCards();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    controller_.DealCards(room_, seat, 0, cardsDealt);
    std::erase_if(table_.playerCards[seat], [this](const core::CardPtr& card) {
      return IsSet(round_.isCardPlayed, card->rawValue);
    });
  }
}

void GameControllerOnline::Restoration::RestoreSeventhCard() {
  for (const core::CardPtr& card : table_.deck->GetAllCards()) card->is7thCard = false;
  core::CardPtr card;
  if (table_.is7thCardTrump && !table_.isTrumpShowed) {
    table_.trumpType = CardUtil::GetCardSuit(round_.trump7th);
    card = table_.PeekParticipantCardWitRawValue(round_.trump7th, table_.biddedPlayerNo);
  }
  if (card) card->is7thCard = true;
  table_.card7thTrump = table_.players[table_.biddedPlayerNo]->card7thTrump = card;
}

void GameControllerOnline::Restoration::UpdateMiddleCardsOnReconnect() {
  util::LogInfo("updating middle cards on reconnect");
  view_.ClearPlayedSets();
  table_.middleCards.clear();
  table_.ResetValueForNewTrickRound();
  table_.trumpValue = 0;
  table_.trumpWasShowed = table_.isTrumpShowed;
  util::LogInfo("turn datas len  = {}", round_.turnDatas.size());
  for (const TurnData& turn : TrickOf(round_)) {
    const core::CardPtr card = table_.deck->PeekCardWithRawValue(turn.rawValue);
    UpdateTurnData(turn.seat, turn.rawValue, PlayValueOf(turn));
    table_.players[turn.seat]->playedSerial = table_.trickCompleteCount++;
    table_.middleCards.push_back(card);
    view_.MoveCardFromHandToBoard(table_, turn.seat, *card);
  }
  util::LogInfo("completed updating middle cards on reconnect");
}

// A trump that was discarded before the reveal is no ruff; only the server's value tells.
int GameControllerOnline::Restoration::PlayValueOf(const TurnData& turn) const {
  const int suit = CardUtil::GetCardSuit(turn.rawValue);
  if (table_.trickCompleteCount == 0 || suit == table_.playType) return turn.rawValue;
  const bool ruffs = table_.isTrumpShowed && suit == table_.trumpType &&
                     turn.playValue > AbstractGameData::kRuffBonus;
  return ruffs ? turn.rawValue + AbstractGameData::kRuffBonus : 0;
}

void GameControllerOnline::Restoration::UpdateTurnData(int seat, int rawValue, int playValue) {
  table_.players[seat]->UpdatePlayData(table_, rawValue, seat);
  table_.SetPlayedCard(seat, *table_.deck->PeekCardWithRawValue(rawValue));
  table_.SetPlayedActiveValue(seat, playValue);
  if (playValue > AbstractGameData::kRuffBonus) table_.RaiseTrumpValue(rawValue);
}

// The contract.

// What the cards' marks and values depend on. A snapshot that tells no factor leaves the table's.
void GameControllerOnline::Restoration::Contract() {
  table_.isTrumpShowed = round_.isTrumpShowed;
  if (const std::optional<int> factor = FactorOf(round_)) {
    table_.scoreFactor = *factor;
    table_.isSingleHandPlaying = false;
    if (*factor == Values::kSingleHandFactor) {
      BeginSingleHand(table_, SingleHandPlayer(table_, round_));
    }
  } else if (table_.isSingleHandPlaying) {
    BeginSingleHand(table_, table_.singleHandPlayingPlayer);
  }
  UpdateBidAndPointsOnReconnect();
  TrumpRestore();
}

void GameControllerOnline::Restoration::UpdateBidAndPointsOnReconnect() {
  const bool isUnbeaten = table_.isSingleHandPlaying && round_.bidValue != kBeatenSingleHandBid;
  table_.bidValue = isUnbeaten ? 0 : round_.bidValue;
  table_.bidExtraValue = round_.bidExtraValue;
  table_.biddedPlayerNo = round_.biddedPlayerNo;
  table_.topDownPoint = round_.points[0];
  table_.leftRightPoint = round_.points[1];
}

void GameControllerOnline::Restoration::BidBoardRestore() {
  if (table_.bidCompleteCount >= kSeatCount) return;
  ClearBids(view_);
  table_.bidCompleteCount = round_.bidCompleteCount;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    view_.SetBidInfo(table_, seat, round_.points[seat % 2], core::kPointsPerRound);
    table_.SetCurrentBid(seat, round_.bids[seat]);
  }
}

void GameControllerOnline::Restoration::BidderCopy() {
  table_.biddedPlayerNo = round_.biddedPlayerNo;
  const bool isNamed = CardUtil::IsSuit(round_.trumpSuit);
  const int trump = isNamed ? round_.trumpSuit : Values::card7th;
  table_.trumpType = table_.isSingleHandPlaying ? Values::NONE : trump;
}

void GameControllerOnline::Restoration::TrumpRestore() {
  BidderCopy();
  table_.is7thCardTrump = round_.is7thCardTrump;
  if (!round_.is7thCardTrump) return;
  util::LogDebug("participant trump 7th card trump");
  Player& bidder = *table_.players[table_.biddedPlayerNo];
  bidder.is7thCardTrumpSelected = !table_.isTrumpShowed;
  bidder.ownTrumpType = Values::card7th;
}

void GameControllerOnline::Restoration::TrumpButtonRestore() {
  CoveredButton();
  if (table_.isTrumpShowed) view_.trumpButton->ShowTrumpImmediate(table_.trumpType);
}

// The snapshot names the seventh card's suit before that card is dealt: no peeking at that.
void GameControllerOnline::Restoration::CoveredButton() {
  const bool isUndealt = table_.is7thCardTrump && IsBeforeSecondDeal(round_);
  TrumpButtonView& button = *view_.trumpButton;
  button.SetType(isUndealt ? Values::card7th : table_.trumpType);
  button.isPeekable = table_.biddedPlayerNo == table_.GetUserSeat() && !table_.isTrumpShowed;
  ShowCoveredTrump(view_);
}

void GameControllerOnline::Restoration::ShowContract() {
  if (!HasContract(round_)) return;
  TrumpButtonRestore();
  controller_.UpdatePoints();
  ScoreBoards();
  ShowMarriageMark();
  ShowMultiplierMark();
}

// Only the bidder's opponents double, and only the bidder's side redoubles: a caller that could not
// have made the call gets no mark.
void GameControllerOnline::Restoration::ShowMultiplierMark() {
  const int caller = round_.multiplierCaller.value_or(Values::NONE);
  if (!IsSeat(caller)) return;
  const bool isBiddersSide = AbstractGameData::IsSameTeam(caller, table_.biddedPlayerNo);
  if (table_.scoreFactor == Values::kDoubledFactor && !isBiddersSide) {
    view_.OnParticipantBidDouble(table_, caller);
  }
  if (table_.scoreFactor == Values::kRedoubledFactor && isBiddersSide) {
    view_.OnParticipantBidRedouble(table_, caller);
  }
}

void GameControllerOnline::Restoration::ShowMarriageMark() {
  if (round_.bidExtraValue == 0 || !CardUtil::IsSuit(table_.trumpType)) return;
  const int king = CardUtil::RawValue(table_.trumpType, core::kKing);
  const auto position = std::ranges::find(round_.cards, king) - round_.cards.begin();
  const int holder = static_cast<int>(position) / Values::CARD_PER_HAND;
  PanelOf(view_, table_, holder).imgMarriage->object().SetActive(true);
}

// The questions.

void GameControllerOnline::Restoration::BidRestore() {
  if (round_.bidCompleteCount == 0 && round_.currentMaxBid < Values::BID_MIN) {
    util::LogInfo("On BidRoudn Started");
    StartBiddingOnReconnect(round_.nextPlayer);
    return BidWait();
  }
  StartBidingOnReconnect();
  util::LogInfo("Updting bid values");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (round_.bids[seat] != Values::BID_NONE) table_.SetCurrentBid(seat, round_.bids[seat]);
  }
  table_.baseBiddingPlayer = round_.baseBidder;
  table_.currentMaxBiddedPlayerNo = HolderOf(round_);
  table_.currentMaxBidValue = std::max(round_.currentMaxBid, Values::BID_MIN);
  table_.bidCompleteCount = static_cast<int>(std::ranges::count(round_.bids, Values::BID_PASS));
  table_.nextPlayer = round_.nextBidder;
  UpdateBidViewOnReconnect();
  if (table_.IsBiddingPointCompleted()) return controller_.CompleteBidPoints();
  table_.IsUserTurn() ? BidWait() : controller_.WaitForParticipantBidPoints(round_.nextBidder);
}

void GameControllerOnline::Restoration::StartBidingOnReconnect() {
  util::LogDebug("Init Bidding");
  controller_.SetState(State::GS_BIDDING_CALL);
  table_.ResetValueBeforeBidStart();
  table_.baseBiddingPlayer = table_.nextPlayer;
}

void GameControllerOnline::Restoration::StartBiddingOnReconnect(int seat) {
  util::LogInfo("OnBidRoundStart with seat {}", seat);
  controller_.StartBiding(seat);
  controller_.SendProxyBids([] { util::LogDebug("Successfully sent proxy bid data"); });
}

// Every seat stands at the lowest bid until it speaks, so that bid tells only of the base bidder.
void GameControllerOnline::Restoration::UpdateBidViewOnReconnect() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int bid = table_.GetCurrentBid(seat);
    util::LogInfo("{} - bid = {}", seat, bid);
    if (bid != Values::BID_MIN || seat == table_.baseBiddingPlayer) {
      view_.OnParticipantTookBid(table_, seat, bid);
    }
  }
}

void GameControllerOnline::Restoration::BidWait() {
  const int waitTime = Config().bidWaitTime;
  if (table_.IsUserTurn()) return controller_.WaitForUserBidPoints(TimeLeft(waitTime));
  // The seat's bar, as at any other bid: one whose time is already up runs from full.
  const int extra = Config().bidWaitTimeExtra;
  view_.OnParticipantBidTurn(table_, table_.nextPlayer, waitTime + extra,
                             TimeLeft(waitTime) + extra);
}

void GameControllerOnline::Restoration::SetTrumpWait() {
  const int bidder = table_.biddedPlayerNo;
  const int waitTime = Config().setTrumpWaitTime;
  controller_.SetState(State::GS_BIDDING_CALL);
  table_.bidCompleteCount = kSeatCount - 1;
  table_.SetCurrentBid(bidder, table_.bidValue);
  view_.OnParticipantTookBid(table_, bidder, table_.bidValue);
  bidder == table_.GetUserSeat()
      ? controller_.WaitForUserSetTrump()
      : controller_.ShowAnswerTimer(bidder, waitTime, TimeLeft(waitTime));
}

void GameControllerOnline::Restoration::DoubleWait() {
  controller_.ManageDoubleOnReconnect(room_, TimeLeft(Config().doubleWaitTime));
}

void GameControllerOnline::Restoration::RedoubleWait() {
  controller_.ManageRedoubleOnReconnect(room_, TimeLeft(Config().redoubleWaitTime));
}

// A redoubled round has no single hand.
void GameControllerOnline::Restoration::SingleWait() {
  if (table_.scoreFactor > Values::kDoubledFactor) return AwaitFirstTrick();
  controller_.ManageSingleHandOnReconnect(room_, TimeLeft(Config().singleHandWaitTime));
}

// The tricks.

void GameControllerOnline::Restoration::CopyTrickNumber() {
  util::LogInfo("trick round count>> local: {0}; server: {1}", table_.trickRoundCount,
                round_.trickRoundCount);
  table_.trickRoundCount = round_.trickRoundCount;
  util::LogInfo("gameData.trickRoundCount = {0}", table_.trickRoundCount);
}

void GameControllerOnline::Restoration::AwaitNextTrick() {
  CopyTrickNumber();
  table_.firstPlayingPlayer = table_.nextPlayer = round_.nextPlayer;
  table_.trickCompleteCount = table_.trumpValue = 0;
  controller_.isReconnectedNow = false;
  controller_.SetState(State::GS_WAITING_FOR_TRICK_ROUND_START);
}

void GameControllerOnline::Restoration::TrickRestore() {
  if (table_.trickRoundCount == round_.trickRoundCount &&
      table_.trickCompleteCount == round_.turnCompleteCount) {
    util::LogInfo("reconnected in same turn");
  } else {
    UpdateDeckOnReconect();
    UpdateMiddleCardsOnReconnect();
    Cards2();
  }
  ResumeTrick();
}

// A complete trick waits, so that the updates held back by the room client come first.
void GameControllerOnline::Restoration::ResumeTrick() {
  CopyTrickNumber();
  table_.firstPlayingPlayer = LeaderOfTrick(round_);
  controller_.isReconnectedNow = false;
  controller_.SetState(State::GS_WAITING_PARTICIPANT_DECISION);
  if (!controller_.IsTrickComplete()) return TurnWait();
  util::LogInfo("turn complete count>=4 winner collecting cards");
  controller_.crCollectTrick_ = controller_.DelayAction(
      kPauseBeforeCollecting, [&controller = controller_, highlights = highlightsWinner_] {
        controller.Compare();
        if (highlights) controller.uiController->HighlightWinnerSet(*controller.gameData);
        controller.MoveGainedCardToPlayer();
      });
}

// A user whose reveal got through in this very turn must still play a trump.
void GameControllerOnline::Restoration::TurnWait() {
  const int timeLeft = TimeLeft(Config().turnWaitTime);
  table_.nextPlayer = round_.nextPlayer;
  util::LogInfo("turn complete count = {}", round_.turnCompleteCount);
  util::LogInfo("next player = {}", table_.nextPlayer);
  util::LogInfo("time left = {}", timeLeft);
  if (!table_.isTrumpShowed) controller_.unlockAskedAt_ = Values::NONE;
  controller_.isUserUnlockedTrumpThisTurn =
      controller_.unlockAskedAt_ == controller_.CardsPlayedInRound();
  table_.IsUserTurn() ? controller_.WaitForUserTurn(timeLeft) : controller_.ShowTurnTimer(timeLeft);
}

}  // namespace com::quarnel::cardgames::twentynine::controller
