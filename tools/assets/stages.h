// The steps that fill the app's asset folder, `output`. assets/README.md lists what they make.
// Each raises `std::runtime_error` when it fails.
#pragma once

#include <string>

namespace assets {

// Flattens every drawing under `drawings`, and composes the 32 card faces.
void StagePictures(const std::string& drawings, const std::string& output);

// The country table and both sets of flags. `ownFlags` holds our drawings, which take precedence.
void StageCountries(const std::string& isoCodes, const std::string& systemFlags,
                    const std::string& ownFlags, const std::string& output);

void StageEmoji(const std::string& fontFile, const std::string& output);

void StageSounds(const std::string& output);

}  // namespace assets
