/*
 * Turns JSON assets into records and answers look-ups between country names and codes. `LoadArray`
 * passes a wrapper document to `Load`, which gets the text through `ReturnFileResource` and
 * decodes it in place. Failures are logged and end as an empty list, so a table that could not be
 * read makes each look-up return its own input.
 */
#include "services/countries.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "util/text.h"

namespace {

constexpr std::string_view kExtension = ".json";

}  // namespace

bool JSONLoader::Load(std::string_view path, util::Archive::Root document) {
  const std::string text = ReturnFileResource(path);
  // A bad path, a missing asset and an empty file all arrive here as empty text.
  if (text.empty()) {
    util::LogWarning("ReturnDatabase -> result text is empty.");
    return false;
  }
  try {
    util::DecodeJson(document, text, util::Dialect::Wire);
    return true;
  } catch (const util::DecodeError& error) {
    util::LogError("The resource {} is damaged: {}", path, error.what());
    // The document may be partly filled by now; `LoadArray` drops it on false.
    return false;
  }
}

std::string JSONLoader::ReturnFileResource(std::string_view path) {
  // "/Files/a.JSON" becomes "Files/a" and is read as "Files/a.json". Paths such as "/" and ".json"
  // leave no name.
  const std::string_view name = RemoveLeadingDirectorySeparator(RemoveFileExtension(path));
  if (name.empty()) {
    util::LogError("ReturnFileResource -> path is empty.");
    return {};
  }
  const std::string file = fmt::format("{}{}", name, kExtension);
  return engine::Runtime::Current().device().ReadAsset(file).value_or("");
}

std::string_view JSONLoader::RemoveFileExtension(std::string_view path) {
  if (util::ToLower(path).ends_with(kExtension)) path.remove_suffix(kExtension.size());
  return path;
}

std::string_view JSONLoader::RemoveLeadingDirectorySeparator(std::string_view path) {
  // Removes one separator at most.
  if (path.starts_with('/') || path.starts_with('\\')) path.remove_prefix(1);
  return path;
}

namespace com::quarnel::country {

void CountryNameCode::Fields(util::Archive& field) {
  field("Name", Name);
  field("Code", Code);
}

ISO_36ISO_3661_1_ALPHAl_2::ISO_36ISO_3661_1_ALPHAl_2(const std::string& jsonPath)
    : countryNameCodes(JSONLoader::LoadArray<CountryNameCode>("Files/" + jsonPath)) {}

std::string ISO_36ISO_3661_1_ALPHAl_2::GetName(const std::string& code) const {
  // A linear search; the first of several equal codes wins.
  const auto country = std::ranges::find(countryNameCodes, code, &CountryNameCode::Code);
  return country == countryNameCodes.end() ? code : country->Name;
}

std::string ISO_36ISO_3661_1_ALPHAl_2::GetCode(const std::string& name) const {
  const auto country = std::ranges::find(countryNameCodes, name, &CountryNameCode::Name);
  return country == countryNameCodes.end() ? name : country->Code;
}

}  // namespace com::quarnel::country
