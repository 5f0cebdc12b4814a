// The table's touch input, and its register of seats.
//
// While the user has to choose a card, the playable card under the finger is lifted, and the card
// on which the finger is released is reported to the listeners; they judge whether it may be
// played. At any other time a new touch asks the game to skip forward. Points are in the world.
#pragma once

#include <vector>

#include "cardgames/views/hand_view.h"
#include "cardgames/views/played_set_view.h"
#include "cardgames/views/seat_view.h"

namespace com::quarnel::cardgames::views {

class TableView : public engine::Component {
 public:
  static constexpr float onTouchMoveUpTime = 0.05f;

  // A listener lives as long as the table, or removes itself.
  void AddTableViewListener(core::ITableViewListener* listener);
  void RemoveTableViewListener(core::ITableViewListener* listener);
  void SetDragEnabled(bool flag) { isDragEnabled = flag; }
  bool IsDragEnabled() const { return isDragEnabled; }
  // By view index; null outside the table.
  SeatView* GetSeatView(int seat) const;

  // Runs every frame.
  void GetTouchEvent();
  // The same for a table that steps through the tricks click by click.
  void GetMouseEvent();

  // `recipient` is the object under the finger, or null.
  void OnTouchDown(engine::Vec3 touchPosition, engine::Object* recipient);
  void OnTouchUp(engine::Vec3 touchPosition, engine::Object* recipient);
  void OnTouchMove(engine::Vec3 touchPosition);
  void OnTouchStay(engine::Vec3 /*touchPosition*/, engine::Object* /*recipient*/) {}
  void OnTouchCancel(engine::Vec3 touchPosition) { OnTouchUp(touchPosition, nullptr); }
  void SelectCard(CardView* card);
  void DeselectCard(CardView* card);

  // Playing by dragging a card upwards.

  void FireCardInHandMoved(IHandView& view, int from, int to);
  void FireCardInHandDraged(IHandView& view, int from, int to);
  // Reports the selected card, whatever the index.
  void FireCardInHandDropped(IHandView& view, int index);
  bool IsValidTouchForDrag(engine::Vec3 touchPosition) const;
  void DragCard(CardView* card, engine::Vec3 position);

  core::IGameController* gameController = nullptr;
  HandView* userHandView = nullptr;
  SeatView* userSeatView = nullptr;
  PlayedSetView* userPlayedSetView = nullptr;
  std::vector<SeatView*> seatViews;              // By view index.
  std::vector<engine::Vec3> positionDealerChip;  // Anchored positions, by view index.
  engine::LayerMask cardViewClickEventLayerMask = 0;
  std::vector<core::ITableViewListener*> tableViewListeners;
  CardView* selectedCardView = nullptr;
  bool isDragEnabled = false;  // Whether a sliding finger moves the lift from card to card.
  engine::LayerMask layerMaskCardView = engine::kAllLayers;
  bool isCardMoveOnTouch = false;
  float onTouchPositionY = 0;  // How far a card is lifted.
  bool isCardScaleOnTouch = false;
  float onTouchScaleMultiplier = 1;
  float dropThresholdY = 0;
  bool isReadyToDropCard = false;
  float timeMoveDealerChips = 0.5f;
  engine::Vec3 lastMouseDownPosition;
  engine::Vec3 lastPointerPositionForDrag;
  engine::Vec3 onTouchPosition;
  engine::Vec3 originPositionOnTouch;
  bool isDragging = false;
  engine::Vec3 dragOffset;

 protected:
  void Update() override { GetTouchEvent(); }

 private:
  // A card on its way back down.
  struct Lowering {
    const CardView* card;
    engine::Vec3 origin;
    double endTime;
  };

  bool HasGame() const;
  bool TakesInput() const;
  bool IsUserChoosing() const;
  bool HasTouchBegun() const;
  engine::Vec3 PointerPoint() const;
  engine::Object* ObjectAt(engine::Vec3 point) const;
  void BeginTouch(engine::Vec3 point);
  void EndTouch(engine::Vec3 point, engine::Object* hit);
  void StepForward();
  engine::Vec3 RestingPlaceOf(const CardView* card);
  void ReportDrop(IHandView& view, int index);

  std::vector<Lowering> lowerings_;
  bool wasHandMoving_ = false;  // When the touch began.
};

}  // namespace com::quarnel::cardgames::views
