#include "lobby_server/program/listener.h"

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

namespace lobby_server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;
using engine::WebSocketEvent;

constexpr std::chrono::milliseconds kTick{20};
constexpr std::size_t kLargestMessage = 64 << 10;
// A peer that floods the server, or does not read, is dropped when this many messages wait.
constexpr std::size_t kLongestQueue = 1'000;

// Shared by the server's end of a link and the routines that read and write it.
struct Channel {
  explicit Channel(tcp::socket socket) : stream(std::move(socket)) {}

  // Ends both routines.
  void Close() {
    error_code ignored;
    (void)stream.next_layer().close(ignored);
  }

  beast::websocket::stream<tcp::socket, /*deflateSupported=*/false> stream;
  std::deque<WebSocketEvent> inbox;
  std::deque<std::string> outbox;
};

// After a failure the outbox stays filled, so no other writer starts.
asio::awaitable<void> Write(std::shared_ptr<Channel> channel) {
  while (!channel->outbox.empty()) {
    co_await channel->stream.async_write(asio::buffer(channel->outbox.front()), use_awaitable);
    channel->outbox.pop_front();
  }
}

class Link final : public engine::WebSocket {
 public:
  explicit Link(std::shared_ptr<Channel> channel) : channel_(std::move(channel)) {}
  // The server lets go only of a peer that has gone, so nothing is left to send.
  ~Link() override { channel_->Close(); }

  void Send(std::string message) override {
    if (channel_->outbox.size() >= kLongestQueue) return channel_->Close();
    channel_->outbox.push_back(std::move(message));
    if (channel_->outbox.size() > 1) return;
    asio::co_spawn(channel_->stream.get_executor(), Write(channel_), asio::detached);
  }

  std::optional<WebSocketEvent> Poll() override {
    if (channel_->inbox.empty()) return std::nullopt;
    WebSocketEvent event = std::move(channel_->inbox.front());
    channel_->inbox.pop_front();
    return event;
  }

 private:
  std::shared_ptr<Channel> channel_;
};

// Ends, mostly by an exception, when the link does. It runs only within `Listener::Run`, which
// `accept` outlives.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
asio::awaitable<void> Read(std::shared_ptr<Channel> channel, const Listener::Acceptor& accept) {
  auto& stream = channel->stream;
  beast::flat_buffer buffer;
  beast::http::request<beast::http::empty_body> opening;
  stream.next_layer().set_option(tcp::no_delay(true));
  stream.read_message_max(kLargestMessage);
  co_await beast::http::async_read(stream.next_layer(), buffer, opening, use_awaitable);
  co_await stream.async_accept(opening, use_awaitable);
  accept(std::make_unique<Link>(channel), std::string(opening.target()));

  while (channel->inbox.size() < kLongestQueue) {
    buffer.clear();
    co_await stream.async_read(buffer, use_awaitable);
    channel->inbox.push_back(
        {WebSocketEvent::Kind::Message, beast::buffers_to_string(buffer.data())});
  }
}

}  // namespace

struct Listener::Network {
  explicit Network(int port)
      : acceptor(io, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}) {}

  void AcceptNext(const Acceptor& accept) {
    isAccepting = true;
    acceptor.async_accept([this, &accept](error_code error, tcp::socket socket) {
      isAccepting = false;
      if (error) return;  // Out of descriptors, say: the next tick tries again.
      const auto channel = std::make_shared<Channel>(std::move(socket));
      asio::co_spawn(io, Read(channel, accept), [channel](std::exception_ptr) {
        channel->inbox.push_back({WebSocketEvent::Kind::Closed});
      });
      AcceptNext(accept);
    });
  }

  asio::io_context io;
  asio::signal_set stopSignals{io, SIGINT, SIGTERM};
  tcp::acceptor acceptor;
  bool isAccepting = false;
};

Listener::Listener(int port) : network_(std::make_unique<Network>(port)) {}

Listener::~Listener() = default;

int Listener::port() const { return network_->acceptor.local_endpoint().port(); }

void Listener::Run(const Acceptor& accept, const std::function<void()>& tick) {
  network_->stopSignals.async_wait([this](error_code, int) { network_->io.stop(); });
  while (!network_->io.stopped()) {
    if (!network_->isAccepting) network_->AcceptNext(accept);
    network_->io.run_for(kTick);
    tick();
  }
}

}  // namespace lobby_server
