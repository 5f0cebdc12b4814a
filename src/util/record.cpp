/*
 * Reads and writes records as JSON through one description: a root runs over an Archive, whose
 * calls either fill the current node or take a value from it. Archives link to their parents down
 * the tree and share one Document, which holds the direction, the dialect, the numbers of shared
 * objects and the misfits. A value that does not fit ends in Misfit. That throws under the strict
 * dialects and for identifying fields, and otherwise leaves the value as it was, to be reported in
 * one warning when Read ends.
 */
#include "util/record.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "util/json.h"
#include "util/log.h"

namespace com::quarnel::util {
namespace {

// In a snapshot, a shared object carries a number, and every later use of it only that number.
constexpr char kIdKey[] = "$id";
constexpr char kReferenceKey[] = "$ref";

// Peers written in JavaScript may send a whole number as 1e3 or 1000.0.
std::optional<std::int64_t> WholeNumber(const Json& node) {
  // An unsigned number passes the integer test below as well, so without this check 2^63 would
  // come out negative.
  if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) {
    return std::nullopt;
  }
  if (node.is_number_integer()) return node.get<std::int64_t>();
  if (!node.is_number_float()) return std::nullopt;

  // Above 2^53 a double no longer tells neighbouring integers apart, so the number read might not
  // be the one sent. 1e3 gives 1000, and 1.5 gives none.
  constexpr double kLargestExact = 0x1p53;
  const double number = node.get<double>();
  if (number != std::trunc(number) || std::abs(number) > kLargestExact) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

// What another program sends: a number with a fraction is read toward zero, as far as 64 bits go.
std::optional<std::int64_t> IntegerPart(const Json& node) {
  if (!node.is_number_float()) return WholeNumber(node);
  constexpr double kBeyondLargest = 0x1p63;
  const double number = std::trunc(node.get<double>());
  // The cast is undefined from 2^63 on. Negating the comparison turns a NaN away too. 2.9 gives 2,
  // and -2.9 gives -2.
  if (!(std::abs(number) < kBeyondLargest)) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

// The warning for a text names only the first few misfits: a hostile text may hold thousands.
constexpr std::size_t kMisfitsNamed = 3;

// With five misfits the line says 5, names the first three and ends in dots.
std::string MisfitWarning(const std::vector<std::string>& named, std::size_t count) {
  std::string line = fmt::format("{} value(s) of a message did not fit and kept their defaults: {}",
                                 count, fmt::join(named, "; "));
  if (count > named.size()) line += "; ...";
  return line;
}

}  // namespace

struct Archive::Document {
  struct SharedObject {
    std::shared_ptr<void> object;
    std::type_index type;
  };

