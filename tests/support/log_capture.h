/*
 * Hooks into the log that is current at construction and copies each line into a list of all
 * lines, and warnings and errors into lists of their own, until destruction removes the hook. The
 * log must outlive the capture.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "util/log.h"

// Collects the current environment's log lines for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : log_(util::Log::Current()),
        hook_(log_.AddHook([this](util::LogLevel level, std::string_view line) {
          lines.emplace_back(line);
          if (level == util::LogLevel::Warning) warnings.emplace_back(line);
          if (level == util::LogLevel::Error) errors.emplace_back(line);
        })) {}
  // The hook holds this object's address, so a copy would not receive lines and would remove the
  // same hook again.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { log_.RemoveHook(hook_); }

  bool Mentions(std::string_view text) const {
    return std::ranges::any_of(lines, [&](auto& line) { return line.find(text) != line.npos; });
  }

  std::vector<std::string> lines;  // Of every level.
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  // Declared before the hook because members are initialised in this order and the hook is added
  // through it.
  util::Log& log_;
  util::Log::HookId hook_;
};
