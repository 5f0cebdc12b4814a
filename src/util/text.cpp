/*
 * Turns text between UTF-8 bytes and code points, and builds the character tests, escaping,
 * shortening and URL encoding on top. Work that depends on what a character is decodes first,
 * looks at each code point and encodes the result again. Shortening and percent encoding stay with
 * the bytes, as they need only know where a character starts or which bytes are ASCII. The
 * functions keep no state between calls.
 */
#include "util/text.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace com::quarnel::util {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kNonJoiner = 0x200C;
constexpr char32_t kJoiner = 0x200D;

// Compares with ASCII ranges, so the locale has no say and every byte of a multibyte character is
// refused.
bool IsUnreserved(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
}

// The marks, embeddings, overrides and isolates that reorder the text around them, so that a name
// could show a line backwards or hide where it ends.
bool IsBidirectionalControl(char32_t codePoint) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  // Both ends of a range belong to it: 0x202E falls in the third, 0x202F in none.
  constexpr std::array<Range, 4> kControls = {
      {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}}};
  return std::ranges::any_of(kControls, [codePoint](const Range& range) {
    return codePoint >= range.first && codePoint <= range.last;
  });
}

// The bidirectional controls need their own test, as Unicode files them under format characters
// (Cf) and not under Cc.
bool IsControl(char32_t codePoint) {
  const utf8proc_category_t category = utf8proc_category(static_cast<int>(codePoint));
  return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_ZL ||
         category == UTF8PROC_CATEGORY_ZP || IsBidirectionalControl(codePoint);
}

std::string EscapeOf(char32_t codePoint) {
  constexpr char32_t kLastByte = 0xFF;
  switch (codePoint) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      return codePoint <= kLastByte ? fmt::format("\\x{:02x}", static_cast<int>(codePoint))
                                    : fmt::format("\\u{:04x}", static_cast<int>(codePoint));
  }
}

// Continuation bytes have 10 as their top bits: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3
// gives 0xC0.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The length of the character at the start of `text`, which is not empty, or below 1 for a byte
// that begins none.
utf8proc_ssize_t DecodeFirst(std::string_view text, utf8proc_int32_t& codePoint) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  // Passing the size keeps the read inside the view, which need not end in a zero byte.
  return utf8proc_iterate(bytes, std::ssize(text), &codePoint);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = DecodeFirst(text, codePoint);
    codePoints.push_back(length > 0 ? static_cast<char32_t>(codePoint) : kReplacementCharacter);
    // A bad byte is skipped alone, so the loop always moves on and decoding resumes at the next
    // byte: "a\xFF" "b" gives a, U+FFFD, b.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return codePoints;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = DecodeFirst(text, codePoint);
    // Must return before `remove_prefix`, where a negative length would turn into a huge one.
    if (length <= 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    // Writes at most four bytes and returns how many; a value above 0x10FFFF gives 0 and so adds
    // nothing.
    const auto length = utf8proc_encode_char(static_cast<int>(codePoint), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
  }
  return text;
}

// The views point into `codePoints`, whose storage must outlive them. For e, U+0301, x there is no
// break at 1, one at 2 and the end at 3, which gives two characters. Empty input gives an empty
// list.
std::vector<std::u32string_view> SplitCharacters(std::u32string_view codePoints) {
  std::vector<std::u32string_view> characters;
  // Carried from pair to pair, because flags and joined emoji cannot be split correctly from two
  // neighbours alone.
  utf8proc_int32_t state = 0;
  std::size_t start = 0;
  for (std::size_t end = 1; end <= codePoints.size(); ++end) {
    // The end is tested first, as `codePoints[end]` does not exist there.
    if (end == codePoints.size() ||
        utf8proc_grapheme_break_stateful(static_cast<int>(codePoints[end - 1]),
                                         static_cast<int>(codePoints[end]), &state)) {
      characters.push_back(codePoints.substr(start, end - start));
      start = end;
    }
  }
  return characters;
}

std::string ToLower(std::string_view text) {
  std::u32string codePoints = DecodeUtf8(text);
  // Maps one code point to one, so their number stays the same, though the length in bytes may
  // change.
  for (char32_t& codePoint : codePoints) codePoint = utf8proc_tolower(static_cast<int>(codePoint));
  return EncodeUtf8(codePoints);
}

bool IsWordCharacter(char32_t codePoint) {
  const utf8proc_category_t category = utf8proc_category(static_cast<int>(codePoint));
  // The letters, the marks and the digits are adjacent categories.
  return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_ND) ||
         category == UTF8PROC_CATEGORY_PC || codePoint == kNonJoiner || codePoint == kJoiner;
}

// Tabs and line breaks are not blanks here, as their category is Cc; a no-break space is one.
bool IsBlank(char32_t codePoint) {
  return utf8proc_category(static_cast<int>(codePoint)) == UTF8PROC_CATEGORY_ZS;
}

std::string EscapeControlCharacters(std::string_view text) {
  // Printable ASCII needs no decoding. DEL (0x7F) is left out because it is a control character.
  const bool isPlain =
      std::ranges::all_of(text, [](unsigned char byte) { return byte >= ' ' && byte < 0x7F; });
  if (isPlain) return std::string(text);
  std::string escaped;
  for (const char32_t codePoint : DecodeUtf8(text)) {
    // A backslash is no control character and passes unchanged, so escapes already in the text are
    // not escaped again.
    escaped += IsControl(codePoint) ? EscapeOf(codePoint) : EncodeUtf8({&codePoint, 1});
  }
  return escaped;
}

std::string Shorten(std::string_view text, std::size_t mostBytes) {
  if (text.size() <= mostBytes) return std::string(text);
  std::size_t cut = mostBytes;
  while (cut > 0 && IsContinuationByte(text[cut])) --cut;
  // The note comes on top of `mostBytes`. With "aé" (three bytes) and a limit of 2, the cut moves
  // back from the second byte of é to 1, giving "a... (2 more bytes)".
  return fmt::format("{}... ({} more bytes)", text.substr(0, cut), text.size() - cut);
}

std::string PercentEncode(std::string_view text) {
  // "." and ".." would move along the path.
  const bool isOnlyDots = text.find_first_not_of('.') == text.npos;
  std::string encoded;
  for (const char byte : text) {
    if (IsUnreserved(byte) && !isOnlyDots) {
      encoded += byte;
    } else {
      // Without the cast, a byte from 0x80 up could be formatted as a negative number; é becomes
      // "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace com::quarnel::util
