// lobby-server: the stand-in lobby server, for apps on this machine.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "lobby_server/program/listener.h"
#include "lobby_server/server.h"

namespace lobby_server {
namespace {

constexpr int kDefaultPort = 2929;
constexpr int kHighestPort = 65535;

template <class Clock>
double SecondsOn() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void Serve(int port, const std::string& dataDir, int roundLength) {
  // Counted on the steady clock, so that setting the date does not disturb a table.
  const double offset =
      SecondsOn<std::chrono::system_clock>() - SecondsOn<std::chrono::steady_clock>();
  // If the system clock reads 1000 and the steady clock 40 at the start, the offset is 960. Ten
  // steady seconds later this gives 960 + 50 = 1010, whatever the system clock says by then.
  const auto now = [offset] { return offset + SecondsOn<std::chrono::steady_clock>(); };

  // Declared before the server, and so destroyed after it, since the links that the server is
  // given must not outlive the listener.
  Listener listener(port);
  Server::Setup setup{.seed = util::Random::FreshSeed(), .now = now()};
  if (!dataDir.empty()) setup.dataFolder = std::make_shared<util::DiskFolder>(dataDir);
  Server server(setup);
  server.settings().roundLength = roundLength;
  server.log().AddHook([](util::LogLevel level, std::string_view line) {
    if (level != util::LogLevel::Information) fmt::print(stderr, "lobby-server: {}\n", line);
  });

  // Asks the listener for the port, since a 0 on the command line ends up as some other number.
  fmt::print("Listening on http://127.0.0.1:{}/lobby\n", listener.port());
  // Output to a pipe is buffered, so without the flush a program waiting for this line might not
  // see it while the server runs.
  std::fflush(stdout);
  listener.Run([&](auto link, auto target) { server.Accept(std::move(link), target); },
               [&] { server.Poll(now()); });
}

}  // namespace
}  // namespace lobby_server

int main(int argc, char** argv) {
  CLI::App program("A stand-in lobby server for Zandoril, on the loopback address only.");
  int port = lobby_server::kDefaultPort;
  std::string dataDir;
  program.add_option("--port", port, "The port to listen on; 0 for any free one")
      ->check(CLI::Range(0, lobby_server::kHighestPort))
      ->capture_default_str();
  program.add_option("--data-dir", dataDir, "Where to keep the accounts; without it, in memory");
  int roundLength = lobby_server::Settings().roundLength;
  program.add_option("--round-length", roundLength, "The most rounds in a game")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // The macro returns from `main` by itself on a bad argument or `--help`, so nothing below sees
  // an unchecked value.
  CLI11_PARSE(program, argc, argv);

  try {
    lobby_server::Serve(port, dataDir, roundLength);
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "lobby-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
