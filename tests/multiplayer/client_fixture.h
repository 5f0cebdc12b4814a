#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/net/scripted_server.h"
#include "multiplayer/game_config.h"
#include "multiplayer/requests/request.h"
#include "support/log_capture.h"

// An app, and at its main address a server that the test speaks for.
class ClientFixture : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  static constexpr char kAccepted[] = R"({"hasError":false})";

  static std::string Accepted(std::string_view result) {
    return fmt::format(R"({{"hasError":false,"result":{}}})", result);
  }

  static std::string Refused(int code) {
    return fmt::format(R"({{"hasError":true,"error":{{"code":{},"message":"no"}}}})", code);
  }

  ClientFixture() {
    app.beforeFrame = [this](double) { server.Poll(); };
  }

  void Connect() {
    auto& socket = app.runtime().sockets().Connect(GameConfig::Instance().ActiveServerURL());
    ASSERT_TRUE(app.RunUntil([&] { return socket.IsConnected(); }));
  }

  // Answers the newest request and lets the app read the answer.
  void Reply(std::string_view json) {
    server.Reply(json);
    app.Step();
  }

  std::string LastRequest() {
    const auto& requests = server.requests();
    return requests.empty() ? "" : requests.back().event + ' ' + requests.back().json;
  }

  // Callbacks that note how an operation ended.
  auto Ok() {
    return [this](const auto&...) { heard.push_back("ok"); };
  }

  com::quarnel::multiplayer::requests::Failure Failed() {
    return [this](const auto& error) {
      heard.push_back(fmt::format("{}:{}", error.code, error.message));
    };
  }

  Lines TakeHeard() { return std::exchange(heard, {}); }

  driver::SoleDriver app;
  driver::ScriptedServer server{app.network, engine::Configuration::Lobby{}.mainPort};
  LogCapture log;
  Lines heard;
};
