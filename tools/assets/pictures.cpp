/*
 * Turns the source drawings into flat SVG files under the same names, and draws the 32 card faces
 * from one template. The shared pieces are collected first, since flattening a drawing looks them
 * up. Then come the drawings at the top, the listed folders and the faces.
 */
#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "assets/composer.h"
#include "assets/files.h"
#include "assets/stages.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Both in the order of the cards' raw values.
constexpr std::array kSuits = {"diamonds", "clubs", "hearts", "spades"};
// With the suits this fixes the file names: the number is 8 times the suit's place plus the rank's
// place plus 1. The 7 of clubs is 9 and the jack of spades 32, so reordering either list renames
// cards.
constexpr std::array kRanks = {"7", "8", "queen", "king", "10", "ace", "9", "jack"};

constexpr std::array kPictureFolders = {"avatars", "cards", "icons", "lobby",
                                        "score",   "suits", "table", "trump"};

using Visitor = std::function<void(const Element& drawing, const fs::path& name)>;

// Visits the drawings that lie directly in `folder`. An error names the file.
void ForEachDrawing(const fs::path& folder, const Visitor& visit) {
  // Does not enter subfolders, which is why those are listed above and visited one by one.
  for (const fs::path& path : fs::directory_iterator(folder)) {
    if (path.extension() != ".svg") continue;
    try {
      visit(ParseXml(ReadWhole(path)), path.filename());
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
  }
}

void StageFolder(const Composer& composer, const fs::path& folder, const fs::path& output) {
  ForEachDrawing(folder, [&](const Element& drawing, const fs::path& name) {
    WriteWhole(output / name, WriteXml(composer.Flatten(drawing)));
  });
}

// Takes its own copy of the face, as each card overwrites the suit and rank that the template
// reads as `{suit}` and `{rank}`.
void StageFaces(const Composer& composer, Element face, const std::string& output) {
  int rawValue = 1;
  for (const char* suit : kSuits) {
    for (const char* rank : kRanks) {
      face.attributes["data-suit"] = suit;
      face.attributes["data-rank"] = rank;
      WriteWhole(fmt::format("{}/cards/{}.svg", output, rawValue++),
                 WriteXml(composer.Flatten(face)));
    }
  }
}

}  // namespace

void StagePictures(const std::string& drawings, const std::string& output) {
  Composer composer;
  // Completed before anything is flattened: the folder gives no fixed order, and a drawing may use
  // a piece from any sheet.
  ForEachDrawing(drawings + "/pieces",
                 [&](const Element& sheet, const fs::path&) { composer.AddPieces(sheet); });

  StageFolder(composer, drawings, output);
  for (const char* folder : kPictureFolders) {
    StageFolder(composer, fs::path(drawings) / folder, fs::path(output) / folder);
  }
  // The template lies among the pieces, so its ids are shared already. Flattening adds a drawing's
  // ids again and raises for one that is taken, so nothing in this file may have an id.
  StageFaces(composer, ParseXml(ReadWhole(drawings + "/pieces/face.svg")), output);
}

}  // namespace assets
