// How every screen places seats and writes chips, percentages and names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ViewUtil {
 public:
  static constexpr std::string_view GUEST_INITIAL = "G-";

  // Chips that were won are counted onto their label in steps. The times are seconds.
  static constexpr float kCountUpDelay = 0.2f;
  static constexpr float kCountUpStepTime = 0.02f;
  static constexpr int kCountUpSteps = 10;

  ViewUtil() = delete;

  // The user's seat is view 0; views 1, 2 and 3 lie to the right, at the top and to the left.
  static int MapParticipantSeatToView(int seat, int mySeat, int totalSeats);

  // 999, 2K, 1.23M, 2.50B; without decimals 1M and 3B. Halves round away from zero.
  static std::string FormatNumber(std::int64_t chips, bool isUseDecimeal = true);
  // 1 234 567.
  static std::string FormatNumberBySpace(std::int64_t chips);
  // Rounded down, but never to 0% for a share above nothing. A total of 0 or less stands for
  // itself.
  static std::string Percentage(int value, int total);

  // A guest's name is cut to `max`. Another long name loses a short first word ("Md. ") and is cut
  // likewise, or else stays whole. Lengths count 16-bit units; no character is ever split.
  static std::string FormatDisplayName(std::string_view name, int max);
};
