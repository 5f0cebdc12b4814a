/*
 * Serializes a request and emits it under its event name, and looks up the socket that
 * `SendRequest` uses and later judges a missing reply by.
 */
#include "multiplayer/requests/request.h"

#include "engine/runtime.h"
#include "multiplayer/game_config.h"

namespace com::quarnel::multiplayer::requests {

void Request::Send(engine::Socket& socket, engine::Socket::Handler callback,
                   util::Action onLost) const {
  // `Fields` is virtual, so the derived request's own fields are written. The log and the socket
  // get the same text.
  const std::string json = util::ToJson(*this);
  LogSending(json);
  socket.Emit(requestName, json, std::move(callback), std::move(onLost));
}

engine::Socket* ActiveSocket() {
  return engine::Runtime::Current().sockets().GetSocket(GameConfig::Instance().ActiveServerURL());
}

bool IsConnected() {
  const engine::Socket* socket = ActiveSocket();
  return socket && socket->IsConnected();
}

// Looks the socket up again by address, because it may be gone by now or another server may be
// active. A socket no longer found counts as a lost link.
ResponseError UnheardReply(const std::string& address) {
  const engine::Socket* socket = engine::Runtime::Current().sockets().GetSocket(address);
  return socket && socket->IsConnected() ? UnusableReply() : LostReply();
}

}  // namespace com::quarnel::multiplayer::requests
