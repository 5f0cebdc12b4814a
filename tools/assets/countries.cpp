/*
 * Makes the country table and two pictures of each country's flag, one square and one oblong. For
 * each entry of the ISO list it adds a row and stages the flag, from our own drawing where there
 * is one and from the system's set otherwise. Both sources end in `SaveFlags`, which needs to know
 * what part of the picture is cloth, as only the system's pictures have a margin.
 */
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <string_view>

#include "assets/bitmap.h"
#include "assets/files.h"
#include "assets/stages.h"
#include "util/json.h"
#include "util/text.h"

namespace assets {
namespace {

constexpr const char* kUnknownCountry = "ZZ";

// Where the cloth lies in a system flag's picture, inside its margin and bevel.
constexpr SDL_Rect kCloth{.x = 30, .y = 32, .w = 260, .h = 176};
constexpr int kRectWidth = 144;
constexpr int kFlagHeight = 96;
constexpr float kSquareCornerRadius = 12;
constexpr float kRectCornerRadius = 8;

// Flags known by what stands at their hoist: their square is cut from that end.
constexpr std::string_view kCutAtHoist =
    "AE AW BH BJ BS BY CD CF CL CN CU CW CZ DJ ER GQ GR GW JO KM KW LR MG MH MN MT MY MZ NA NR OM "
    "PH PR PS QA SB SD SG SI SK SS SX TG TL TM TO TW US UM UY UZ VU WS ZA ZW";

// Drawn square in both sets.
constexpr std::string_view kNeverOblong = "CH NP";

// Finds whole codes only, because a space stands between any two. A list split over several
// literals therefore needs the space at the end of each part.
bool IsListed(std::string_view codes, const std::string& code) {
  return codes.find(code) != codes.npos;
}

std::string EverydayName(const util::Json& country) {
  // The standard has only formal names for these.
  const std::map<std::string, std::string> shortNames = {{"BN", "Brunei"},
                                                         {"BQ", "Caribbean Netherlands"},
                                                         {"CD", "DR Congo"},
                                                         {"FK", "Falkland Islands"},
                                                         {"FM", "Micronesia"},
                                                         {"MF", "Saint Martin"},
                                                         {"PS", "Palestine"},
                                                         {"RU", "Russia"},
                                                         {"SH", "Saint Helena"},
                                                         {"SX", "Sint Maarten"},
                                                         {"VA", "Vatican City"},
                                                         {"VG", "British Virgin Islands"},
                                                         {"VI", "U.S. Virgin Islands"}};
  // The names above win over both names in the standard's entry.
  const auto shortName = shortNames.find(country.at("alpha_2"));
  if (shortName != shortNames.end()) return shortName->second;
  return country.at(country.contains("common_name") ? "common_name" : "name");
}

// The part of the cloth that says most about the flag.
SDL_Rect SquareOf(const SDL_Rect& cloth, const std::string& code) {
  // From 0 at the hoist to 1 at the fly.
  const std::map<std::string, double> offCentre = {{"BD", 0.35}, {"LK", 1}, {"PK", 0.3}};
  double place = IsListed(kCutAtHoist, code) ? 0 : 0.5;
  // Comes second so that a flag's own place overrides the two general ones.
  if (offCentre.contains(code)) place = offCentre.at(code);
  // The square is as wide as the cloth is high and slides along what is left. For the system cloth
  // that is 260 - 176 = 84: 0 puts it at x = 30, 0.5 at 72, and 1 at 114, where it ends at the
  // fly, 290. For BD, 0.35 gives 29.4, cut to 29, so x = 59.
  return {cloth.x + static_cast<int>(place * (cloth.w - cloth.h)), cloth.y, cloth.h, cloth.h};
}

// `cloth` is the part of `picture` that the flag covers.
void SaveFlags(const Bitmap& picture, const SDL_Rect& cloth, const std::string& code,
               const std::string& output) {
  Bitmap square = picture.Resampled(SquareOf(cloth, code), kFlagHeight, kFlagHeight);
  square.RoundCorners(kSquareCornerRadius);
  square.SavePng(fmt::format("{}/flags/square/{}.png", output, code));

  // The whole cloth, 144 by 96 or, for the flags listed as square, 96 by 96.
  Bitmap rect = picture.Resampled(cloth, IsListed(kNeverOblong, code) ? kFlagHeight : kRectWidth,
                                  kFlagHeight);
  rect.RoundCorners(kRectCornerRadius);
  rect.SavePng(fmt::format("{}/flags/rect/{}.png", output, code));
}

}  // namespace

void StageCountries(const std::string& isoCodes, const std::string& systemFlags,
                    const std::string& ownFlags, const std::string& output) {
  const auto stageFlags = [&](const std::string& code) {
    const std::string ownFlag = fmt::format("{}/{}.svg", ownFlags, code);
    // An own drawing replaces the system's picture and is taken to be cloth from edge to edge.
    if (std::filesystem::exists(ownFlag)) {
      const Bitmap picture = Bitmap::Load(ownFlag);
      SaveFlags(picture, {0, 0, picture.Width(), picture.Height()}, code, output);
    } else {
      // The system's files have lower-case names, so "US" is read from "us.png". The pictures
      // written keep the code's capitals, as in the table.
      SaveFlags(Bitmap::Load(fmt::format("{}/{}.png", systemFlags, util::ToLower(code))), kCloth,
                code, output);
    }
  };

  const util::Json standard = util::ParseJson(ReadWhole(isoCodes));
  util::Json table;
  for (const util::Json& country : standard.at("3166-1")) {
    const std::string code = country.at("alpha_2");
    // Rows keep the order of the standard's list.
    table["Wrapper"].push_back({{"Name", EverydayName(country)}, {"Code", code}});
    stageFlags(code);
  }
  // Gets its pictures but no row in the table.
  stageFlags(kUnknownCountry);
  // Written after all flags, so a flag that cannot be loaded stops the stage before the table is
  // there.
  WriteWhole(output + "/Files/countryISO.json", util::DumpJson(table));
}

}  // namespace assets
