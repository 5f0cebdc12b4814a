// Which steps rebuild the table, for each pair of old and new state.
#include <algorithm>

#include "cardgames/twentynine/controller/online/restoration.h"
#include "util/log.h"

namespace com::quarnel::cardgames::twentynine::controller {
namespace {

// Beyond any wait, so that a wild clock cannot overflow one.
constexpr double kLongestWait = 1'000'000;
constexpr double kMillisecondsPerSecond = 1000;

// A snapshot whose time could not be read tells of no wait, rather than of one from 1970.
int SecondsBetween(std::int64_t start, std::int64_t end) {
  if (start <= 0) return 0;
  // Both times become doubles before the subtraction, so that extreme values cannot overflow an
  // integer. The cast then drops the fraction: a start of 1000 and an end of 13900 give 12.9, thus
  // 12 seconds. An end before the start clamps to 0.
  const double milliseconds = static_cast<double>(end) - static_cast<double>(start);
  return static_cast<int>(std::clamp(milliseconds / kMillisecondsPerSecond, 0., kLongestWait));
}

// A null text, as in a row whose note is `{}`, logs nothing. A note for debugging is dropped by
// `RunRow` in other builds.
struct Note {
  const char* text = nullptr;
  bool isForDebug = false;
};

constexpr Note Debug(const char* text) { return {text, true}; }

}  // namespace

// Steps run in the order listed, and that order matters. What copies the snapshot comes first, and
// the step that asks a question, starts a wait or ends the round comes last, because it reads what
// the others have copied.
struct GameControllerOnline::Restoration::Row {
  int state;  // Of the new snapshot's round.
  Note note;
  std::vector<void (Restoration::*)()> steps;
};

// Nested in `Restoration`, so that it may take the addresses of private steps. Each function
// builds its table afresh, and the short names below keep a row readable as a sequence.
struct GameControllerOnline::Restoration::Tables {
  using Rows = std::vector<Row>;
  using Steps = Restoration;

  static constexpr int kContinuing = RoundData::CONTINUE_NEW_ROUND;
  static constexpr int kBetting = RoundData::BETTING;
  static constexpr int kBeforeDeal = RoundData::DISTRIBUTING_CARD;
  static constexpr int kFirstDeal = RoundData::DISTRIBUTING_CARD_ONE;
  static constexpr int kBidding = RoundData::WAITING_PARTICIPANT_BID_POINTS;
  static constexpr int kTrump = RoundData::WAITING_PARTICIPANT_SET_TRUMP;
  static constexpr int kDouble = RoundData::WAITING_PARTICIPANT_DOUBLE;
  static constexpr int kRedouble = RoundData::WAITING_PARTICIPANT_REDOUBLE;
  static constexpr int kSecondDeal = RoundData::DISTRIBUTING_CARD_TWO;
  static constexpr int kSingleHand = RoundData::WAITING_PARTICIPANT_SINGLE_HAND;
  static constexpr int kBiddingOver = RoundData::COMPLETE_BIDDING;
  static constexpr int kInTrick = RoundData::WAITING_TURN_COMPLETE;
  static constexpr int kBetweenTricks = RoundData::TRICK_ROUND_COMPLETE;
  static constexpr int kSkipped = RoundData::SKIPING_ROUND;
  static constexpr int kComplete = RoundData::COMPLETE;

