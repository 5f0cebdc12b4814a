/*
 * Shows a seat's chip count and its chat bubbles. Both ShowChatBox overloads fill their own bubble
 * and pass it to PopIn with the other one. PopIn ends what an earlier message left running, grows
 * the bubble and starts AutoHide, which waits and then shrinks it.
 */
#include "cardgames/views/seat_view.h"

#include "engine/tween.h"
#include "services/view_util.h"

namespace com::quarnel::cardgames::views {

void SeatView::SetChips(std::int64_t chips) {
  viewParticipantInfo->tlChips->SetLabelText(ViewUtil::FormatNumber(chips, false));
}

void SeatView::ShowChatBox(std::string text) {
  tlTextChatBox->SetLabelText(std::move(text));
  PopIn(tlTextChatBox->object(), *goEmojiChatBox);
}

void SeatView::ShowChatBox(engine::Sprite sprite) {
  goEmojiChatBox->Child(0).Get<engine::Image>().sprite = std::move(sprite);
  PopIn(*goEmojiChatBox, tlTextChatBox->object());
}

void SeatView::PopIn(engine::Object& bubble, engine::Object& otherBubble) {
  engine::StopTweens(bubble);
  // The wait of an earlier message would otherwise run out during this one and shrink the bubble
  // too soon.
  crAutoHideChatbox.Stop();
  otherBubble.SetActive(false);
  bubble.scale = {};
  bubble.SetActive(true);
  engine::ScaleTo(bubble, {1, 1}, {.time = chatBoxShowTime, .ease = engine::Ease::OutBack});
  crAutoHideChatbox = StartRoutine(AutoHide(&bubble));
}

engine::Routine SeatView::AutoHide(engine::Object* bubble) {
  isAutoHiding = true;
  co_await engine::Seconds{chatBoxVisibleTime};
  engine::Tween shrink{.time = chatBoxHideTime, .ease = engine::Ease::InQuad};
  // The bubble is deactivated only when the shrink completes, so it stays visible while it gets
  // smaller.
  shrink.onComplete = [bubble] { bubble->SetActive(false); };
  engine::ScaleTo(*bubble, {}, std::move(shrink));
  isAutoHiding = false;
}

}  // namespace com::quarnel::cardgames::views
