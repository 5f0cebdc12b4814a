/*
 * Runs WebSocket links on one network thread and hands what happens on them to the main thread.
 * Opening a link starts a detached thread for the host look-up, which then posts the connecting to
 * the io_context. There the link goes through TCP, TLS if it is secure, and the WebSocket
 * handshake, and then reads and writes until it ends. Sending and closing are posted too, so the
 * connection's state needs no lock, while events come back through a mutex-guarded inbox. Handles
 * keep a plain reference to the io_context, so they must be destroyed before the worker.
 */
#include "platform/net/beast_web_sockets.h"

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace platform {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using engine::WebSocketAddress;
using engine::WebSocketEvent;
using Kind = WebSocketEvent::Kind;
using TlsStream = asio::ssl::stream<tcp::socket>;

// Used twice: as the longest a link may take to say goodbye, and as the longest the worker's
// destructor waits for all links to do so.
constexpr std::chrono::milliseconds kClosingTime{500};
constexpr std::size_t kLargestMessage = 16 << 20;
// Two unread messages of the largest size already pass this: their text alone is 32 MiB, and each
// event adds its own size.
constexpr std::size_t kMostUnreadBytes = 32 << 20;

// The events of one link, on their way from the network thread to the main thread.
class Inbox {
 public:
  // False when the server sends more than the app can read.
  bool Put(WebSocketEvent event) {
    const std::lock_guard lock(mutex_);
    bytes_ += SizeOf(event);
    // The event is queued even when it passes the limit, so the Closed event that follows such an
    // overflow still reaches the app.
    events_.push_back(std::move(event));
    return bytes_ <= kMostUnreadBytes;
  }

  std::optional<WebSocketEvent> Take() {
    const std::lock_guard lock(mutex_);
    if (events_.empty()) return std::nullopt;
    WebSocketEvent event = std::move(events_.front());
    events_.pop_front();
    // Moving the event out leaves its text length as Put counted it, so the sum returns to zero
    // with an empty queue.
    bytes_ -= SizeOf(event);
    return event;
  }

 private:
  static std::size_t SizeOf(const WebSocketEvent& event) {
    return sizeof event + event.text.size();
  }

  std::mutex mutex_;
  std::deque<WebSocketEvent> events_;
  std::size_t bytes_ = 0;
};

// A frame that breaks the protocol, such as a text that is not UTF-8, or a message beyond the
// largest one read. Beast then ends the link itself.
bool IsServerAtFault(const error_code& error) {
  // The condition matches a whole group of Beast's error codes. An oversized message is not in
  // that group, so it is compared by itself.
  return error == websocket::condition::protocol_violation ||
         error == websocket::error::message_too_big;
}

// What the links of one port share.
struct Network {
  explicit Network(std::string trustedCertificates) : trusted(std::move(trustedCertificates)) {}

  // Reading the certificates is slow, so it waits for the first secure link.
  asio::ssl::context& Tls() {
    if (tls) return *tls;
    // The context is stored only once it is fully set up. If loading the certificates throws,
    // `tls` stays empty, Link::Connect reports the error, and the next secure link tries again.
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_verify_mode(asio::ssl::verify_peer);
    trusted.empty() ? context.set_default_verify_paths() : context.load_verify_file(trusted);
    return tls.emplace(std::move(context));
  }

  std::string trusted;
  std::optional<asio::ssl::context> tls;
  asio::io_context io;
};

// The network thread's side of a link.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual void Connect(const tcp::resolver::results_type& endpoints) = 0;
  virtual void Send(std::string message) = 0;
  virtual void Close() = 0;
};

