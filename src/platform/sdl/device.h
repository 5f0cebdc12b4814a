// The device services of a Linux desktop.
#pragma once

#include <string>
#include <string_view>

#include "engine/ports/device.h"
#include "platform/sdl/display.h"
#include "util/data_folder.h"

namespace platform::sdl {

// Whether the name or address can be reached with no network at all.
bool IsThisMachine(const std::string& host);
// Links come from servers too, and the desktop would open a file or start a program as readily.
bool IsSafeToOpen(std::string_view url);

class Device final : public engine::Device {
 public:
  // Reads the identifier, or makes one, also in place of a kept one that this app did not write
  // (which is set aside). Raises `util::IoError` when it cannot be kept, as the guest account that
  // it signs in would be lost.
  Device(util::DataFolder& dataFolder, Display& display, const std::string& lobbyHost);

  std::string UniqueIdentifier() override { return identifier_; }
  engine::Reachability InternetReachability() override;
  double UnixTime() override;
  std::optional<std::string> ReadAsset(const std::string& path) override;

  void Vibrate() override {}  // A desktop has no motor.
  void OpenUrl(const std::string& url) override;
  void CaptureScreenshot(const std::string& name) override;
  void Apply(const engine::DisplaySettings& settings) override;
  void SetTextInputEnabled(bool isEnabled) override;

  const engine::DisplaySettings& displaySettings() const { return displaySettings_; }

 private:
  util::DataFolder& dataFolder_;
  Display& display_;
  std::string identifier_;
  bool isLobbyLocal_;
  engine::DisplaySettings displaySettings_;
};

}  // namespace platform::sdl
