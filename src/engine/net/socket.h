// A Socket.IO client: `SocketManager` keeps one `Socket` for each server address.
//
// Handlers run only inside `SocketManager::Poll`, and hear of at most one event or acknowledgement
// in each call. Packets that cannot be read are logged and dropped; an acknowledgement among them
// is answered as lost, so that nothing waits for it.
//
// Each call reads all that the server has sent. The packets that steer the link (heartbeats, the
// joining of the namespace, a refusal) take effect at once, so that a ping is answered however many
// messages wait; events and acknowledgements wait in the socket's queue, in the order they came.
// A link lost behind waiting messages is lost after them: each is still handed over, or its request
// answered as lost. A server that keeps more waiting than the app can take has its link ended.
//
// The connection events, in their order:
//
//   the first attempt succeeds     Connect
//   the first attempt fails        (ConnectTimeout,) ConnectError
//   the connection is lost         Disconnect
//   a later attempt starts         ReconnectAttempt, Reconnecting
//   a later attempt succeeds       Connect, Reconnect
//   a later attempt fails          (ConnectTimeout,) ConnectError, ReconnectError
//   and was the last one allowed   ReconnectFailed
//
// Every failed attempt is a connect error, as in the common clients, so that whoever listens can
// turn to another address whenever this one fails, and not only at the very first attempt.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/packet.h"
#include "engine/net/server_address.h"
#include "engine/net/web_socket.h"
#include "util/lifetime.h"

namespace engine {

enum class ConnectionEvent {
  Connect,
  ConnectTimeout,
  ReconnectAttempt,
  ReconnectFailed,
  Disconnect,
  Reconnect,
  Reconnecting,
  ConnectError,
  ReconnectError,
};

struct ConnectionInfo {
  int attempt = 0;    // Counts from 1 in each run of reconnection attempts.
  std::string error;  // The cause, with `Disconnect`, `ConnectError` and `ReconnectError`.
};

// Times are real seconds.
struct SocketOptions {
  EngineIoVersion version = EngineIoVersion::V4;
  double connectTimeout = 10;
  double reconnectionDelay = 2;
  int reconnectionAttempts = 100;
  // Messages that may wait to be handed over, one a frame: room for a few bursts of thousands that
  // come close together, which drain in minutes at 60 frames a second. The memory that they take
  // has its own bound. A server that keeps more waiting sends without end, and its link is ended.
  std::size_t mostWaitingMessages = 16384;
};

class SocketManager;

class Socket {
 public:
  // Receives the arguments of an event or acknowledgement as the text of a JSON array.
  using Handler = std::function<void(const std::string& arguments)>;
  using ConnectionHandler = std::function<void(const ConnectionInfo&)>;

  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  const std::string& address() const { return address_; }
  bool IsConnected() const { return state_ == State::Connected; }

  // Sends an event with one JSON argument. While not connected it is dropped, with a warning and
  // the result false: a move kept until after a reconnection would be stale. An acknowledgement
  // that cannot come, as the event was dropped or the connection was lost before it, is answered
  // by `onLost` in its place: at once, or as the connection is lost.
  bool Emit(std::string_view event, std::string_view json, Handler onAck = {},
            util::Action onLost = {});

  // Each owner has at most one handler for an event, which ends with the owner's life. An event
  // whose arguments cannot be read reaches its handlers with an empty text, which no reader takes:
  // a handler that follows a numbering learns that it has lost a message.
  void On(std::string_view event, const util::Lifetime& owner, Handler handler);
  void Off(std::string_view event, const util::Lifetime& owner);

  // A connection event has one handler: this replaces the earlier one, whoever set it.
  void On(ConnectionEvent event, const util::Lifetime& owner, ConnectionHandler handler);
  // Removes those that are still the owner's.
  void OffConnectionEvents(const util::Lifetime& owner);

  // Starts a new run of attempts after `delay` real seconds, even with automatic reconnection off.
  // An `attemptLimit` of 0 stands for the usual one. While connected it only takes back
  // `StopReconnecting`.
  void Reconnect(double delay = 0, int attemptLimit = 0);
  // For a socket that its users have left: it makes no attempt of its own from now on, neither
  // the one under way nor any after a lost link, until `Reconnect` asks again. A link that is up
  // stays up. A socket that came back by itself would be heard by nobody.
  void StopReconnecting();
  // Not connected, but an attempt is under way or will start without being asked.
  bool IsReconnecting() const;
  // Messages from the server, or the loss of its link, wait to be handed over.
  bool HasWaitingMessages() const { return !inbound_.empty(); }

