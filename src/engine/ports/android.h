// The port of the Android runtime: the current activity and its package manager.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Intent {
  static constexpr char kActionSend[] = "android.intent.action.SEND";
  static constexpr char kActionChooser[] = "android.intent.action.CHOOSER";
  static constexpr char kExtraText[] = "android.intent.extra.TEXT";
  static constexpr char kExtraSubject[] = "android.intent.extra.SUBJECT";

  // Lets the user choose the app that gets `target`.
  static Intent CreateChooser(Intent target, std::string title) {
    return {.action = kActionChooser,
            .title = std::move(title),
            .target = std::make_shared<Intent>(std::move(target))};
  }

  // Empty when there is none of that name.
  std::string Extra(const std::string& name) const {
    for (const auto& [key, value] : extras) {
      if (key == name) return value;
    }
    return {};
  }

  std::string action;
  std::string type;
  std::vector<std::pair<std::string, std::string>> extras;
  std::string title;                     // Of a chooser.
  std::shared_ptr<const Intent> target;  // Of a chooser.
};

class Android {
 public:
  virtual ~Android() = default;

  // False for a stand-in on another system.
  virtual bool IsRunningOnAndroid() const = 0;
  virtual void StartActivity(const Intent& intent) = 0;
  // None unless the package is installed and can be launched.
  virtual std::optional<Intent> GetLaunchIntentForPackage(const std::string& packageName) = 0;
};

}  // namespace engine
