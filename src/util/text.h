// Text is UTF-8 everywhere. Bytes that are not decode as U+FFFD, one for each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/namespace.h"

namespace com::quarnel::util {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

// The characters as a reader sees them: a letter with its marks, or a joined emoji, is one.
std::vector<std::u32string_view> SplitCharacters(std::u32string_view codePoints);

std::string ToLower(std::string_view text);

// `text` as one segment of a URL's path, or one value of its query.
std::string PercentEncode(std::string_view text);

}  // namespace com::quarnel::util
