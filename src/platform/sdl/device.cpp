#include "platform/sdl/device.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <thread>

#include "platform/sdl/assets.h"
#include "util/log.h"
#include "util/random.h"
#include "util/text.h"

namespace platform::sdl {
namespace {

constexpr const char* kIdentifierFile = "device-identifier";
constexpr std::size_t kIdentifierDigits = 32;

std::string NewIdentifier() {
  return fmt::format("{:016x}{:016x}", util::Random::FreshSeed(), util::Random::FreshSeed());
}

// The form of `NewIdentifier`. Anything else was not written by this app, and the server would
// take it for an account name, or not answer at all.
bool IsOwnForm(std::string_view identifier) {
  const auto isDigit = [](char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
  };
  return identifier.size() == kIdentifierDigits && std::ranges::all_of(identifier, isDigit);
}

// None when there is no file; an empty text when it cannot be read, as for a folder or a FIFO.
std::optional<std::string> KeptText(util::DataFolder& folder) {
  try {
    std::optional<std::string> text = folder.Read(kIdentifierFile);
    if (text) text->erase(text->find_last_not_of(" \r\n") + 1);
    return text;
  } catch (const util::IoError&) {
    return std::string();
  }
}

// The text itself stays out of the log, as it signs the guest account in.
std::string KeptIdentifier(util::DataFolder& folder) {
  const std::optional<std::string> kept = KeptText(folder);
  if (kept && IsOwnForm(*kept)) return *kept;
  if (kept) {
    const std::string aside = util::SetAside(folder, kIdentifierFile);
    util::LogWarning(
        "The kept device identifier is not one that this app makes; a new one "
        "replaces it, and the old file is now {}",
        aside);
  }
  std::string identifier = NewIdentifier();
  folder.Write(kIdentifierFile, identifier + '\n');
  return identifier;
}

bool IsLoopbackAddress(std::string host) {
  std::erase_if(host, [](char letter) { return letter == '[' || letter == ']'; });
  in_addr version4;
  if (::inet_pton(AF_INET, host.c_str(), &version4) == 1) {
    return ntohl(version4.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  in6_addr version6;
  return ::inet_pton(AF_INET6, host.c_str(), &version6) == 1 && IN6_IS_ADDR_LOOPBACK(&version6);
}

std::string OwnHostName() {
  std::array<char, HOST_NAME_MAX + 1> name{};
  ::gethostname(name.data(), name.size() - 1);
  return name.data();
}

bool LeadsOutside(const ifaddrs& interface) {
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK)) return false;
  const sa_family_t family = interface.ifa_addr->sa_family;
  return (interface.ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  // Where the system will not tell, the attempt to connect will.
  if (::getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, ::freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (LeadsOutside(*interface)) return true;
  }
  return false;
}

// With no shell in between. The program outlives the app, so it gets a process group of its own and
// none of the app's connections. Answers 0 or an error number.
int Launch(std::string program, std::string argument) {
  posix_spawn_file_actions_t files;
  ::posix_spawn_file_actions_init(&files);
  ::posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  sigset_t signals;
  ::sigfillset(&signals);
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  ::posix_spawnattr_setsigdefault(&attributes, &signals);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  const int error =
      ::posix_spawnp(&child, program.c_str(), &files, &attributes, arguments, environ);
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&files);
  if (error == 0) std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return error;
}

}  // namespace

bool IsThisMachine(const std::string& host) {
  const std::string name = util::ToLower(host);
  return name == "localhost" || name.ends_with(".localhost") || IsLoopbackAddress(name) ||
         name == util::ToLower(OwnHostName());
}

bool IsSafeToOpen(std::string_view url) {
  const std::string lowerCase = util::ToLower(url);
  const bool hasControlCharacter =
      std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
  return !hasControlCharacter &&
         (lowerCase.starts_with("https://") || lowerCase.starts_with("http://") ||
          lowerCase.starts_with("mailto:"));
}

Device::Device(util::DataFolder& dataFolder, Display& display, const std::string& lobbyHost)
    : dataFolder_(dataFolder),
      display_(display),
      identifier_(KeptIdentifier(dataFolder)),
      isLobbyLocal_(IsThisMachine(lobbyHost)) {}

engine::Reachability Device::InternetReachability() {
  return isLobbyLocal_ || HasNetwork() ? engine::Reachability::ViaLocalAreaNetwork
                                       : engine::Reachability::NotReachable;
}

double Device::UnixTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::optional<std::string> Device::ReadAsset(const std::string& path) {
  return sdl::ReadAsset(path);
}

// Not `SDL_OpenURL`, which reports success though xdg-open is missing.
void Device::OpenUrl(const std::string& url) {
  if (!IsSafeToOpen(url)) {
    util::LogWarning("Only web and mail links are opened");
  } else if (const int error = Launch("xdg-open", url)) {
    util::LogWarning("Cannot open {} with xdg-open: {}", util::FromOutside(url),
                     std::strerror(error));
  }
}

void Device::CaptureScreenshot(const std::string& name) {
  try {
    dataFolder_.Write(name, display_.Capture().EncodePng());
  } catch (const std::runtime_error& error) {
    util::LogError("The screenshot was not saved: {}", error.what());
  }
}

// Anti-aliasing needs no setting: edges are smoothed in the rasters.
void Device::Apply(const engine::DisplaySettings& settings) {
  displaySettings_ = settings;
  settings.mayScreenSleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
  if (Screen* screen = display_.screen()) screen->SetVerticalSync(settings.vSyncCount > 0);
}

void Device::SetTextInputEnabled(bool isEnabled) {
  isEnabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace platform::sdl
