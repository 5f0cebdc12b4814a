/*
 * Stores one record per file as a JSON object, with the header's fields at the top level and the
 * record under a key of its own. Writing builds the whole document in memory before the folder is
 * touched. Reading checks the header first, so a file of another version or type is refused before
 * any field of the caller's record is filled.
 */
#include "util/save_and_load.h"

#include "util/environment.h"
#include "util/json.h"
#include "util/log.h"

namespace com::quarnel::util {
namespace {

constexpr int kFormatVersion = 1;
constexpr char kDataKey[] = "data";

struct Header {
  // The default is what gets written, so raising the constant makes every file saved before
  // unreadable.
  int version = kFormatVersion;
  std::string type;

  void Fields(Archive& field) {
    field("version", version);
    field("type", type);
  }
};

DataFolder& Folder() { return Environment::Current().dataFolder(); }

}  // namespace

void SaveAndLoad::WriteSnapshot(const std::string& name, std::string_view type,
                                Archive::Root data) {
  LogDebug("Start saving data");
  const Header header{.type = std::string(type)};
  Json document;
  Archive::Write(Archive::Root(header), document, Dialect::Snapshot);
  Archive::Write(data, document[kDataKey], Dialect::Snapshot);
  Folder().Write(name, DumpJson(document));
  LogDebug("Completed saving data");
}

bool SaveAndLoad::ReadSnapshot(const std::string& name, std::string_view type, Archive::Root data) {
  const std::optional<std::string> text = Folder().Read(name);
  if (!text) throw FileNotFoundError(fmt::format("there is no file {}", name));

  const Json document = ParseJson(*text);
  Header header;
  Archive::Read(Archive::Root(header), document, Dialect::Snapshot);
  // The key must be known to exist before the lookups below, as `[]` on a const document may not
  // add a missing one.
  if (header.version != kFormatVersion || !document.contains(kDataKey)) {
    throw DecodeError(fmt::format("{} is not a snapshot of version {}", name, kFormatVersion));
  }
  // Null is tested before the type: a null is saved with an empty type, which would fail the
  // comparison below.
  if (document[kDataKey].is_null()) return false;
  if (header.type != type) throw WrongTypeError(fmt::format("{} does not hold a {}", name, type));

  Archive::Read(data, document[kDataKey], Dialect::Snapshot);
  return true;
}

void SaveAndLoad::Delete(const std::string& name) {
  if (Folder().Remove(name)) {
    LogDebug("Deleted file");
  } else {
    LogInfo("File doest not exists");
  }
}

}  // namespace com::quarnel::util
