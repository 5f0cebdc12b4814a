// A request to the lobby server: one Socket.IO event with the record's JSON, answered by one
// acknowledgement. There is no time limit and no retry: a request on a live link waits for its
// reply, and one whose link is lost hears so. Each kind of request names its event in
// `kEvent` and its reply's record in `Result`, and can be read back from its JSON by a server.
//
//   UpdateUserInfoRequest request;
//   request.displayName = name;
//   SendRequest(request, Guard([this](const auto&) { ... }), Guard([this](auto& error) { ... }));
#pragma once

#include <string>

#include "engine/net/socket.h"
#include "multiplayer/requests/response.h"

namespace com::quarnel::multiplayer::requests {

struct IRequest {
  virtual ~IRequest() = default;
};

class Request : public IRequest {
 public:
  const std::string& GetRequestName() const { return requestName; }

  // `callback` receives the acknowledgement as text; `onLost` runs instead when it cannot come,
  // because the socket is not connected or loses its connection first.
  void Send(engine::Socket& socket, engine::Socket::Handler callback,
            util::Action onLost = {}) const;

  virtual void Fields(util::Archive&) {}

 protected:
  explicit Request(std::string requestName) : requestName(std::move(requestName)) {}

  // Silent unless overridden: some requests hold secrets.
  virtual void LogSending(std::string_view /*json*/) const {}

  std::string requestName;
};

// The socket of the active server address; null while none has been opened.
engine::Socket* ActiveSocket();
// That socket exists and is connected.
bool IsConnected();

// Why a reply that was sent over the socket at `address` was not handed over: the link was lost
// (`LostReply`), or the socket is still connected, and so the reply came in a packet that could not
// be read (`UnusableReply`).
ResponseError UnheardReply(const std::string& address);

// Sends on the active socket and reads the reply, so that exactly one callback runs. Without a
// socket it fails at once; over one that is not connected it fails at once too, and so it does
// when the connection is lost before the reply comes (`LostReply`). A reply that comes but cannot
// be used fails with `UnusableReply`.
template <class T>
void SendRequest(const T& request, std::function<void(const typename T::Result&)> onSuccess,
                 Failure onFailure) {
  engine::Socket* socket = ActiveSocket();
  if (!socket) return util::Invoke(onFailure, NoSocket());
  request.Send(
      *socket,
      [onSuccess, onFailure](const std::string& payload) {
        HandleReply(payload, onSuccess, onFailure);
      },
      [onFailure, address = socket->address()] { util::Invoke(onFailure, UnheardReply(address)); });
}

}  // namespace com::quarnel::multiplayer::requests
