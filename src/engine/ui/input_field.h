#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

// One line of editable text, with the caret at its end. A tap starts the edit; Enter, the back key,
// a touch elsewhere or hiding the field ends it.
class InputField : public Control {
 public:
  const std::string& GetText() const { return text_; }
  // Raises `onValueChanged` when the text differs, as typing does.
  void SetText(std::string text);
  bool IsEditing() const;

  Text* label = nullptr;
  Object* placeholder = nullptr;     // Shown while the field is empty and at rest.
  std::size_t characterLimit = 200;  // In code points; it limits only typing.
  util::Event<const std::string&> onValueChanged;
  util::Event<const std::string&> onEndEdit;

 protected:
  void OnClick() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override { ShowText(); }

 private:
  friend class Input;

  void Type(std::string_view typed);
  void EraseLast();
  void EndEdit();
  void ShowText();

  std::string text_;
  double lastEditTime_ = 0;
};

}  // namespace engine
