/*
 * Applies the edits of a fuzz case to the documents of a run as they pass through `Meet`, which
 * keeps a copy of each and counts them by subject to find the edits meant for it.
 */
#include "fuzz/tamperer.h"

#include "util/json.h"

namespace fuzz {
namespace {

using util::Json;

bool Apply(const Edit& edit, std::string& json) try {
  Json step{{"op", edit.value.empty() ? "remove" : "replace"}, {"path", edit.path}};
  if (!edit.value.empty()) step["value"] = Json::parse(edit.value);
  // `json` is assigned last, so an edit that fails to parse or to apply leaves the text as it was.
  json = util::DumpJson(Json::parse(json).patch(Json::array({step})));
  return true;
} catch (const Json::exception&) {
  return false;
}

}  // namespace

void Edit::Fields(util::Archive& field) {
  field("subject", subject);
  field("nth", nth);
  field("path", path);
  field("value", value);
  field("fate", fate);
}

void Case::Fields(util::Archive& field) {
  field("variant", variant);
  field("edits", edits);
}

std::string Tamperer::Meet(const std::string& subject, std::string& json) {
  std::vector<std::string>& met = documents_[subject];
  met.push_back(json);
  std::string fate;
  for (const Edit& edit : plan_.edits) {
    // The copy is already in the list, so the first document of a subject has index 0.
    if (edit.subject != subject || edit.nth != std::ssize(met) - 1) continue;
    ++editsMet_;
    if (!edit.fate.empty()) fate = edit.fate;
    if (!edit.fate.empty() || Apply(edit, json)) ++editsMade_;
  }
  return fate;
}

}  // namespace fuzz
