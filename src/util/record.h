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
// or shared_ptr of those. The JSON library stays out of this header, to keep the build quick.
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
  // is none is written as an empty one.
  Wire,
  // A file that people write: as `Wire`, but an unknown field is an error.
  Settings,
  // Every field must be there, and an object behind several shared_ptrs is stored once.
  Snapshot,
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
  void operator()(std::string_view name, T& value) {
    if (std::optional<Archive> field = Field(name)) field->Visit(value);
  }

  bool IsReading() const;
  Dialect dialect() const;

  // Raises `DecodeError` with the path of this position.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  Archive(Document& document, Json& node, const Archive* parent, std::string_view name)
      : document_(&document), node_(&node), parent_(parent), name_(name) {}

  void Visit(bool& value);
  void Visit(int& value);
  void Visit(std::int64_t& value);
  void Visit(float& value);
  void Visit(double& value);
  void Visit(std::string& value);

  template <class T>
  requires std::is_enum_v<T>
  void Visit(T& value) {
    static_assert(sizeof(T) == sizeof(int), "any int must fit, as the text may hold any");
    int number = static_cast<int>(value);
    Visit(number);
    if (IsReading()) value = static_cast<T>(number);
  }

  template <Record T>
  void Visit(T& record) {
    if (!BeginObject()) return;
    record.Fields(*this);
    EndObject();
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    const std::optional<std::size_t> size = BeginArray(list.size());
    if (!size) return;
    if (IsReading()) list = std::vector<T>(*size);
    for (std::size_t index = 0; index < *size; ++index) Element(index).Visit(list[index]);
  }

  void Visit(std::vector<bool>::reference bit);

  template <class T, std::size_t Size>
  void Visit(std::array<T, Size>& list) {
    const std::optional<std::size_t> size = BeginArray(Size);
    if (!size) return;
    if (*size != Size) Fail("has the wrong length");
    for (std::size_t index = 0; index < Size; ++index) Element(index).Visit(list[index]);
  }

  template <class T>
  void Visit(std::optional<T>& value) {
    if (IsReading()) value = IsNull() ? std::nullopt : std::make_optional(T());
    if (value) {
      Visit(*value);
    } else if (std::is_same_v<T, std::string>) {
      VisitMissingText();
    }
  }

  template <class T>
  void Visit(std::unique_ptr<T>& pointer) {
    if (IsReading()) pointer = IsNull() ? nullptr : std::make_unique<T>();
    if (pointer) Visit(*pointer);
  }

  template <Record T>
  void Visit(std::shared_ptr<T>& pointer) {
    if (!IsReading()) {
      if (pointer && !WriteReference(pointer.get())) Visit(*pointer);
    } else if (IsNull()) {
      pointer = nullptr;
    } else if (std::shared_ptr<void> known = ReadReference(typeid(T))) {
      pointer = std::static_pointer_cast<T>(known);
    } else {
      pointer = std::make_shared<T>();
      Visit(*pointer);
      RememberShared(pointer, typeid(T));
    }
  }

  std::optional<Archive> Field(std::string_view name);
  Archive Element(std::size_t index);
  // False, or none, for a null that leaves the value as it is.
  bool BeginObject();
  void EndObject() const;
  std::optional<std::size_t> BeginArray(std::size_t sizeToWrite);
  // True when the node holds the expected kind, false for a null that leaves the value as it is.
  bool Holds(bool isExpectedKind, std::string_view kind) const;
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
