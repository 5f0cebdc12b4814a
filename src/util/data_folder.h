// The app's private folder: whole files under plain names.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "util/namespace.h"

namespace com::quarnel::util {

// The base of every failure to store or to read back data.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A file could not be read, written or deleted.
class IoError : public DataError {
 public:
  using DataError::DataError;
};

class FileNotFoundError : public IoError {
 public:
  using IoError::IoError;
};

// Every operation raises `IoError` when it fails, and for a name that is not a plain file name.
class DataFolder {
 public:
  virtual ~DataFolder() = default;

  // None when there is no such file. Anything but a regular file cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  // All or nothing: after a failure or a kill the old content is whole.
  virtual void Write(const std::string& name, std::string_view content) = 0;
  // False when there was no such file.
  virtual bool Remove(const std::string& name) = 0;
  virtual bool Exists(const std::string& name) const = 0;
  virtual void Rename(const std::string& name, const std::string& newName) = 0;
};

// A folder on disk. Its files are readable by their owner only.
class DiskFolder final : public DataFolder {
 public:
  // Creates the folder when it is missing; raises `IoError` when it cannot be written to.
  explicit DiskFolder(std::string path);

  const std::string& path() const { return path_; }

  std::optional<std::string> Read(const std::string& name) const override;
  void Write(const std::string& name, std::string_view content) override;
  bool Remove(const std::string& name) override;
  bool Exists(const std::string& name) const override;
  void Rename(const std::string& name, const std::string& newName) override;

 private:
  std::string PathOf(const std::string& name) const;

  std::string path_;
};

// A folder in memory, for tests and simulations.
class MemoryFolder final : public DataFolder {
 public:
  std::optional<std::string> Read(const std::string& name) const override;
  void Write(const std::string& name, std::string_view content) override;
  bool Remove(const std::string& name) override;
  bool Exists(const std::string& name) const override;
  void Rename(const std::string& name, const std::string& newName) override;

  // While set, every write fails as on a full disk.
  bool isFull = false;

 private:
  std::map<std::string, std::string> files_;
};

// Moves a file that cannot be used out of the way of a new one, and keeps it for a person to look
// at: to "NAME.damaged", or "NAME.damaged2" and on when that is taken. Gives the name it now has.
std::string SetAside(DataFolder& folder, const std::string& name);

// A file descriptor, closed with this object.
class OpenFile {
 public:
  // As `open`, never inherited by another program. Files that it creates are their owner's only.
  OpenFile(const std::string& path, int flags);
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&&) = delete;
  ~OpenFile();

  bool IsOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

// `path` opened to read: closed when there is no such file. Other failures raise `IoError`, and so
// does anything but a regular file (a folder, a FIFO, a device), at once.
OpenFile OpenToRead(const std::string& path);

// The whole file at `path`; none when there is no such file. Other failures raise `IoError`, and
// so does anything but a regular file (a folder, a FIFO, a device), at once.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace com::quarnel::util
