#include "util/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <optional>

#include "util/text.h"

namespace com::quarnel::util {
namespace {

constexpr std::size_t kLargestText = 4 << 20;
constexpr int kDeepestNesting = 32;
// An ordered object finds a key by searching, so reading one takes quadratic time.
constexpr std::size_t kMostKeys = 2000;

// Walks a text without building it, to refuse what would exhaust the stack or stall a frame.
class LimitCheck final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }

  bool key(string_t&) override {
    if (++keyCounts_.back() > kMostKeys) throw DecodeError("a JSON object has too many keys");
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    throw DecodeError(fmt::format("not valid JSON (at byte {})", position));
  }

 private:
  bool Enter() {
    if (std::ssize(keyCounts_) == kDeepestNesting) throw DecodeError("JSON is nested too deeply");
    keyCounts_.push_back(0);
    return true;
  }

  bool Leave() {
    keyCounts_.pop_back();
    return true;
  }

  std::vector<std::size_t> keyCounts_;
};

constexpr std::string_view kUnicodeEscape = "\\u";
constexpr std::size_t kUnicodeEscapeSize = 6;  // A backslash, a "u" and four hexadecimal digits.
constexpr std::string_view kReplacementEscape = "\\ufffd";
constexpr std::uint16_t kFirstHighSurrogate = 0xD800;
constexpr std::uint16_t kFirstLowSurrogate = 0xDC00;
constexpr std::uint16_t kLastLowSurrogate = 0xDFFF;

// The UTF-16 unit that the escape at `at` writes in hexadecimal, if one is there.
std::optional<std::uint16_t> UnicodeEscapeAt(std::string_view text, std::size_t at) {
  if (text.size() < at + kUnicodeEscapeSize || !text.substr(at).starts_with(kUnicodeEscape)) {
    return std::nullopt;
  }
  const char* const digits = text.data() + at + kUnicodeEscape.size();
  const char* const end = text.data() + at + kUnicodeEscapeSize;
  constexpr int kHexadecimal = 16;
  std::uint16_t unit = 0;
  const auto [stop, error] = std::from_chars(digits, end, unit, kHexadecimal);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return unit;
}

bool IsSurrogate(std::uint16_t unit) {
  return unit >= kFirstHighSurrogate && unit <= kLastLowSurrogate;
}
bool IsHighSurrogate(std::uint16_t unit) { return IsSurrogate(unit) && unit < kFirstLowSurrogate; }
bool IsLowSurrogate(std::optional<std::uint16_t> unit) {
  return unit && *unit >= kFirstLowSurrogate && *unit <= kLastLowSurrogate;
}

// Where the strings hold escapes of half a UTF-16 pair without the other half. A JavaScript
// program writes them for a name cut inside a character; the JSON grammar allows them, though no
// character is meant, and the JSON library refuses them.
std::vector<std::size_t> UnpairedSurrogates(std::string_view text) {
  std::vector<std::size_t> found;
  bool isInString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '"') {
      isInString = !isInString;
    } else if (isInString && text[at] == '\\') {
      const std::optional<std::uint16_t> unit = UnicodeEscapeAt(text, at);
      const std::size_t next = at + kUnicodeEscapeSize;
      if (!unit) {
        ++at;  // The escaped character, which may be a quote or a backslash.
      } else if (IsHighSurrogate(*unit) && IsLowSurrogate(UnicodeEscapeAt(text, next))) {
        at += 2 * kUnicodeEscapeSize - 1;
      } else {
        if (IsSurrogate(*unit)) found.push_back(at);
        at += kUnicodeEscapeSize - 1;
      }
    }
  }
  return found;
}

// Each unpaired surrogate reads as U+FFFD. The escapes keep their length, so that an error's
// position still counts the bytes as they came.
std::string WithUnpairedSurrogatesReplaced(std::string_view text,
                                           const std::vector<std::size_t>& positions) {
  std::string mended(text);
  for (const std::size_t at : positions) mended.replace(at, kUnicodeEscapeSize, kReplacementEscape);
  return mended;
}

Json ParseWithinLimits(std::string_view text) {
  LimitCheck check;
  Json::sax_parse(text, &check);
  return Json::parse(text);
}

Json ParseWithSurrogatesMended(std::string_view text) {
  const std::vector<std::size_t> unpaired = UnpairedSurrogates(text);
  if (unpaired.empty()) return ParseWithinLimits(text);
  return ParseWithinLimits(WithUnpairedSurrogatesReplaced(text, unpaired));
}

}  // namespace

// A byte that begins no UTF-8 character, as a text written in another encoding holds, costs only
// that character too; the JSON library refuses the whole text. An error's position then counts the
// bytes of the mended text.
Json ParseJson(std::string_view text) {
  if (text.size() > kLargestText) throw DecodeError("JSON is too large");
  if (!IsUtf8(text)) return ParseWithSurrogatesMended(EncodeUtf8(DecodeUtf8(text)));
  return ParseWithSurrogatesMended(text);
}

std::string DumpJson(const Json& document) {
  constexpr int kNoIndent = -1;
  return document.dump(kNoIndent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace com::quarnel::util
