// Snapshot files: one object graph per file of the data folder, as versioned JSON with a type tag.
//
// Failures are raised to the caller, and all derive from `DataError`: `FileNotFoundError`, any
// other `IoError`, `DecodeError` for content that is no snapshot, `WrongTypeError`.
#pragma once

#include <concepts>

#include "util/record.h"

namespace com::quarnel::util {

// The file holds a snapshot of another type than the one asked for.
class WrongTypeError : public DataError {
 public:
  using DataError::DataError;
};

// A record that can head a file. `SnapshotType` gives its tag, and may be virtual. If the record
// has a `Validate()`, every load calls it; it raises `DecodeError` for values that cannot be.
template <class T>
concept Snapshot = Record<T> && requires(const T& record) {
  { record.SnapshotType() } -> std::convertible_to<std::string_view>;
};

class SaveAndLoad {
 public:
  SaveAndLoad() = delete;

  // Replaces the file as a whole: a failed save leaves the old one as it was.
  template <Snapshot T>
  static void Save(const std::string& name, const T& data) {
    WriteSnapshot(name, data.SnapshotType(), Archive::Root(data));
  }

  // A null `data` is stored too, and loads back as null.
  template <Snapshot T>
  static void Save(const std::string& name, const T* data) {
    if (data) return Save(name, *data);
    const std::unique_ptr<T> none;
    WriteSnapshot(name, {}, Archive::Root(none));
  }

  template <Snapshot T>
  static std::unique_ptr<T> Load(const std::string& name) {
    auto data = std::make_unique<T>();
    if (!ReadSnapshot(name, data->SnapshotType(), Archive::Root(*data))) return nullptr;
    if constexpr (requires { data->Validate(); }) data->Validate();
    return data;
  }

  static void Delete(const std::string& name);

 private:
  static void WriteSnapshot(const std::string& name, std::string_view type, Archive::Root data);
  // False for a stored null.
  static bool ReadSnapshot(const std::string& name, std::string_view type, Archive::Root data);
};

}  // namespace com::quarnel::util
