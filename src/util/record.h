// Records: plain objects that list their fields once, for the wire and for snapshot files alike.
//
//   struct Bid {
//     int seat = -1;
//     std::vector<int> values;
//
//     void Fields(util::Archive& field) {
//       field("seat", seat);
//       field("values", values);
//     }
//   };
//
// A derived record calls its base's `Fields` first. A field may be a bool, an int, an int64_t, a
// float, a double, a string, an enumeration or a record, or a vector, array, optional, unique_ptr
// or shared_ptr of those. A field that says which thing a message is about, where it stands in an
// order or which way the app goes with it, and that the app reads, is marked with its `Role`:
// `field("seat", seat, util::Role::kIdentifies)`. A field that nothing reads is marked unread,
// whatever its name: its meaning is the sender's. The JSON library stays out of this header, to
// keep the build quick.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "util/data_folder.h"

namespace com::quarnel::util {

using Json = nlohmann::ordered_json;

// A text is not JSON, or does not have the shape or the values that its record needs.
class DecodeError : public DataError {
 public:
  using DataError::DataError;
};

enum class Dialect {
  // A missing or null field keeps its constructor value; unknown fields are ignored; a string that
  // is none is written as an empty one. What another program sends is read as far as it fits: a
  // number with a fraction where an integer is held is read toward zero, and any other value that
  // does not fit its field leaves the field as it was, with one warning in the log for the text.
  // Refused are a text that is not a JSON object, or is beyond the limits of size and depth, and
  // one whose identifying field does not fit (`Role`).
  Wire,
  // A file that people write: a missing or null field keeps its constructor value, but an unknown
  // field, or a value that does not fit its field, is an error.
  Settings,
  // Every field must be there, and an object behind several shared_ptrs is stored once.
  Snapshot,
};

// What a field is to its message, which decides how the wire dialect reads a value that does not
// fit it. The other dialects refuse any such value whatever the field's role.
enum class Role {
  // An amount, a name, a time, a setting: a value that does not fit keeps the field's default,
  // with a warning for the message.
  kDescribes,
  // A field that the app never reads, which the sender fills as it likes: a value that does not fit
  // it exactly, a fraction for a count among them, keeps the field's default without a word, as it
  // concerns nobody here.
  kUnread,
  // A serial, a seat, a room, table or user id, a card, a suit, a code or a state that the app
  // reads: no default may stand in for a value that was sent, so one that does not fit fails the
  // whole message. So does a null where a number or a text is held, or a number with a fraction.
  // A null record or list is none, and a missing field keeps its default, which the record gives
  // to a message that has no such value (seat -1, room none). The role reaches into the elements
  // of a list; a record that holds identifying fields is itself marked, as a misfit there would
  // default everything inside it.
  kIdentifies,
  // As `kIdentifies`, and the message must also hold it: its default would be read as a value
  // like any other (serial 0 starts the numbering again, seat 0 is someone's seat).
  kIdentifiesAlways,
};

class Archive;

template <class T>
concept Record = requires(T& record, Archive& archive) {
  record.Fields(archive);
};

// One position in a document that is being written or read.
class Archive {
 public:
  // Visits the root of a document; refers to the value, which must outlive the call.
  class Root {
   public:
    template <class T>
    explicit Root(T& value)
        : value_(const_cast<std::remove_const_t<T>*>(&value)),
          visit_([](Archive& archive, void* root) {
            archive.Visit(*static_cast<std::remove_const_t<T>*>(root));
          }) {}

    void operator()(Archive& archive) const { visit_(archive, value_); }

   private:
    void* value_;
    void (*visit_)(Archive&, void*);
  };

  static void Write(Root root, Json& document, Dialect dialect);
  static void Read(Root root, const Json& document, Dialect dialect);

  template <class T>
  void operator()(std::string_view name, T& value, Role role = Role::kDescribes) {
    if (std::optional<Archive> field = Field(name, role)) field->Visit(value);
  }

  bool IsReading() const;
  Dialect dialect() const;

  // Raises `DecodeError` with the path of this position.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  Archive(Document& document, Json& node, const Archive* parent, std::string_view name, Role role)
      : document_(&document), node_(&node), parent_(parent), name_(name), role_(role) {}

  // Each `Visit` is false when the text leaves the value as it was: a null, or in the wire dialect
  // a value that does not fit.
  bool Visit(bool& value);
  bool Visit(int& value);
  bool Visit(std::int64_t& value);
  bool Visit(float& value);
  bool Visit(double& value);
  bool Visit(std::string& value);

