#include "simulate/online/mutation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace simulate {
namespace {

constexpr std::string_view kUpdate =
    R"({"eventSerial":7,"code":1737,"room":{"game":{"state":4,"gameData":{"state":256,)"
    R"("cards":[3,9,12],"turnDatas":[{"seat":1,"rawValue":5}]},"participants":[)"
    R"({"status":"active","displayName":"Ann"}]}},"seat":2})";

TEST(Mutation, ReachesEveryValueAtAnyDepth) {
  std::set<std::string> changed;
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    util::Random random(seed);
    if (const std::optional<Mutation> mutation = ChooseMutation(kUpdate, random)) {
      changed.insert(mutation->path);
    }
  }
  for (const std::string& path : PathsOf(kUpdate)) EXPECT_TRUE(changed.contains(path)) << path;
  // A list of numbers counts as one value, and its elements are reached through it.
  EXPECT_TRUE(changed.contains("/room/game/gameData/cards/1"));
  EXPECT_TRUE(changed.contains("/room/game/participants/0/displayName"));
}

// The client chooses its path by states, codes, seats, serials and the turn data; a change should
// mostly fall there rather than on a name that only describes.
TEST(Mutation, FavoursTheValuesThatSteerTheClient) {
  std::map<std::string, int> chosen;
  for (std::uint64_t seed = 0; seed < 4000; ++seed) {
    util::Random random(seed);
    if (const std::optional<Mutation> mutation = ChooseMutation(kUpdate, random)) {
      ++chosen[mutation->path];
    }
  }
  const int named = chosen["/room/game/participants/0/displayName"];
  for (const char* steering : {"/room/game/gameData/state", "/code", "/seat", "/eventSerial",
                               "/room/game/gameData/turnDatas/0/seat"}) {
    EXPECT_GT(chosen[steering], 5 * named) << steering;
  }
}

TEST(Mutation, ChangesTheValueAskedFor) {
  util::Random random(3);
  const std::optional<Mutation> mutation =
      ChooseMutationAt(kUpdate, "/room/game/gameData/state", random);
  ASSERT_TRUE(mutation);
  EXPECT_EQ(mutation->path, "/room/game/gameData/state");
  EXPECT_TRUE(Apply(kUpdate, *mutation));
  EXPECT_FALSE(ChooseMutationAt(kUpdate, "/room/nothing", random));
}

TEST(Mutation, MakesWhatItsKindSays) {
  const struct {
    Mutation mutation;
    std::string_view part;  // Of the changed text.
  } kCases[] = {
      {{"/seat", MutationKind::Null}, R"("seat":null)"},
      {{"/seat", MutationKind::OtherType}, R"("seat":"2")"},
      {{"/seat", MutationKind::Fraction}, R"("seat":2.5)"},
      {{"/seat", MutationKind::Huge}, R"("seat":18446744073709551616)"},
      {{"/room/game/gameData/state", MutationKind::Unnamed}, R"("state":4093)"},
      {{"/room/game/participants/0/status", MutationKind::Unnamed}, R"("status":"x")"},
      {{"/room/game/participants/0/displayName", MutationKind::LoneSurrogate}, R"("Ann\ud83d")"},
      {{"/room/game/participants/0/displayName", MutationKind::NotUtf8}, "\"Ann\xC3\x28\xFF\""},
      {{"/room/game/participants/0/displayName", MutationKind::Bidirectional}, "Ann\u202E"},
      {{"/room/game/gameData/cards", MutationKind::TooDeep}, R"("cards":[[[[)"},
  };
  for (const auto& [mutation, part] : kCases) {
    const std::optional<std::string> changed = Apply(kUpdate, mutation);
    ASSERT_TRUE(changed) << mutation.path;
    EXPECT_NE(changed->find(part), std::string::npos) << *changed;
  }
}

TEST(Mutation, LeavesAloneWhatItCannotChange) {
  util::Random random(1);
  EXPECT_FALSE(ChooseMutation("not JSON", random));
  EXPECT_FALSE(ChooseMutation("{}", random));
  EXPECT_FALSE(Apply(kUpdate, {"/nothing", MutationKind::Null}));
  // A kept change meets a message whose value has another type, where the change does not fit.
  EXPECT_FALSE(Apply(kUpdate, {"/seat", MutationKind::LongName}));
}

}  // namespace
}  // namespace simulate
