/*
 * Joins two ends through a shared Link that holds one queue for each direction; what is outgoing
 * for one end is incoming for the other. Open makes the Link, hands one end to the acceptor and
 * returns the other. The ends own the Link, while the network keeps weak references, just to cut
 * or silence it.
 */
#include "driver/net/memory_web_sockets.h"

#include <deque>
#include <utility>

namespace driver {

using engine::WebSocketEvent;
using Kind = WebSocketEvent::Kind;
using Events = std::deque<WebSocketEvent>;

struct MemoryWebSockets::Link {
  void Close(const std::string& cause) {
    // Only the first close reports. On a silenced link isCarrying is already false, so dropping an
    // end there tells the other nothing.
    if (!std::exchange(isCarrying, false)) return;
    toClient.push_back({Kind::Closed, cause});
    toServer.push_back({Kind::Closed, cause});
  }

  Events toClient;
  Events toServer;
  bool isCarrying = true;
};

class MemoryWebSockets::End final : public engine::WebSocket {
 public:
  // The two references point into the Link that link_ keeps alive.
  End(std::shared_ptr<Link> link, Events& incoming, Events& outgoing)
      : link_(std::move(link)), incoming_(incoming), outgoing_(outgoing) {}
  ~End() override { link_->Close("closed by the peer"); }

  void Send(std::string message) override {
    if (link_->isCarrying) outgoing_.push_back({Kind::Message, std::move(message)});
  }

  std::optional<WebSocketEvent> Poll() override {
    if (incoming_.empty()) return std::nullopt;
    WebSocketEvent event = std::move(incoming_.front());
    incoming_.pop_front();
    return event;
  }

 private:
  std::shared_ptr<Link> link_;
  Events& incoming_;
  Events& outgoing_;
};

void MemoryWebSockets::CutLinks() {
  for (const auto& known : std::exchange(links_, {})) {
    const std::shared_ptr<Link> link = known.lock();
    if (!link) continue;
    *link = {};
    // The reset above emptied both queues and set isCarrying again, so even a silenced link
    // reports the cut.
    link->Close("the link was cut");
  }
}

void MemoryWebSockets::SilenceLinks() {
  for (const auto& known : links_) {
    if (const std::shared_ptr<Link> link = known.lock()) link->isCarrying = false;
  }
}

std::unique_ptr<engine::WebSocket> MemoryWebSockets::Open(const engine::WebSocketAddress& address) {
  attempts.push_back(address);
  const auto link = std::make_shared<Link>();
  std::erase_if(links_, [](const auto& known) { return known.expired(); });
  links_.push_back(link);

  const auto acceptor = acceptors_.find(address.port);
  if (isSilent) {
    link->isCarrying = false;
  } else if (isRefusing || acceptor == acceptors_.end()) {
    link->Close("connection refused");
  } else {
    // Queued before the acceptor runs, so the client reads `Opened` ahead of anything the server
    // sends from within it.
    link->toClient.push_back({Kind::Opened});
    acceptor->second(std::make_unique<End>(link, link->toServer, link->toClient), address);
  }
  return std::make_unique<End>(link, link->toClient, link->toServer);
}

}  // namespace driver
