#include "app/app.h"

#include <malloc.h>

#include <csignal>
#include <cstdio>

#include "app/options.h"
#include "platform/net/beast_web_sockets.h"
#include "platform/net/curl_http.h"
#include "platform/sdl/desktop.h"
#include "platform/standin/desktop_android.h"
#include "platform/standin/desktop_facebook.h"
#include "platform/standin/test_ads.h"

namespace app {
namespace {

// Every port but those of the window. A new one is made and plugged in here.
class OutsidePorts {
 public:
  explicit OutsidePorts(const engine::Configuration& configuration)
      : facebook_({.accessToken = configuration.facebook.userAccessToken,
                   .userId = configuration.facebook.userId,
                   .graphUrl = configuration.facebook.graphAddress},
                  http_) {}

  engine::Ports AddedTo(engine::Ports ports) {
    ports.webSockets = &webSockets_;
    ports.http = &http_;
    ports.facebook = &facebook_;
    ports.googleAds = &googleAds_;
    ports.audienceNetwork = &audienceNetwork_;
    ports.android = &android_;
    return ports;
  }

 private:
  platform::BeastWebSockets webSockets_;
  platform::CurlHttp http_;
  platform::DesktopFacebook facebook_;
  platform::TestAdNetwork googleAds_;
  platform::TestAdNetwork audienceNetwork_;
  platform::DesktopAndroid android_{platform::sdl::CopyToClipboard};
};

// Never raises: a terminal that has gone away is no reason to end a game. Each line comes escaped
// already, by the log or by `util::FromOutside`.
void PrintLine(std::string_view label, std::string_view line) {
  std::fputs(fmt::format("zandoril: {}{}\n", label, line).c_str(), stderr);
}

void LogToTerminal(util::LogLevel level, std::string_view line) {
  if (level == util::LogLevel::Error) PrintLine("error: ", line);
  if (level == util::LogLevel::Warning) PrintLine("warning: ", line);
  if (level == util::LogLevel::Information && util::kIsDebugBuild) PrintLine("", line);
}

void PrepareProcess() {
  // A peer that hangs up is a failed write, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
#ifdef __GLIBC__
  // A backdrop passes through several buffers of a screenful each. Reusing their memory is much
  // faster than handing it back to the system and touching fresh pages.
  constexpr int kReusedBytes = 12 << 20;
  ::mallopt(M_MMAP_THRESHOLD, kReusedBytes);
  ::mallopt(M_TRIM_THRESHOLD, kReusedBytes);
#endif
}

void Run(const Options& options, const std::function<void(engine::Runtime&)>& start) {
  // For what the ports log before the runtime has an environment, and after.
  util::Environment outerEnvironment;
  outerEnvironment.log().AddHook(LogToTerminal);
  const util::Environment::Scope outerScope(outerEnvironment);

  const engine::Configuration configuration = ReadConfiguration(options);
  const auto dataFolder = std::make_shared<util::DiskFolder>(DataFolderPath(options));
  platform::sdl::Desktop desktop("Zandoril", options.windowSize, *dataFolder,
                                 configuration.lobby.host);
  OutsidePorts outsidePorts(configuration);

  engine::Runtime runtime({.ports = outsidePorts.AddedTo(desktop.Ports()),
                           .configuration = configuration,
                           .dataFolder = dataFolder,
                           .seed = util::Random::FreshSeed(),
                           .screenSize = desktop.ScreenSize()});
  runtime.environment().log().AddHook(LogToTerminal);
  const util::Environment::Scope scope(runtime.environment());
  start(runtime);
  desktop.Run(runtime);
}

}  // namespace

int Main(int argc, char** argv, const std::function<void(engine::Runtime&)>& start) try {
  PrepareProcess();
  if (const std::optional<Options> options = ParseCommandLine(argc, argv)) Run(*options, start);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  PrintLine("", util::FromOutside(error.what()).Shown());
  return EXIT_FAILURE;
}

}  // namespace app
