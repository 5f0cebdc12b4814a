// The whole state of one table, and the rules of Twenty-nine that need nothing else:
//  - A seat follows the led suit when it can. The bidder's face-down seventh card neither follows
//    nor may be played until the trump is revealed.
//  - A seat that cannot follow may ask for the trump, and must then play one if it holds one.
//  - Nobody undertrumps a ruff while holding anything else.
//  - The highest trump played since the reveal wins the trick, or else the highest of the led suit.
//  - The trump King and Queen in one hand at the reveal (a marriage) move the contract four points
//    in favour of that hand's team, but never below 16.
//
// The table makes no move of its own: the controllers, the simulator and the computer player write
// its fields. Seats are trusted to be 0 to 3, except where an operation says otherwise.
#pragma once

#include <memory>
#include <vector>

#include "cardgames/core/game_data.h"
#include "cardgames/twentynine/player.h"
#include "cardgames/twentynine/table_values.h"

namespace com::quarnel::cardgames::twentynine {

class AbstractGameData : public core::IGameData, public TableValues {
 public:
  // What a ruff adds to a card's value on the trick.
  static constexpr int kRuffBonus = 100;

  // Teams are numbered by their lower seat: 0 is top-down, 1 is left-right.
  static constexpr bool IsTopDown(int seat) { return seat == 0 || seat == 2; }
  static constexpr bool IsSameTeam(int seat, int other) {
    return IsTopDown(seat) == IsTopDown(other);
  }

  // Makes the hands; call it once, after the constructor.
  virtual void Init();
  virtual void ResetValueForNewGame();
  // Drops the hands and the trick; keeps the bids, the contract, the trump suit and the scores.
  virtual void ResetValueForNewRound();
  virtual void ResetValueForNewTrickRound();

  core::GameState GameDataState() const { return gameDataState; }
  void SetGameDataState(core::GameState state) { gameDataState = state; }

  // Seats.
  int GetSeatCount() const final { return seatCount; }
  void SetSeatCount(int count) { seatCount = count; }
  int GetUserSeat() const final { return userSeatNo; }
  void SetUserSeatNumber(int seat) { userSeatNo = seat; }
  int GetNextSeat(int seat) const final { return (seat + 1) % seatCount; }
  int GetPreviousSeat(int seat) const final { return seat > 0 ? seat - 1 : seat - 1 + seatCount; }
  int GetPartnerSeat(int seat) const final { return GetNextSeat(GetNextSeat(seat)); }
  int GetDealerSeat() const final { return dealer; }
  virtual int GetFirstPlayerSeat() const { return firstPlayingPlayer; }
  bool IsUserTurn() const final { return userSeatNo == nextPlayer; }
  // "You", "Partner", "Right" or "Left".
  std::string GetDisplayNameFromUserPresp(int seat) const;

  // Participants. Any seat number may be asked for: one outside the table is empty.
  Player* GetParticipantInSeat(int seat) const override = 0;
  int GetActiveParticipantCount() const override;
  bool IsParticipantInSeatActive(int seat) const override;
  bool IsParticipantInSeatBot(int seat) const override;
  bool IsSeatEmpty(int seat) const override { return !GetParticipantInSeat(seat); }
  std::int64_t GetParticipantChips(int seat) const override;
  std::string GetParticipantCountry(int seat) const override;
  std::string GetParticipantDisplayName(int seat) const override;
  int GetParticipantDisplayImage(int seat) const override;

  // Hands. "Peek" leaves the card and "GetParticipantCard{At,WitRawValue}" take it out; all answer
  // null for a card that is not there.
  const core::CardList& GetParticipantCardsInSeat(int seat) const final {
    return playerCards[seat];
  }
  core::CardList& GetParticipantCardsInSeat(int seat) { return playerCards[seat]; }
  core::CardPtr GetParticipantCardInSeat(int seat, int index) const final;
  core::CardPtr PeekParticipantCardAt(int cardIndex, int seat) const;
  core::CardPtr GetParticipantCardAt(int cardIndex, int seat);
  core::CardPtr PeekParticipantCardWitRawValue(int rawValue, int seat) const;
  core::CardPtr GetParticipantCardWitRawValue(int rawValue, int seat);
  void RemoveParticipantCardWithRawValue(int rawValue, int seat);
  bool IsCardPlayable2(int cardIndex, int seat) const;
  // The cards do not go back to the deck.
  virtual void ClearPlayerCards();
  // Each moves its cards to the end of the deck: the trick; the hands in seat order, then the
  // trick.
  void ReturnTrickToDeck();
  void ReturnAllCardsToDeck();

  // Per-seat values. Another seat number reads 0 and is ignored when written.
  int GetCurrentBid(int seat) const final;
  virtual void SetCurrentBid(int seat, int value);
  int GetPlayedRawValue(int seat) const;
  int GetCurrentPlay(int seat) const { return GetPlayedRawValue(seat); }
  void SetPlayedRawValue(int seat, int value);
  int GetPlayedActiveValue(int seat) const;
  void SetPlayedActiveValue(int seat, int value);
  int GetCurrentLeadWinCount(int seat) const final;
  float GetScore(int seat) const final;

  bool IsBiddingPointCompleted() const { return bidCompleteCount >= seatCount - 1; }

  // Chips.
  std::int64_t GetPot() const final { return pot; }
  void SetPot(std::int64_t chips) { pot = chips; }
  void ResetPot() { pot = 0; }
  void AddToPot(std::int64_t chips) { pot += chips; }
  void AdBetToPot() { pot += bet; }
  std::int64_t GetBet() const final { return bet; }
  void SetBet(std::int64_t chips) { bet = chips; }

