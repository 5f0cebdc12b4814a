/*
 * Mirrors log lines into a text on the screen and runs the commands typed beside it. Lines arrive
 * through a log hook held from Start to OnDestroy. Changing the text only raises a flag, which
 * LateUpdate answers by resizing and scrolling.
 */
#include "lobby/screen_console.h"

#include "engine/runtime.h"

namespace com::commons::utils {

void ScreenConsole::Awake() {
  if (isDontDestroyOnLoad) engine::KeepFirst(*this);
}

void ScreenConsole::Start() {
  hook_ = util::Log::Current().AddHook(
      [this](util::LogLevel level, std::string_view line) { OnLogHandler(line, {}, level); });
  Bind(*btnExecuteCommand, *this, &ScreenConsole::OnClickExecuteCommandHandler);
}

void ScreenConsole::OnDestroy() {
  // The hook calls into this object, so it must not outlive it. The id is empty when Start never
  // ran.
  if (hook_) util::Log::Current().RemoveHook(*hook_);
}

void ScreenConsole::OnLogHandler(std::string_view logString, std::string_view stackTrace,
                                 util::LogLevel /*type*/) {
  AddLog(logString);
  if (isShowStackTrace) AddLog(stackTrace);
}

void ScreenConsole::AddLog(std::string_view logString) {
  std::string& log = txtLog->text;
  // Tested before the append: with a maxLine of 100, the 102nd line pushes out the first.
  if (currentLine_ > maxLine) {
    log.erase(0, log.find('\n') + 1);
    --currentLine_;
  }
  log.append(logString).push_back('\n');
  ++currentLine_;
  hasNewText_ = true;
}

// Measuring the text is slow, so it is done once a frame, and only while the log is in sight.
void ScreenConsole::LateUpdate() {
  // Visibility is tested first, so text added while hidden keeps its flag and is measured once the
  // log is shown.
  if (!txtLog->object().IsShown() || !std::exchange(hasNewText_, false)) return;
  txtLog->object().size.y = txtLog->PreferredSize().y;
  if (autoScrollToEnd) srScrollRect->SetVerticalPosition(0);
}

void ScreenConsole::ClearConsole() {
  txtLog->text.clear();
  currentLine_ = 0;
  hasNewText_ = true;
}

void ScreenConsole::OnClickExecuteCommandHandler() {
  const std::string command = ifInputCommand->GetText();
  ifInputCommand->SetText({});
  if (command == CMD_CLOSE) {
    object().SetActive(false);
  } else if (command == CMD_CLEAR) {
    ClearConsole();
  } else if (command == CMD_TOGGLE_SCROLL_AUTO) {
    autoScrollToEnd = true;
  } else {
    AddLog(TEXT_UNKNOWN_COMMAND);
  }
}

}  // namespace com::commons::utils