  template <class T>
  requires std::is_enum_v<T>
  bool Visit(T& value) {
    static_assert(sizeof(T) == sizeof(int), "any int must fit, as the text may hold any");
    int number = static_cast<int>(value);
    if (!Visit(number)) return false;
    if (IsReading()) value = static_cast<T>(number);
    return true;
  }

  template <Record T>
  bool Visit(T& record) {
    if (!BeginObject()) return false;
    record.Fields(*this);
    EndObject();
    return true;
  }

  template <class T>
  bool Visit(std::vector<T>& list) {
    const std::optional<std::size_t> size = BeginArray(list.size());
    if (!size) return false;
    if (IsReading()) list = std::vector<T>(*size);
    for (std::size_t index = 0; index < *size; ++index) Element(index).Visit(list[index]);
    return true;
  }

  bool Visit(std::vector<bool>::reference bit);

  template <class T, std::size_t Size>
  bool Visit(std::array<T, Size>& list) {
    const std::optional<std::size_t> size = BeginArray(Size);
    if (!size) return false;
    if (*size != Size) return Misfit("has the wrong length");
    for (std::size_t index = 0; index < Size; ++index) Element(index).Visit(list[index]);
    return true;
  }

  // A value that is there only when the text has one that fits.
  template <class T>
  bool Visit(std::optional<T>& value) {
    if (!IsReading()) {
      if (value) return Visit(*value);
      if (std::is_same_v<T, std::string>) VisitMissingText();
      return true;
    }
    if (IsNull()) {
      value = std::nullopt;
      return true;
    }
    T fresh{};
    if (!Visit(fresh)) return false;
    value = std::move(fresh);
    return true;
  }

  template <class T>
  bool Visit(std::unique_ptr<T>& pointer) {
    if (!IsReading()) return !pointer || Visit(*pointer);
    if (IsNull()) {
      pointer = nullptr;
      return true;
    }
    auto fresh = std::make_unique<T>();
    if (!Visit(*fresh)) return false;
    pointer = std::move(fresh);
    return true;
  }

  template <Record T>
  bool Visit(std::shared_ptr<T>& pointer) {
    if (!IsReading()) return !pointer || WriteReference(pointer.get()) || Visit(*pointer);
    if (IsNull()) {
      pointer = nullptr;
    } else if (std::shared_ptr<void> known = ReadReference(typeid(T))) {
      pointer = std::static_pointer_cast<T>(known);
    } else {
      auto fresh = std::make_shared<T>();
      if (!Visit(*fresh)) return false;
      pointer = fresh;
      RememberShared(std::move(fresh), typeid(T));
    }
    return true;
  }

  std::optional<Archive> Field(std::string_view name, Role role);
  Archive Element(std::size_t index);
  // False, or none, for a null that leaves the value as it is.
  bool BeginObject();
  void EndObject() const;
  std::optional<std::size_t> BeginArray(std::size_t sizeToWrite);
  // True when the node holds the expected kind; false for a null, or for a misfit, that leaves the
  // value as it is. A null number or text that identifies is a misfit.
  bool Holds(bool isExpectedKind, std::string_view kind, bool isScalar = true);
  // A value that does not fit its field: an error, but on the wire only a warning and false, so
  // that one odd field that only describes does not cost the whole message.
  bool Misfit(std::string_view problem);
  bool IsLenient() const;
  // On the wire: a misfit here fails the message.
  bool Identifies() const;
  bool IsNull() const;
  void VisitMissingText();
  // True when the object was written before, and a reference to it now stands here.
  bool WriteReference(const void* object);
  std::shared_ptr<void> ReadReference(std::type_index type) const;
  void RememberShared(std::shared_ptr<void> object, std::type_index type);
  std::string Path() const;

  Document* document_;
  Json* node_;
  const Archive* parent_;
  std::string_view name_;
  Role role_;  // The field's, which reaches into its elements and records.
  std::vector<std::string_view> listedFields_;
};

std::string EncodeJson(Archive::Root root, Dialect dialect);
void DecodeJson(Archive::Root root, std::string_view text, Dialect dialect);

template <class T>
std::string ToJson(const T& record, Dialect dialect = Dialect::Wire) {
  return EncodeJson(Archive::Root(record), dialect);
}

// A fresh record overwritten with the text's fields. Raises `DecodeError`.
template <class T>
T FromJson(std::string_view text, Dialect dialect = Dialect::Wire) {
  T record{};
  DecodeJson(Archive::Root(record), text, dialect);
  return record;
}

}  // namespace com::quarnel::util
