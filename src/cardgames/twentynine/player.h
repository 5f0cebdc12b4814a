// One seat's record: who sits there, what the other seats have learnt about its hand in this round,
// and the computer player that decides for the seat when no person does. The computer player reads
// its own hand, the table and what the others have shown, never another hand.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cardgames/core/card_util.h"
#include "cardgames/core/game_data.h"
#include "cardgames/twentynine/ai/call_bidder.h"

namespace com::quarnel::cardgames::twentynine {

class AbstractGameData;

class Player : public core::IPlayer {
 public:
  static constexpr char STATUS_ACTIVE[] = "active";
  static constexpr char STATUS_PENDING[] = "pending";
  static constexpr char STATUS_BOT[] = "bot";
  static constexpr char STATUS_DISCONNECTED[] = "disconnected";
  static constexpr char STATUS_NULL[] = "null";
  static constexpr char kUnknownName[] = "Unknown";
  static constexpr char kUnknownCountry[] = "ZZ";

  static constexpr int NORMAL_PLAYER = 1;
  static constexpr int STRONG_PLAYER = 2;

  static constexpr int DIAMOND = core::Card::DIAMOND;
  static constexpr int CLUB = core::Card::CLUB;
  static constexpr int HEART = core::Card::HEART;
  static constexpr int SPADE = core::Card::SPADE;
  static constexpr int card7th = core::Card::SEVENTH;

  Player() { Init(); }

  virtual std::string GetDisplayName() const { return displayName; }
  void SetDisplayName(std::string name) { displayName = std::move(name); }
  int GetDisplayImage() const { return displayImage; }
  void SetDisplayImage(int avatar) { displayImage = avatar; }
  virtual std::string GetCountry() const { return countryISO; }
  virtual void SetCountryISO(std::string country) { countryISO = std::move(country); }
  void SetStatus(std::string newStatus) { status = std::move(newStatus); }
  bool IsActive() const override { return status == STATUS_ACTIVE; }
  virtual bool IsBot() const { return status == STATUS_BOT; }

  virtual std::int64_t GetChips() const { return chips; }
  void SetChips(std::int64_t amount) { chips = amount; }
  void AddChips(std::int64_t amount) { chips += amount; }
  // The balance may go below zero.
  void RemoveChips(std::int64_t amount) { chips -= amount; }

  void ResetValuesBeforeStartNewRound();

  // A seat is "side-off" in a suit that it is known, or inferred, to hold no more. Codes that are
  // no suit are ignored, and may always be held.
  void SetSideOff(int type) { SetMayHold(type, false); }
  void ResetSideOff(int type) { SetMayHold(type, true); }
  bool MayHold(int suit) const { return !CardUtil::IsSuit(suit) || this->*kMayHold[suit]; }
  // The seat has discarded the suit's best card, which signals that it holds the next one.
  bool HasPossibleLead(int suit) const {
    return CardUtil::IsSuit(suit) && this->*kPossibleLead[suit];
  }

  void Fields(util::Archive& field);

  // Who sits here.
  std::string userId;
  std::string displayName;
  std::string countryISO;
  int displayImage = 0;  // The avatar's number.
  std::string status;
  std::int64_t chips = 0;
  std::int64_t maxChips = 0;
  int playCount = 0;
  int winCount = 0;
  int finalScore = 0;
  int roundScore = 0;
  int playedSerial = 0;  // The seat's position in the current trick.
  bool isDoubleDenied = false;
  int PLAYER_TYPE = STRONG_PLAYER;

  int playedCardValue = 0;  // The card chosen by the latest `Play`.

  // The auction. The evaluations last until the next one, so the card rules can read them.
  int ownTrumpType = 0;  // The trump it would name: a suit, `card7th`, or -1 for none.
  int maxPossibleBid = 0;
  int maxPossibleBidWidthPartner = 0;  // How far it would go over its partner.
  int overBidTimeWithPartner = 0;      // How far it has gone.
  int maxPossible7thCardBid = 0;
  int maxBidded = 0;  // Its highest bid of this round.
  bool is7thCardTrumpSelected = false;
  bool isBidReset = false;  // The evaluations are current.
  bool isStrongBidderOverPartner = false;
  bool isStartedToBid = false;
  std::optional<ai::CallBidder> callBidder{std::in_place};
  int bidOverPartnerTimes = 0;
  int bidOverOpponentTimes = 0;

  // What the other seats know.
  bool playedFirstTimeBefore = false;  // As the bidder, it has led a trick.
  int firstTimePlayedTime = 0;         // Tricks it has led.
  bool hasDiamond = false;
  bool hasClub = false;
  bool hasHeart = false;
  bool hasSpade = false;
  bool hasTrump = false;
  bool hasDiamondLead = false;
  bool hasClubLead = false;
  bool hasHeartLead = false;
  bool hasSpadeLead = false;

  // The snapshot that each card decision starts from. Opponent 1 plays just before this seat and
  // opponent 2 just after it.
  int playedDiamondNo = 0;
  int playedClubNo = 0;
  int playedHeartNo = 0;
  int playedSpadeNo = 0;
  int diamondInHand = 0;
  int clubInHand = 0;
  int heartInHand = 0;
  int spadeInHand = 0;
  std::array<int, core::kCardCount + 1> cardsInHand{};  // By raw value: 1 when held.
  bool isPartnerPlayed = false;
  bool isOpponent1Played = false;
  bool isOpponent2Played = false;
  bool isPartnerPlayedLeadCard = false;  // The partner is winning the trick so far.
  bool isPartnerBiddedTrump = false;
  bool isLeftRightSpecialCaseOn = false;
  int partnerPlayedValue = 0;  // Raw values; -1 for a seat that has yet to play.
  int opponent1PlayedValue = 0;
  int opponent2PlayedValue = 0;
  int noOfPointOnboard = 0;
  int targetPoint = 0;
  int currentGain = 0;
  int pointNeededToWin = 0;
  int fixedTrumpPointInHand = 0;  // Points of its master trumps, once the trump is shown.

  core::CardPtr card7thTrump;      // Set by the controllers on the bidder's record.
  bool isPrintReturnFunc = false;  // Log the rule that decides each card.

 protected:
  void Init();

 private:
  template <class T>
  using BySuit = std::array<T Player::*, core::kSuitCount>;
  static constexpr BySuit<bool> kMayHold{&Player::hasDiamond, &Player::hasClub, &Player::hasHeart,
                                         &Player::hasSpade};
  static constexpr BySuit<bool> kPossibleLead{&Player::hasDiamondLead, &Player::hasClubLead,
                                              &Player::hasHeartLead, &Player::hasSpadeLead};

  void SetMayHold(int suit, bool mayHold);
};

// A seat of an online table.
class PlayerOnline final : public Player {
 public:
  // The avatar is not taken over: the views read it from the participant.
  explicit PlayerOnline(const core::IGameParticipant* participant = nullptr);

  // The server has reported the seat active.
  bool IsActivated() const { return isActivated_; }
  void SetIsActivated(bool isActivated) { isActivated_ = isActivated; }

  // A copy for the computer player to work on; it shares nothing, and is not activated.
  std::unique_ptr<PlayerOnline> Clone() const;

 private:
  bool isActivated_ = false;
};

}  // namespace com::quarnel::cardgames::twentynine

// The short name means the same inside and outside `com::quarnel::cardgames`.
namespace twentynine = com::quarnel::cardgames::twentynine;
