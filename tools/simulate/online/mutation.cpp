#include "simulate/online/mutation.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "simulate/common/chance.h"

namespace simulate {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;
using enum MutationKind;

// A text that no message holds, which stands in the JSON for what the JSON library cannot write.
constexpr std::string_view kStandIn = "@@hostile-stand-in@@";

// Far outside a seat, a card, a serial, a count and an amount alike.
constexpr std::int64_t kFarBelow = -1'000'003;
constexpr std::string_view kBeyond64Bits = "18446744073709551616";
// No state, game state or code of the wire has this value, nor a status or an access type this.
constexpr int kUnnamedNumber = 4093;
constexpr std::string_view kUnnamedText = "x";
constexpr std::array<std::string_view, 5> kNamingKeys{"state", "code", "status", "accessType",
                                                      "messageType"};
constexpr int kTooDeep = 20'000;  // Levels of lists.

// The values by which the client chooses its path: states and codes, seats, serials, counts and
// ids, the turn data, the access type and statuses, and what a reply says of its success. A change
// is this many times likelier to fall on one of them than on a value that only describes.
constexpr int kSteeringWeight = 12;
constexpr std::array<std::string_view, 24> kSteeringKeys{
    "state",      "code",     "status",         "accessType",     "messageType", "seat",
    "serial",     "rawValue", "turnDatas",      "participants",   "cards",       "isCardPlayed",
    "nextPlayer", "dealer",   "biddedPlayerNo", "baseBidder",     "trump7th",    "isTrumpShowed",
    "hasError",   "error",    "result",         "is7thCardTrump", "bidValue",    "scores"};

// U+202E RIGHT-TO-LEFT OVERRIDE and U+2066 LEFT-TO-RIGHT ISOLATE, left open.
constexpr std::string_view kBidirectional = "\u202E\u2066";
constexpr std::string_view kLoneSurrogate = R"(\ud83d)";
constexpr std::string_view kNotUtf8 = "\xC3\x28\xFF";

std::optional<Json> Parse(std::string_view json) {
  Json document = Json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  return document;
}

bool IsScalarList(const Json& value) {
  return value.is_array() && !value.empty() &&
         std::ranges::none_of(value, [](const Json& element) { return element.is_structured(); });
}

// Members of records at any depth, and the elements of lists that hold records or lists. The
// elements of a list of numbers count as one value, so that the card lists do not crowd out the
// rest; `ChooseMutation` reaches into them.
void Collect(const Json& value, const Pointer& at, std::vector<std::string>& paths) {
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      paths.push_back((at / key).to_string());
      Collect(member, at / key, paths);
    }
  } else if (value.is_array() && !IsScalarList(value)) {
    for (std::size_t index = 0; index < value.size(); ++index) {
      paths.push_back((at / index).to_string());
      Collect(value[index], at / index, paths);
    }
  }
}

std::string_view LastKeyOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

bool IsNamingKey(const std::string& path) {
  return std::ranges::find(kNamingKeys, LastKeyOf(path)) != kNamingKeys.end();
}

// The key of the record member that holds the value: an element of a list counts as its list.
std::string_view OwnerKeyOf(std::string_view path) {
  std::string_view key = LastKeyOf(path);
  while (!key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; })) {
    path.remove_suffix(key.size() + 1);
    key = LastKeyOf(path);
  }
  return key;
}

bool IsSteering(std::string_view path) {
  const std::string_view key = OwnerKeyOf(path);
  return std::ranges::find(kSteeringKeys, key) != kSteeringKeys.end() || key.ends_with("Id") ||
         key.ends_with("Count") || key.ends_with("Serial") || key.ends_with("Bidder") ||
         key.ends_with("Suit");
}

const std::string& WeightedPath(const std::vector<std::string>& paths, util::Random& random) {
  const auto weightOf = [](const std::string& path) {
    return IsSteering(path) ? kSteeringWeight : 1;
  };
  int total = 0;
  for (const std::string& path : paths) total += weightOf(path);
  int draw = random.Range(0, total);
  for (const std::string& path : paths) {
    draw -= weightOf(path);
    if (draw < 0) return path;
  }
  return paths.back();
}

std::vector<MutationKind> KindsFor(const Json& value, bool names) {
  std::vector<MutationKind> kinds{OtherType, Null, TooDeep};
  if (value.is_number()) kinds.insert(kinds.end(), {Fraction, Negative, Huge});
  if (value.is_string()) {
    kinds.insert(kinds.end(), {LoneSurrogate, Bidirectional, NotUtf8, LongName});
  }
  if (names && value.is_primitive() && !value.is_null()) kinds.push_back(Unnamed);
  return kinds;
}

