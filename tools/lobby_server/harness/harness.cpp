/*
 * Joins a real server and real apps in one process by putting a `Link` between each app's socket
 * and the server. A link decodes what passes, shows requests, replies and pushes to the hooks, and
 * holds the result until its time of arrival on the harness's clock. `Advance` drives it all: it
 * moves the clock, polls the server, delivers what is due and gives the apps their frames. The
 * server owns the links, the apps keep their lines alive, and the harness only refers to both.
 */
#include "lobby_server/harness/harness.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace lobby_server {

using engine::Packet;
using engine::WebSocketEvent;
using Kind = Message::Kind;

// The server's end of a link. It holds the traffic of both directions while that is in flight.
class Harness::Line::Link final : public engine::WebSocket, public util::Lifetime {
 public:
  Link(Harness& harness, Line& line, Address address, std::unique_ptr<WebSocket> end)
      : address(address), harness_(harness), line_(&line), app_(&line.app_), end_(std::move(end)) {}

  // The server lets go of a link that the line did not cut and the app did not close: it has
  // ended the link, for silence or for what the app sent.
  ~Link() override {
    // `Close` has emptied `end_` if the line was cut, and `line_` is null once the app's line is
    // gone.
    if (end_ && !isClosedByApp_ && line_) ++line_->linksEndedByServer;
  }

  void Send(std::string text) override { Carry(std::move(text), toApp_); }

  std::optional<WebSocketEvent> Poll() override {
    // After a cut the server sees only the closing, and what was still in flight is never landed.
    if (!end_) return WebSocketEvent{WebSocketEvent::Kind::Closed};
    while (auto event = end_->Poll()) {
      if (event->kind == WebSocketEvent::Kind::Message) {
        Carry(std::move(event->text), toServer_);
      } else {
        isClosedByApp_ = isClosedByApp_ || event->kind == WebSocketEvent::Kind::Closed;
        // The closing travels like a message, so the server first gets what the app sent before
        // it, unless a hook delayed that.
        toServer_.flying.emplace(ArrivalTime(toServer_), *event);
      }
    }
    // With no latency, something sent just now is already due and lands in this same call.
    return Land(toServer_);
  }

  // Only `Launch` fills `toApp_`, so whatever lands here is a message with a text.
  void Deliver() {
    while (auto event = end_ ? Land(toApp_) : std::nullopt) end_->Send(std::move(event->text));
  }

  void Close() { end_.reset(); }

  const Address address;

 private:
  struct Direction {
    std::multimap<double, WebSocketEvent> flying;  // By time of arrival.
    // The latest arrival given out so far, below which no later one may fall.
    double lastArrival = 0;
  };

  void Carry(std::string text, Direction& direction) {
    Packet packet = engine::DecodePacket(text);
    Message message = Read(packet);
    // Handshake and heartbeat packets have no event: they pass the hooks by but still take their
    // time on the line.
    if (!message.event.empty()) {
      harness_.Inspect(message);
      packet.data = '[' + message.json + ']';
    }
    // The refusal goes straight back as the ack to this request, and the server never sees the
    // request. The hook's `delay` and `copies` apply to the refusal instead.
    if (message.refusal && message.kind == Kind::Request) {
      packet.type = Packet::Type::Ack;
      packet.data = '[' + ErrorReply(*message.refusal) + ']';
      return Launch(packet, message, toApp_);
    }
    // The pushes are launched first and arrivals never run backwards, so they land before the
    // message. On a request to the server, `pushesAhead` has no effect.
    if (&direction == &toApp_) SendAhead(packet, message);
    Launch(packet, message, direction);
  }

  // Without an event for a packet that only steers the connection.
  Message Read(const Packet& packet) {
    if (packet.type != Packet::Type::Event && packet.type != Packet::Type::Ack) return {};
    const bool isReply = packet.type == Packet::Type::Ack;
    // An ack carries only the id, so the event's name is kept here for the reply. An event without
    // an id counts as a push, even one from the app.
    if (!isReply && packet.ackId) requestEvents_[*packet.ackId] = packet.event;
    return {.kind = isReply ? Kind::Reply : (packet.ackId ? Kind::Request : Kind::Push),
            .app = app_,
            .isViaBackup = address == Address::Backup,
            .event = isReply ? requestEvents_[*packet.ackId] : packet.event,
            .json = packet.data.substr(1, packet.data.size() - 2)};
  }

