// The pictures, sounds and fonts that the build stages beside the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::sdl {

// None, with a warning the first time, for a file that is missing or cannot be read.
std::optional<std::string> ReadAsset(const std::string& path);

// An asset of which only the parts that are read take memory.
class MappedAsset {
 public:
  explicit MappedAsset(const std::string& path);
  MappedAsset(const MappedAsset&) = delete;
  MappedAsset& operator=(const MappedAsset&) = delete;
  ~MappedAsset();

  // Empty when the file is missing or cannot be read.
  std::string_view bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
};

// For what would otherwise be logged in every frame.
void WarnOnce(const std::string& line);

}  // namespace platform::sdl
