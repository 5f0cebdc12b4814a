// An app without scenes, which talks to the stand-in server over its real socket.
#pragma once

#include <gtest/gtest.h>

#include "lobby_server/harness/harness.h"

namespace lobby_server {

// The .invalid domain is reserved and never resolves. The two addresses differ in the port alone.
inline constexpr char kMainAddress[] = "http://lobby.invalid:80/lobby";
inline constexpr char kBackupAddress[] = "http://lobby.invalid:8080/lobby";

class Caller : protected util::Lifetime {
 public:
  explicit Caller(Harness& harness, engine::Runtime::Setup setup = {})
      : app(std::move(setup)),
        line(harness.Attach(app)),
        socket(app.runtime().sockets().Connect(kMainAddress)) {
    // Waiting here lets a test send its first request right after construction.
    EXPECT_TRUE(AwaitConnection());
  }

  bool AwaitConnection() {
    return app.RunUntil([this] { return socket.IsConnected(); });
  }

  // None when no reply comes within ten seconds.
  template <class Result = requests::ResponseResult>
  std::optional<requests::Response<Result>> Call(std::string_view event, std::string_view json) {
    std::optional<requests::Response<Result>> reply;
    // Ties the callback to this call. A reply that comes after the time limit would otherwise
    // write to a local variable that is gone.
    const util::Lifetime call;
    socket.Emit(event, json, call.Guard([&](const std::string& text) {
      reply = requests::ReadPayload<requests::Response<Result>>(text);
    }));
    // The outcome can be ignored, since an empty reply already says that time ran out.
    std::ignore = app.RunUntil([&] { return reply.has_value(); }, 10);
    return reply;
  }

  // The result of a request that must succeed.
  template <class Request>
  typename Request::Result Ask(const Request& request) {
    using Result = typename Request::Result;
    // A missing reply throws here, and an error reply throws below with the server's message, so a
    // test cannot go on with a result it never got.
    const auto reply = Call<Result>(request.GetRequestName(), util::ToJson(request)).value();
    if (reply.hasError) throw std::runtime_error(reply.error->message);
    return reply.result.value();
  }

  // The error's code; 0 for a success.
  template <class Request>
  int ErrorOf(const Request& request) {
    const auto reply = Call(request.GetRequestName(), util::ToJson(request)).value();
    return reply.hasError ? reply.error->code : 0;
  }

  auth::AuthResult SignIn(Chips pendingChips = 0) {
    auth::AuthWithDeviceIdRequest request;
    // The identifier stays the same for the life of the app, so signing in again returns to the
    // same account while it exists.
    request.deviceId = app.device.identifier;
    request.isCreateAccount = true;
    request.pendingChips = pendingChips;
    const auth::AuthResult result = Ask(request);
    userId = result.userId;
    return result;
  }

  template <class Request>
  Request Make() const {
    Request request;
    // The sender is the user of the last SignIn(), which therefore has to come first.
    request.sender = userId;
    return request;
  }

  // Members are built in this order, and it matters: the app must exist to be attached to the
  // harness, and be attached before its socket connects.
  driver::Driver app;
  Harness::Line& line;
  engine::Socket& socket;
  std::string userId;
};

}  // namespace lobby_server
