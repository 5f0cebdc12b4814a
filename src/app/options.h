// What the command line asks for. Every function here raises an exception whose text names the
// cause.
#pragma once

#include <optional>
#include <string>

#include "engine/configuration.h"
#include "platform/sdl/bitmap.h"

namespace app {

struct Options {
  std::optional<std::string> configurationFile;
  std::optional<std::string> dataFolder;
  platform::sdl::Size windowSize;
};

// None when it has printed the help or the version, and there is nothing more to do.
std::optional<Options> ParseCommandLine(int argc, char** argv);

// The defaults when no file was named.
engine::Configuration ReadConfiguration(const Options& options);
// The folder that was named, or the app's own under the user's XDG data folder.
std::string DataFolderPath(const Options& options);

}  // namespace app