  // On the namespace of the message that they come before.
  void SendAhead(const Packet& packet, const Message& message) {
    Packet push{.type = Packet::Type::Event, .nameSpace = packet.nameSpace};
    for (const auto& [event, json] : message.pushesAhead) {
      push.event = event;
      push.data = '[' + json + ']';
      Launch(push, {}, toApp_);
    }
  }

  void Launch(const Packet& packet, const Message& message, Direction& direction) {
    const WebSocketEvent event{WebSocketEvent::Kind::Message, engine::EncodePacket(packet)};
    // The delay is added outside `lastArrival`, which is what lets others overtake. At 10 with a
    // latency of 0.1 and a delay of 2, this lands at 12.1, while the next message can land at
    // 10.1.
    const double arrival = ArrivalTime(direction) + message.delay;
    for (int copy = 0; copy < message.copies; ++copy) direction.flying.emplace(arrival, event);
  }

  double ArrivalTime(Direction& direction) {
    const float share = harness_.random_.Between(0, 1);
    const double latency = line_ ? std::lerp(line_->minLatency, line_->maxLatency, share) : 0;
    // Keeps the order despite random latency: if the last arrival is 5.3 and this one is drawn as
    // 5.2, it becomes 5.3 too.
    return direction.lastArrival = std::max(direction.lastArrival, harness_.now_ + latency);
  }

  std::optional<WebSocketEvent> Land(Direction& direction) {
    const auto first = direction.flying.begin();
    // Events with equal times stay in the order of their insertion, so the first one is the
    // oldest.
    if (first == direction.flying.end() || first->first > harness_.now_) return std::nullopt;
    return std::move(direction.flying.extract(first).mapped());
  }

  Harness& harness_;
  util::Ref<Line> line_;
  const driver::Driver* app_;
  std::unique_ptr<WebSocket> end_;
  Direction toServer_;
  Direction toApp_;
  std::map<std::int64_t, std::string> requestEvents_;
  bool isClosedByApp_ = false;
};

void Harness::Line::Cut() {
  // Refusing comes before cutting, so that no new link can slip in between.
  app_.network.isRefusing = true;
  app_.network.CutLinks();
  for (const auto& link : links_) {
    if (link) link->Close();
  }
}

// The inverted seed gives the latencies a random sequence other than the server's.
Harness::Harness(std::uint64_t seed) : random_(~seed), server_({.seed = seed, .now = now_}) {}

Harness::Line& Harness::Attach(driver::Driver& app) {
  for (const auto& other : Lines()) {
    if (other->app_.device.identifier != app.device.identifier) continue;
    // With one line attached, a second app called `x` becomes `x-2`. Lines that have ended still
    // count towards the number, as `lines_` is never pruned.
    app.device.identifier += fmt::format("-{}", lines_.size() + 1);
  }
  const auto line = std::make_shared<Line>(app);
  line->lastFrame_ = line->nextFrame_ = now_;
  lines_.push_back(line);
  // This callback holds the lasting reference to the line, while `lines_` has only a weak one.
  // Replacing the app's `beforeFrame` would therefore end the line.
  app.beforeFrame = Guard([this, line](double elapsed) { Advance(elapsed, &line->app_); });
  Listen(*line, Address::Main);
  Listen(*line, Address::Backup);
  return *line;
}

void Harness::SetUp(Address address, bool isUp) {
  isUp_[static_cast<int>(address)] = isUp;
  for (const auto& line : Lines()) {
    Listen(*line, address);
    for (const auto& link : line->links_) {
      if (link && link->address == address && !isUp) link->Close();
    }
  }
}