 private:
  friend class SocketManager;

  enum class State { Waiting, Connecting, Connected, GaveUp };

  struct Subscription {
    std::string event;
    util::Lifetime::Token owner;
    Handler handler;
  };

  struct ConnectionSubscription {
    util::Lifetime::Token owner;
    ConnectionHandler handler;
  };

  struct AwaitedAck {
    Handler onAck;
    util::Action onLost;
  };

  // What came from the server and waits for its turn.
  struct Inbound {
    enum class Kind { Message, UnreadableReply, LostLink };

    Kind kind = Kind::Message;
    Packet packet;      // The message, or the header of the reply that cannot be read.
    std::string cause;  // Why the link was lost.
  };

  Socket(SocketManager& manager, std::string address);

  bool HasHandshake() const { return longestSilence_ > 0; }
  bool MayStartAttempt() const;

  // socket_connection.cpp
  // Reads all that has arrived, and applies the time limits.
  void Read();
  void PingIfDue();
  void OnDeadline();
  void StartAttempt();
  void OnHandshake(const Handshake& handshake);
  void OnJoined();
  void EndLink(const std::string& cause, bool isServerAtFault = false);
  void LoseLink(const std::string& cause);
  void FailAwaitedAcks();
  void DropLink(double retryDelay);
  void WaitToRetry(double delay);
  void Raise(ConnectionEvent event, const ConnectionInfo& info);

  // socket_messages.cpp
  void Receive(const std::string& text);
  void Handle(const Packet& packet);
  void Control(const Packet& packet);
  void Queue(Inbound inbound);
  static std::size_t SizeOf(const Inbound& inbound);
  // True when a message was handed over, after which the rest waits for the next frame.
  bool HandOver();
  void DeliverEvent(const Packet& packet);
  void DeliverAck(const Packet& packet);
  void LoseAck(const Packet& header);
  void Send(const Packet& packet);

  SocketManager& manager_;
  std::string address_;
  std::optional<ServerAddress> server_;
  std::unique_ptr<WebSocket> link_;
  State state_ = State::Waiting;

  bool isFirstAttempt_ = true;
  bool isReconnectionRequested_ = false;
  bool isLeft_ = false;  // By its users, until they ask for a reconnection.
  int attempt_ = 0;
  int attemptLimit_;
  // When the next attempt starts, the present one has taken too long, or the server counts as gone.
  double deadline_ = 0;
  double pingInterval_ = 0;
  double longestSilence_ = 0;
  double nextPing_ = 0;

  std::int64_t nextAckId_ = 0;
  std::map<std::int64_t, AwaitedAck> awaitedAcks_;
  std::deque<Inbound> inbound_;
  std::size_t inboundBytes_ = 0;
  std::vector<std::shared_ptr<Subscription>> subscriptions_;
  std::map<ConnectionEvent, ConnectionSubscription> connectionHandlers_;
};

class SocketManager {
 public:
  // Without a port there is no network, and every attempt fails.
  explicit SocketManager(WebSocketPort* port, SocketOptions options = {})
      : port_(port), options_(options) {}
  SocketManager(const SocketManager&) = delete;
  SocketManager& operator=(const SocketManager&) = delete;

  // The address's socket, which lives as long as the manager. A new one starts to connect in the
  // next `Poll`; a known one is asked to `Reconnect`.
  Socket& Connect(const std::string& address);
  // Null before the first `Connect` for that address.
  Socket* GetSocket(std::string_view address) const;

  // While off, sockets that lost their connection wait; they go on trying when it is on again.
  bool IsAutoReconnecting() const { return isAutoReconnecting_; }
  void SetAutoReconnecting(bool isOn) { isAutoReconnecting_ = isOn; }

  // Once a frame. `now` is in real seconds.
  void Poll(double now);
  // A socket has messages for later frames, which had best come at once.
  bool HasWaitingMessages() const;

 private:
  friend class Socket;

  WebSocketPort* port_;
  SocketOptions options_;
  bool isAutoReconnecting_ = true;
  double now_ = 0;
  std::vector<std::unique_ptr<Socket>> sockets_;
  std::size_t nextToPoll_ = 0;
};

}  // namespace engine
