// One round of Twenty-nine as the server judges it, without time or users. It shares no code with
// the app's table, so that each checks the other.
//
// Four cards each; an auction from 16; the bidder hides a trump, a suit or that of the bidder's
// seventh card; the other side may double and then the bidder's redouble; four more cards; unless
// redoubled anyone may claim a single hand, to be played without trump or partner; eight tricks.
// A seat that cannot follow suit may have the trump revealed, and must then play one if it can.
//
// The moves raise `Refusal` when they are not allowed.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "cardgames/room/room.h"

namespace lobby_server {

using GameData = Game::GameData;
using TurnData = GameData::TurnData;

inline constexpr int kSeats = 4;
inline constexpr int kHandSize = 8;
inline constexpr int kDeckSize = kSeats * kHandSize;  // Cards are their raw values, from 1.
inline constexpr int kNobody = -1;
inline constexpr int kPass = 0;
inline constexpr int kLowestBid = 16;
inline constexpr int kHighestBid = 28;
inline constexpr int kSeventhCard = 4;  // As a choice of trump.
inline constexpr int kRuffBonus = 100;  // Added to a trump's value in a trick of another suit.

// The multipliers. A seat declines one with its negative.
inline constexpr int kDouble = 2;
inline constexpr int kSingleHand = 3;
inline constexpr int kRedouble = 4;

constexpr bool IsSeat(int seat) { return seat >= 0 && seat < kSeats; }
constexpr int NextSeat(int seat) { return (seat + 1) % kSeats; }
constexpr int PartnerOf(int seat) { return (seat + 2) % kSeats; }
constexpr int SideOf(int seat) { return seat % 2; }

// How a round went.
struct RoundRecord {
  int dealer = 0;
  std::array<std::vector<int>, kSeats> hands;  // As dealt.
  int bidder = kNobody;
  int bid = 0;      // Before any marriage.
  int trump = -1;   // The real suit that the bidder chose, even if a single hand set it aside.
  int seventh = 0;  // The seventh card, if it made the trump.
  int factor = 1;
  int singleHand = kNobody;
  std::vector<TurnData> plays;
  int revealedAt = -1;  // How many cards had been played when the trump was revealed.
  bool skipped = false;
  int finalBid = 0;         // In a single hand 0, and 29 once it is lost.
  std::vector<int> points;  // By side.
};

class Round {
 public:
  Round(int dealer, std::vector<int> cards);

  // All of a snapshot's round but the game's scores and lengths. A seat or suit not yet known is
  // -1.
  const GameData& data() const { return data_; }
  int state() const { return data_.state; }
  RoundRecord Record() const;

  // The cards that the seat has been or will be dealt, less those it has played.
  std::vector<int> Hand(int seat) const;
  // Whether the round waits for a bid, trump, answer or card of the seat's.
  bool Awaits(int seat) const;

  // For the steps that only time brings on, which the table takes.
  void SetState(int state) { data_.state = state; }

  int LowestBid(int seat) const;
  void Bid(int seat, int bid);
  void SetTrump(int seat, int choice);

  // The multiplier that is on offer, or 0.
  int Offer() const;
  void Answer(int seat, int multiplier);
  // Why the hands must be dealt again; empty when they are fine.
  std::string_view DealFlaw() const;

  // The bidder's seventh card while it lies face down, or else 0.
  int HiddenCard() const { return data_.isTrumpShowed ? 0 : data_.trump7th; }
  bool CanReveal(int seat) const;
  void Reveal(int seat);
  std::vector<int> LegalCards(int seat) const;
  void Play(int seat, int card);
  // The cards of the trick that was completed last.
  std::vector<TurnData> LastTrick() const;

  // Whether the tricks that are left cannot change the result.
  bool IsDecided() const;
  void Skip();

  bool IsOver() const { return state() == GameData::COMPLETE || record_.skipped; }
  // The side that is scored for the round, and what that side gains or loses.
  int ScoringSide() const;
  int ScoreChange() const;

 private:
  bool IsSingleHand() const { return data_.scoreMultiplier == kSingleHand; }
  int TrickSize() const { return IsSingleHand() ? kSeats - 1 : kSeats; }
  void RequireTurn(int seat, int state) const;

  void Pass(int seat);
  void AskToBid(int seat);
  void CloseAuction();

  bool IsOffered(int seat) const;
  void Accept(int seat, int multiplier);
  void CloseOffer(int multiplier);

  std::vector<int> CardsToFollowWith(int seat) const;
  std::vector<int> WithoutLowerTrumps(std::vector<int> cards) const;
  int ValueInTrick(int card) const;
  void ApplyMarriage();
  void CloseTrick();

  GameData data_;
  RoundRecord record_;
};

}  // namespace lobby_server
