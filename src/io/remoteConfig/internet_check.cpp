/*
 * Start requests the probe address, whose answer LogProbe writes to the log, and also logs the
 * kind of connection that the device reports.
 */
#include "io/remoteConfig/internet_check.h"

#include "engine/ports/device.h"
#include "engine/runtime.h"

namespace {

void LogProbe(const engine::HttpResponse& response) {
  util::LogInfo("used byte{}", response.body.size());
  util::LogInfo("{}", response.IsSuccess() ? "is connected" : "is not connected");
}

std::string_view Describe(engine::Reachability reachability) {
  switch (reachability) {
    case engine::Reachability::ViaCarrierDataNetwork:
      return "Reachable via carrier data network.";
    case engine::Reachability::ViaLocalAreaNetwork:
      return "Reachable via Local Area Network.";
    // Leaves the switch to share the final return with any value outside the enumeration.
    case engine::Reachability::NotReachable:
      break;
  }
  return "Not Reachable.";
}

}  // namespace

void InternetCheck::Start() {
  // An address set on the component beforehand takes precedence over the configured one.
  if (stringURL.empty()) stringURL = runtime().configuration().probeAddress;
  runtime().http().Get(stringURL, Guard(&LogProbe));
  util::LogInfo("{}", Describe(runtime().device().InternetReachability()));
}
