// The debug log: plain lines at three levels. It prints nothing by itself; whoever wants the lines
// (the terminal, the on-screen console, a test) adds a hook. Every line reaches the hooks with its
// control characters escaped, so that it stays one line and never drives a terminal.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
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

// Text that came from outside (a server's reply or error, a name, a file's content, an error that
// quotes one), as a log line shows it: escaped, and cut to what a person reads.
//   util::LogError("The server says: {}", util::FromOutside(error.message));
class FromOutside {
 public:
  static constexpr std::size_t kMostBytes = 300;

  explicit FromOutside(std::string_view text) : text_(text) {}

  std::string Shown() const;

 private:
  std::string_view text_;  // Formatted in the same statement.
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

template <>
struct fmt::formatter<com::quarnel::util::FromOutside> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(const com::quarnel::util::FromOutside& text, format_context& context) const {
    return fmt::format_to(context.out(), "{}", text.Shown());
  }
};
