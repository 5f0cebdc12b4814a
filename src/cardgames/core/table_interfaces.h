// How the table's widgets and a game's controllers know each other.
#pragma once

#include "cardgames/core/game_data.h"
#include "cardgames/core/game_state.h"

class ParticipantInfoView;

// The handle by which a card event names its hand.
class IHandView {
 public:
  virtual ~IHandView() = default;

  // The seat at the table, not the view index.
  virtual int GetSeatNumber() const = 0;
};

// What a view controller reports: its start, the ends of its animations, and a tap on a player.
class IGameViewListener {
 public:
  virtual ~IGameViewListener() = default;

  virtual void OnViewStarted() = 0;
  virtual void OnChipsToPotAnimationComplete() = 0;
  virtual void OnChipsToWinnerAnimationComplete() = 0;
  virtual void OnCardDistributionAnimationComplete() = 0;
  virtual void OnCardMovedToBoardAnimationComplete() = 0;
  virtual void OnCardMovedToGainerAnimationComplete() = 0;
  virtual void OnParticipantProfileInfoViewClicked(ParticipantInfoView& view) = 0;
};

namespace com::quarnel::cardgames::core {

class ICardView {
 public:
  virtual ~ICardView() = default;

  virtual int GetRawValue() const = 0;
  // The position in the hand or trick area that last laid the card out.
  virtual int GetIndex() const = 0;
  virtual int GetViewSortingOrder() const = 0;
};

class ISeatView {
 public:
  virtual ~ISeatView() = default;

  virtual int GetSeatNumber() const = 0;
};

// What the table's touch input asks of the game.
class IGameController {
 public:
  virtual ~IGameController() = default;

  // Asked only while there is a table.
  virtual GameState GetGameState() const = 0;
  // Null while there is no table.
  virtual const IGameData* GetGameData() const = 0;
  // A touch began outside the user's choice of a card.
  virtual void SkipForward() = 0;
  virtual void CollectTricks() = 0;
  virtual void PlayNextTrickOnTouch() = 0;
};

class ITableViewListener {
 public:
  virtual ~ITableViewListener() = default;

  virtual void CardInHandMoved(IHandView& view, int fromIndex, int toIndex) = 0;
  virtual void CardInHandDragged(IHandView& view, int from, int to) = 0;
  // The finger was released on the card at `index`, which need not be playable.
  virtual void CardInHanDropped(IHandView& view, int index) = 0;
};

}  // namespace com::quarnel::cardgames::core