  Dialect dialect;
  bool isReading;
  // Keyed by address, so each shared object must stay alive until Write returns; another one made
  // at a freed address would pass for it.
  std::map<const void*, std::size_t> writtenIds;
  std::map<std::int64_t, SharedObject> readObjects;
  std::vector<std::string> namedMisfits;
  std::size_t misfitCount = 0;
};

void Archive::Write(Root root, Json& document, Dialect dialect) {
  Document state{.dialect = dialect, .isReading = false};
  Archive archive(state, document, nullptr, {}, Role::kDescribes);
  root(archive);
}

void Archive::Read(Root root, const Json& document, Dialect dialect) {
  Document state{.dialect = dialect, .isReading = true};
  // Reading changes no node.
  Archive archive(state, const_cast<Json&>(document), nullptr, {}, Role::kDescribes);
  root(archive);
  if (state.misfitCount > 0) LogWarning("{}", MisfitWarning(state.namedMisfits, state.misfitCount));
}

bool Archive::IsReading() const { return document_->isReading; }

Dialect Archive::dialect() const { return document_->dialect; }

void Archive::Fail(std::string_view problem) const {
  const std::string subject = parent_ ? fmt::format("\"{}\"", Path()) : "the document";
  throw DecodeError(fmt::format("{} {}", subject, problem));
}

// Built from the root down. The field "id" in an element of the root's "items" gives "items[].id":
// the index is left out.
std::string Archive::Path() const {
  if (!parent_) return {};
  const std::string above = parent_->Path();
  if (name_.empty()) return above + "[]";
  return fmt::format("{}{}{}", above, above.empty() ? "" : ".", name_);
}

bool Archive::Visit(bool& value) {
  if (!IsReading()) {
    *node_ = value;
    return true;
  }
  if (!Holds(node_->is_boolean(), "true or false")) return false;
  value = node_->get<bool>();
  return true;
}

// A packed bit cannot bind to a bool reference, so a copy goes through the overload above.
bool Archive::Visit(std::vector<bool>::reference bit) {
  bool value = bit;
  if (!Visit(value)) return false;
  if (IsReading()) bit = value;
  return true;
}

bool Archive::Visit(std::int64_t& value) {
  if (!IsReading()) {
    *node_ = value;
    return true;
  }
  // A describing count takes a fraction's whole part; what nothing reads keeps its default.
  const bool takesWholePart = IsLenient() && role_ != Role::kUnread;
  // On the wire, 2.7 reads as 2 in a describing field, throws in an identifying one, and leaves an
  // unread one at its default without a warning.
  const auto number = takesWholePart ? IntegerPart(*node_) : WholeNumber(*node_);
  if (!Holds(number.has_value(), "an integer")) return false;
  value = *number;
  return true;
}

bool Archive::Visit(int& value) {
  std::int64_t wide = value;
  if (!Visit(wide)) return false;
  // 3000000000 passes the 64-bit read and stops here, before the caller's value is touched.
  if (!std::in_range<int>(wide)) return Misfit("is out of range");
  if (IsReading()) value = static_cast<int>(wide);
  return true;
}

bool Archive::Visit(double& value) {
  if (!IsReading()) {
    *node_ = value;
    return true;
  }
  if (!Holds(node_->is_number(), "a number")) return false;
  value = node_->get<double>();
  return true;
}

bool Archive::Visit(float& value) {
  double wide = value;
  if (!Visit(wide)) return false;
  if (!IsReading()) return true;
  // Converting a double beyond the range of float is undefined, so 1e39 is turned away before the
  // cast.
  if (std::abs(wide) > std::numeric_limits<float>::max()) return Misfit("is out of range");
  value = static_cast<float>(wide);
  return true;
}

bool Archive::Visit(std::string& value) {
  if (!IsReading()) {
    *node_ = value;
    return true;
  }
  if (!Holds(node_->is_string(), "a text")) return false;
  value = node_->get<std::string>();
  return true;
}

void Archive::VisitMissingText() {
  if (!IsReading() && dialect() == Dialect::Wire) *node_ = "";
}

// What nothing reads holds nothing that the app reads either.
std::optional<Archive> Archive::Field(std::string_view name, Role role) {
  const std::string key(name);
  if (role_ == Role::kUnread) role = Role::kUnread;
  if (!IsReading()) return Archive(*document_, (*node_)[key], this, name, role);

  if (dialect() == Dialect::Settings) listedFields_.push_back(name);
  const auto field = node_->find(key);
  if (field != node_->end()) return Archive(*document_, *field, this, name, role);
  // A snapshot file holds every field; a message must hold only what it cannot do without.
  const bool isRequired = dialect() == Dialect::Snapshot ||
                          (role == Role::kIdentifiesAlways && dialect() == Dialect::Wire);
  // Inside something unread the role was lowered above, so on the wire nothing is required there.
  // A field that merely identifies may be absent, but has to fit when it is present.
  if (isRequired) Fail(fmt::format("lacks \"{}\"", name));
  return std::nullopt;
}

// The index must be below the size that BeginArray gave: the JSON library would extend the array
// with nulls to reach a larger one, even while reading.
Archive Archive::Element(std::size_t index) {
  return {*document_, (*node_)[index], this, {}, role_};
}

bool Archive::BeginObject() {
  if (IsReading()) return Holds(node_->is_object(), "an object", /*isScalar=*/false);
  // WriteReference may already have put the object's number into this node, so only a null is
  // replaced. This also makes an object without fields come out as {} and not as null.
  if (IsNull()) *node_ = Json::object();
  return true;
}

// To be called after the last Field of the object, as a key that none has asked for by then fails
// the read. A misspelled setting is thus reported, not ignored.
void Archive::EndObject() const {
  if (!IsReading() || dialect() != Dialect::Settings) return;
  for (const auto& field : node_->items()) {
    if (std::ranges::find(listedFields_, field.key()) == listedFields_.end()) {
      Fail(fmt::format("has the unknown key {}", DumpJson(field.key())));
    }
  }
}

std::optional<std::size_t> Archive::BeginArray(std::size_t sizeToWrite) {
  // Filled with nulls up front, so that Element finds every slot in place and an empty list is
  // written as []. When reading, the argument is ignored.
  if (!IsReading()) *node_ = Json::array_t(sizeToWrite);
  if (!Holds(node_->is_array(), "an array", /*isScalar=*/false)) return std::nullopt;
  return node_->size();
}

bool Archive::Holds(bool isExpectedKind, std::string_view kind, bool isScalar) {
  if (isExpectedKind) return true;
  const bool isNone = IsNull() && parent_ && dialect() != Dialect::Snapshot;
  // Outside snapshots, a null below the root counts as a value left out and keeps the default
  // without a warning. An identifying scalar must not be null, while an identifying object or
  // array may be.
  if (isNone && !(Identifies() && isScalar)) return false;
  return Misfit(fmt::format("must be {}", kind));
}

// The root is the message itself: a text that is not even an object is refused whole. The path
// names only our own fields, never what the text holds.
bool Archive::Misfit(std::string_view problem) {
  if (!IsReading() || !IsLenient() || !parent_) Fail(problem);
  // Tested before the count, so that values nothing reads never cause a warning.
  if (role_ == Role::kUnread) return false;
  if (document_->misfitCount++ < kMisfitsNamed) {
    document_->namedMisfits.push_back(fmt::format("\"{}\" {}", Path(), problem));
  }
  return false;
}

bool Archive::IsNull() const { return node_->is_null(); }

// Only the wire reads what another program sends as far as it fits, and only where no default
// can pass for what was sent.
bool Archive::IsLenient() const { return dialect() == Dialect::Wire && !Identifies(); }

// Roles matter on the wire only; under the other dialects every misfit throws whatever the role.
bool Archive::Identifies() const {
  const bool isIdentifying = role_ == Role::kIdentifies || role_ == Role::kIdentifiesAlways;
  return isIdentifying && dialect() == Dialect::Wire;
}

// Numbers start at 0 in the order of first writing. The first call for an object writes "$id" and
// returns false, so its content is still to be written; a later one writes "$ref" with the same
// number and returns true, as that stands for the whole object.
bool Archive::WriteReference(const void* object) {
  if (dialect() != Dialect::Snapshot) return false;
  auto& ids = document_->writtenIds;
  const auto [entry, isNew] = ids.try_emplace(object, ids.size());
  (*node_)[isNew ? kIdKey : kReferenceKey] = entry->second;
  return !isNew;
}

// Null means that the node is no reference; a bad reference throws. The type must match exactly,
// because the pointer has lost its own and a wrong cast would go unnoticed.
std::shared_ptr<void> Archive::ReadReference(std::type_index type) const {
  if (dialect() != Dialect::Snapshot || !node_->contains(kReferenceKey)) return nullptr;
  const auto& objects = document_->readObjects;
  const std::optional<std::int64_t> id = WholeNumber(node_->at(kReferenceKey));
  const auto known = id ? objects.find(*id) : objects.end();
  if (known == objects.end() || known->second.type != type) Fail("refers to no such object");
  return known->second.object;
}

// Until this call a reference to the object fails, so an object whose fields may point back to it
// has to be remembered before they are read.
void Archive::RememberShared(std::shared_ptr<void> object, std::type_index type) {
  if (dialect() != Dialect::Snapshot) return;
  std::int64_t id = 0;
  (*this)(kIdKey, id);
  const Document::SharedObject shared{std::move(object), type};
  // The map would keep the first of two objects with one number, and references meant for the
  // second would silently reach the first.
  if (!document_->readObjects.emplace(id, shared).second) Fail("repeats an object's number");
}

std::string EncodeJson(Archive::Root root, Dialect dialect) {
  Json document;
  Archive::Write(root, document, dialect);
  return DumpJson(document);
}

// A text that ParseJson refuses leaves the record untouched. An error raised later, in Read, may
// leave it partly filled.
void DecodeJson(Archive::Root root, std::string_view text, Dialect dialect) {
  Archive::Read(root, ParseJson(text), dialect);
}

}  // namespace com::quarnel::util
