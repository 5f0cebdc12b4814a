// One card decision: take the snapshot, ask the chain of rules, make the choice legal, and record
// what the card tells the others.
#include "cardgames/twentynine/ai/chains.h"
#include "cardgames/twentynine/ai/vocabulary.h"

namespace com::quarnel::cardgames::twentynine {

using namespace ai;

// The result is an index into the seat's hand. An empty hand also answers 0, so a caller must rule
// that out before it uses the index.
int Player::Play(AbstractGameData& gameValue, int seat) {
  const Situation seen(*this, gameValue, seat);
  if (seen.hand().empty()) return 0;
  getAllData(gameValue, seat, seen.hand());
  if (seen.isSingleHand()) {
    // A found card is returned as it is, without the legality check or the notes below. If no
    // single-hand rule finds one, the ordinary chain decides.
    if (const Verdict card = IfFound(playForSingleHand(gameValue, seat))) return *card;
  }

  // Rules may reveal the trump while they choose. The flag is saved before the chain runs, because
  // `seen` reads the live table and would show the new state afterwards.
  const bool wasShown = seen.isTrumpShown();
  const int proposal = AskChain(gameValue, seat);
  const bool hasRevealed = seen.isTrumpShown() != wasShown;
  const int index = checkPlayedCardValidity(gameValue, seat, hasRevealed, proposal);
  const Card& card = seen.cardAt(index);
  NoteOwnCard(gameValue, seat, card, hasRevealed);

  // If the chain has revealed the trump, `hidesSeventhCard` is false by now and the choice stands.
  const bool isFaceDown = card.is7thCard && seen.isBidder() && seen.hidesSeventhCard();
  return isFaceDown ? ReplaceFaceDownCard(gameValue, seat) : index;
}

int Player::AskChain(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.leads()) return playFirstTime(gameValue, seat);
  if (seen.playsSecond()) return playSecondTime(gameValue, seat);
  if (seen.playsThird()) return playThirdTime(gameValue, seat);
  return seen.playsLast() ? playForthTime(gameValue, seat) : 0;
}

void Player::NoteOwnCard(AbstractGameData& gameValue, int seat, const Card& card,
                         bool hasRevealed) {
  const Situation seen(*this, gameValue, seat);
  // `updateTrumpValue` reads this field, so it must be set first.
  playedCardValue = card.rawValue;
  if (seen.leads()) {
    gameValue.playType = card.type;
    ++firstTimePlayedTime;
  } else {
    updateTrumpValue(gameValue);
    NoteFollow(gameValue, card.rawValue, hasRevealed);
  }
  if (seen.isBidder()) NoteBiddersCard(gameValue, card.rawValue, seen.leads());
}

// When nothing else comes up, the bidder turns the card over, which reveals the trump.
int Player::ReplaceFaceDownCard(AbstractGameData& gameValue, int seat) const {
  const Situation seen(*this, gameValue, seat);
  // With one card left there is nothing to choose. Otherwise the replacement may be the face-down
  // card again, and then the trump has to be revealed before it can be played.
  const int index = seen.handSize() == 1 ? 0 : minOfmaxCards(gameValue, seat);
  if (seen.cardAt(index).is7thCard) seen.revealTrump();
  return index;
}

int Player::playFirstTime(AbstractGameData& gameValue, int seat) const {
  return RunChain({*this, gameValue, seat}, 1);
}

int Player::playSecondTime(AbstractGameData& gameValue, int seat) const {
  return RunChain({*this, gameValue, seat}, 2);
}

int Player::playThirdTime(AbstractGameData& gameValue, int seat) const {
  return RunChain({*this, gameValue, seat}, 3);
}

int Player::playForthTime(AbstractGameData& gameValue, int seat) const {
  return RunChain({*this, gameValue, seat}, 4);
}

// The leader may play anything. For the others, `selectedIndex` must be a real index, since
// `cardAt` uses it directly.
int Player::checkPlayedCardValidity(AbstractGameData& gameValue, int seat, bool isPlayerTrumpShowed,
                                    int selectedIndex) const {
  const Situation seen(*this, gameValue, seat);
  if (seen.leads()) return selectedIndex;
  if (isPlayerTrumpShowed) {
    gameValue.checkPlayerCardValidityAfterShowTrump(seen.hand());
  } else {
    gameValue.checkPlayerCardValidity(seen.hand());
  }

  // A legal proposal is kept; otherwise the first playable card in hand order replaces it. If the
  // proposal is 3 and just 1 and 4 are playable, the answer is 1.
  const int legal = seen.cardAt(selectedIndex).isPlayable
                        ? selectedIndex
                        : FirstWhere(seen.hand(), [](const Card& card) { return card.isPlayable; });
  // The flags sit on the shared cards, so they are set back for whoever reads them next. This has
  // to come after `legal` is found. If nothing was playable, the proposal is returned unchanged.
  for (const core::CardPtr& card : seen.hand()) card->isPlayable = true;
  return IfFound(legal).value_or(selectedIndex);
}

void Player::updateTrumpValue(AbstractGameData& gameValue) const {
  gameValue.RaiseTrumpValue(playedCardValue);
}

}  // namespace com::quarnel::cardgames::twentynine
