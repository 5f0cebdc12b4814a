/*
 * Builds the quick-chat buttons once from the two lists and reports a clicked entry as a number.
 * Start creates the entries, wires the tabs, opens the texts and then hides the panel until
 * someone activates it. A click looks its id up in the lists, so both ends need them in the same
 * order.
 */
#include "cardgames/views/room_message_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "util/log.h"
#include "util/text.h"

void RoomMessageController::Start() {
  for (const std::string& message : messages) AddTextEntry(message);
  for (const engine::Sprite& emoji : emojis) AddEmojiEntry(emoji);
  btnTextMessageTab->onClick.Add(*this, [this] { OpenTab(goMessageContainer); });
  btnImojiTab->onClick.Add(*this, [this] { OpenTab(goEmojiContainer); });
  OpenTab(goMessageContainer);
  object().SetActive(false);
}

void RoomMessageController::AddTextEntry(const std::string& message) {
  engine::Object& entry = engine::Instantiate(goTextItem, *goMessageContainer);
  entry.SetActive(true);
  auto* label = entry.FindInChildren<engine::Text>();
  label->text = message;
  // The id is worked out at the click, from the text that the label shows then.
  entry.Get<engine::Button>().onClick.Add(
      *this, [this, label] { Send(GetMessageId(label->text), label->text); });
}

void RoomMessageController::AddEmojiEntry(const engine::Sprite& emoji) {
  engine::Object& entry = engine::Instantiate(goEmojiItem, *goEmojiContainer);
  entry.SetActive(true);
  auto* image = &entry.Child(0).Get<engine::Image>();
  image->sprite = emoji;
  entry.Get<engine::Button>().onClick.Add(
      *this, [this, image] { Send(GetImojiId(image->sprite), image->sprite.name()); });
}

// Exactly one container is active at a time, and the scroll view has to follow it, or it would go
// on scrolling the hidden one.
void RoomMessageController::OpenTab(engine::Object* container) {
  goMessageContainer->SetActive(container == goMessageContainer);
  goEmojiContainer->SetActive(container == goEmojiContainer);
  scrollRect->content = container;
}

void RoomMessageController::Send(int messageId, std::string_view content) {
  util::LogInfo("message Id {}: {}", messageId, util::FromOutside(content));
  OnMessageClickHandler(messageId);
}

// Both sides are lowered for the comparison, and the first match wins. The list has to stay within
// 100 texts, since the index 100 would equal the first emoji's id.
int RoomMessageController::GetMessageId(std::string_view chat) const {
  const auto found = std::ranges::find(messages, util::ToLower(chat), util::ToLower);
  return found == messages.end() ? 0 : static_cast<int>(found - messages.begin());
}

int RoomMessageController::GetImojiId(const engine::Sprite& picture) const {
  for (int index = 0; index < std::ssize(emojis); ++index) {
    util::LogInfo("{} == {}", emojis[index].name(), picture.name());
    // Sprites are matched by name, so emoji need distinct names. The third one gives 102.
    if (emojis[index].name() == picture.name()) return kFirstEmojiId + index;
  }
  return kFirstEmojiId;
}
