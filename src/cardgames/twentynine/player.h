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

  // The auction (ai/auction.cpp). `Bid` answers an offer on the table, and `SetBid` fixes the
  // winner's `ownTrumpType`. The two doubling questions only answer.
  void resetBidValues(AbstractGameData& gameData, int seat);
  void Bid(AbstractGameData& gameValue, int seat, int valueToBid);
  void SetBid(AbstractGameData& gameValue, int seat);
  bool GiveDouble(const AbstractGameData& gameValue, int seat) const;
  bool giveRedouble(const AbstractGameData& gameValue, int seat) const;

  // Chooses a legal card and answers its index; the card stays in the hand (ai/play.cpp). On the
  // way it may reveal the trump, and it records what the card tells the other seats.
  int Play(AbstractGameData& gameValue, int seat);

  // What a card tells the other seats (ai/knowledge.cpp). Call these on the record of the seat that
  // played it, before the card joins the trick: `UpdatePlayData` for a card that `Play` did not
  // choose, before the table's `SetPlayedCard`; `UpdateAfterPlayingCard` for every card, after it.
  void UpdatePlayData(AbstractGameData& gameValue, const core::Card& card, int seat);
  void UpdatePlayData(AbstractGameData& gameValue, int card, int seat);
  void UpdateAfterPlayingCard(AbstractGameData& gameValue, const core::Card& card, int seat);
  static void SetSideOffToPlayer(AbstractGameData& gameValue, int type, int playerIndex);

  // From here to `Fields` are the parts of `Play`. They read the snapshot that `getAllData` takes.
  // A rule answers an index into the seat's hand, or -1 when it does not apply.
  void getAllData(AbstractGameData& gameValue, int seat, const core::CardList& cards);
  int CountHeld(int suit) const { return this->*kHeldCount[suit]; }
  int CountPlayed(int suit) const { return this->*kPlayedCount[suit]; }
  int CountMasters(int suit) const { return masterCounts_[suit]; }

  // The chains of rules, one for each position in the trick, and what follows them.
  int playFirstTime(AbstractGameData& gameValue, int seat) const;
  int playSecondTime(AbstractGameData& gameValue, int seat) const;
  int playThirdTime(AbstractGameData& gameValue, int seat) const;
  int playForthTime(AbstractGameData& gameValue, int seat) const;
  int checkPlayedCardValidity(AbstractGameData& gameValue, int seat, bool isPlayerTrumpShowed,
                              int selectedIndex) const;
  void updateTrumpValue(AbstractGameData& gameValue) const;

  // Judging cards (ai/pickers.cpp). A "lead card" is a master: nothing elsewhere can beat it.
  bool isThisCardIsLeadCard(const AbstractGameData& gameValue, int imageValue) const;
  bool isThisCardIsLeadTrumpCard(const AbstractGameData& gameValue, int imageValue) const;
  static bool isThisCardIsSecondLeadCard(const AbstractGameData& gameValue, int imageValue);
  static bool isThisCardIsThirdLeadCard(const AbstractGameData& gameValue, int imageValue);
  static bool isCardTrumpTypePossible(int /*type*/) { return true; }
  bool hasLeadSuit(AbstractGameData& gameValue, int seat) const;
  bool hasSinglePair(AbstractGameData& gameValue, int seat) const;
  bool isPartnerWillHaveLead(AbstractGameData& gameValue, int seat) const;
  int findTypeOfLeadCard(AbstractGameData& gameValue, int seat) const;
  int leadTrumpPointInHand(AbstractGameData& gameValue, int seat) const;

  // Picking cards (ai/pickers.cpp).
  static int getMinCardOfType(const core::CardList& cards, int type);
  static int playSmallCard(const core::CardList& cards, int type);
  static int getMaxCardOfType(const core::CardList& cards, int type);
  static int findMaxCardIndexOfType(const AbstractGameData& gameValue, int seat, int type);
  static int getCardIndexOfTypeAndValue(const core::CardList& cards, int type, int value);
  int playSmallCardKeepingPair(const core::CardList& cards, int type, int typeInHand) const;
  int findASmallSuit(AbstractGameData& gameValue, int seat) const;
  int playSmallSuitSuitKeepingPair(AbstractGameData& gameValue, int seat, int playbaseValue) const;
  int playLeadTrumpCard(AbstractGameData& gameValue, int seat) const;
  int playSmallTrumpCard(AbstractGameData& gameValue, int seat) const;
  int playSmallTrumpCardKeepingPair(AbstractGameData& gameValue, int seat,
                                    int trumpbaseValue) const;
  int TrumpWithSmallCard(AbstractGameData& gameValue, int seat) const;

  // Leading a side suit (ai/leading.cpp).
  int takeLeadWhenOpponentHaveNotTrump(AbstractGameData& gameValue, int seat) const;
  int playPartnerSideOffCardBeforeTrumpCard(AbstractGameData& gameValue, int seat) const;
  int playPartnerSideOffCard(AbstractGameData& gameValue, int seat) const;
  int playPartnerSideOffCardAfterMyLeadCardPlayed(AbstractGameData& gameValue, int seat) const;
  int playPartnerGuessedLeadCard(AbstractGameData& gameValue, int seat) const;
  int playSmallSuitToSkipRepeatSuit(AbstractGameData& gameValue, int seat) const;
  int checkMinCardValidityFirstTimePlaying(AbstractGameData& gameValue, int seat,
                                           int selectedIndex) const;

  // Leading trumps (ai/leading_trumps.cpp).
  int playTrumpSuitFirst(AbstractGameData& gameValue, int seat) const;
  int playTrumpCardAsBidder(AbstractGameData& gameValue, int seat) const;
  int playTrumpSuitAsBidderPartner(AbstractGameData& gameValue, int seat) const;
  int playTrumpAsOpponent(AbstractGameData& gameValue, int seat) const;
  int findPredictAbleTrump(AbstractGameData& gameValue, int seat) const;

  // Cashing masters, on the lead and when following (ai/cashing.cpp).
  int playJack(AbstractGameData& gameValue, int seat) const;
  int play9(AbstractGameData& gameValue, int seat) const;
  int playA(AbstractGameData& gameValue, int seat) const;
  int play10(AbstractGameData& gameValue, int seat) const;
  bool shouldPlayJackFirstTime(AbstractGameData& gameValue, int seat, int type) const;
  bool shouldPlay9FirstTime(AbstractGameData& gameValue, int seat, int type) const;
  bool shouldPlayAFirstTime(AbstractGameData& gameValue, int seat, int type) const;
  bool shouldPlay10FirstTime(AbstractGameData& gameValue, int seat, int type) const;
  int playJackOfType(AbstractGameData& gameValue, int seat, int cardType) const;
  int play9OfType(AbstractGameData& gameValue, int seat, int cardType) const;
  int playAOfType(AbstractGameData& gameValue, int seat, int cardType) const;
  int play10OfType(AbstractGameData& gameValue, int seat, int cardType) const;
  bool shouldPlayJack(AbstractGameData& gameValue, int seat, int type) const;
  bool shouldPlay9(AbstractGameData& gameValue, int seat) const;
  bool shouldPlayA(AbstractGameData& gameValue, int seat) const;
  bool shouldPlayJackIfPartnerTrumped(AbstractGameData& gameValue, int seat) const;
  bool shouldPlay9IfPartnerTrumped(AbstractGameData& gameValue, int seat) const;

  // Following suit: to win or to duck (ai/following.cpp).
  int playSuit2ndAnd3rdTime(AbstractGameData& gameValue, int seat, int type) const;
  int takeLeadBySuit4thTime(AbstractGameData& gameValue, int seat, int type) const;
  int takeLeadBySmallSuitCard(AbstractGameData& gameValue, int seat) const;

  // Following a trump lead (ai/following_trumps.cpp).
  int playTrumpSuit_2_3(AbstractGameData& gameValue, int seat) const;
  int playTrumpCardAsBidder_2_3(AbstractGameData& gameValue, int seat) const;
  int playTrumpSuitAsBidderPartner_2_3(AbstractGameData& gameValue, int seat) const;
  int playTrumpAsOpponent_2_3(AbstractGameData& gameValue, int seat) const;
  int takeLeadByPossibleSmallTrumpSuit(AbstractGameData& gameValue, int seat) const;
  int playErrorBackUp(AbstractGameData& gameValue, int seat) const;
  int playSmallTrumpSuit4thTimeIfPartnerAndPlayerNotGainer(AbstractGameData& gameValue,
                                                           int seat) const;
  int playSmallTrumpSuit4thTimeIfNoOverTrump(AbstractGameData& gameValue, int seat) const;

  // Feeding points to a partner who is winning the trick (ai/feeding.cpp).
  int giveLeadToPartner(AbstractGameData& gameValue, int seat) const;
  int playTopSuitPointIfPartnerWillGainer(AbstractGameData& gameValue, int seat) const;
  int playSuitPointIfPartnerWillGainerByTrump(AbstractGameData& gameValue, int seat) const;
  int checkTargetPointIfSuitNotAvailable(AbstractGameData& gameValue, int seat) const;
  int playTopPointIfPartnerWillGainer(AbstractGameData& gameValue, int seat) const;
  int playSingle9(AbstractGameData& gameValue, int seat) const;
  int findUseLessTopPoint(AbstractGameData& gameValue, int seat) const;
  int givePartnerNonSuitSmallPoint(AbstractGameData& gameValue, int seat) const;
  int findUseLessPointOfType(const AbstractGameData& gameValue, int type) const;
  int findUseLessSmallPointOfType(const AbstractGameData& gameValue, int type) const;
  int checkMinCardValidity(AbstractGameData& gameValue, int seat, int selectedIndex) const;
  static bool shouldBidderGivePointToPartner() { return false; }

  // Whether to ruff (ai/ruffing.cpp), and with which trump (ai/choosing_a_ruff.cpp).
  bool shouldTrump(AbstractGameData& gameValue, int seat) const;
  bool shouldAvoidTrump(AbstractGameData& gameValue, int seat) const;
  bool skipTrumpIfNoPoint(AbstractGameData& gameValue, int seat) const;
  bool skipTrumpWhenLeadCardInRisk(AbstractGameData& gameValue, int seat) const;
  bool skipTrumpIfOneTrumpToTakeLead(AbstractGameData& gameValue, int seat) const;
  bool isPartnerPlayedLeadTrump(AbstractGameData& gameValue, int seat) const;
  bool isPartnerWillPlayTopLeadCard(AbstractGameData& gameValue, int seat) const;
  bool partnerWillTrump(AbstractGameData& gameValue, int seat) const;
  bool isOnlyOneTrumpCardAndLead(AbstractGameData& gameValue, int seat, int noOfTrumpInHand,
                                 int trumpbaseValue) const;
  int trumpSingleTrumpCardEvenIfPartnerLead(AbstractGameData& gameValue, int seat) const;
  int trumpWithLeadOrSmallTrumpCardToGetAllLead(AbstractGameData& gameValue, int seat) const;
  int findTrumpCard(AbstractGameData& gameValue, int seat) const;

  // Discarding, and the cards of last resort (ai/discarding.cpp).
  int skipTrumpPlayGapCard(AbstractGameData& gameValue, int seat) const;
  int checkGapCardValidity(AbstractGameData& gameValue, int seat, int selectedIndex) const;
  int getSingleGapCard(AbstractGameData& gameValue, int seat) const;
  int getOneOfTwoCards(AbstractGameData& gameValue, int seat, bool max) const;
  int minPointCard(AbstractGameData& gameValue, int seat) const;
  int minOfmaxCards(AbstractGameData& gameValue, int seat) const;

  // Settled positions and the last cards (ai/end_game.cpp).
  int playSomeConstantCase(AbstractGameData& gameValue, int seat) const;
  int trumpWithLeadTrumpCardToMeetTargetPoint(AbstractGameData& gameValue, int seat) const;
  int skipOneSmallCardIfOtherAreLeadCard(AbstractGameData& gameValue, int seat) const;
  int playForLast2Card(AbstractGameData& gameValue, int seat) const;
  int playForLast3Card(AbstractGameData& gameValue, int seat) const;
  int playForLast4Card(AbstractGameData& gameValue, int seat) const;
  // 0 or 1 for the card to give up. `gainer` is 0 when the own side takes the trick, else 1 or 2.
  int findUseLessCardAmongLastTwoCards(AbstractGameData& gameValue, int seat,
                                       const core::Card& firstCard, const core::Card& secondCard,
                                       int gainer) const;

  // A single hand, for the lone player and its opponents alike (ai/single_hand.cpp).
  int playForSingleHand(AbstractGameData& gameValue, int seat) const;
  int playUseLessType(AbstractGameData& gameValue, int seat) const;
  int playSmallTypeKeepingLead(AbstractGameData& gameValue, int seat) const;
  int playUseLessCard(AbstractGameData& gameValue, int seat) const;
  bool hasFirstLeadOfType(const AbstractGameData& gameValue, const core::CardList& cards,
                          int type) const;
  static bool hasSecondLeadOfType(const AbstractGameData& gameValue, const core::CardList& cards,
                                  int type);
  static bool hasThirdLeadOfType(const AbstractGameData& gameValue, const core::CardList& cards,
                                 int type);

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
  static constexpr BySuit<int> kHeldCount{&Player::diamondInHand, &Player::clubInHand,
                                          &Player::heartInHand, &Player::spadeInHand};
  static constexpr BySuit<int> kPlayedCount{&Player::playedDiamondNo, &Player::playedClubNo,
                                            &Player::playedHeartNo, &Player::playedSpadeNo};

  void SetMayHold(int suit, bool mayHold);
  void EvaluateHand(AbstractGameData& gameValue, int seat);
  bool AcceptOffer(const AbstractGameData& gameValue, int seat, int offer);
  bool WouldBidOverOpponent(const AbstractGameData& gameValue, int seat, int offer) const;
  int StepsOverPartner(const AbstractGameData& gameValue, int seat, int offer) const;
  void CountCards(const AbstractGameData& gameValue, const core::CardList& cards);
  void LookAtTrick(const AbstractGameData& gameValue, int seat);
  void NoteFollow(const AbstractGameData& gameValue, int card, bool hasJustRevealed);
  void NoteBiddersCard(AbstractGameData& gameValue, int card, bool isLead);
  int AskChain(AbstractGameData& gameValue, int seat) const;
  void NoteOwnCard(AbstractGameData& gameValue, int seat, const core::Card& card, bool hasRevealed);
  int ReplaceFaceDownCard(AbstractGameData& gameValue, int seat) const;

  // Part of the snapshot, as most rules want it. Not saved: every decision counts afresh.
  std::array<int, core::kSuitCount> masterCounts_{};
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