// Must be owned by a shared_ptr, because Then calls shared_from_this. The state moves from Opening
// to Open to Closing to Closed, may skip steps, and never goes back.
template <class Stream>
class StreamConnection final : public Connection,
                               public std::enable_shared_from_this<StreamConnection<Stream>> {
 public:
  // `tls` is empty for a plain socket and holds the TLS context for a secure one, which matches
  // the constructor arguments of either stream.
  template <class... Tls>
  StreamConnection(WebSocketAddress address, std::shared_ptr<Inbox> inbox, asio::io_context& io,
                   Tls&... tls)
      : address_(std::move(address)), inbox_(std::move(inbox)), stream_(io, tls...), timer_(io) {
    stream_.read_message_max(kLargestMessage);
  }

  void Connect(const tcp::resolver::results_type& endpoints) override {
    // The endpoints are tried in turn until one accepts. The lambda drops the endpoint, which
    // Continuation cannot take as its second argument.
    asio::async_connect(Tcp(), endpoints,
                        [next = Then(&StreamConnection::Secure)](
                            error_code error, const tcp::endpoint&) { next(error); });
  }

  void Send(std::string message) override {
    // A message sent before the handshake is done, or after Close, is dropped without an event.
    if (state_ != State::Open) return;
    outbox_.push_back(std::move(message));
    // Only one write may be under way at a time. A size of one means that none was, and otherwise
    // OnWritten gets to this message in its turn.
    if (outbox_.size() == 1) WriteNext();
  }

  void Close() override {
    // While the link is still opening there is nobody to say goodbye to, so the socket is closed
    // at once.
    if (state_ != State::Open) return End("closed");
    state_ = State::Closing;
    timer_.expires_after(kClosingTime);
    timer_.async_wait(Then(&StreamConnection::OnClosed));
    // With messages still queued, the last OnWritten starts the closing handshake, so the close
    // frame goes out behind them. The timer limits both together.
    if (outbox_.empty()) WriteNext();
  }

 private:
  enum class State { Opening, Open, Closing, Closed };

  // The completion of every operation. One type for all keeps Beast's templates few.
  struct Continuation {
    // Handshakes and the timer complete with an error only, reads and writes also with a byte
    // count, hence the default argument.
    void operator()(error_code error, std::size_t = 0) const {
      if (error) return self->End(error.message(), IsServerAtFault(error));
      // An operation can succeed just as the link ends. Without this check it would start new work
      // on a closed socket.
      if (self->state_ != State::Closed) std::invoke(next, *self);
    }

    std::shared_ptr<StreamConnection> self;
    void (StreamConnection::*next)();
  };

  Continuation Then(void (StreamConnection::*next)()) { return {this->shared_from_this(), next}; }

  tcp::socket& Tcp() { return boost::beast::get_lowest_layer(stream_); }

  void Secure() {
    error_code ignored;
    // Sends small messages at once instead of gathering them. The link also works without it, so a
    // failure is ignored.
    Tcp().set_option(tcp::no_delay(true), ignored);
    // `if constexpr` is needed, as the TLS branch would not compile for a plain socket.
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      TlsStream& tls = stream_.next_layer();
      if (!ExpectHost(tls.native_handle())) return End("the host name cannot be verified");
      tls.async_handshake(TlsStream::client, Then(&StreamConnection::Upgrade));
    } else {
      Upgrade();
    }
  }

  // Only a name, never a numeric address, is announced to the server.
  bool ExpectHost(SSL* tls) const {
    const char* const host = address_.host.c_str();
    // This succeeds only for a numeric address, which the certificate must then contain. A name
    // fails here, and is announced and set as the name to match, since verify_peer alone checks
    // the chain of certificates but not the host.
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host) == 1) return true;
    return SSL_set_tlsext_host_name(tls, host) == 1 && SSL_set1_host(tls, host) == 1;
  }

  void Upgrade() {
    // Only a numeric IPv6 address contains a colon. The brackets keep its colons apart from the
    // one before the port.
    const bool isIpv6 = address_.host.find(':') != std::string::npos;
    const std::string host = isIpv6 ? '[' + address_.host + ']' : address_.host;
    stream_.async_handshake(host + ':' + std::to_string(address_.port), address_.target,
                            Then(&StreamConnection::OnOpened));
  }

  void OnOpened() {
    state_ = State::Open;
    // Queued before the first read starts, so the app sees Opened ahead of any message.
    inbox_->Put({Kind::Opened});
    ReadNext();
  }

  void ReadNext() { stream_.async_read(received_, Then(&StreamConnection::OnRead)); }

  void OnRead() {
    const bool isKeepingUp =
        inbox_->Put({Kind::Message, boost::beast::buffers_to_string(received_.data())});
    // async_read appends to the buffer, so without this the next message would begin with the text
    // of this one.
    received_.clear();
    isKeepingUp ? ReadNext() : End("the server sends too much", /*isServerAtFault=*/true);
  }

  void WriteNext() {
    if (!outbox_.empty()) {
      // The buffer only refers to the string, which therefore stays at the front of the queue
      // until OnWritten removes it.
      stream_.async_write(asio::buffer(outbox_.front()), Then(&StreamConnection::OnWritten));
    } else if (state_ == State::Closing) {
      stream_.async_close(websocket::close_code::normal, Then(&StreamConnection::OnClosed));
    }
  }

  void OnWritten() {
    outbox_.pop_front();
    WriteNext();
  }

  void OnClosed() { End("closed"); }

  void End(std::string cause, bool isServerAtFault = false) {
    // Only the first call counts, so a connection reports Closed once, with the first cause.
    // Closing the socket makes the pending operations fail, and their continuations land here
    // again without effect and release the connection.
    if (std::exchange(state_, State::Closed) == State::Closed) return;
    inbox_->Put({Kind::Closed, std::move(cause), isServerAtFault});
    error_code ignored;
    Tcp().close(ignored);
    timer_.cancel();
  }

  WebSocketAddress address_;
  std::shared_ptr<Inbox> inbox_;
  websocket::stream<Stream, /*deflateSupported=*/false> stream_;
  asio::steady_timer timer_;
  State state_ = State::Opening;
  boost::beast::flat_buffer received_;
  std::deque<std::string> outbox_;
};