  // Counters and scores.
  int GetTrickCompleteCount() const final { return trickCompleteCount; }
  int GetTrickRoundCount() const final { return trickRoundCount; }
  int GetRoundCount() const final { return roundCount; }
  int GetRoundLength() const final { return roundLength; }
  int GetLastTrickWinner() const final { return currentLeadGainer; }
  float GetFinalScore(int seat) const final { return static_cast<float>(GetTeamScore(seat)); }
  int GetTeamScore(int seat) const {
    return IsTopDown(seat) ? topDownScoreValue : leftRightScoreValue;
  }
  void SetFinalScore(int seat, int score);
  virtual bool IsGameOver() const;
  // The user's seat or the one after it, taking the user to be top-down; -1 when undecided.
  int GetGameWinner() const override;

  // The rules (table_rules.cpp).

  // Marks the hand's legal cards and sets `isTrumpEnable`.
  void checkPlayerCardValidity(const core::CardList& hand);
  // Marks the legal cards of the seat that has just revealed the trump.
  void checkPlayerCardValidityAfterShowTrump(const core::CardList& hand);
  void checkUserCardValidityAfterShowTrump(const core::CardList& hand);
  // Notes the seat's card for the trick: its raw and active values, the led suit and the best card
  // of that suit. The caller moves the card and counts it.
  void SetPlayedCard(int seat, const core::Card& card);
  // Raises `trumpValue` when the card ruffs higher. `Player::Play` does this for its own card.
  void RaiseTrumpValue(int rawValue);
  // The seat that is winning the trick.
  int getCurrentLeaderPlayer() const;
  // Call just before a trick is decided: it counts the lead.
  void updateSomeValueBeforeCompare();
  // The card points that the player's team needs in all, and has taken.
  int getTargetPoint(int player) const;
  int getCurrentGainPoint(int player) const {
    return IsTopDown(player) ? topDownPoint : leftRightPoint;
  }
  // A computer seat reveals the trump: applies the marriage and releases the seventh card.
  void showTrumpCard(int player);
  // The seat that holds the marriage, or -1. `CheckPair` also moves the contract, each time.
  int FindPairHolder() const;
  int CheckPair();
  // False while no seventh card is set.
  bool HasTrumpPoint(const core::CardList& cards) const;
  int GetNoOfTrumpCard(const core::CardList& cards) const;

  // What the computer player in `seat` may know (ai/knowledge.cpp). "Played" cards lie in completed
  // tricks, and the "board" is the current trick. Opponent 1 plays just before the seat.

  int getNoOfPointOnBoard() const { return core::SumPoints(middleCards); }
  bool cardOnBoard(int cardImageValue) const;
  int noOfCardOnBoard(int type) const;
  // The board's highest card of the led suit, and of the trump suit; 0 for none.
  int getCurrentLeadCard() const { return HighestOnBoard(playType); }
  int getCurrentLeadTrump() const { return HighestOnBoard(trumpType); }
  int getNoOfPlayerTrumped() const;
  // A code that is no suit counts diamonds.
  int getNoOfPlayedCardOfType(int type) const;
  int getNoOfPointPlayedOfType(int type) const;
  int getNoOfPointPlayed() const;
  int getPlayTimeOfType(int type) const;

  // Once the trump is shown, asking about a seat that is void in it clears its `hasTrump` for good.
  bool hasPartnerTrumpCard(int seat) { return MayHoldTrump(GetPartnerSeat(seat)); }
  bool hasOpponent1TrumpCard(int seat) { return MayHoldTrump(GetPreviousSeat(seat)); }
  bool hasOpponent2TrumpCard(int seat) { return MayHoldTrump(GetNextSeat(seat)); }
  bool hasPartnerThisTypeCard(int seat, int type) const;
  bool hasOpponent1ThisTypeCard(int seat, int type) const;
  bool hasOpponent2ThisTypeCard(int seat, int type) const;
  bool hasPartnerPossibleLead(int seat, int type) const;
  int getPartnerMaxBiddedValue(int seat) const;
  // Tricks that each has led.
  int partnerFistTimePlayedTime(int seat) const { return LeadCount(GetPartnerSeat(seat)); }
  int opponent1FistTimePlayedTime(int seat) const { return LeadCount(GetPreviousSeat(seat)); }
  int opponent2FistTimePlayedTime(int seat) const { return LeadCount(GetNextSeat(seat)); }
  // Which opponent is the bidder: 1, 2, or -1 for neither.
  int bidderOpponent(int seat) const;

  void Fields(util::Archive& field);

  std::vector<core::CardList> playerCards;  // By seat.
  core::CardList middleCards;               // The current trick, in the order played.
  // Offline it holds just the cards that are in no hand and not on the trick. Online it keeps all.
  std::unique_ptr<core::Deck> deck;
  // The bidder's face-down seventh card: the very card in the hand. A new round does not clear it.
  core::CardPtr card7thTrump;

  core::Card::CardComparatorDSC cardRankComparator;
  core::Card::CardComparatorColorDsc cardColorComparatorDsc;  // Sorts every hand.
  core::Card::CardComparatorColorAsc cardColorComparatorAsc;

 protected:
  AbstractGameData(int seats, std::unique_ptr<core::Deck> cards);

  // Clears the bidder's own mark of its seventh-card choice.
  virtual void UpdateIs7thSelectedOfPlayer();
  // The team whose score, or whose opponents' score, has passed five either way; -1 for neither.
  int GetWinningTeam() const;
  // Every seat stands at the lowest bid.
  void OpenBids();

 private:
  void ResetTrumpForNewRound();
  void ForbidUndertrumping(const core::CardList& hand) const;
  int HighestOnBoard(int suit) const;
  bool MayHoldTrump(int seat);
  bool MayHoldSuit(int seat, int suit) const;
  int LeadCount(int seat) const;
};

}  // namespace com::quarnel::cardgames::twentynine