  static constexpr auto awaitDeal = &Steps::AwaitDeal;
  static constexpr auto awaitFirstTrick = &Steps::AwaitFirstTrick;
  static constexpr auto awaitNextTrick = &Steps::AwaitNextTrick;
  // Reads `isSingleHandPlaying`, which `Contract` sets, so a row that has both lists `contract`
  // first. `Contract` also runs this step and `trumpRestore` itself, and a row that lists them
  // again writes the same snapshot values once more.
  static constexpr auto bidAndPoints = &Steps::UpdateBidAndPointsOnReconnect;
  static constexpr auto bidBoard = &Steps::BidBoardRestore;
  static constexpr auto bidderCopy = &Steps::BidderCopy;
  static constexpr auto bidRestore = &Steps::BidRestore;
  // `UpdateParticipantsCardOnReconnect` is overloaded, and `auto` cannot choose among the
  // overloads. `Cards1` and `Cards2` give each set a name with a single address.
  static constexpr auto cards1 = &Steps::Cards1;
  // Must follow `contract` and `trumpRestore`. `BidderCopy` writes `card7th` as the trump while no
  // suit is named, and this step then replaces it with the suit of the hidden seventh card. The
  // other way round, the placeholder would overwrite the suit.
  static constexpr auto cards2 = &Steps::Cards2;
  static constexpr auto closeAll = &Steps::CloseAll;
  static constexpr auto closeBid = &Steps::CloseBid;
  static constexpr auto closeDouble = &Steps::CloseDouble;
  static constexpr auto closeRedouble = &Steps::CloseRedouble;
  static constexpr auto closeSingle = &Steps::CloseSingle;
  static constexpr auto closeTrump = &Steps::CloseTrump;
  static constexpr auto contract = &Steps::Contract;
  static constexpr auto coveredButton = &Steps::CoveredButton;
  static constexpr auto dealAfterBets = &Steps::DealAfterBets;
  static constexpr auto dealFirstSet = &Steps::DealFirstSet;
  static constexpr auto deck = &Steps::UpdateDeckOnReconect;
  static constexpr auto doubleWait = &Steps::DoubleWait;
  static constexpr auto highlightWinner = &Steps::HighlightWinner;
  static constexpr auto initOnce = &Steps::InitOnce;
  static constexpr auto nextRound = &Steps::NextRound;
  static constexpr auto redoubleAnew = &Steps::RedoubleAnew;
  static constexpr auto redoubleWait = &Steps::RedoubleWait;
  static constexpr auto resumeTrick = &Steps::ResumeTrick;
  static constexpr auto roundOver = &Steps::RoundOver;
  static constexpr auto roundReset = &Steps::RoundReset;
  static constexpr auto scoreBoards = &Steps::ScoreBoards;
  static constexpr auto singleAnew = &Steps::SingleAnew;
  static constexpr auto singleWait = &Steps::SingleWait;
  // Needs `contract` before it, since the value of a ruff depends on the trump and on whether it
  // is shown. `cards2` comes after it, as in `TrickRestore`, and takes the cards of the open trick
  // out of the hands.
  static constexpr auto trickCards = &Steps::UpdateMiddleCardsOnReconnect;
  static constexpr auto trickRestore = &Steps::TrickRestore;
  // Runs `CoveredButton` first and turns the trump up only when it has been shown. Rows for states
  // before the first trick use `coveredButton` alone.
  static constexpr auto trumpButton = &Steps::TrumpButtonRestore;
  static constexpr auto trumpRestore = &Steps::TrumpRestore;
  static constexpr auto trumpWait = &Steps::SetTrumpWait;

  static constexpr Note kBettingNote = Debug("new game is in betting state");
  static constexpr Note kDealingNote = Debug("new game is in distributing state");
  static constexpr Note kBiddingNote{"new game is in waiting for participant bid state"};
  static constexpr Note kTrumpNote = Debug("Waiting set trump");
  static constexpr Note kDoubleNote = Debug("Waiting for double");
  static constexpr Note kRedoubleNote = Debug("Waiting redouble");
  static constexpr Note kSingleNote = Debug("Waiting single hand");
  static constexpr char kTrickText[] = "new game is in waiting turn complete state";

  // clang-format off
  static Row FirstTrickSeen() {
    // `highlightWinner` has to precede `trickRestore`: `ResumeTrick` copies the flag into the
    // delayed action when it schedules it, so a flag set later would be missed. The hands are
    // filled before `trickRestore` because it leaves them alone when trick number and turn count
    // already match.
    return {kInTrick, Debug(kTrickText), {contract, deck, cards2, closeBid, closeDouble,
        closeRedouble, closeTrump, bidAndPoints, highlightWinner, trickRestore}};
  }

