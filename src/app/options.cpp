/*
 * Turns the command line into `Options`, from which the configuration and the data folder are then
 * worked out. Parsing leaves both paths unset unless they were given, and the two later functions
 * choose what stands in for them. Failures leave as exceptions, while a request for help or the
 * version leaves as an empty result.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "util/data_folder.h"

namespace app {
namespace {

// The XDG rules have a relative path ignored.
std::optional<std::string> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  // Null is tested before the first character is read; an empty value fails the '/' test and
  // counts as unset.
  return value && *value == '/' ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::optional<Options> ParseCommandLine(int argc, char** argv) {
  Options options;
  std::string size = "1280x720";
  CLI::App commandLine("Twenty-nine, the card game for two partnerships.", "zandoril");
  commandLine.set_version_flag("--version", "Zandoril " ZANDORIL_VERSION);
  commandLine
      .add_option("--config", options.configurationFile,
                  "JSON file that names the lobby server, store links, ad ids and Facebook values")
      ->option_text("FILE");
  commandLine
      .add_option("--data-dir", options.dataFolder,
                  "Where settings and saved games are kept (default: $XDG_DATA_HOME/zandoril, "
                  "or ~/.local/share/zandoril)")
      ->option_text("DIR");
  commandLine.add_option("--size", size, fmt::format("The window's size (default: {})", size))
      ->option_text("WxH");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI11 raises help and version requests as `Success`; `exit` prints their text. Other parse
    // errors are not caught here and go on to the caller.
    commandLine.exit(request);
    return std::nullopt;
  }
  options.windowSize = platform::sdl::Size::Parse(size);
  return options;
}

engine::Configuration ReadConfiguration(const Options& options) {
  if (!options.configurationFile) return {};
  const std::string& path = *options.configurationFile;
  const std::optional<std::string> text = util::ReadFile(path);
  // A file that was named must exist; falling back to the defaults would hide a mistyped path.
  if (!text) throw std::runtime_error("there is no configuration file " + path);
  try {
    return engine::Configuration::Parse(*text);
  } catch (const util::DecodeError& error) {
    throw std::runtime_error(fmt::format("in the configuration file {}: {}", path, error.what()));
  }
}

std::string DataFolderPath(const Options& options) {
  if (options.dataFolder) return *options.dataFolder;
  // The first usable value wins: with XDG_DATA_HOME=data and HOME=/home/u, the relative path is
  // passed over and the answer is /home/u/.local/share/zandoril.
  if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME")) return *dataHome + "/zandoril";
  if (const auto home = AbsolutePathIn("HOME")) return *home + "/.local/share/zandoril";
  throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

}  // namespace app
