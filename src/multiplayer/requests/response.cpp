/*
 * Turns the text of a server message into a record, and logs a message that cannot be read instead
 * of letting the decoding error escape.
 */
#include "multiplayer/requests/response.h"

#include "util/log.h"

using enum util::Role;

namespace com::quarnel::multiplayer::requests {

std::string ResponseError::ToString() const {
  return fmt::format("ErrorCode: {}\n Message: {}", code, message);
}

void ResponseError::Fields(util::Archive& field) {
  field("code", code, kIdentifies);
  field("message", message);
}

// "[{"code":5}]" becomes "{"code":5}". A record that is itself a list would lose its own brackets
// too, so payloads must be objects. The result points into the caller's text and must not outlive
// it.
std::string_view StripBrackets(std::string_view text) {
  while (text.starts_with('[')) text.remove_prefix(1);
  while (text.ends_with(']')) text.remove_suffix(1);
  return text;
}

void LogIncompleteReply() { util::LogError("The server's reply lacks what the request needs"); }

// On false the record may be partly filled; the template of the same name discards it and returns
// nothing.
bool ReadPayload(std::string_view payload, util::Archive::Root record) {
  try {
    util::DecodeJson(record, StripBrackets(payload), util::Dialect::Wire);
    return true;
  } catch (const util::DecodeError& error) {
    util::LogError("Dropped a message from the server: {}", util::FromOutside(error.what()));
    return false;
  }
}

}  // namespace com::quarnel::multiplayer::requests
