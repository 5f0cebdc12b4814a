#include "util/log.h"

#include "util/environment.h"
#include "util/text.h"

namespace com::quarnel::util {

Log& Log::Current() { return Environment::Current().log(); }

Log::HookId Log::AddHook(Hook hook) {
  hooks_.emplace(++lastId_, std::move(hook));
  return lastId_;
}

void Log::RemoveHook(HookId id) { hooks_.erase(id); }

void Log::Write(LogLevel level, std::string_view line) {
  if (hooks_.empty()) return;
  const std::string shown = EscapeControlCharacters(line);
  // Each step looks its successor up by id and calls a copy, as the call may change the map.
  for (auto next = hooks_.begin(); next != hooks_.end();) {
    const auto [id, hook] = *next;
    hook(level, shown);
    next = hooks_.upper_bound(id);
  }
}

std::string FromOutside::Shown() const {
  return EscapeControlCharacters(Shorten(text_, kMostBytes));
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (!hooks_.empty()) Write(level, fmt::vformat(format, args));
}

}  // namespace com::quarnel::util
