// JSON documents, for the few places that have no record. Slow to compile: not for headers.
#pragma once

#include <nlohmann/json.hpp>

#include "util/record.h"

namespace com::quarnel::util {

// Raises `DecodeError` for a text that is malformed, nested too deeply or too large. The error
// never quotes the text, which may hold a secret. Half of a UTF-16 surrogate pair escaped without
// its other half reads as U+FFFD, and so does each byte that is not UTF-8.
Json ParseJson(std::string_view text);

// Compact text. Bytes that are not UTF-8 become replacement characters.
std::string DumpJson(const Json& document);

}  // namespace com::quarnel::util
