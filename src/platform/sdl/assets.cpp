/*
 * Reads assets whole or maps them into memory, from a folder beside the program's own. Failures
 * give an empty result instead of an IoError. Warnings pass through one shared set, which keeps a
 * line from being logged twice.
 */
#include "platform/sdl/assets.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <set>

#include "util/environment.h"

namespace platform::sdl {
namespace {

// Names from a server could otherwise raise new warnings without end.
constexpr std::size_t kMostWarnings = 500;

struct Warnings {
  std::set<std::string> lines;
};

std::string AssetPath(const std::string& path) {
  const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
  // Without a program folder the path is relative to the working directory.
  return fmt::format("{}../assets/{}", programFolder ? programFolder.get() : "", path);
}

}  // namespace

std::optional<std::string> ReadAsset(const std::string& path) {
  try {
    std::optional<std::string> content = util::ReadFile(AssetPath(path));
    if (!content) WarnOnce("There is no asset " + path);
    return content;
  } catch (const util::IoError& error) {
    WarnOnce(error.what());
    return std::nullopt;
  }
}

MappedAsset::MappedAsset(const std::string& path) {
  try {
    const util::OpenFile file = util::OpenToRead(AssetPath(path));
    if (!file.IsOpen()) return;
    const std::size_t size = ::lseek(file.number(), 0, SEEK_END);
    const void* start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.number(), 0);
    // mmap refuses a length of zero, so an empty file also leaves `bytes_` empty. The mapping
    // stays valid after the file is closed.
    if (start != MAP_FAILED) bytes_ = {static_cast<const char*>(start), size};
  } catch (const util::IoError& error) {
    WarnOnce(error.what());
  }
}

MappedAsset::~MappedAsset() {
  if (!bytes_.empty()) ::munmap(const_cast<char*>(bytes_.data()), bytes_.size());
}

void WarnOnce(const std::string& line) {
  std::set<std::string>& lines = util::Single<Warnings>().lines;
  // At the limit, new lines are neither stored nor logged.
  if (lines.size() < kMostWarnings && lines.insert(line).second) util::LogWarning("{}", line);
}

}  // namespace platform::sdl
