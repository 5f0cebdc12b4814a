// The offline table as a file: the fields that are saved, and what a loaded table must satisfy.
#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "cardgames/twentynine/game_data_offline.h"

namespace com::quarnel::cardgames::twentynine {
namespace {

// A closed interval with its own wording for errors: both ends count as valid. RequireIn tests
// values against it, so one limit can serve many fields.
struct Range {
  // Begins the sentence that ends in "is out of range", so it must read as a noun phrase. With "a
  // seat" the full error is "the saved table is damaged: a seat is out of range". The pointer is
  // not owned; string literals live long enough.
  const char* what;
  std::int64_t lowest;
  std::int64_t highest;
};

constexpr int kSeats = TableValues::DEFAULT_SEAT_COUNT;
constexpr int kNone = TableValues::NONE;
// Dividing by twice the seat count leaves headroom: two such amounts for every seat still add up
// to no more than the int64 maximum.
constexpr std::int64_t kMostChips = std::numeric_limits<std::int64_t>::max() / (2 * kSeats);

// Both ends are equal, so this range demands an exact match.
constexpr Range kSeatCount{"the number of seats", kSeats, kSeats};
constexpr Range kSeat{"a seat", 0, kSeats - 1};
// The interval starts at kNone instead of 0, so a field that may be unset passes with the same
// single comparison as a real seat.
constexpr Range kSeatOrNone{"a seat", kNone, kSeats - 1};
constexpr Range kSuitOrNone{"a suit", kNone, core::Card::SPADE};
constexpr Range kTrumpSuit{"the trump", core::Card::DIAMOND, core::Card::SPADE};
// Wider than kTrumpSuit at both ends: it also admits no trump yet and the SEVENTH choice, neither
// of which is a suit that cards can be looked up by.
constexpr Range kTrumpChoice{"a trump", kNone, core::Card::SEVENTH};
constexpr Range kCardOrNone{"a card", kNone, core::kCardCount};
constexpr Range kHandSize{"the size of a hand", 0, TableValues::CARD_PER_HAND};
constexpr Range kTrickSize{"the size of the trick", 0, TableValues::TRICK_PER_TRICK_ROUND};
constexpr Range kTrickCount{"a number of tricks", 0, TableValues::TRICK_ROUND_PER_ROUND};
constexpr Range kFactor{"the score factor", TableValues::kPlainFactor,
                        TableValues::kRedoubledFactor};
constexpr Range kMark{"a card's mark", 0, 1};
// These only keep the arithmetic on them from overflowing.
constexpr Range kCount{"a bid or a count", 0, 1'000'000};
// Counts start at 0, but scores may fall below it, so the limit is mirrored: -1,000,000 to
// 1,000,000.
constexpr Range kScore{"a score", -kCount.highest, kCount.highest};
constexpr Range kChips{"an amount of chips", -kMostChips, kMostChips};

// Every check in the validators ends here. A failure leaves by exception, so code after a Require
// may rely on its condition.
void Require(bool holds, std::string_view problem) {
  if (!holds) throw util::DecodeError(fmt::format("the saved table is damaged: {}", problem));
}

// Takes a list so that fields sharing a limit are tested in one call. The first value outside
// stops the search, and the error names the kind of value, not the field. Elements must convert to
// int64 without narrowing, because they are passed in braces.
void RequireIn(const Range& range, std::initializer_list<std::int64_t> values) {
  const auto isInRange = [&](auto value) {
    return value >= range.lowest && value <= range.highest;
  };
  // The message is built on each call, even when all values pass. The temporary string lives until
  // Require returns, so passing it as a string_view is fine.
  Require(std::ranges::all_of(values, isInRange), fmt::format("{} is out of range", range.what));
}

void ValidateSeats(const GameDataOffline& table) {
  // std::ssize is used because the unsigned result of size() would be a narrowing conversion
  // inside the braces. The fixed count also guarantees ValidateHands one hand per seat to compare.
  RequireIn(kSeatCount, {table.seatCount, table.activePlayerCount, std::ssize(table.players),
                         std::ssize(table.playerCards)});
  // These must name a real seat at every stage of the game, even before a bid or a trick has
  // settled them; only the fields in the next check may hold kNone.
  RequireIn(kSeat, {table.userSeatNo, table.dealer, table.firstPlayingPlayer, table.nextPlayer,
                    table.baseBiddingPlayer, table.biddedPlayerNo, table.singleHandPlayingPlayer,
                    table.defensiveAIPlayer, table.gainer});
  RequireIn(kSeatOrNone,
            {table.currentMaxBiddedPlayerNo, table.currentLeadGainer, table.singleHandGainer});
}

// The card rules look cards up by the trump suit, so during the tricks it must be a real one.
bool NeedsTrumpSuit(const GameDataOffline& table) {
  // Compares by the order of the GameState enumerators, both ends included. Moving or inserting a
  // state there changes which saved tables need a real trump. Single-hand play is exempt.
  return table.gameDataState >= core::GameState::WAIT_FOR_TRICK_ROUNDS_START &&
         table.gameDataState <= core::GameState::GS_TRICK_ROUND_COMPLETE &&
         !table.isSingleHandPlaying;
}

void ValidateSuitsAndPlays(const GameDataOffline& table) {
  // The same field gets a strict or a loose limit depending on the stage: SEVENTH passes while
  // bidding but is refused once the tricks are under way.
  RequireIn(NeedsTrumpSuit(table) ? kTrumpSuit : kTrumpChoice, {table.trumpType});
  RequireIn(kSuitOrNone, {table.playType, table.possibleTrumpType, table.possibleSubTrumpType});
  RequireIn(kCardOrNone, {table.leadPlayedValue, table.trumpValue, table.downPlayedValue,
                          table.rightPlayedValue, table.topPlayedValue, table.leftPlayedValue});
  for (const int mark : table.playedCard) RequireIn(kMark, {mark});
}

void ValidateCounts(const GameDataOffline& table) {
  // These are limited by the number of tricks in a round, far tighter than the general kCount. The
  // upper end is included, so a finished round passes.
  RequireIn(kTrickCount, {table.trickRoundCount, table.diamondPlayTypeTime, table.clubPlayTypeTime,
                          table.heartPlayTypeTime, table.spadePlayTypeTime});
  RequireIn(kCount,
            {table.gameLength, table.roundCount, table.trickCompleteCount, table.call1, table.call2,
             table.call3, table.call4, table.bidCompleteCount, table.currentMaxBidValue,
             table.bidValue, table.topDownPoint, table.leftRightPoint});
  RequireIn(kScore, {table.topDownScoreValue, table.leftRightScoreValue, table.bidExtraValue});
  RequireIn(kFactor, {table.scoreFactor});
  RequireIn(kChips, {table.pot, table.bet});
}

// It may be left over from an earlier deal, and then lies nowhere on the table.
void ValidateSeventhCard(const core::CardPtr& card) {
  // Null means there is no such card, and passes. The card is checked in a list of its own
  // because, when it also lies in a hand, adding it to the table's cards would count it twice and
  // break the total in ValidateCards.
  if (card) TwentyNineDeck::ValidateCards({card});
}

void ValidateCards(const GameDataOffline& table) {
  // Gathers the deck, the trick and all hands into one pile, since a card may lie in any of them
  // but the whole must make up one full pack.
  core::Deck cards(true);
  cards.Add(table.deck->allCards);
  cards.Add(table.middleCards);
  for (const core::CardList& hand : table.playerCards) cards.Add(hand);
  TwentyNineDeck::ValidateCards(cards.allCards);
  // Equality refuses a surplus as well as a shortfall: a card lost from one hand leaves kCardCount
  // - 1 and fails.
  Require(cards.Count() == core::kCardCount, "a card is missing");
  RequireIn(kTrickSize, {std::ssize(table.middleCards)});
  ValidateSeventhCard(table.card7thTrump);
}

void ValidateHands(const GameDataOffline& table) {
  // The projection compares by size, but the results are the hands themselves, not numbers. minmax
  // needs at least one element, which ValidateSeats has already ensured.
  const auto [shortest, longest] =
      std::ranges::minmax(table.playerCards, {}, &core::CardList::size);
  // Checking the longest hand covers the others.
  RequireIn(kHandSize, {std::ssize(longest)});
  // In the middle of a trick, those who have played hold one card fewer: sizes 5, 5, 4, 4 differ
  // by 1 and pass, while 6 and 4 differ by 2 and fail. The unsigned subtraction cannot wrap, as
  // longest is never below shortest. Single-hand play lifts the rule.
  Require(table.isSingleHandPlaying || longest.size() - shortest.size() <= 1,
          "the hands are uneven");

  for (const core::CardList& hand : table.playerCards) {
    for (const core::CardPtr& card : hand) {
      // A card marked is7thCard may be in a hand only if it is the table's own card7thTrump; any
      // other marked card is refused.
      Require(!card->is7thCard || card == table.card7thTrump, "a card lies face down");
    }
  }
}

void ValidatePlayer(const Player* player) {
  // Comes first because the checks below dereference player. Both the player and its callBidder
  // must be present.
  Require(player && player->callBidder, "a seat is empty");
  // Unlike the table's trumpType, this keeps the loose limit during the tricks too.
  RequireIn(kTrumpChoice, {player->ownTrumpType});
  RequireIn(kCardOrNone, {player->playedCardValue});
  RequireIn(kCount, {player->firstTimePlayedTime, player->overBidTimeWithPartner});
  RequireIn(kChips, {player->chips});
  ValidateSeventhCard(player->card7thTrump);
}

}  // namespace

// Throws util::DecodeError at the first rule broken and changes nothing. ValidateSeats must stay
// ahead of ValidateHands, which relies on the number of hands.
void GameDataOffline::Validate() const {
  ValidateSeats(*this);
  ValidateSuitsAndPlays(*this);
  ValidateCounts(*this);
  ValidateCards(*this);
  ValidateHands(*this);
  for (const auto& player : players) ValidatePlayer(player.get());
}

// Hands over the base classes' fields first, so the order is TableValues, then the cards, then the
// players. No value is checked here; that is left to Validate.
void GameDataOffline::Fields(util::Archive& field) {
  AbstractGameData::Fields(field);
  field("players", players);
  field("activePlayerCount", activePlayerCount);
}

void AbstractGameData::Fields(util::Archive& field) {
  TableValues::Fields(field);
  field("playerCards", playerCards);
  field("middleCards", middleCards);
  // Dereferenced, so deck must already point to a deck before this runs.
  field("deck", *deck);  // Read in place, so that the deck keeps its class.
  // ValidateHands compares face-down cards in the hands with this one, so after loading it must
  // still equal its entry in playerCards.
  field("card7thTrump", card7thTrump);
}

// Each name is a separate string: renaming a member leaves the name given to the archive as it
// was, unless the string is edited too.
void TableValues::Fields(util::Archive& field) {
  field("seatCount", seatCount);
  // Together with isSingleHandPlaying, this decides how strictly Validate treats trumpType.
  field("gameDataState", gameDataState);
  field("gameLength", gameLength);
  field("roundLength", roundLength);
  field("roundCount", roundCount);
  field("dealer", dealer);
  field("userSeatNo", userSeatNo);
  field("gameLevel", gameLevel);
  field("defensiveAIPlayer", defensiveAIPlayer);
  field("pot", pot);
  field("bet", bet);
  field("topDownScoreValue", topDownScoreValue);
  field("leftRightScoreValue", leftRightScoreValue);
  field("call1", call1);
  field("call2", call2);
  field("call3", call3);
  field("call4", call4);
  field("bidCompleteCount", bidCompleteCount);
  field("currentMaxBiddedPlayerNo", currentMaxBiddedPlayerNo);
  field("currentMaxBidValue", currentMaxBidValue);
  field("baseBiddingPlayer", baseBiddingPlayer);
  field("biddedPlayerNo", biddedPlayerNo);
  field("bidValue", bidValue);
  field("bidExtraValue", bidExtraValue);
  field("scoreFactor", scoreFactor);
  field("isSingleHandPlaying", isSingleHandPlaying);
  // Must be a valid seat even when no single hand is being played, whereas singleHandGainer may be
  // kNone.
  field("singleHandPlayingPlayer", singleHandPlayingPlayer);
  field("singleHandGainer", singleHandGainer);
  field("invalidDistributionType", invalidDistributionType);
  field("trumpType", trumpType);
  field("is7thCardTrump", is7thCardTrump);
  field("isTrumpShowed", isTrumpShowed);
  field("trumpWasShowed", trumpWasShowed);
  field("isTrumpEnable", isTrumpEnable);
  field("possibleTrumpType", possibleTrumpType);
  field("possibleSubTrumpType", possibleSubTrumpType);
  field("trickRoundCount", trickRoundCount);
  field("playedCard", playedCard);
  field("topDownPoint", topDownPoint);
  field("leftRightPoint", leftRightPoint);
  field("diamondPlayTypeTime", diamondPlayTypeTime);
  field("clubPlayTypeTime", clubPlayTypeTime);
  field("heartPlayTypeTime", heartPlayTypeTime);
  field("spadePlayTypeTime", spadePlayTypeTime);
  field("currentLeadGainer", currentLeadGainer);
  field("gainer", gainer);
  field("firstPlayingPlayer", firstPlayingPlayer);
  field("nextPlayer", nextPlayer);
  field("trickCompleteCount", trickCompleteCount);
  field("playType", playType);
  field("leadPlayedValue", leadPlayedValue);
  field("trumpValue", trumpValue);
  field("downPlayedValue", downPlayedValue);
  field("rightPlayedValue", rightPlayedValue);
  field("topPlayedValue", topPlayedValue);
  field("leftPlayedValue", leftPlayedValue);
  field("downPlayedActiveValue", downPlayedActiveValue);
  field("rightPlayedActiveValue", rightPlayedActiveValue);
  field("topPlayedActiveValue", topPlayedActiveValue);
  field("leftPlayedActiveValue", leftPlayedActiveValue);
  field("selectedCardIndex", selectedCardIndex);
  field("selectedCard", selectedCard);
  field("allScores", allScores);
  field("finalScores", finalScores);
  field("score1", score1);
  field("score2", score2);
  field("gain1", gain1);
  field("gain2", gain2);
  field("gain3", gain3);
  field("gain4", gain4);
  field("suggestedCall", suggestedCall);
  field("isTrumpSettingComplete", isTrumpSettingComplete);
  field("receivedCallValueFromRightPlayer", receivedCallValueFromRightPlayer);
  field("receivedCallValueFromTopPlayer", receivedCallValueFromTopPlayer);
  field("receivedCallValueFromLeftPlayer", receivedCallValueFromLeftPlayer);
  field("receivedCardValueFromRightPlayer", receivedCardValueFromRightPlayer);
  field("receivedCardValueFromTopPlayer", receivedCardValueFromTopPlayer);
  field("receivedCardValueFromLeftPlayer", receivedCardValueFromLeftPlayer);
  field("isUserTrumpShowedNow", isUserTrumpShowedNow);
  field("isSecondRoundDistributed", isSecondRoundDistributed);
  field("firstBiddingPlayer", firstBiddingPlayer);
  // Kept apart from gameDataState, which is the one NeedsTrumpSuit goes by.
  field("gameState", gameState);
  field("doubleGivenPlayer", doubleGivenPlayer);
  field("redoubleGivenPlayer", redoubleGivenPlayer);
  field("leftCurrentBiddedValue", leftCurrentBiddedValue);
  field("downCurrentBiddedValue", downCurrentBiddedValue);
  field("rightCurrentBiddedValue", rightCurrentBiddedValue);
  field("topCurrentBiddedValue", topCurrentBiddedValue);
  field("isPreDistributionInvalid", isPreDistributionInvalid);
  field("isPreDristibutionInvalidFor7thCardTrump", isPreDristibutionInvalidFor7thCardTrump);
}

// Called for the player's own data only; seat numbers and hands are kept by the table.
void Player::Fields(util::Archive& field) {
  field("userId", userId);
  field("displayName", displayName);
  field("countryISO", countryISO);
  field("displayImage", displayImage);
  field("status", status);
  field("chips", chips);
  field("maxChips", maxChips);
  field("playCount", playCount);
  field("winCount", winCount);
  field("finalScore", finalScore);
  field("roundScore", roundScore);
  field("playedSerial", playedSerial);
  field("isDoubleDenied", isDoubleDenied);
  field("PLAYER_TYPE", PLAYER_TYPE);
  field("playedCardValue", playedCardValue);
  field("ownTrumpType", ownTrumpType);
  field("maxPossibleBid", maxPossibleBid);
  field("maxPossibleBidWidthPartner", maxPossibleBidWidthPartner);
  field("overBidTimeWithPartner", overBidTimeWithPartner);
  field("maxPossible7thCardBid", maxPossible7thCardBid);
  field("maxBidded", maxBidded);
  field("is7thCardTrumpSelected", is7thCardTrumpSelected);
  field("isBidReset", isBidReset);
  field("isStrongBidderOverPartner", isStrongBidderOverPartner);
  field("isStartedToBid", isStartedToBid);
  // A player without one makes Validate refuse the whole table.
  field("callBidder", callBidder);
  field("bidOverPartnerTimes", bidOverPartnerTimes);
  field("bidOverOpponentTimes", bidOverOpponentTimes);
  field("playedFirstTimeBefore", playedFirstTimeBefore);
  field("firstTimePlayedTime", firstTimePlayedTime);
  field("hasDiamond", hasDiamond);
  field("hasClub", hasClub);
  field("hasHeart", hasHeart);
  field("hasSpade", hasSpade);
  field("hasTrump", hasTrump);
  field("hasDiamondLead", hasDiamondLead);
  field("hasClubLead", hasClubLead);
  field("hasHeartLead", hasHeartLead);
  field("hasSpadeLead", hasSpadeLead);
  field("playedDiamondNo", playedDiamondNo);
  field("playedClubNo", playedClubNo);
  field("playedHeartNo", playedHeartNo);
  field("playedSpadeNo", playedSpadeNo);
  field("diamondInHand", diamondInHand);
  field("clubInHand", clubInHand);
  field("heartInHand", heartInHand);
  field("spadeInHand", spadeInHand);
  field("cardsInHand", cardsInHand);
  field("isPartnerPlayed", isPartnerPlayed);
  field("isOpponent1Played", isOpponent1Played);
  field("isOpponent2Played", isOpponent2Played);
  field("isPartnerPlayedLeadCard", isPartnerPlayedLeadCard);
  field("isPartnerBiddedTrump", isPartnerBiddedTrump);
  field("isLeftRightSpecialCaseOn", isLeftRightSpecialCaseOn);
  field("partnerPlayedValue", partnerPlayedValue);
  field("opponent1PlayedValue", opponent1PlayedValue);
  field("opponent2PlayedValue", opponent2PlayedValue);
  field("noOfPointOnboard", noOfPointOnboard);
  field("targetPoint", targetPoint);
  field("currentGain", currentGain);
  field("pointNeededToWin", pointNeededToWin);
  field("fixedTrumpPointInHand", fixedTrumpPointInHand);
  // May be null. It is checked by itself and is not compared with the table's card7thTrump.
  field("card7thTrump", card7thTrump);
  field("isPrintReturnFunc", isPrintReturnFunc);
}

}  // namespace com::quarnel::cardgames::twentynine