  // The same round, by the state that the old snapshot's game was in.
  static Rows AfterWaiting() {
    // `OpenFirstRound` has already started the round and taken the bets, so betting and the state
    // before the deal need no step. Redouble and single hand are asked anew, without the time left
    // that `redoubleWait` and `singleWait` pass on. States without a row here, such as the second
    // deal, use the one in `AfterRunning`.
    return {
      {kBetting, kBettingNote, {}},
      {kBeforeDeal, Debug("Nothing to do"), {}},
      {kFirstDeal, kDealingNote, {dealFirstSet}},
      {kBidding, Debug("waiting bid points"), {cards1, bidRestore}},
      {kTrump, kTrumpNote, {deck, cards1, closeBid, closeDouble, closeRedouble, bidAndPoints,
          trumpWait}},
      {kDouble, kDoubleNote, {contract, deck, cards1, closeBid, bidAndPoints, doubleWait}},
      {kRedouble, kRedoubleNote, {contract, deck, cards1, closeBid, closeDouble, bidAndPoints,
          redoubleAnew}},
      {kSingleHand, kSingleNote, {contract, deck, cards2, closeBid, closeDouble, closeRedouble,
          closeTrump, bidAndPoints, singleAnew}},
      FirstTrickSeen()};
  }

  static Rows AfterAutoStarting() {
    // Here the caller ran `Bets` but not `NewRound`, hence `initOnce`, which resets the round only
    // while `isInitializedRoundCalled` is false. Where a row has it, it stands first, so that the
    // reset cannot undo what `contract` or the cards copy.
    return {
      {kBetting, kBettingNote, {}},
      {kBeforeDeal, Debug("Nothing to do"), {initOnce}},
      {kFirstDeal, kDealingNote, {initOnce, deck, dealFirstSet}},
      {kBidding, Debug("waiting bid points"), {initOnce, cards1, bidRestore}},
      {kTrump, kTrumpNote, {deck, cards1, closeBid, closeDouble, closeRedouble, bidAndPoints,
          trumpWait}},
      {kDouble, kDoubleNote, {initOnce, contract, cards1, closeBid, bidAndPoints, doubleWait}},
      {kRedouble, kRedoubleNote, {initOnce, contract, cards1, closeBid, closeDouble, bidAndPoints,
          redoubleWait}},
      {kSingleHand, kSingleNote, {contract, deck, cards2, closeBid, closeDouble, closeRedouble,
          closeTrump, bidAndPoints, singleWait}},
      FirstTrickSeen()};
  }

  static Rows AfterComplete() {
    // `{kDealingNote.text}` and `{kTrickText}` wrap the bare text in a new note without the debug
    // mark, so these rows log in every build. `dealAfterBets` deals only if the old snapshot was
    // still at betting and the new one has cards.
    return {
      {kBetting, kBettingNote, {}},
      {kBeforeDeal, {kDealingNote.text}, {dealAfterBets}},
      {kBidding, kBiddingNote, {deck, dealFirstSet, bidRestore}},
      {kInTrick, {kTrickText}, {contract, deck, cards2, closeBid, bidBoard, trickRestore}}};
  }

