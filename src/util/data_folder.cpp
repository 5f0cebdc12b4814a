#include "util/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace com::quarnel::util {
namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kLargestFile = 64 << 20;
// Only ever a file that did not exist: whatever lay under the name has been removed, as opening a
// FIFO to write waits for a reader.
constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL;
constexpr char kProbeName[] = ".probe";

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw IoError(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)));
}

std::string Plain(const std::string& name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  if (name.empty() || name == "." || name == ".." || name.find_first_of(kForbidden) != name.npos) {
    throw IoError(fmt::format("\"{}\" is not a plain file name", name));
  }
  return name;
}

void WriteAndSync(const std::string& path, std::string_view content) {
  const OpenFile file(path, kNewFile);
  if (!file.IsOpen()) Fail("write", path);
  while (!content.empty()) {
    const ssize_t written = ::write(file.number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) content.remove_prefix(written);
  }
  if (::fsync(file.number()) != 0) Fail("write", path);
}

// Makes a rename survive a power cut. Some file systems cannot, and the rename holds all the same.
void SyncFolder(const std::string& path) {
  const OpenFile folder(path, O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) ::fsync(folder.number());
}

// Removes what lay under the name first. A folder that cannot be written to may refuse that
// already: a read-only mount refuses even to remove what is not there.
bool MakesNewFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  return OpenFile(path, kNewFile).IsOpen();
}

void RequireRegularFile(const OpenFile& file, const std::string& path) {
  struct stat status {};
  if (::fstat(file.number(), &status) != 0) Fail("read", path);
  if (S_ISDIR(status.st_mode)) Fail("read", path, EISDIR);
  if (!S_ISREG(status.st_mode)) {
    throw IoError(fmt::format("cannot read {}: not a regular file", path));
  }
}

}  // namespace

OpenFile::OpenFile(const std::string& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}

OpenFile::OpenFile(OpenFile&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

OpenFile::~OpenFile() {
  if (IsOpen()) ::close(number_);
}

// A FIFO or a device may never end, and opening a FIFO would wait for a writer, so only a regular
// file is read. Opened without waiting, it is tested before the first read.
OpenFile OpenToRead(const std::string& path) {
  OpenFile file(path, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen() && errno == ENOENT) return file;
  if (!file.IsOpen()) Fail("read", path);
  RequireRegularFile(file, path);
  return file;
}

std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file = OpenToRead(path);
  if (!file.IsOpen()) return std::nullopt;

  std::string content;
  std::array<char, 16384> block;
  while (const ssize_t count = ::read(file.number(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) content.append(block.data(), count);
    if (content.size() > kLargestFile) throw IoError(fmt::format("{} is too large", path));
  }
  return content;
}

DiskFolder::DiskFolder(std::string path) : path_(std::move(path)) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
  if (error) {
    throw IoError(fmt::format("cannot create the data folder {}: {}", path_, error.message()));
  }

  // Only a real write tells: permissions say nothing of read-only mounts or of the superuser. It
  // goes into a new file, as every write does.
  if (!MakesNewFile(PathOf(kProbeName))) Fail("write to the data folder", path_);
  Remove(kProbeName);
}

std::optional<std::string> DiskFolder::Read(const std::string& name) const {
  return ReadFile(PathOf(name));
}

void DiskFolder::Write(const std::string& name, std::string_view content) {
  const std::string temporary = Plain(name) + ".tmp";
  try {
    Remove(temporary);  // What a kill or another program left there.
    WriteAndSync(PathOf(temporary), content);
    Rename(temporary, name);
  } catch (const IoError&) {
    ::unlink(PathOf(temporary).c_str());
    throw;
  }
}

bool DiskFolder::Remove(const std::string& name) {
  const std::string path = PathOf(name);
  if (::unlink(path.c_str()) == 0) return true;
  if (errno != ENOENT) Fail("delete", path);
  return false;
}

bool DiskFolder::Exists(const std::string& name) const {
  return ::access(PathOf(name).c_str(), F_OK) == 0;
}

void DiskFolder::Rename(const std::string& name, const std::string& newName) {
  const std::string target = PathOf(newName);
  if (std::rename(PathOf(name).c_str(), target.c_str()) != 0) Fail("replace", target);
  SyncFolder(path_);
}

std::string DiskFolder::PathOf(const std::string& name) const { return path_ + '/' + Plain(name); }

std::string SetAside(DataFolder& folder, const std::string& name) {
  std::string aside = fmt::format("{}.damaged", name);
  for (int copy = 2; folder.Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", name, copy);
  folder.Rename(name, aside);
  return aside;
}

std::optional<std::string> MemoryFolder::Read(const std::string& name) const {
  if (!Exists(name)) return std::nullopt;
  return files_.at(name);
}

void MemoryFolder::Write(const std::string& name, std::string_view content) {
  if (isFull) throw IoError(fmt::format("cannot write {}: {}", name, std::strerror(ENOSPC)));
  files_[Plain(name)] = content;
}

bool MemoryFolder::Remove(const std::string& name) { return files_.erase(Plain(name)) > 0; }

bool MemoryFolder::Exists(const std::string& name) const { return files_.contains(Plain(name)); }

void MemoryFolder::Rename(const std::string& name, const std::string& newName) {
  const std::optional<std::string> content = Read(name);
  if (!content) throw FileNotFoundError(fmt::format("there is no file {}", name));
  Remove(name);
  files_[Plain(newName)] = *content;
}

}  // namespace com::quarnel::util
