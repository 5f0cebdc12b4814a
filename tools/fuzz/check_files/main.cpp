// check-files FOLDER: loads every file of a data folder and prints its name. It fails on one that
// the app would have to give up, and on one that it does not know.
#include <fmt/core.h>

#include <filesystem>

#include "fuzz/files.h"
#include "util/environment.h"
#include "util/record.h"

namespace {

void Check(const std::filesystem::path& path) try {
  constexpr std::size_t kIdentifierLine = 33;
  const std::string name = path.filename();
  // The app never reads these: a write that was cut short, and its test of the folder.
  if (name.ends_with(".tmp") || name == ".probe") return;

  const std::string content = util::ReadFile(path).value();
  util::Environment reader;
  const util::Environment::Scope scope(reader);
  reader.dataFolder().Write(name, content);
  const bool isIdentifier = name == "device-identifier" && content.size() == kIdentifierLine;
  if (!isIdentifier && !fuzz::LoadStrictly(name)) throw util::DecodeError("it is none of ours");
  fmt::print("{}\n", name);
} catch (const util::DataError& error) {
  throw util::DataError(fmt::format("{}: {}", path.string(), error.what()));
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: check-files FOLDER");
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) Check(entry.path());
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "check-files: {}\n", error.what());
  return EXIT_FAILURE;
}
