#pragma once

#include <optional>
#include <string>

namespace engine {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct DisplaySettings {
  int targetFrameRate = 60;
  int antiAliasing = 0;
  int vSyncCount = 0;
  bool mayScreenSleep = true;
};

class Device {
 public:
  virtual ~Device() = default;

  // The same in every run. It signs a guest in, so it is a secret.
  virtual std::string UniqueIdentifier() = 0;
  virtual Reachability InternetReachability() = 0;
  // The calendar clock, in seconds since 1970. It may jump either way.
  virtual double UnixTime() = 0;
  // The content of a file among the assets; none when there is no such file.
  virtual std::optional<std::string> ReadAsset(const std::string& path) = 0;

  virtual void Vibrate() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // Saves the screen as a PNG file of that name in the data folder.
  virtual void CaptureScreenshot(const std::string& name) = 0;
  virtual void Apply(const DisplaySettings& settings) = 0;
  // Typed text is reported only while this is on; a phone shows its keyboard.
  virtual void SetTextInputEnabled(bool isEnabled) = 0;

  bool IsInternetReachable() { return InternetReachability() != Reachability::NotReachable; }
};

}  // namespace engine
