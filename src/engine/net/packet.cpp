/*
 * Turns packets into text and back through one table of prefixes. The helpers that take `text` by
 * reference cut their piece off its front, so they have to run in the order of the text: prefix,
 * namespace, number, and then the arguments. `DecodePacket` throws on what it cannot read, whereas
 * `DecodeHeader` uses the same helpers to save what it can and turns a `DecodeError` into no
 * result.
 */
#include "engine/net/packet.h"

#include <algorithm>
#include <charconv>

#include "util/json.h"

namespace engine {
namespace {

using Type = Packet::Type;
using util::DecodeError;

struct Prefix {
  Type type;
  std::string_view text;
};

// Socket.IO's packets travel inside Engine.IO's packet 4, "message".
constexpr char kMessage = '4';
// Each type needs its row, as `EncodePacket` uses the row it finds without a check. No prefix here
// begins another one, so the order of the rows does not matter.
constexpr Prefix kPrefixes[] = {
    {Type::Open, "0"}, {Type::Close, "1"},        {Type::Ping, "2"},        {Type::Pong, "3"},
    {Type::Noop, "6"}, {Type::Connect, "40"},     {Type::Disconnect, "41"}, {Type::Event, "42"},
    {Type::Ack, "43"}, {Type::ConnectError, "44"}};

const Prefix& TakePrefix(std::string_view& text) {
  for (const Prefix& prefix : kPrefixes) {
    if (!text.starts_with(prefix.text)) continue;
    text.remove_prefix(prefix.text.size());
    return prefix;
  }
  throw DecodeError("the packet is of an unknown type");
}

// "/lobby,7[]" gives "/lobby" and leaves "7[]". Without a comma the whole rest is the name, and
// `min` keeps the cut from running past the end.
std::string TakeNamespace(std::string_view& text) {
  if (!text.starts_with('/')) return kRootNamespace;
  const std::string_view name = text.substr(0, text.find(','));
  text.remove_prefix(std::min(name.size() + 1, text.size()));
  return std::string(name);
}

// Without leading digits `text` stays as it was. Digits that do not fit 64 bits throw, so that
// they are not taken for a missing number.
std::optional<std::int64_t> TakeAckId(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  if (digits.empty()) return std::nullopt;
  std::int64_t id = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc{}) {
    throw DecodeError("the packet's number is out of range");
  }
  text.remove_prefix(digits.size());
  return id;
}

std::string TakeEventName(util::Json& list) {
  if (list.empty() || !list.front().is_string()) throw DecodeError("the event has no name");
  std::string name = list.front().get<std::string>();
  list.erase(list.begin());
  return name;
}

// For an event, 7["takeBidRequest",{"bid":17}] gives the number 7, the name takeBidRequest and the
// data [{"bid":17}].
void DecodeCall(std::string_view text, Packet& packet) {
  packet.ackId = TakeAckId(text);
  if (packet.type == Type::Ack && !packet.ackId) {
    throw DecodeError("the acknowledgement has no number");
  }
  util::Json list = util::ParseJson(text);
  if (!list.is_array()) throw DecodeError("the packet's arguments are not a list");
  if (packet.type == Type::Event) packet.event = TakeEventName(list);
  packet.data = util::DumpJson(list);
}

// An acknowledgement's type, after which its namespace and number follow. A binary one, which is
// not read, carries the count of its attachments and "-" in front of them.
bool TakeAckType(std::string_view& text) {
  constexpr std::string_view kBinaryAck = "46";
  // The binary prefix is tested first because `TakePrefix` has no row for it and would throw. From
  // "461-/lobby,7[]" this leaves "/lobby,7[]".
  if (!text.starts_with(kBinaryAck)) return TakePrefix(text).type == Type::Ack;
  text.remove_prefix(kBinaryAck.size());
  const std::size_t dash = text.find_first_not_of("0123456789");
  if (dash == 0 || dash == std::string_view::npos || text[dash] != '-') return false;
  text.remove_prefix(dash + 1);
  return true;
}

// The first text of the list, which names the event, read apart from the arguments after it.
std::optional<std::string> PeekEventName(std::string_view list) {
  constexpr std::string_view kSpace = " \t\n\r";
  const std::size_t open = list.find_first_not_of(kSpace);
  if (open == list.npos || list[open] != '[') return std::nullopt;
  const std::size_t quote = list.find_first_not_of(kSpace, open + 1);
  if (quote == list.npos || list[quote] != '"') return std::nullopt;
  for (std::size_t at = quote + 1; at < list.size(); ++at) {
    if (list[at] == '\\') {
      // Skips the escaped character, so that \" does not end the name.
      ++at;
    } else if (list[at] == '"') {
      // Both quotes go to the parser, which resolves the escapes in the name.
      return util::ParseJson(list.substr(quote, at - quote + 1)).get<std::string>();
    }
  }
  return std::nullopt;
}

// The arguments' array with the event's name put in front.
std::string EventList(const Packet& packet) {
  const std::string head = '[' + util::DumpJson(packet.event);
  const bool hasArguments = !packet.data.empty() && packet.data != "[]";
  // The array's own "[" gives way to the head and a comma, while its "]" closes the result: the
  // event "bid" with [17] becomes ["bid",17].
  return hasArguments ? head + ',' + packet.data.substr(1) : head + ']';
}

}  // namespace

std::string EncodePacket(const Packet& packet) {
  std::string text(std::ranges::find(kPrefixes, packet.type, &Prefix::type)->text);
  // The root namespace is left out, and `TakeNamespace` puts it back when it finds no "/". Packets
  // of Engine.IO itself have none.
  if (text.front() == kMessage && packet.nameSpace != kRootNamespace) {
    text += packet.nameSpace + ',';
  }
  if (packet.ackId) text += std::to_string(*packet.ackId);
  return text + (packet.type == Type::Event ? EventList(packet) : packet.data);
}

Packet DecodePacket(std::string_view text) {
  const Prefix& prefix = TakePrefix(text);
  Packet packet{.type = prefix.type};
  if (prefix.text.front() == kMessage) packet.nameSpace = TakeNamespace(text);
  if (packet.type == Type::Event || packet.type == Type::Ack) {
    DecodeCall(text, packet);
  } else {
    packet.data = text;
  }
  return packet;
}

std::optional<Packet> DecodeHeader(std::string_view text) {
  try {
    std::string_view rest = text;
    if (TakeAckType(rest)) {
      Packet packet{.type = Type::Ack, .nameSpace = TakeNamespace(rest)};
      packet.ackId = TakeAckId(rest);
      return packet.ackId ? std::make_optional(std::move(packet)) : std::nullopt;
    }
    // `TakeAckType` has already cut into `rest`, so the event is read from the full text again.
    rest = text;
    if (TakePrefix(rest).type != Type::Event) return std::nullopt;
    Packet packet{.type = Type::Event, .nameSpace = TakeNamespace(rest)};
    // The number has to be taken even if nobody needs it, as `PeekEventName` expects the list to
    // come next.
    packet.ackId = TakeAckId(rest);
    std::optional<std::string> name = PeekEventName(rest);
    if (!name) return std::nullopt;
    packet.event = std::move(*name);
    return packet;
  } catch (const DecodeError&) {
    return std::nullopt;
  }
}

}  // namespace engine