void Harness::Listen(Line& line, Address address) {
  const engine::Configuration::Lobby& lobby = line.app_.runtime().configuration().lobby;
  const int port = address == Address::Main ? lobby.mainPort : lobby.backupPort;
  if (!isUp_[static_cast<int>(address)]) return line.app_.network.StopListening(port);

  line.app_.network.Listen(port, Guard([this, &line, address](auto end, const auto& opening) {
                             auto link =
                                 std::make_unique<Line::Link>(*this, line, address, std::move(end));
                             // Forgets the links that the server has since destroyed, which leave
                             // null references behind.
                             std::erase_if(line.links_, std::logical_not());
                             line.links_.emplace_back(link.get());
                             server_.Accept(std::move(link), opening.target);
                           }));
}

void Harness::Step(double elapsed) { Advance(elapsed, nullptr); }

// The frames that this gives the other apps come back here through their `beforeFrame`.
void Harness::Advance(double elapsed, const driver::Driver* steppingApp) {
  // An app's `Step` calls back into here. Without this check, the nested call would move the clock
  // a second time and step the apps again.
  if (std::exchange(isAdvancing_, true)) return;
  now_ += elapsed;
  // The server goes before the apps, so a reply without latency reaches an app ahead of its frame
  // in the same step. What an app sends in that frame waits for the next poll.
  server_.Poll(now_);
  for (const auto& line : Lines()) {
    for (const auto& link : line->links_) {
      if (link) link->Deliver();
    }
    // This app is already at the start of its own frame, so it must not be stepped again.
    if (&line->app_ == steppingApp) {
      line->lastFrame_ = now_;
      continue;
    }
    const bool isWaiting = line->pace && !engine::Clock::IsDue(line->nextFrame_, now_);
    if (isWaiting && !line->app_.runtime().HasPendingInput()) continue;
    // A paced app is given all the time since its last frame: after 30 skipped steps of 1/60,
    // about half a second. This includes a `Leap`, which an app without a pace does not notice.
    line->app_.frameTime = line->pace ? now_ - line->lastFrame_ : elapsed;
    line->app_.Step();
    line->lastFrame_ = now_;
    if (line->pace) line->nextFrame_ = now_ + line->pace(line->app_);
  }
  isAdvancing_ = false;
}

void Harness::OnNext(Kind kind, std::string event, Hook hook) {
  singleHooks_.push_back({kind, std::move(event), std::move(hook)});
}

void Harness::DropNext(Kind kind, std::string event) {
  OnNext(kind, std::move(event), [](Message& message) { message.copies = 0; });
}

void Harness::RefuseNext(std::string event, requests::ResponseError error) {
  OnNext(Kind::Request, std::move(event), [error](Message& message) { message.refusal = error; });
}

std::vector<Message> Harness::Sent(std::string_view event) const {
  std::vector<Message> sent;
  std::ranges::copy_if(sent_, std::back_inserter(sent),
                       [event](const Message& message) { return message.event == event; });
  return sent;
}

void Harness::Inspect(Message& message) {
  // Recorded before any hook runs, so `Sent` shows what the app wrote, even if the request is then
  // changed, lost or refused.
  if (message.kind == Kind::Request) sent_.push_back(message);
  const auto single = std::ranges::find_if(singleHooks_, [&](const SingleHook& candidate) {
    return candidate.kind == message.kind && candidate.event == message.event;
  });
  if (single != singleHooks_.end()) {
    // Taken off the list before it runs, so the hook can itself call `OnNext` for the same event.
    // Only the oldest match is used, so two calls of `DropNext` lose two messages.
    const Hook hook = std::move(single->hook);
    singleHooks_.erase(single);
    hook(message);
  }
  // Runs last, so it sees what the single hook changed and can overrule it.
  if (onMessage) onMessage(message);
}

// The shared pointers keep the lines alive while a caller loops over them.
std::vector<std::shared_ptr<Harness::Line>> Harness::Lines() {
  std::vector<std::shared_ptr<Line>> living;
  for (const auto& line : lines_) {
    if (!line.expired()) living.push_back(line.lock());
  }
  return living;
}

}  // namespace lobby_server
