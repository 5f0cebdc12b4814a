// The stand-in server and any number of apps in one process, in virtual time. The apps reach it
// through their real Socket.IO client, over lines that can be slow, cut or tampered with.
//
//   lobby_server::Harness harness;
//   harness.settings().config.clientVersion = 5;
//   harness.accounts().Put({.userId = "ann", .deviceId = app.device.identifier, .chips = 900});
//   harness.Attach(app);
//   harness.RefuseNext("getLeaderboardRequest", {.message = "Try again"});
//   app.Tap("leaderboard");  // Each frame of one app moves the server and the other apps on too.
//
// The harness and an app may end in either order.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "lobby_server/server.h"

namespace lobby_server {

// A request, reply or push on its way. A hook may change its `json` and decide its fate.
struct Message {
  enum class Kind { Request, Reply, Push };

  Kind kind = Kind::Request;
  const driver::Driver* app = nullptr;
  bool isViaBackup = false;
  std::string event;  // A reply has its request's.
  std::string json;

  // Pushes that the server sends the app just before this reply or push: an event and its JSON.
  std::vector<std::pair<std::string, std::string>> pushesAhead;
  int copies = 1;    // 0 loses it.
  double delay = 0;  // Extra seconds, in which later messages overtake it.
  std::optional<requests::ResponseError> refusal;  // Answers a request in the server's place.
};

class Harness : private util::Lifetime {
 public:
  using Hook = std::function<void(Message&)>;
  enum class Address { Main, Backup };

  // The way between one app and the server.
  class Line : public util::Lifetime {
   public:
    explicit Line(driver::Driver& app) : app_(app) {}

    // Closes the app's links, losing what is in flight, and refuses new ones until `Restore`.
    void Cut();
    void Restore() { app_.network.isRefusing = false; }
    bool IsCut() const { return app_.network.isRefusing; }

    // Seconds one way, drawn anew for each message. The order is kept.
    double minLatency = 0;
    double maxLatency = 0;
    // Links that the server ended while the app's end was open, for silence among others.
    int linksEndedByServer = 0;
    // Seconds from one of the app's frames to its next, as its platform's loop would wait: it may
    // idle while nothing happens. Input posted meanwhile wakes the app at the next step, as a loop
    // that idles waits for input. Unset, the app runs a frame at every step of the harness.
    std::function<double(driver::Driver& app)> pace;

   private:
    friend class Harness;
    class Link;

    driver::Driver& app_;
    std::vector<util::Ref<Link>> links_;
    // On the harness's clock.
    double lastFrame_ = 0;
    double nextFrame_ = 0;
  };

  explicit Harness(std::uint64_t seed = 0);

  // Listens on the two ports of the app's configuration and takes over its `beforeFrame`. An app
  // with the device identifier of another living one gets a new identifier. The line lives as long
  // as the app.
  Line& Attach(driver::Driver& app);

  // Taking an address down also cuts the links to it.
  void SetUp(Address address, bool isUp);

  // A frame of the server and of every app.
  void Step(double elapsed = 1.0 / 60);
  // Moves the server's clock on in one go. A long leap makes every link time out.
  void Leap(double seconds) { now_ += seconds; }

  Server& server() { return server_; }
  Settings& settings() { return server_.settings(); }
  Accounts& accounts() { return server_.accounts(); }
  Tables& tables() { return server_.tables(); }

  // Each of these meets one message: the next of that kind and event.
  void OnNext(Message::Kind kind, std::string event, Hook hook);
  void DropNext(Message::Kind kind, std::string event);
  void RefuseNext(std::string event, requests::ResponseError error);

  // The requests of that event that the apps have sent, lost ones too, oldest first.
  std::vector<Message> Sent(std::string_view event) const;
  void ForgetSent() { sent_ = std::vector<Message>(); }

  Hook onMessage;  // Meets every message.

 private:
  struct SingleHook {
    Message::Kind kind;
    std::string event;
    Hook hook;
  };

  void Listen(Line& line, Address address);
  void Advance(double elapsed, const driver::Driver* steppingApp);
  void Inspect(Message& message);
  std::vector<std::shared_ptr<Line>> Lines();

  double now_ = driver::FakeDevice().unixTime;
  util::Random random_;
  Server server_;
  std::vector<std::weak_ptr<Line>> lines_;
  std::array<bool, 2> isUp_ = {true, true};  // By `Address`.
  std::list<SingleHook> singleHooks_;
  std::vector<Message> sent_;
  bool isAdvancing_ = false;
};

}  // namespace lobby_server
