/*
 * Covers the small utilities that other code builds on: random ranges, events whose listeners
 * change during a call, text decoding and escaping, log lines and percent encoding. The tests are
 * independent, and the log test sets up an environment of its own so that its capture sees that
 * environment's log.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "util/environment.h"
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
  // Adding 2 maps -2..2 to the indices 0..4. A draw of 3, the excluded maximum, would make at()
  // throw.
  for (int draw = 0; draw < 50'000; ++draw) ++counts.at(random.Range(-2, 3) + 2);
  // 50'000 draws over 5 values give about 10'000 each, and the fixed seed makes the counts
  // repeatable.
  EXPECT_THAT(counts, Each(AllOf(Gt(9'600), Lt(10'400))));
  // An empty range gives its minimum.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Event, ListenersMayChangeTheListDuringACall) {
  util::Lifetime owner;
  auto shortLived = std::make_unique<util::Lifetime>();
  util::Event<> event;
  std::string calls;
  // Declared ahead of the first listener, which captures it by reference and reads the id only
  // when the event is called.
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
  // In the first call the first listener removes the second, ends the third one's owner and adds a
  // fourth, which waits for the next call. The second call runs that one and adds another, which
  // is not reached.
  EXPECT_EQ(calls, "first first added ");
}

TEST(Text, CharactersKeepTheirMarksAndBadBytesAreReplaced) {
  // Five code points make three characters: the vowel sign stays with its letter and the skin tone
  // with its thumb.
  EXPECT_EQ(util::SplitCharacters(util::DecodeUtf8("aকি👍🏽")).size(), 3u);
  EXPECT_EQ(util::EncodeUtf8(util::DecodeUtf8("a\xff\xc3")), "a��");
}

TEST(Text, ControlCharactersAreEscapedOnceAndLongTextIsCutBetweenCharacters) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain, and রাণী", "plain, and রাণী"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"\x1b[2J\x7f\u0085\u2028", "\\x1b[2J\\x7f\\x85\\u2028"},
      {"\xff\x9b", "\uFFFD\uFFFD"},
      {"user\u202Egpj.exe", "user\\u202egpj.exe"},
      {"\u061C\u200E\u200F\u202A\u202D\u2066\u2069",
       R"(\u061c\u200e\u200f\u202a\u202d\u2066\u2069)"},
      {"\u200D\u2065\u206A", "\u200D\u2065\u206A"},
  };
  // Escaping a second time must change nothing, so a backslash itself is not escaped. The byte
  // 0x9b alone is malformed UTF-8 and is replaced, not taken for the control character of that
  // number.
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(util::EscapeControlCharacters(text), escaped) << text;
    EXPECT_EQ(util::EscapeControlCharacters(escaped), escaped) << text;
  }
  // The text is 12 bytes, 3 to a code point. A limit of 4 falls inside the second, so 3 bytes stay
  // and 9 are counted as cut.
  EXPECT_EQ(util::Shorten("রাণী", 4), "র... (9 more bytes)");
  EXPECT_EQ(util::Shorten("short", 5), "short");
}

TEST(Log, EveryLineReachesTheHooksAsOneLine) {
  util::Environment environment;
  const util::Environment::Scope scope(environment);
  // Must come after the scope, since it hooks the log that is current when it is made.
  const LogCapture log;
  util::LogError("{}\nzandoril: error: {}", "first", util::FromOutside(std::string(1000, '\a')));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(log.errors.front(), testing::StartsWith("first\\nzandoril: error: \\x07\\x07"));
  // The outside text is cut before it is escaped: 300 of its 1000 bytes remain, each written as
  // four characters.
  EXPECT_THAT(log.errors.front(), testing::EndsWith("\\x07... (700 more bytes)"));
}

TEST(Text, PercentEncodingLeavesOneSegment) {
  EXPECT_EQ(util::PercentEncode("a.b/../c?d é"), "a.b%2F..%2Fc%3Fd%20%C3%A9");
  // Dots stay as they are inside a name, but a segment of just ".." would mean the parent folder,
  // so here they are encoded.
  EXPECT_EQ(util::PercentEncode(".."), "%2E%2E");
}

}  // namespace
