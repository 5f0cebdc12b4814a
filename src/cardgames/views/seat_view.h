// One place at the table: the mark of an empty seat, the player's panel, the turn timer, the win
// effect, and two chat bubbles, of which at most one shows.
#pragma once

#include <cstdint>
#include <string>

#include "cardgames/core/table_interfaces.h"
#include "cardgames/views/participant_info_view.h"
#include "cardgames/views/timer_view.h"
#include "engine/particle_system.h"
#include "engine/ui/control.h"

namespace com::quarnel::cardgames::views {

class SeatView : public engine::Component, public core::ISeatView {
 public:
  int GetSeatNumber() const override { return seatNumber; }
  void SetSeatNumber(int value) { seatNumber = value; }
  void SetSeatImageVisible(bool flag) { btnSeat->object().SetActive(flag); }
  void SetChips(std::int64_t chips);
  void SetChipsVisible(bool flag) { viewParticipantInfo->tlChips->SetVisible(flag); }

  // The bubble pops in, and hides itself after `chatBoxVisibleTime`.
  void ShowChatBox(std::string text);
  void ShowChatBox(engine::Sprite sprite);

  int seatNumber = 0;
  engine::Button* btnSeat = nullptr;
  engine::Image* imgSeat = nullptr;
  ParticipantInfoView* viewParticipantInfo = nullptr;
  ui::TextLabelView* tlTextChatBox = nullptr;
  engine::Object* goEmojiChatBox = nullptr;  // Its first child has the image.
  engine::ParticleSystem* winEffectParticle = nullptr;
  TimerView* arrangeTimer = nullptr;
  float chatBoxShowTime = 0.5f;
  float chatBoxVisibleTime = 4;
  float chatBoxHideTime = 0.25f;
  engine::RoutineHandle crAutoHideChatbox;
  bool isAutoHiding = false;

 private:
  void PopIn(engine::Object& bubble, engine::Object& otherBubble);
  engine::Routine AutoHide(engine::Object* bubble);
};

}  // namespace com::quarnel::cardgames::views
