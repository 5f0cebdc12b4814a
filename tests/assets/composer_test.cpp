/*
 * Checks the composer from XML text to XML text, so parsing and writing are exercised along with
 * it. A shared helper supplies a small library of pieces, and each test passes a drawing that uses
 * them or goes without. Results are compared as strings, so the order of elements and attributes
 * counts.
 */
#include "assets/composer.h"

#include <gmock/gmock.h>

namespace assets {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each call has its own composer, so no piece carries over between cases. The body starts on the
// line of the `<svg>` tag, which keeps line numbers in errors equal to the body's own.
std::string Flatten(const std::string& body) {
  Composer composer;
  composer.AddPieces(ParseXml(R"(<svg>
    <!-- A <comment>. -->
    <linearGradient id="gold"/><linearGradient id="unused"/>
    <circle id="dot" fill="{ink}"/>
  </svg>)"));
  return WriteXml(composer.Flatten(ParseXml("<svg>" + body + "</svg>")));
}

TEST(Composer, HandsValuesDownToPiecesAndBringsTheirGradients) {
  // The nearest value wins: the first circle takes the gold of its own `use`, the second the red
  // of the group. Only the gradient that is referred to reaches `defs`.
  EXPECT_EQ(
      Flatten(
          R"svg(<g data-ink="red"><use href="#dot" data-ink="url(#gold)"/><use href="#dot"/></g>)svg"),
      R"svg(<svg><defs><linearGradient id="gold"/></defs>)svg"
      R"svg(<g><g><circle fill="url(#gold)"/></g><g><circle fill="red"/></g></g></svg>)svg");
}

TEST(Composer, StepsAndMirrorsWithinAShapesOwnTransform) {
  // Copy n carries the step n times, counted from 0, after the shape's own transform.
  EXPECT_THAT(Flatten(R"(<path transform="own" repeat="3" step="on"/>)"),
              HasSubstr(R"(<g><path transform="own"/><path transform="own on"/>)"
                        R"(<path transform="own on on"/></g>)"));
  EXPECT_THAT(Flatten(R"(<path transform="own" mirror="x"/>)"),
              HasSubstr(R"svg(<path transform="own"/><path transform="own scale(-1 1)"/>)svg"));
}

// The loader would draw each of these wrongly without a word.
TEST(Composer, ReportsMistakesInADrawing) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<use href="#dott"/>)", "no piece is named dott"},
      {R"svg(<path fill="url(#silver)"/>)svg", "no piece is named silver"},
      {R"(<use href="#dot"/>)", "no value for {ink}"},
      {R"(<path id="dot"/>)", "two pieces are named dot"},
      {"\n<g>", "line 2: expected g>"},
      {R"(<path d="M0 0/>)", "line 1: expected \""}};
  for (const auto& mistake : cases) {
    // Parsing runs inside the lambda too, so the matcher also catches the errors of the last two
    // cases.
    EXPECT_THAT([&] { Flatten(mistake.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace assets
