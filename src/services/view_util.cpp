/*
 * Formats chips, percentages and player names for display, and maps table seats to view positions.
 * It keeps no state. Chip amounts are worked on as unsigned magnitudes and get their sign back at
 * the end. Name lengths are counted in UTF-16 units, but cuts fall only between whole characters.
 */
#include "services/view_util.h"

#include <fmt/core.h>

#include <algorithm>

#include "util/text.h"

namespace {

constexpr std::uint64_t kThousand = 1'000;
constexpr std::uint64_t kMillion = 1'000'000;
constexpr std::uint64_t kBillion = 1'000'000'000;

constexpr std::u32string_view kSeparators = U" .-";  // In the order they are looked for.
constexpr int kLastSeparatorIndex = 3;

std::uint64_t Magnitude(std::int64_t number) {
  const auto bits = static_cast<std::uint64_t>(number);
  // Unsigned negation also covers the lowest 64-bit value, whose positive counterpart does not fit
  // in the signed type.
  return number < 0 ? 0 - bits : bits;
}

std::string InUnits(std::uint64_t amount, std::uint64_t unit, char letter, bool hasFraction) {
  const std::uint64_t step = hasFraction ? unit / 100 : unit;
  // Adding half a step rounds to the nearest. 1,234,567 in millions with a fraction has a step of
  // 10,000, giving 123 steps and "1.23M"; without one it gives "1M".
  const std::uint64_t steps = (amount + step / 2) / step;
  if (hasFraction) return fmt::format("{}.{:02}{}", steps / 100, steps % 100, letter);
  return fmt::format("{}{}", steps, letter);
}

int UnitCount(std::u32string_view text) {
  // Code points above 0xFFFF take two UTF-16 units, so each is counted once more.
  const auto pairs = std::ranges::count_if(text, [](char32_t each) { return each > 0xFFFF; });
  return static_cast<int>(std::ssize(text) + pairs);
}

// The whole characters that fit in `units`.
std::string Cut(std::u32string_view text, int units) {
  std::size_t length = 0;
  for (const std::u32string_view character : util::SplitCharacters(text)) {
    units -= UnitCount(character);
    // A character that does not fit is left out whole. A negative limit gives an empty string.
    if (units < 0) break;
    length += character.size();
  }
  return util::EncodeUtf8(text.substr(0, length));
}

}  // namespace

int ViewUtil::MapParticipantSeatToView(int seat, int mySeat, int totalSeats) {
  if (mySeat <= 0) return seat;
  // The player's own seat becomes 0 and the others follow in order. With `mySeat` 3 of 6, seat 5
  // maps to 2, and seat 1 to -2 + 6 = 4.
  const int view = seat - mySeat;
  return view < 0 ? view + totalSeats : view;
}

std::string ViewUtil::FormatNumber(std::int64_t chips, bool isUseDecimeal) {
  const std::uint64_t amount = Magnitude(chips);
  if (amount < kThousand) return std::to_string(chips);
  const std::string sign = chips < 0 ? "-" : "";
  if (amount < kMillion) return sign + InUnits(amount, kThousand, 'K', false);
  if (amount < kBillion) return sign + InUnits(amount, kMillion, 'M', isUseDecimeal);
  return sign + InUnits(amount, kBillion, 'B', isUseDecimeal);
}

std::string ViewUtil::FormatNumberBySpace(std::int64_t chips) {
  constexpr int kGroupSize = 3;
  std::string digits = std::to_string(Magnitude(chips));
  // Works from the right, so the positions still to come do not shift: "1234567" becomes "1234
  // 567", then "1 234 567".
  for (auto gap = std::ssize(digits) - kGroupSize; gap > 0; gap -= kGroupSize) {
    digits.insert(gap, " ");
  }
  return chips < 0 ? "-" + digits : digits;
}

std::string ViewUtil::Percentage(int value, int total) {
  if (total <= 0) return std::to_string(total);
  // Widened first, because a large `value` times 100 would overflow an int.
  const std::int64_t product = std::int64_t{value} * 100;
  // Division truncates towards zero, so a negative remainder needs one less: -1 of 3 gives -34%. 2
  // of 3 gives 66%, and 1 of 300 is raised from 0% to 1%.
  const std::int64_t floor = product / total - (product % total < 0 ? 1 : 0);
  return fmt::format("{}%", product > 0 ? std::max<std::int64_t>(floor, 1) : floor);
}

std::string ViewUtil::FormatDisplayName(std::string_view name, int max) {
  const std::u32string decoded = util::DecodeUtf8(name);
  const std::u32string_view text = decoded;
  if (UnitCount(text) <= max) return std::string(name);
  // Guest names are cut from the start, before any search for separators.
  if (name.starts_with(GUEST_INITIAL)) return Cut(text, max);

  for (const char32_t separator : kSeparators) {
    const std::size_t position = text.find(separator);
    if (position == text.npos) continue;
    const int index = UnitCount(text.substr(0, position));
    // Only the first separator of each kind is considered. One that lies further in than this is
    // passed over for the next kind.
    if (index <= kLastSeparatorIndex) return Cut(text.substr(position), max - index);
  }
  // With no separator near the start the name stays whole, so the result can be longer than `max`.
  return std::string(name);
}