// One link from its name look-up on. Apart from its inbox, only the network thread touches it.
struct Link {
  void Connect(Network& network, const tcp::resolver::results_type& endpoints) {
    // The handle may be gone before the look-up ends. Its Close then ran first and found no
    // connection to close.
    if (isAbandoned) return;
    // Loading certificates or creating the stream can throw. Caught here, that ends one link, and
    // does not escape from the network thread's run().
    try {
      if (address.isSecure) {
        connection = std::make_shared<StreamConnection<TlsStream>>(address, inbox, network.io,
                                                                   network.Tls());
      } else {
        connection = std::make_shared<StreamConnection<tcp::socket>>(address, inbox, network.io);
      }
      connection->Connect(endpoints);
    } catch (const boost::system::system_error& error) {
      inbox->Put({Kind::Closed, error.what()});
    }
  }

  void Send(std::string message) const {
    if (connection) connection->Send(std::move(message));
  }

  // The connection's pending operations keep it alive until it has closed.
  void Close() {
    isAbandoned = true;
    if (connection) std::exchange(connection, nullptr)->Close();
  }

  // The address and the inbox pointer are const, so the look-up, network and main threads can read
  // them without a lock.
  const WebSocketAddress address;
  const std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
  std::shared_ptr<Connection> connection;
  bool isAbandoned = false;
};

// A look-up cannot be cancelled. On a thread of its own, a slow one holds up neither another link
// nor the app's exit.
void LookUpAndConnect(std::weak_ptr<Network> weakNetwork, std::shared_ptr<Link> link) {
  try {
    // The resolver needs some io_context, and the network's own could be destroyed during the
    // look-up.
    asio::io_context unused;
    const auto endpoints = tcp::resolver(unused).resolve(
        link->address.host, std::to_string(link->address.port), tcp::resolver::numeric_service);
    const std::shared_ptr<Network> network = weakNetwork.lock();
    if (!network) return;
    // The handler takes a plain reference, because a shared_ptr stored inside the network's own
    // io_context would keep the network alive through itself.
    asio::post(network->io, [&network = *network, link = std::move(link), endpoints] {
      link->Connect(network, endpoints);
    });
  } catch (const boost::system::system_error& error) {
    link->inbox->Put({Kind::Closed, error.code().message()});
  }
}

// The main thread's side of a link.
class LinkHandle final : public engine::WebSocket {
 public:
  LinkHandle(asio::io_context& io, std::shared_ptr<Link> link) : io_(io), link_(std::move(link)) {}

  ~LinkHandle() override {
    // Handlers run in the order they were posted, so messages sent before the handle went away
    // reach the link before Close.
    asio::post(io_, [link = link_] { link->Close(); });
  }

  void Send(std::string message) override {
    asio::post(io_, [link = link_, message = std::move(message)] { link->Send(message); });
  }

  std::optional<WebSocketEvent> Poll() override { return link_->inbox->Take(); }

 private:
  asio::io_context& io_;
  std::shared_ptr<Link> link_;
};

}  // namespace

class BeastWebSockets::Worker {
 public:
  explicit Worker(const std::string& trustedCertificates)
      : network_(std::make_shared<Network>(trustedCertificates)),
        keepRunning_(network_->io.get_executor()),
        finished_(std::async(std::launch::async, [&io = network_->io] { io.run(); })) {}

  ~Worker() {
    // Without the guard, run() returns as soon as the last link has closed. After the wait, stop()
    // abandons what is left, and the second wait makes sure that the thread has left the network
    // before it is destroyed.
    keepRunning_.reset();
    finished_.wait_for(kClosingTime);
    network_->io.stop();
    finished_.wait();
  }

  std::unique_ptr<engine::WebSocket> Open(const WebSocketAddress& address) {
    auto link = std::make_shared<Link>(address);
    std::thread(LookUpAndConnect, std::weak_ptr(network_), link).detach();
    return std::make_unique<LinkHandle>(network_->io, std::move(link));
  }

 private:
  // The order of these three matters: the guard must exist before the thread calls run(), which
  // would otherwise return at once for lack of work.
  std::shared_ptr<Network> network_;
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning_;
  std::future<void> finished_;
};

BeastWebSockets::BeastWebSockets(std::string trustedCertificates)
    : trustedCertificates_(std::move(trustedCertificates)) {}

// Defined here because the unique_ptr needs the complete Worker to delete it.
BeastWebSockets::~BeastWebSockets() = default;

std::unique_ptr<engine::WebSocket> BeastWebSockets::Open(const WebSocketAddress& address) {
  if (!worker_) worker_ = std::make_unique<Worker>(trustedCertificates_);
  return worker_->Open(address);
}

}  // namespace platform
