// The country table, and the loader of the JSON resources among the assets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/log.h"
#include "util/record.h"

class JSONLoader {
 public:
  template <class T>
  struct JSONWrapper {
    std::vector<T> Wrapper;

    void Fields(util::Archive& field) { field("Wrapper", Wrapper); }
  };

  JSONLoader() = delete;

  // Empty for a resource that is missing or damaged.
  template <class T>
  static std::vector<T> LoadArray(std::string_view path) {
    JSONWrapper<T> document;
    if (!Load(path, util::Archive::Root(document))) return {};
    return std::move(document.Wrapper);
  }

  // `path` may have ".json" at its end and a separator at its start. Empty for a missing resource.
  static std::string ReturnFileResource(std::string_view path);
  static std::string_view RemoveFileExtension(std::string_view path);
  static std::string_view RemoveLeadingDirectorySeparator(std::string_view path);

 private:
  static bool Load(std::string_view path, util::Archive::Root document);
};

namespace com::quarnel::country {

struct CountryNameCode {
  std::string Name;
  std::string Code;  // ISO 3166-1 alpha-2.

  void Fields(util::Archive& field);
  std::string ToString() const { return Name + " : " + Code; }
};

// Look-ups are case-sensitive; what is not in the table comes back as it is.
class ISO_36ISO_3661_1_ALPHAl_2 {
 public:
  // Of a resource in the folder "Files/".
  explicit ISO_36ISO_3661_1_ALPHAl_2(const std::string& jsonPath);

  std::string GetName(const std::string& code) const;
  std::string GetCode(const std::string& name) const;
  std::string GetCode(int index) const { return countryNameCodes.at(index).Code; }
  int Count() const { return static_cast<int>(countryNameCodes.size()); }

  std::vector<CountryNameCode> countryNameCodes;
};

}  // namespace com::quarnel::country
