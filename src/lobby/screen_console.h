// The debug log on the screen, with a command line. For debug builds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "util/log.h"

namespace com::commons::utils {

class ScreenConsole : public engine::Component {
 public:
  static constexpr char CMD_CLOSE[] = "cls";
  static constexpr char CMD_CLEAR[] = "clr";
  static constexpr char CMD_TOGGLE_SCROLL_AUTO[] = "scrl end";
  static constexpr char TEXT_UNKNOWN_COMMAND[] = "unknown command";

  void OnClickExecuteCommandHandler();
  void ClearConsole();
  // The oldest line goes once more than `maxLine` are shown.
  void AddLog(std::string_view logString);
  void OnLogHandler(std::string_view logString, std::string_view stackTrace, util::LogLevel type);

  engine::Text* txtLog = nullptr;  // The scroll view's content.
  engine::InputField* ifInputCommand = nullptr;
  engine::Button* btnExecuteCommand = nullptr;
  engine::ScrollView* srScrollRect = nullptr;
  int maxLine = 100;
  bool isShowStackTrace = false;
  bool isDontDestroyOnLoad = false;  // The first console then lives for the whole run.
  bool autoScrollToEnd = true;

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  int currentLine_ = 0;
  bool hasNewText_ = false;
  std::optional<util::Log::HookId> hook_;
};

}  // namespace com::commons::utils