Json OtherTypeThan(const Json& value) {
  if (value.is_string()) return 7;
  if (value.is_object()) return Json::array({1, 2});
  if (value.is_array()) return Json::object({{"value", 1}});
  if (value.is_null()) return Json::object();
  return value.dump();  // A number or a bool as a text: "16", "true".
}

std::string LongText() {
  std::string name;
  for (int unit = 0; unit < kLongNameUnits; ++unit) name += kLongNameUnit;
  return name;
}

// The JSON text of a text value with raw JSON put in before its closing quote.
std::string TextWith(const Json& value, std::string_view raw) {
  std::string text = Json(value.is_string() ? value.get<std::string>() : "").dump();
  text.insert(text.size() - 1, raw);
  return text;
}

// Either the new value, or the raw JSON that takes its place.
struct Change {
  Json value;
  std::string raw;
};

Change ChangeOf(const Json& value, MutationKind kind) {
  switch (kind) {
    case OtherType:
      return {OtherTypeThan(value)};
    case Null:
      return {nullptr};
    case Fraction:
      return {value.get<double>() + 0.5};
    case Negative:
      return {kFarBelow};
    case Huge:
      return {nullptr, std::string(kBeyond64Bits)};
    case Unnamed:
      return {value.is_string() ? Json(kUnnamedText) : Json(kUnnamedNumber)};
    case LoneSurrogate:
      return {nullptr, TextWith(value, kLoneSurrogate)};
    case Bidirectional:
      return {value.get<std::string>() + std::string(kBidirectional)};
    case NotUtf8:
      return {nullptr, TextWith(value, kNotUtf8)};
    case TooDeep:
      return {nullptr, std::string(kTooDeep, '[') + std::string(kTooDeep, ']')};
    case LongName:
      return {LongText()};
  }
  return {value};
}

}  // namespace

std::vector<std::string> PathsOf(std::string_view json) {
  std::vector<std::string> paths;
  if (const std::optional<Json> document = Parse(json)) Collect(*document, Pointer(), paths);
  return paths;
}

std::optional<Mutation> ChooseMutation(std::string_view json, util::Random& random) {
  const std::optional<Json> document = Parse(json);
  if (!document) return std::nullopt;
  std::vector<std::string> paths;
  Collect(*document, Pointer(), paths);
  if (paths.empty()) return std::nullopt;
  return ChooseMutationAt(json, WeightedPath(paths, random), random);
}

std::optional<Mutation> ChooseMutationAt(std::string_view json, std::string path,
                                         util::Random& random) {
  const std::optional<Json> document = Parse(json);
  if (!document || !document->contains(Pointer(path))) return std::nullopt;
  const Json* value = &document->at(Pointer(path));
  if (IsScalarList(*value) && Chance(50, random)) {
    const int index = random.Range(0, static_cast<int>(value->size()));
    path += fmt::format("/{}", index);
    value = &(*value)[index];
  }
  const std::vector<MutationKind> kinds = KindsFor(*value, IsNamingKey(path));
  return Mutation{path, AnyOf(kinds, random)};
}

std::optional<Mutation> ChooseUnreadableMutationAt(std::string_view json, const std::string& path,
                                                   util::Random& random) {
  const std::optional<Json> document = Parse(json);
  if (!document || !document->contains(Pointer(path))) return std::nullopt;
  std::vector<MutationKind> kinds{OtherType, Null};
  if (document->at(Pointer(path)).is_number()) kinds.insert(kinds.end(), {Fraction, Huge});
  return Mutation{path, AnyOf(kinds, random)};
}

std::optional<std::string> Apply(std::string_view json, const Mutation& mutation) {
  std::optional<Json> document = Parse(json);
  const Pointer pointer(mutation.path);
  if (!document || !document->contains(pointer)) return std::nullopt;
  Json& value = document->at(pointer);
  const std::vector<MutationKind> kinds = KindsFor(value, IsNamingKey(mutation.path));
  if (std::ranges::find(kinds, mutation.kind) == kinds.end()) return std::nullopt;
  Change change = ChangeOf(value, mutation.kind);
  if (change.raw.empty()) {
    value = std::move(change.value);
    return document->dump();
  }
  value = kStandIn;
  std::string text = document->dump();
  const std::string standIn = Json(kStandIn).dump();
  text.replace(text.find(standIn), standIn.size(), change.raw);
  return text;
}

std::string_view NameOf(MutationKind kind) {
  constexpr std::array<std::string_view, kMutationKinds> kNames{
      "another type",
      "null",
      "a fraction",
      "a negative value",
      "a value beyond 64 bits",
      "a state or code that names nothing",
      "a lone surrogate",
      "bidirectional controls",
      "bytes that are not UTF-8",
      "a nesting too deep",
      "a very long name"};
  return kNames[static_cast<int>(kind)];
}

}  // namespace simulate
