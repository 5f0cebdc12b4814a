/*
 * Turns one case into another by dropping some of its edits and inventing new ones. An edit names
 * a document by subject and position, then gives either a fate for the whole message or a path
 * with the JSON text to put there. The documents come from one run without edits for each variant,
 * kept for later calls. The outcome therefore depends on the seed and also on which variants have
 * been learned so far.
 */
#include "fuzz/mutator.h"

#include "simulate/common/chance.h"
#include "util/json.h"

namespace fuzz {
namespace {

using simulate::AnyOf;
using simulate::Chance;
using util::Json;
using util::Random;
using Path = Json::json_pointer;

// Around the bounds of seats, suits, hands, bids, the deck and the integer types.
constexpr const char* kSmallNumbers[] = {"-4", "-3", "-2", "-1", "0",  "0", "1",
                                         "2",  "3",  "4",  "5",  "7",  "8", "9",
                                         "15", "16", "28", "29", "32", "33"};
constexpr const char* kLargeNumbers[] = {
    "101", "1000000", "1e38", "-1e300", "-9223372036854775808", "-2147483648"};
constexpr const char* kLargestNumbers[] = {"2147483647", "9223372036854775807"};
constexpr const char* kTexts[] = {"",
                                  " ",
                                  "null",
                                  "bot",
                                  "active",
                                  "{0}{}%s%n",
                                  "../",
                                  "🃏শ্রেয়া",
                                  "http://[:99999",
                                  "-1",
                                  "9223372036854775807"};
constexpr const char* kOtherKinds[] = {"", "", "null", "null", "[]", "{}", "\"\"", "0", "[null]"};
constexpr const char* kFates[] = {kLost, kTwice, kLate, kLastOnItsLink};
constexpr int kManyTimes = 40;

// Of each list only one element, or long lists would draw all the edits.
void CollectPaths(const Json& node, const Path& path, Random& random, std::vector<Path>& paths) {
  // The node goes in before its children, so there is always a path to pick, and the root itself
  // can be replaced. {"a":[5,6]} yields the root, /a, and one of /a/0 and /a/1.
  paths.push_back(path);
  if (node.is_object()) {
    for (const auto& [key, child] : node.items()) CollectPaths(child, path / key, random, paths);
  } else if (node.is_array() && !node.empty()) {
    const int index = random.Range(0, static_cast<int>(node.size()));
    CollectPaths(node[index], path / index, random, paths);
  }
}

std::string OtherNumber(const Json& number, Random& random) {
  // A quarter of the integers move by one, so 7 becomes 6 or 8, which finds errors at a limit that
  // the fixed lists do not hold.
  if (number.is_number_integer() && Chance(25, random)) {
    return std::to_string(number.get<std::int64_t>() + (Chance(50, random) ? 1 : -1));
  }
  if (Chance(50, random)) return AnyOf(kSmallNumbers, random);
  // Of the numbers that get here, half come from the small list and a quarter from each of the
  // others.
  return Chance(50, random) ? AnyOf(kLargeNumbers, random) : AnyOf(kLargestNumbers, random);
}

Json OtherText(Random& random) {
  // 40 * 40 = 1600 letters, for text that outgrows its place.
  if (Chance(10, random)) return std::string(kManyTimes * kManyTimes, 'W');
  return AnyOf(kTexts, random);
}

Json OtherList(Json list, Random& random) {
  // Copied before the list changes, as it may be inserted again below. The list must not be empty;
  // OtherValue sees to that.
  const Json element = AnyOf(list, random);
  if (Chance(30, random)) {
    list.erase(random.Range(0, static_cast<int>(list.size())));
  } else if (Chance(50, random)) {
    Json& first = AnyOf(list, random);
    // Both picks may hit the same element, and then the list stays as it is.
    first.swap(AnyOf(list, random));
  } else {
    // Appends either one duplicate or 40 of them, so that both a single repeat and an overlong
    // list occur.
    list.insert(list.end(), Chance(70, random) ? 1 : kManyTimes, element);
  }
  return list;
}

// Mostly of the same kind, since any other is refused at once.
std::string OtherValue(const Json& value, Random& random) {
  if (Chance(10, random)) return AnyOf(kOtherKinds, random);
  if (value.is_boolean()) return value == true ? "false" : "true";
  if (value.is_number()) return OtherNumber(value, random);
  if (value.is_string()) return OtherText(random).dump();
  if (value.is_array() && !value.empty()) return OtherList(value, random).dump();
  // Reached by null, by objects and by empty lists, which have no variation of their own kind
  // here.
  return AnyOf(kOtherKinds, random);
}

}  // namespace

Case Mutator::Mutate(Case plan, std::uint64_t seed) {
  Random random(seed);
  std::vector<Edit>& edits = plan.edits;
  // Chosen before any edit is invented, because Invent draws on the documents of this variant.
  // Edits kept from before may name documents that it lacks.
  if (Chance(edits.empty() ? 90 : 25, random)) plan.variant = random.Range(0, target_.variants);
  // One share holds for the whole list. From 100 up every edit survives, which 30 of the 130 draws
  // give.
  const int keptShare = random.Range(0, 130);
  std::erase_if(edits, [&](const Edit&) { return !Chance(keptShare, random); });
  // Range leaves out its upper bound, so this adds between 1 and editsAtOnce edits, never none.
  for (int count = random.Range(0, target_.editsAtOnce) + 1; count > 0; --count) {
    edits.push_back(Invent(plan.variant, random));
  }
  return plan;
}

const Documents& Mutator::DocumentsOf(int variant) {
  if (!documents_.contains(variant)) {
    Tamperer bystander({.variant = variant});
    target_.play(bystander);
    documents_[variant] = bystander.documents();
  }
  return documents_.at(variant);
}

Edit Mutator::Invent(int variant, Random& random) {
  // This call also guarantees that documents_ has an entry by the time a donor is picked from it
  // below.
  const auto& [subject, texts] = AnyOf(DocumentsOf(variant), random);
  Edit edit{.subject = subject, .nth = random.Range(0, static_cast<int>(texts.size()))};
  if (target_.hasMessages && Chance(10, random)) {
    // A fate concerns the message as a whole, so such an edit has no path or value.
    edit.fate = AnyOf(kFates, random);
    return edit;
  }
  const Json document = Json::parse(texts[edit.nth]);
  std::vector<Path> paths;
  CollectPaths(document, Path(), random, paths);
  const Path path = AnyOf(paths, random);
  edit.path = path.to_string();

  // What another document holds in this place is valid by itself, and so gets furthest.
  const Json donor =
      Json::parse(AnyOf(AnyOf(AnyOf(documents_, random).second, random).second, random));
  // The donor may come from any variant learned so far and may lack the path, so that is tested
  // before the lookup. An equal value is passed over, since it would change nothing.
  const bool borrows = donor.contains(path) && donor[path] != document[path] && Chance(60, random);
  edit.value = borrows ? donor[path].dump() : OtherValue(document[path], random);
  return edit;
}

}  // namespace fuzz
