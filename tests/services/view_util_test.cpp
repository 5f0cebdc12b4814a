/*
 * Checks the static display helpers of ViewUtil by comparing their results with literal expected
 * values. The cases share no state, and most of the inputs sit on an edge: a user without a seat,
 * a tie in rounding, a zero total, a cut through a character.
 */
#include "services/view_util.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ViewUtilTest, TheUsersSeatIsViewZero) {
  // Views count on from the user's seat around the table: seat 1 seen from seat 2 of 4 is (1 - 2 +
  // 4) % 4 = 3. With -1 for the user's seat nothing is turned, and seat 1 stays view 1.
  EXPECT_EQ(ViewUtil::MapParticipantSeatToView(2, 2, 4), 0);
  EXPECT_EQ(ViewUtil::MapParticipantSeatToView(1, 2, 4), 3);
  EXPECT_EQ(ViewUtil::MapParticipantSeatToView(1, -1, 4), 1);
}

TEST(ViewUtilTest, Chips) {
  const struct {
    std::int64_t chips;
    const char *compact, *whole, *spaced;
  } cases[] = {
      {-999, "-999", "-999", "-999"},
      {1'499, "1K", "1K", "1 499"},
      {-1'500, "-2K", "-2K", "-1 500"},
      {999'999, "1000K", "1000K", "999 999"},
      {1'005'000, "1.01M", "1M", "1 005 000"},
      {999'999'999, "1000.00M", "1000M", "999 999 999"},
      {2'500'000'000, "2.50B", "3B", "2 500 000 000"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036.85B", "-9223372037B",
       "-9 223 372 036 854 775 808"},
  };
  // The unit is chosen before rounding, so 999'999 gives 1000K and not 1M. Ties round away from
  // zero: -1'500 gives -2K. As a double, 1.005 lies just below the tie and would print as 1.00.
  // The lowest int64 has no positive counterpart, so negating it first would overflow.
  for (const auto& each : cases) {
    EXPECT_EQ(ViewUtil::FormatNumber(each.chips), each.compact);
    EXPECT_EQ(ViewUtil::FormatNumber(each.chips, false), each.whole);
    EXPECT_EQ(ViewUtil::FormatNumberBySpace(each.chips), each.spaced);
  }
}

TEST(ViewUtilTest, Percentages) {
  // A zero total gives a bare "0" instead of a division. A share above zero shows at least 1%,
  // though 1 of 500 is 0.2%; otherwise the fraction is dropped, so 2 of 3 is 66%.
  EXPECT_EQ(ViewUtil::Percentage(5, 0), "0");
  EXPECT_EQ(ViewUtil::Percentage(0, 10), "0%");
  EXPECT_EQ(ViewUtil::Percentage(1, 500), "1%");
  EXPECT_EQ(ViewUtil::Percentage(2, 3), "66%");
  // A hundred times this part would not fit in 32 bits.
  EXPECT_EQ(ViewUtil::Percentage(1'000'000'000, 2'000'000'000), "50%");
}

TEST(ViewUtilTest, NamesAreCutBetweenCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Md. Karim", "Md. Karim"},
      {"G-12345678901", "G-1234567"},
      {"Md. Abdul Karim Mia", " Abdul"},
      {"A.Karimuddin Mia", ".Karimud"},
      {"Abdul Karim Chowdhury", "Abdul Karim Chowdhury"},
      {"G-123456😀😀", "G-123456"},
      {"G-123456e\u0301x", "G-123456"},
      {"😀😀 Abdul Karim", "😀😀 Abdul Karim"},
  };
  // The 9 counts units smaller than a character: after the eight of "G-123456" one is left, too
  // few for an emoji or for an e with its accent, so either is dropped whole. Length alone does
  // not cause a cut, as "Abdul Karim Chowdhury" shows.
  for (const auto& [name, cut] : cases) EXPECT_EQ(ViewUtil::FormatDisplayName(name, 9), cut);
}

}  // namespace