  // Its rows also stand in for those that the other tables lack.
  static Rows AfterRunning() {
    // Up to the redouble the hands are rebuilt from the first set, and from the second deal on
    // from both. Those later states mostly begin with `closeAll`, as a question still open on the
    // screen belongs to a phase that has passed. `singleWait` goes straight on to the first trick
    // when the round is redoubled.
    return {
      {kBetting, Debug("case-4. new game is in betting state. this should not happen"), {}},
      {kBeforeDeal, kDealingNote, {}},
      {kFirstDeal, kDealingNote, {dealFirstSet}},
      {kBidding, kBiddingNote, {cards1, bidRestore}},
      {kTrump, kTrumpNote, {cards1, closeBid, closeDouble, closeRedouble, bidAndPoints, trumpWait}},
      {kDouble, kDoubleNote, {contract, cards1, bidderCopy, coveredButton, closeBid, bidAndPoints,
          doubleWait}},
      {kRedouble, kRedoubleNote, {contract, cards1, bidderCopy, coveredButton, closeBid,
          closeDouble, bidAndPoints, redoubleWait}},
      {kSecondDeal, {}, {closeAll, contract, coveredButton, cards2, singleWait}},
      {kSingleHand, kSingleNote, {closeBid, closeDouble, closeRedouble, closeTrump, contract,
          bidBoard, bidAndPoints, bidderCopy, trumpRestore, coveredButton, cards2, singleWait}},
      {kBiddingOver, {}, {closeAll, contract, bidBoard, bidderCopy, trumpRestore, coveredButton,
          cards2, awaitFirstTrick}},
      {kInTrick, {kTrickText}, {closeAll, contract, bidBoard, bidAndPoints, scoreBoards, trickCards,
          trumpRestore, trumpButton, cards2, resumeTrick}},
      {kBetweenTricks, {"new game is in TRICK_ROUND_COMPLETE state"}, {closeAll, contract, bidBoard,
          bidAndPoints, scoreBoards, trumpRestore, trumpButton, cards2, awaitNextTrick}},
      {kSkipped, {}, {contract, roundOver}},
      {kComplete, {}, {closeAll, contract, trickCards, bidderCopy, trumpRestore, trumpButton,
          cards2, bidAndPoints, scoreBoards, bidBoard, roundOver}}};
  }

