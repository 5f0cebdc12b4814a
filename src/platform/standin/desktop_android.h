// The desktop's stand-in for the Android runtime. A shared text goes to the clipboard, and a notice
// says so.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/ports/android.h"

namespace platform {

class DesktopAndroid final : public engine::Android {
 public:
  // False when the text could not be copied.
  using CopyToClipboard = std::function<bool(const std::string& text)>;

  explicit DesktopAndroid(CopyToClipboard copy) : copy_(std::move(copy)) {}

  bool IsRunningOnAndroid() const override { return false; }
  void StartActivity(const engine::Intent& intent) override;
  std::optional<engine::Intent> GetLaunchIntentForPackage(const std::string&) override {
    return {};
  }

 private:
  void ShowNotice(std::string text);

  CopyToClipboard copy_;
  util::Ref<engine::Object> notice_;
};

}  // namespace platform
