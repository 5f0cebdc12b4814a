// The debug log: plain lines at three levels. It prints nothing by itself; whoever wants the lines
// (the terminal, the on-screen console, a test) adds a hook.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string_view>

#include "util/namespace.h"

namespace com::quarnel::util {

#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

enum class LogLevel { Information, Warning, Error };

class Log {
 public:
  using Hook = std::function<void(LogLevel level, std::string_view line)>;
  using HookId = int;

  // The log of the current environment.
  static Log& Current();

  HookId AddHook(Hook hook);
  void RemoveHook(HookId id);

  // Hooks may add and remove hooks, and may log.
  void Write(LogLevel level, std::string_view line);
  void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

 private:
  std::map<HookId, Hook> hooks_;
  HookId lastId_ = 0;
};

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log::Current().WriteFormatted(LogLevel::Information, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log::Current().WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log::Current().WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

// An information line that only debug builds write.
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  if constexpr (kIsDebugBuild) LogInfo(format, std::forward<Args>(args)...);
}

}  // namespace com::quarnel::util
