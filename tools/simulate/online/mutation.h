// What a hostile server does to one message: it changes one value, found anywhere in the message as
// it is, into something that a careless or a malicious server might send instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/random.h"

namespace simulate {

enum class MutationKind {
  OtherType,      // A number becomes a text, a text a number, a record a list, and so on.
  Null,           // JSON null.
  Fraction,       // A number with a fraction: 16.5 where 16 stood.
  Negative,       // Far below anything that a count, a seat or an amount can be.
  Huge,           // Beyond 64 bits.
  Unnamed,        // A state, code or status that names nothing.
  LoneSurrogate,  // A text with a high surrogate escape and no low one.
  Bidirectional,  // A text with controls that turn the writing direction round.
  NotUtf8,        // A text with bytes that are not UTF-8.
  TooDeep,        // Lists within lists, deeper than any reader should follow.
  LongName,       // A text of several kilobytes.
};

inline constexpr int kMutationKinds = static_cast<int>(MutationKind::LongName) + 1;

// The marker from which the long name is made, so that the log can be searched for it.
inline constexpr std::string_view kLongNameUnit = "Hostile";
inline constexpr int kLongNameUnits = 1000;

struct Mutation {
  std::string path;  // A JSON pointer: "/room/game/gameData/state".
  MutationKind kind;
};

// Every value of the JSON object, at any depth, by its JSON pointer; the root is not among them.
// Empty when the text is not a JSON object.
std::vector<std::string> PathsOf(std::string_view json);

// Chooses a value of the message and a change that fits it; none for a message with no values. The
// values by which the client chooses its path (states, codes, seats, serials, counts, ids, the
// turn data) are chosen far more often than those that only describe.
std::optional<Mutation> ChooseMutation(std::string_view json, util::Random& random);
// A change that fits the value at `path` (a JSON pointer); none when the message has no such value.
std::optional<Mutation> ChooseMutationAt(std::string_view json, std::string path,
                                         util::Random& random);
// A change of the value at `path` after which it cannot be read as the kind of value that it was:
// another type, null, a fraction, a number beyond 64 bits. None when the message has no such value.
std::optional<Mutation> ChooseUnreadableMutationAt(std::string_view json, const std::string& path,
                                                   util::Random& random);

// The message with that change made, or none when the message has no such value. The text is a
// JSON text but for what the change itself breaks (lone surrogates, bytes that are not UTF-8).
std::optional<std::string> Apply(std::string_view json, const Mutation& mutation);

std::string_view NameOf(MutationKind kind);

}  // namespace simulate
