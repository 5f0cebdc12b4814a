// Replays what the fuzzer has found, and keeps its targets in working order.
#include <gmock/gmock.h>

#include <filesystem>

#include "fuzz/mutator.h"
#include "util/data_folder.h"

namespace fuzz {

// GoogleTest finds this by the namespace of its argument, so it must stay outside the unnamed one;
// otherwise a target is not printed by its name.
void PrintTo(const Target& target, std::ostream* stream) { *stream << target.name; }

namespace {

namespace fs = std::filesystem;

// Texts by file name.
std::map<std::string, std::string> CasesOf(std::string_view target) {
  std::map<std::string, std::string> cases;
  std::error_code noneKept;
  // With the error code, a target that has no folder gives an empty map instead of an exception.
  for (const auto& file : fs::directory_iterator(fs::path(FUZZ_CASES) / target, noneKept)) {
    cases[file.path().filename()] = util::ReadFile(file.path()).value();
  }
  return cases;
}

TEST(FuzzSocket, SurvivesItsCases) {
  const auto cases = CasesOf(kSocketTarget);
  // Without cases the loop below would pass having tested nothing.
  ASSERT_FALSE(cases.empty());
  for (const auto& [name, lines] : cases) EXPECT_NO_THROW(FeedSocket(lines)) << name;
}

using FuzzTarget = testing::TestWithParam<Target>;

TEST_P(FuzzTarget, SurvivesItsCasesAndANewOne) {
  for (const auto& [name, text] : CasesOf(GetParam().name)) {
    SCOPED_TRACE(name);
    const Case plan = util::FromJson<Case>(text, util::Dialect::Settings);
    Tamperer tamperer(plan);
    EXPECT_NO_THROW(GetParam().play(tamperer));
    // A kept edit that no longer finds its place would leave the run untouched there, and the case
    // would test less than it seems to.
    EXPECT_EQ(tamperer.editsMade(), plan.edits.size()) << "the case no longer fits the run";
  }

  // Starts from an empty case with the fixed seed 1, so the new case is the same on each run.
  Tamperer tamperer(Mutator(GetParam()).Mutate({}, 1));
  GetParam().play(tamperer);
  EXPECT_GT(tamperer.editsMade(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzTarget, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
