#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/runtime.h"
#include "util/text.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;

bool IsControlCharacter(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0);
}

}  // namespace

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = text;
  lastEditTime_ = runtime().clock().realTime;
  ShowText();
  onValueChanged(text);  // A copy, as a listener may set the text again.
}

bool InputField::IsEditing() const { return runtime().input().HasFocus(*this); }

void InputField::OnClick() {
  lastEditTime_ = runtime().clock().realTime;
  runtime().input().SetFocus(this);
}

void InputField::OnDisable() {
  Control::OnDisable();
  if (IsEditing()) runtime().input().SetFocus(nullptr);
}

// The keyboard is released, but a scene that is being left has no use for the edit.
void InputField::OnDestroy() {
  onEndEdit.Clear();
  OnDisable();
}

// One change for each code point, so that a listener can refuse each by itself.
void InputField::Type(std::string_view typed) {
  for (const char32_t codePoint : util::DecodeUtf8(typed)) {
    if (util::DecodeUtf8(text_).size() >= characterLimit) return;
    if (!IsControlCharacter(codePoint)) SetText(text_ + util::EncodeUtf8({&codePoint, 1}));
  }
}

void InputField::EraseLast() {
  std::u32string codePoints = util::DecodeUtf8(text_);
  if (codePoints.empty()) return;
  codePoints.resize(codePoints.size() - util::SplitCharacters(codePoints).back().size());
  SetText(util::EncodeUtf8(codePoints));
}

void InputField::EndEdit() {
  ShowText();
  onEndEdit(std::string(text_));
}

void InputField::ShowText() {
  if (placeholder) placeholder->SetActive(text_.empty() && !IsEditing());
  if (!label) return;
  const double sinceEdit = runtime().clock().realTime - lastEditTime_;
  label->text = text_;
  label->hasCaret = IsEditing() && std::fmod(sinceEdit, kBlinkPeriod) < kBlinkPeriod / 2;
}

}  // namespace engine
