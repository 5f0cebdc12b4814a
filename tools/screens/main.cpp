// screens DIR [--size WxH] [--only GROUP]: reaches every screen and popup by taps and saves each as
// a PNG. It needs no display. It fails when a screen cannot be reached or lacks a picture or glyph.
#include <CLI/CLI.hpp>

#include "platform/sdl/bitmap.h"
#include "screens/groups.h"

namespace {

// One group that fails does not keep the others from being seen.
bool TryGroup(const screens::Group& group, screens::Photographer& photographer) {
  try {
    group.photograph(photographer);
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "screens: {}: {}\n", group.name, error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) try {
  std::string folder;
  std::string size = "1280x720";
  std::string only;
  std::vector<std::string> groupNames;
  for (const screens::Group& group : screens::kGroups) groupNames.emplace_back(group.name);

  CLI::App commandLine("Saves a picture of every screen and popup.");
  commandLine.add_option("DIR", folder, "Where the pictures go")->required();
  commandLine.add_option("--size", size, "Their size, as WxH")->capture_default_str();
  commandLine.add_option("--only", only, "One group alone")->check(CLI::IsMember(groupNames));
  CLI11_PARSE(commandLine, argc, argv);

  screens::Photographer photographer(folder, platform::sdl::Size::Parse(size).ToVec2());
  bool isComplete = true;
  for (const screens::Group& group : screens::kGroups) {
    if (only.empty() || group.name == only) isComplete &= TryGroup(group, photographer);
  }
  return isComplete && photographer.warningCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "screens: {}\n", error.what());
  return EXIT_FAILURE;
}
