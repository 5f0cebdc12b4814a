// What travels over a socket: events, acknowledgements and the packets that steer the connection.
#include "engine/net/socket.h"
#include "util/log.h"

namespace engine {
namespace {

using Type = Packet::Type;

bool IsOwnedBy(const util::Lifetime::Token& token, const util::Lifetime& owner) {
  return token.lock() == owner.token().lock();
}

// Socket.IO 2 refuses with a JSON text, later versions with an object that has a message.
std::string Refusal(const Packet& packet) {
  constexpr std::size_t kLongestReason = 200;
  return "the server refused the connection: " + packet.data.substr(0, kLongestReason);
}

// The memory that the messages waiting to be handed over may take.
constexpr std::size_t kMostWaitingBytes = 32 << 20;

}  // namespace

std::size_t Socket::SizeOf(const Inbound& inbound) {
  return sizeof inbound + inbound.packet.event.size() + inbound.packet.data.size();
}

bool Socket::Emit(std::string_view event, std::string_view json, Handler onAck,
                  util::Action onLost) {
  if (!IsConnected()) {
    util::LogWarning("{} was not sent: the socket is not connected", event);
    if (onAck) util::Invoke(onLost);
    return false;
  }
  Packet packet{.type = Type::Event,
                .nameSpace = server_->nameSpace,
                .event = std::string(event),
                .data = fmt::format("[{}]", json)};
  if (onAck) {
    packet.ackId = nextAckId_++;
    awaitedAcks_[*packet.ackId] = {std::move(onAck), std::move(onLost)};
  }
  Send(packet);
  return true;
}

void Socket::On(std::string_view event, const util::Lifetime& owner, Handler handler) {
  Off(event, owner);
  subscriptions_.push_back(std::make_shared<Subscription>(
      Subscription{std::string(event), owner.token(), std::move(handler)}));
}

void Socket::Off(std::string_view event, const util::Lifetime& owner) {
  for (const auto& entry : subscriptions_) {
    if (entry->event == event && IsOwnedBy(entry->owner, owner)) entry->owner.reset();
  }
  std::erase_if(subscriptions_, [](const auto& entry) { return entry->owner.expired(); });
}

void Socket::On(ConnectionEvent event, const util::Lifetime& owner, ConnectionHandler handler) {
  connectionHandlers_[event] = {owner.token(), std::move(handler)};
}

void Socket::OffConnectionEvents(const util::Lifetime& owner) {
  std::erase_if(connectionHandlers_,
                [&](const auto& entry) { return IsOwnedBy(entry.second.owner, owner); });
}

void Socket::Receive(const std::string& text) {
  if (IsConnected()) deadline_ = manager_.now_ + longestSilence_;
  Packet packet;
  try {
    packet = DecodePacket(text);
    if (packet.type == Type::Open && !HasHandshake()) {
      OnHandshake(util::FromJson<Handshake>(packet.data));
    }
  } catch (const util::DecodeError& error) {
    util::LogError("Dropped a packet from the server: {}", util::FromOutside(error.what()));
    const std::optional<Packet> header = DecodeHeader(text);
    if (header && IsConnected() && header->nameSpace == server_->nameSpace) {
      const bool isReply = header->type == Type::Ack;
      Queue({.kind = isReply ? Inbound::Kind::UnreadableReply : Inbound::Kind::Message,
             .packet = *header});
    }
    return;
  }
  Handle(packet);
}

// A reply that cannot be read must not leave its request waiting.
void Socket::LoseAck(const Packet& header) {
  if (const auto awaited = awaitedAcks_.extract(*header.ackId)) {
    util::Invoke(awaited.mapped().onLost);
  }
}

// What comes before the namespace is joined, or for another, concerns nobody here.
void Socket::Handle(const Packet& packet) {
  if (packet.type != Type::Event && packet.type != Type::Ack) return Control(packet);
  if (IsConnected() && packet.nameSpace == server_->nameSpace) Queue({.packet = packet});
}

void Socket::Control(const Packet& packet) {
  const bool isOurs = packet.nameSpace == server_->nameSpace;
  const bool isJoining = !IsConnected() && HasHandshake();
  if (packet.type == Type::Ping) {
    Send({.type = Type::Pong, .data = packet.data});
  } else if (packet.type == Type::Connect && isOurs && isJoining) {
    OnJoined();
  } else if (packet.type == Type::ConnectError && isJoining) {
    LoseLink(Refusal(packet));
  } else if (packet.type == Type::Close || (packet.type == Type::Disconnect && isOurs)) {
    EndLink("the server closed the connection");
  }
}

// At the bound the server is far ahead of what the app can take, one message a frame, and sends
// without end, as a well-behaved one would not. What waits is dropped with the link, which is lost
// at once rather than after minutes of the flood: the requests that wait hear so, and the app may
// reconnect.
void Socket::Queue(Inbound inbound) {
  const bool isLoss = inbound.kind == Inbound::Kind::LostLink;
  const bool hasRoom = inbound_.size() < manager_.options_.mostWaitingMessages &&
                       inboundBytes_ + SizeOf(inbound) <= kMostWaitingBytes;
  if (!hasRoom && !isLoss) {
    inbound_.clear();
    inboundBytes_ = 0;
    return EndLink("the server sends more than the app can take", /*isServerAtFault=*/true);
  }
  inboundBytes_ += SizeOf(inbound);
  inbound_.push_back(std::move(inbound));
}

bool Socket::HandOver() {
  if (inbound_.empty()) return false;
  const Inbound next = std::move(inbound_.front());
  inbound_.pop_front();
  inboundBytes_ -= SizeOf(next);
  switch (next.kind) {
    case Inbound::Kind::Message:
      next.packet.type == Type::Event ? DeliverEvent(next.packet) : DeliverAck(next.packet);
      return true;
    case Inbound::Kind::UnreadableReply:
      LoseAck(next.packet);
      return true;
    case Inbound::Kind::LostLink:
      LoseLink(next.cause);
      break;
  }
  return false;
}

// Handlers may subscribe and unsubscribe.
void Socket::DeliverEvent(const Packet& packet) {
  const auto subscriptions = subscriptions_;
  for (const auto& entry : subscriptions) {
    if (entry->event == packet.event && !entry->owner.expired()) {
      util::Invoke(entry->handler, packet.data);
    }
  }
}

void Socket::DeliverAck(const Packet& packet) {
  if (const auto awaited = awaitedAcks_.extract(*packet.ackId)) awaited.mapped().onAck(packet.data);
}

// After the link has ended, until its loss is handed over, what is sent is lost: a request that
// awaits a reply hears of it with the loss.
void Socket::Send(const Packet& packet) {
  if (link_) link_->Send(EncodePacket(packet));
}

}  // namespace engine
