#include <gmock/gmock.h>

#include "util/event.h"
#include "util/random.h"
#include "util/text.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::Lt;

TEST(Random, CoversItsRangeEvenlyAndExcludesTheMaximum) {
  util::Random random(1);
  std::array<int, 5> counts{};
  for (int draw = 0; draw < 50'000; ++draw) ++counts.at(random.Range(-2, 3) + 2);
  EXPECT_THAT(counts, Each(AllOf(Gt(9'600), Lt(10'400))));
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Event, ListenersMayChangeTheListDuringACall) {
  util::Lifetime owner;
  auto shortLived = std::make_unique<util::Lifetime>();
  util::Event<> event;
  std::string calls;
  util::ListenerId removed = 0;
  event.Add(owner, [&] {
    calls += "first ";
    event.Remove(removed);
    shortLived.reset();
    event.Add(owner, [&] { calls += "added "; });
  });
  removed = event.Add(owner, [&] { calls += "removed "; });
  event.Add(*shortLived, [&] { calls += "orphan "; });

  event();
  event();
  EXPECT_EQ(calls, "first first added ");
}

TEST(Text, CharactersKeepTheirMarksAndBadBytesAreReplaced) {
  EXPECT_EQ(util::SplitCharacters(util::DecodeUtf8("aকি👍🏽")).size(), 3u);
  EXPECT_EQ(util::EncodeUtf8(util::DecodeUtf8("a\xff\xc3")), "a��");
}

TEST(Text, PercentEncodingLeavesOneSegment) {
  EXPECT_EQ(util::PercentEncode("a.b/../c?d é"), "a.b%2F..%2Fc%3Fd%20%C3%A9");
  EXPECT_EQ(util::PercentEncode(".."), "%2E%2E");
}

}  // namespace
