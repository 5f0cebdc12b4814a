// make-assets: the build runs this to fill the app's asset folder.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/stages.h"

namespace {

// Shown both for a missing or unknown stage and for a wrong number of paths.
constexpr const char* kUsage =
    "expected one of\n"
    "  pictures DRAWINGS OUTPUT\n"
    "  countries ISO_CODES SYSTEM_FLAGS OWN_FLAGS OUTPUT\n"
    "  emoji FONT OUTPUT\n"
    "  sounds OUTPUT";

// A stage is chosen by its name together with its number of paths, so "emoji" with one path ends
// at the usage text.
void Run(const std::string& stage, const std::vector<std::string>& paths) {
  if (stage == "pictures" && paths.size() == 2) return assets::StagePictures(paths[0], paths[1]);
  if (stage == "countries" && paths.size() == 4) {
    return assets::StageCountries(paths[0], paths[1], paths[2], paths[3]);
  }
  if (stage == "emoji" && paths.size() == 2) return assets::StageEmoji(paths[0], paths[1]);
  if (stage == "sounds" && paths.size() == 1) return assets::StageSounds(paths[0]);
  throw std::runtime_error(kUsage);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 2) throw std::runtime_error(kUsage);
    // The paths are what follows the stage's name. The check above keeps this range from starting
    // past its end.
    Run(argv[1], {argv + 2, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make-assets: %s\n", error.what());
    // A failing status lets the build notice that the stage did not finish.
    return EXIT_FAILURE;
  }
}