  // Another round than the old snapshot's.
  static Rows NewRound() {
    // In the rows that have it, `roundReset` comes before every step that copies from the
    // snapshot. A trick is rebuilt with `trickCards` and `resumeTrick`, not `trickRestore`: the
    // table's trick number belongs to another round, and an equal number would wrongly pass for
    // the same turn. Betting, a skipped round and the pause between tricks fall back on
    // `AfterRunning`.
    return {
      {kContinuing, {"new round is starting"}, {nextRound}},
      {kBeforeDeal, {"reconnected while distributing"}, {roundReset, awaitDeal}},
      {kFirstDeal, {}, {closeBid, closeTrump, closeDouble, closeRedouble, closeSingle, roundReset,
          dealFirstSet}},
      {kBidding, {"reconnected while waiting bid"}, {roundReset, cards1, bidRestore}},
      {kTrump, {}, {roundReset, cards1, closeBid, bidAndPoints, trumpWait}},
      {kDouble, {}, {closeBid, roundReset, contract, cards1, bidderCopy, coveredButton,
          bidAndPoints, doubleWait}},
      {kRedouble, {}, {closeBid, closeTrump, closeDouble, roundReset, contract, cards1, bidderCopy,
          coveredButton, bidAndPoints, redoubleWait}},
      {kSecondDeal, {}, {closeBid, closeTrump, closeDouble, closeRedouble, roundReset, contract,
          bidBoard, bidAndPoints, bidderCopy, trumpRestore, coveredButton, cards2, singleWait}},
      {kSingleHand, {}, {closeBid, closeDouble, closeRedouble, closeTrump, roundReset, contract,
          bidBoard, bidAndPoints, bidderCopy, trumpRestore, coveredButton, cards2, singleWait}},
      {kBiddingOver, {}, {closeAll, roundReset, contract, bidBoard, bidderCopy, trumpRestore,
          coveredButton, cards2, awaitFirstTrick}},
      {kInTrick, {"reconnected while waiting turn complete"}, {closeAll, roundReset, contract,
          bidBoard, bidAndPoints, scoreBoards, trickCards, trumpRestore, trumpButton, cards2,
          resumeTrick}},
      {kComplete, {}, {closeAll, roundReset, contract, trickCards, bidderCopy, trumpRestore,
          trumpButton, cards2, bidAndPoints, scoreBoards, bidBoard, roundOver}}};
  }
  // clang-format on
};

// The members are initialised in the order of their declaration: `room_` and `round_` refer into
// the room that `newRoom_` keeps alive, so they must stay declared after it. `oldRoom_` holds the
// table's room from before `Run` adopts the new one, and the tables are chosen by comparing the
// two.
GameControllerOnline::Restoration::Restoration(GameControllerOnline& controller,
                                               const Client::ReconnectResult& result)
    : controller_(controller),
      view_(*controller.uiController),
      table_(*controller.gameData),
      oldRoom_(table_.room),
      newRoom_(result.room),
      room_(*newRoom_),
      round_(room_.game.gameData),
      participants_(room_.game.participants),
      secondsWaited_(SecondsBetween(room_.lastEventTime, result.time)) {}

// Settles and stops what belongs to the old game, adopts the room, seats the players, and then
// rebuilds the round along one of two paths.
void GameControllerOnline::Restoration::Run() {
  const bool isAnotherGame = IsAnotherGame();
  // Has to happen before `AdoptRoom`, while the old game is still the controller's.
  if (isAnotherGame) controller_.SettleDecidedGame();
  controller_.DropHeldBackTrick();
  // `ResumeTrick` and `AwaitNextTrick` clear this again once a trick can go on.
  controller_.isReconnectedNow = true;
  if (room_.GameState() != Game::STATE_WAITING) view_.HidePrivateTableCreateInfo();
  // Timers and delayed steps were started for the old table. They stop before anything is rebuilt,
  // or they could act on the new one.
  controller_.ClearAllTimer();
  controller_.StopAllSteps();
  controller_.StopRoundStartCountDown();
  controller_.AdoptRoom(newRoom_);

  UpdateSeats();
  if (isAnotherGame || (HasBegun(room_) && !HasBegun(*oldRoom_))) {
    controller_.NewGame();
    controller_.NewRound();
  }
  // A settled game keeps its result on show, and neither its cards nor its chips are touched.
  if (controller_.isSettled_) return;
  PlaceDealerChip();
  // Another game may land on the same-round path too, for instance when both counts are 0.
  // `ClearTable` then resets the round because the cards differ.
  const bool isSameRound = round_.roundCount == oldRoom_->game.gameData.roundCount;
  isSameRound ? ReconnectToSameRound() : ReconnectToNewRound();
  // The return above has ruled out a game settled earlier, so `isSettled_` can be true here only
  // if the restoration itself has just ended the game.
  if (isAnotherGame || controller_.isSettled_) AdoptChips();
}

// A private table starts its next game without waiting for anyone.
bool GameControllerOnline::Restoration::IsAnotherGame() const {
  if (!HasBegun(*oldRoom_) || !HasBegun(room_)) return false;
  // Any one sign is enough: a new id, a state that went backwards, or a round count that fell, say
  // from 5 to 0. The second relies on the order of the state values in `Game`.
  return room_.game.gameId != oldRoom_->game.gameId || room_.GameState() < oldRoom_->GameState() ||
         round_.roundCount < oldRoom_->game.gameData.roundCount;
}

void GameControllerOnline::Restoration::ReconnectToSameRound() {
  util::LogInfo("reconnected in same round");
  switch (room_.GameState()) {
    case Game::STATE_WAITING:
      return util::LogInfo("new Game is in waiting state.");
    case Game::STATE_AUTO_STARTING:
      return util::LogInfo("new room Auto Starting {0}", room_.GameState());
    case Game::STATE_RUNNING:
      return ReconnectToRunningGameInSameRound();
    case Game::STATE_COMPLETE:
      return CompleteGame();
  }
}

void GameControllerOnline::Restoration::ReconnectToRunningGameInSameRound() {
  util::LogDebug("new room is in running state");
  UpdateScoreOnReconnect();
  // Empties the hands and the deck, so it must come before the rows, whose steps deal into them.
  ClearTable();
  if (round_.state == RoundData::SKIPING_ROUND) {
    view_.StopParticipantsArrangingTimer();
    controller_.Announce("Skipping Current Round", true);
  }
  ShowRoundNumber();

  Tables::Rows rows;
  switch (oldRoom_->GameState()) {
    case Game::STATE_WAITING:
      util::LogDebug("old room was in waiting state");
      OpenFirstRound();
      rows = Tables::AfterWaiting();
      break;
    case Game::STATE_AUTO_STARTING:
      util::LogInfo("old room was in auto starting state");
      Bets();
      rows = Tables::AfterAutoStarting();
      break;
    case Game::STATE_COMPLETE:
      util::LogInfo("old room was in complete state");
      OpenFirstRound();
      rows = Tables::AfterComplete();
      break;
    default:
      util::LogInfo("old room was in running state. new game data state = {0}", round_.state);
      // `rows` stays empty here, so `RunRow` goes directly to `AfterRunning`. The chips are
      // brought up to date without `Bets`, which would move the controller back to the betting
      // state.
      UpdateChipsOnReconnect();
  }
  // False for a state that has no row in either table, such as `CONTINUE_NEW_ROUND`, which only
  // `NewRound` lists.
  if (!RunRow(rows)) util::LogInfo("something went wrong");
}

// The round on show is gone, and its result with it.
void GameControllerOnline::Restoration::ReconnectToNewRound() {
  util::LogInfo("reconnected in different round");
  view_.ResetAllViews();
  view_.roundOverAlert->CloseImmediate();
  UpdateScoreOnReconnect();
  SetScoresVisible(view_, true);
  HasBegun(room_) ? ClearTable() : ClearTableForWaitingGame();
  ShowRoundNumber();
  switch (room_.GameState()) {
    case Game::STATE_WAITING:
      return util::LogInfo("new Game is in waiting state.");
    case Game::STATE_AUTO_STARTING:
      return util::LogInfo("Auto Starting");
    case Game::STATE_COMPLETE:
      util::LogInfo("Game Over");
      return CompleteGame();
    case Game::STATE_RUNNING:
      util::LogInfo("ReconnectToNewRound >> new Game is in running state.");
      // The bets come off before the row runs, so that the pot is right when play resumes.
      UpdateChipsOnReconnect();
      RunRow(Tables::NewRound());
  }
}

// A game that waits has neither a deal to start nor bets in its pot.
void GameControllerOnline::Restoration::ClearTableForWaitingGame() {
  // Unlike `ClearTable`, this never calls `RoundReset`; the players are reset directly instead.
  UpdateDeckOnReconect();
  UpdateTimersOnReconnect();
  ResetPlayersForNewRound(table_);
}

bool GameControllerOnline::Restoration::RunRow(std::span<const Row> rows) {
  // Kept in a variable because the loop below holds a span over it, which would dangle over a
  // temporary.
  const Tables::Rows standIns = Tables::AfterRunning();
  for (const std::span<const Row> candidates : {rows, std::span(standIns)}) {
    const auto row = std::ranges::find(candidates, round_.state, &Row::state);
    if (row == candidates.end()) continue;
    const Note& note = row->note;
    if (note.text && (!note.isForDebug || util::kIsDebugBuild)) util::LogInfo("{}", note.text);
    for (const auto step : row->steps) (this->*step)();
    // Comes after the steps because the marks depend on the final trump, bidder and factor: the
    // marriage mark needs a real suit, which for a seventh card is known only after `cards2`. It
    // draws nothing while the snapshot has no contract.
    ShowContract();
    return true;
  }
  return false;
}

}  // namespace com::quarnel::cardgames::twentynine::controller
