// The quick-chat panel: fixed texts and emoji under two tabs. Only ids go over the wire: a text's
// is its index, an emoji's is 100 plus its index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"
#include "engine/ui/scroll_view.h"

class RoomMessageController : public engine::Component {
 public:
  using OnMessageClicked = std::function<void(int messageId)>;

  static constexpr int kFirstEmojiId = 100;

  // Letter case is ignored. An unknown text or picture has the id of the first.
  int GetMessageId(std::string_view chat) const;
  int GetImojiId(const engine::Sprite& picture) const;

  engine::Template goTextItem;   // A button with a text below it.
  engine::Template goEmojiItem;  // A button whose first child has an image.
  std::vector<std::string> messages;
  std::vector<engine::Sprite> emojis;
  engine::Object* goMessageContainer = nullptr;
  engine::Object* goEmojiContainer = nullptr;
  engine::Button* btnTextMessageTab = nullptr;
  engine::Button* btnImojiTab = nullptr;
  engine::ScrollView* scrollRect = nullptr;
  util::Event<int> OnMessageClickHandler;

 protected:
  void Start() override;

 private:
  void AddTextEntry(const std::string& message);
  void AddEmojiEntry(const engine::Sprite& emoji);
  void OpenTab(engine::Object* container);
  void Send(int messageId, std::string_view content);
};
