// Text is UTF-8 everywhere. Bytes that are not decode as U+FFFD, one for each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/namespace.h"

namespace com::quarnel::util {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
// Every byte of `text` belongs to a UTF-8 character.
bool IsUtf8(std::string_view text);

// The characters as a reader sees them: a letter with its marks, or a joined emoji, is one.
std::vector<std::u32string_view> SplitCharacters(std::u32string_view codePoints);

std::string ToLower(std::string_view text);

// A letter, mark or digit of any script, an underscore, or one of the joiners that some scripts
// spell with.
bool IsWordCharacter(char32_t codePoint);
// A space of any width.
bool IsBlank(char32_t codePoint);

// Control characters (with the line and paragraph separators and the bidirectional controls) as
// escapes such as "\n", "\x1b" and "\u202e", so that the text stays on one line, in the order it
// was written, and cannot drive a terminal. Bytes that are not UTF-8 become
// U+FFFD. Text without them comes back as it was, so escaping twice changes nothing.
std::string EscapeControlCharacters(std::string_view text);

// At most `mostBytes` of `text`, cut between two code points, with a note of how much is left out.
std::string Shorten(std::string_view text, std::size_t mostBytes);

// `text` as one segment of a URL's path, or one value of its query.
std::string PercentEncode(std::string_view text);

}  // namespace com::quarnel::util
