// The key-value preferences store. A key holds one integer, float or text; asking for another kind
// gives the default.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "util/data_folder.h"

namespace com::quarnel::util {

class Preferences {
 public:
  static constexpr char kFileName[] = "preferences.json";

  // Reads the folder's file. A damaged one is set aside under another name and the defaults apply.
  explicit Preferences(DataFolder& folder);

  // The store of the current environment.
  static Preferences& Current();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  // A switch of the settings: on is exactly 1, and the default.
  bool IsOn(std::string_view key) const { return GetInt(key, 1) == 1; }
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);

  // Writes the file if anything changed; the runtime calls it at the end of every frame. A failure
  // is logged once, and the next call tries again.
  void Flush();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Decode(std::string_view text);
  std::string Encode() const;
  void SetDamagedFileAside(std::string_view cause);

  DataFolder& folder_;
  std::map<std::string, Value, std::less<>> values_;
  bool isChanged_ = false;
  bool isFailing_ = false;
  bool isFileInTheWay_ = false;
};

}  // namespace com::quarnel::util
