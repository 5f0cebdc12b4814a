// The envelope of every reply, and the reading of whatever the server sends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "util/lifetime.h"
#include "util/record.h"

namespace com::quarnel::multiplayer::requests {

struct ResponseError {
  // The client's own codes.
  static constexpr int kNoSocket = 1;
  static constexpr int kNotConnected = 2;
  static constexpr int kFacebookError = 3;
  static constexpr int kFacebookCancelled = 4;
  // A reply that came but cannot be used: unreadable, of the wrong shape, or a success without
  // what its sender needs. Below zero, where no server's code lies.
  static constexpr int kUnusableReply = -1;
  // The server's.
  static constexpr int kUserNotFound = 5;
  static constexpr int kNoRoom = 1704;  // The client's too, when it holds no room.
  static constexpr int kRoomFull = 1706;

  int code = 0;
  std::string message;

  std::string ToString() const;
  void Fields(util::Archive& field);
};

using Failure = std::function<void(const ResponseError&)>;

// The client's words for a request that has no link to go over, or that loses it, as the user
// sees and the log keeps them.
inline constexpr char kNotConnectedMessage[] = "Not connected to the server";

// The client's failure for a request that finds no socket for the active address.
inline ResponseError NoSocket() {
  return ResponseError{ResponseError::kNoSocket, kNotConnectedMessage};
}

// The client's failure for a reply that never comes, as the connection was lost first: the
// request's fate is unknown, and what follows a lost link (a new sign-in, the room's snapshot) is
// the way to learn it.
inline ResponseError LostReply() {
  return ResponseError{ResponseError::kNotConnected, kNotConnectedMessage};
}

// The client's failure for a reply that came over a live link but cannot be used. Its message is
// shown to the user as it stands; the cause is in the log.
inline ResponseError UnusableReply() {
  return ResponseError{ResponseError::kUnusableReply, "The server's answer could not be read"};
}

// The result of a request that only succeeds or fails.
struct ResponseResult {
  void Fields(util::Archive&) {}
};

template <class T>
struct Response {
  bool hasError = false;
  std::optional<ResponseError> error;
  std::optional<T> result;

  // Which of the two a reply is cannot be guessed. Only the half that it names has a meaning, so
  // only that half is read, and it must fit; whatever stands in the other half is no concern. A
  // result that holds nothing for its sender cannot lack anything either.
  void Fields(util::Archive& field) {
    using enum util::Role;
    field("hasError", hasError, kIdentifies);
    if (!field.IsReading() || hasError) field("error", error, kIdentifies);
    if (!field.IsReading() || !hasError) {
      field("result", result, std::is_empty_v<T> ? kDescribes : kIdentifies);
    }
  }

  // False for a success that lacks what its sender needs. A result with parts that it cannot do
  // without has an `IsComplete` of its own.
  bool IsComplete() const {
    if constexpr (requires { result->IsComplete(); }) return result && result->IsComplete();
    return result || std::is_empty_v<T>;
  }
};

// `text` without any "[" at its start and any "]" at its end.
std::string_view StripBrackets(std::string_view text);

// False, with an error in the log, when the payload is not the record's JSON.
bool ReadPayload(std::string_view payload, util::Archive::Root record);

// The record that an event or an acknowledgement carries.
template <class T>
std::optional<T> ReadPayload(std::string_view payload) {
  T record{};
  if (!ReadPayload(payload, util::Archive::Root(record))) return std::nullopt;
  return record;
}

// Logs that a successful reply lacks what its sender needs.
void LogIncompleteReply();

// Hands a reply to exactly one of two callbacks, which may be empty. One that cannot be read, or
// lacks what its sender needs, is a failure (`UnusableReply`).
template <class T>
void HandleReply(std::string_view payload, const std::function<void(const T&)>& onSuccess,
                 const Failure& onFailure) {
  const std::optional<Response<T>> reply = ReadPayload<Response<T>>(payload);
  if (!reply) {
    util::Invoke(onFailure, UnusableReply());
  } else if (reply->hasError) {
    util::Invoke(onFailure, reply->error.value_or(ResponseError{}));
  } else if (!reply->IsComplete()) {
    LogIncompleteReply();
    util::Invoke(onFailure, UnusableReply());
  } else {
    util::Invoke(onSuccess, reply->result.value_or(T{}));
  }
}

}  // namespace com::quarnel::multiplayer::requests
