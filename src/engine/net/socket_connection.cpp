// The sockets' lives: attempts, heartbeats and reconnection.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/net/socket.h"
#include "util/log.h"

namespace engine {
namespace {

constexpr double kMillisecond = 0.001;
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

Socket& SocketManager::Connect(const std::string& address) {
  if (Socket* known = GetSocket(address)) {
    known->Reconnect();
    return *known;
  }
  return *sockets_.emplace_back(new Socket(*this, address));
}

Socket* SocketManager::GetSocket(std::string_view address) const {
  const auto found = std::ranges::find(sockets_, address, &Socket::address);
  return found == sockets_.end() ? nullptr : found->get();
}

// Every socket reads what has come, so that each answers its heartbeats. Then they take turns to
// hand over a message, so that a busy one cannot starve another. Handlers may add sockets.
void SocketManager::Poll(double now) {
  now_ = now;
  for (std::size_t index = 0; index < sockets_.size(); ++index) sockets_[index]->Read();
  for (std::size_t left = sockets_.size(); left > 0; --left) {
    if (sockets_[nextToPoll_++ % sockets_.size()]->HandOver()) return;
  }
}

bool SocketManager::HasWaitingMessages() const {
  return std::ranges::any_of(sockets_, &Socket::HasWaitingMessages);
}

Socket::Socket(SocketManager& manager, std::string address)
    : manager_(manager),
      address_(std::move(address)),
      server_(ParseServerAddress(address_, manager.options_.version)),
      attemptLimit_(manager.options_.reconnectionAttempts) {}

void Socket::Reconnect(double delay, int attemptLimit) {
  isLeft_ = false;
  if (IsConnected()) return;
  isReconnectionRequested_ = true;
  attemptLimit_ = attemptLimit > 0 ? attemptLimit : manager_.options_.reconnectionAttempts;
  if (state_ == State::Connecting) {
    attempt_ = isFirstAttempt_ ? 0 : 1;  // The attempt under way opens the new run.
  } else {
    attempt_ = 0;
    WaitToRetry(delay);
  }
}

void Socket::StopReconnecting() {
  isLeft_ = true;
  isReconnectionRequested_ = false;
  if (state_ == State::Connecting) DropLink(0);
}

bool Socket::IsReconnecting() const {
  return state_ == State::Connecting || (state_ == State::Waiting && MayStartAttempt());
}

bool Socket::MayStartAttempt() const {
  if (isReconnectionRequested_) return true;
  return !isLeft_ && (isFirstAttempt_ || manager_.isAutoReconnecting_);
}

// What has arrived is read before any time limit is applied: after a long frame it may be old.
void Socket::Read() {
  while (const std::optional<WebSocketEvent> event = link_ ? link_->Poll() : std::nullopt) {
    if (event->kind == WebSocketEvent::Kind::Closed) EndLink(event->text, event->isServerAtFault);
    if (event->kind == WebSocketEvent::Kind::Message) Receive(event->text);
  }
  PingIfDue();
  if (manager_.now_ >= deadline_) OnDeadline();
}

// In Engine.IO 3 the pings are the client's task.
void Socket::PingIfDue() {
  const bool isPinging = IsConnected() && manager_.options_.version == EngineIoVersion::V3;
  if (!isPinging || manager_.now_ < nextPing_) return;
  nextPing_ = manager_.now_ + pingInterval_;
  Send({.type = Packet::Type::Ping});
}

void Socket::OnDeadline() {
  switch (state_) {
    case State::Waiting:
      if (MayStartAttempt()) StartAttempt();
      break;
    case State::Connecting:
      Raise(ConnectionEvent::ConnectTimeout, {attempt_});
      LoseLink("the connection timed out");
      break;
    case State::Connected:
      EndLink("the server stopped answering");
      break;
    case State::GaveUp:
      break;
  }
}

void Socket::StartAttempt() {
  state_ = State::Connecting;
  deadline_ = manager_.now_ + manager_.options_.connectTimeout;
  if (!isFirstAttempt_) {
    const ConnectionInfo info{++attempt_};
    Raise(ConnectionEvent::ReconnectAttempt, info);
    Raise(ConnectionEvent::Reconnecting, info);
  }
  if (!server_) return LoseLink("the server's address is not valid");
  if (!manager_.port_) return LoseLink("there is no network");
  link_ = manager_.port_->Open(server_->link);
}

void Socket::OnHandshake(const Handshake& handshake) {
  if (handshake.pingInterval <= 0 || handshake.pingTimeout <= 0) {
    throw util::DecodeError("the heartbeat times are not positive");
  }
  pingInterval_ = handshake.pingInterval * kMillisecond;
  longestSilence_ = pingInterval_ + handshake.pingTimeout * kMillisecond;
  nextPing_ = manager_.now_ + pingInterval_;
  deadline_ = manager_.now_ + manager_.options_.connectTimeout;

  const bool joinsUnasked =
      manager_.options_.version == EngineIoVersion::V3 && server_->nameSpace == kRootNamespace;
  if (!joinsUnasked) Send({.type = Packet::Type::Connect, .nameSpace = server_->nameSpace});
}

void Socket::OnJoined() {
  const bool isReconnection = !std::exchange(isFirstAttempt_, false);
  const ConnectionInfo info{std::exchange(attempt_, 0)};
  state_ = State::Connected;
  deadline_ = manager_.now_ + longestSilence_;
  isReconnectionRequested_ = false;
  attemptLimit_ = manager_.options_.reconnectionAttempts;
  Raise(ConnectionEvent::Connect, info);
  if (isReconnection) Raise(ConnectionEvent::Reconnect, info);
}

// The handlers hear of every lost link, but not why; when the app itself ended the link for what
// the server sent, the log tells. Messages that came before the loss are handed over first: the
// link is read no more, and the socket counts as connected until they are.
void Socket::EndLink(const std::string& cause, bool isServerAtFault) {
  if (isServerAtFault) util::LogWarning("Closed the link to the server: {}", cause);
  if (inbound_.empty()) return LoseLink(cause);
  Queue({.kind = Inbound::Kind::LostLink, .cause = cause});
  link_.reset();
  deadline_ = kNever;
}

// The state is settled before the handlers run, as they may ask for a reconnection.
void Socket::LoseLink(const std::string& cause) {
  const bool wasConnected = IsConnected();
  const bool wasReconnecting = !std::exchange(isFirstAttempt_, false);
  const ConnectionInfo info{attempt_, cause};
  DropLink(manager_.options_.reconnectionDelay);
  if (attempt_ >= attemptLimit_) state_ = State::GaveUp;

  FailAwaitedAcks();
  if (wasConnected) {
    Raise(ConnectionEvent::Disconnect, info);
  } else {
    Raise(ConnectionEvent::ConnectError, info);
    if (wasReconnecting) Raise(ConnectionEvent::ReconnectError, info);
  }
  if (state_ == State::GaveUp) Raise(ConnectionEvent::ReconnectFailed, info);
}

// Every request still waiting hears, in the order sent, that its reply will not come. The list is
// emptied first: a handler may emit again, and is refused, as the link is gone.
void Socket::FailAwaitedAcks() {
  for (auto& [id, awaited] : std::exchange(awaitedAcks_, {})) util::Invoke(awaited.onLost);
}

// The next attempt, if any may start, shakes hands anew.
void Socket::DropLink(double retryDelay) {
  link_.reset();
  inbound_.clear();
  inboundBytes_ = 0;
  longestSilence_ = 0;
  WaitToRetry(retryDelay);
}

void Socket::WaitToRetry(double delay) {
  state_ = State::Waiting;
  deadline_ = manager_.now_ + delay;
}

void Socket::Raise(ConnectionEvent event, const ConnectionInfo& info) {
  const ConnectionSubscription& subscription = connectionHandlers_[event];
  if (!subscription.owner.expired()) util::Invoke(subscription.handler, info);
}

}  // namespace engine
