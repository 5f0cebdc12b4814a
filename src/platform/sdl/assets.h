// The pictures, sounds and fonts that the build stages beside the program.
#pragma once

#include <optional>
#include <string>

namespace platform::sdl {

std::string AssetPath(const std::string& path);
// None, with a warning the first time, for a file that is missing or cannot be read.
std::optional<std::string> ReadAsset(const std::string& path);

// For what would otherwise be logged in every frame.
void WarnOnce(const std::string& line);

}  // namespace platform::sdl
