/*
 * Holds the preferences in a map that the constructor fills from one JSON file and Flush writes
 * back whole. The setters only mark a change, and the mark is cleared after a successful write, so
 * a failed one is tried again. A file that cannot be read or decoded is moved away; if that fails
 * too, values still work in memory but Flush writes nothing, which leaves the old file as it is.
 */
#include "util/preferences.h"

#include <cmath>

#include "util/environment.h"
#include "util/json.h"
#include "util/log.h"

namespace com::quarnel::util {
namespace {

template <class T>
T ValueOf(const Json& node) {
  T value{};
  // The snapshot dialect is strict: a node of the wrong kind throws here, so the empty value above
  // is never taken for a stored one.
  Archive::Read(Archive::Root(value), node, Dialect::Snapshot);
  return value;
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
  try {
    if (const auto text = folder_.Read(kFileName)) Decode(*text);
  } catch (const DataError& error) {
    // Decoding may have stored some entries before it threw. Without them the defaults apply to
    // every key alike.
    values_.clear();
    SetDamagedFileAside(error.what());
  }
}

Preferences& Preferences::Current() { return Environment::Current().preferences(); }

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has no form for these, and one such value would make the whole file unreadable.
  if (!std::isfinite(value)) return LogError("Preference {} must be a finite number", key);
  Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) isChanged_ = true;
}

void Preferences::Set(std::string_view key, Value value) {
  // The value is copied here, not moved, because the comparison and the assignment below still
  // need it. Values of different kinds are unequal, so storing the float 1 over the integer 1
  // counts as a change.
  const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  isChanged_ = true;
}

void Preferences::Flush() {
  if (!isChanged_ || isFileInTheWay_) return;
  try {
    folder_.Write(kFileName, Encode());
    isChanged_ = isFailing_ = false;
  } catch (const IoError& error) {
    // The flag silences repeated failures until a write succeeds, after which a new failure is
    // logged again.
    if (!isFailing_) LogError("Preferences are not saved: {}", error.what());
    isFailing_ = true;
  }
}

void Preferences::Decode(std::string_view text) {
  const Json document = ParseJson(text);
  if (!document.is_object()) throw DecodeError("the document must be an object");
  for (const auto& [key, node] : document.items()) {
    if (node.is_number_integer()) {
      values_[key] = ValueOf<int>(node);
    } else if (node.is_number_float()) {
      values_[key] = ValueOf<float>(node);
    } else {
      // Also reached by true, null, arrays and objects, which the text reader refuses. One such
      // value, or an integer too large for an int, makes the whole file count as damaged.
      values_[key] = ValueOf<std::string>(node);
    }
  }
}

// A float is always written with a point or an exponent, which tells it from an integer.
std::string Preferences::Encode() const {
  Json document = Json::object();
  for (const auto& [key, value] : values_) {
    Json& node = document[key];
    std::visit([&node](const auto& held) { node = held; }, value);
  }
  return DumpJson(document);
}

void Preferences::SetDamagedFileAside(std::string_view cause) {
  try {
    const std::string name = SetAside(folder_, kFileName);
    LogWarning("Damaged preferences were set aside as {}: {}", name, FromOutside(cause));
  } catch (const IoError& error) {
    isFileInTheWay_ = true;
    LogError("Damaged preferences cannot be set aside, so none are saved: {}", error.what());
  }
}

}  // namespace com::quarnel::util
