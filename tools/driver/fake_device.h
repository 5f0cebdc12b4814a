// A device and a sound output that only take notes.
#pragma once

#include <string>
#include <vector>

#include "engine/ports/audio.h"
#include "engine/ports/device.h"

namespace driver {

// The assets that the build staged beside this program.
std::string AssetFolder();

class FakeDevice final : public engine::Device {
 public:
  std::string UniqueIdentifier() override { return identifier; }
  engine::Reachability InternetReachability() override { return reachability; }
  double UnixTime() override { return unixTime; }
  std::optional<std::string> ReadAsset(const std::string& path) override;

  void Vibrate() override { ++vibrations; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void CaptureScreenshot(const std::string& name) override { screenshots.push_back(name); }
  void Apply(const engine::DisplaySettings& settings) override { displaySettings = settings; }
  void SetTextInputEnabled(bool isEnabled) override { isTextInputEnabled = isEnabled; }

  std::string identifier = "test-device";
  engine::Reachability reachability = engine::Reachability::ViaLocalAreaNetwork;
  double unixTime = 1'800'000'000;  // The driver moves it on with each frame.

  int vibrations = 0;
  std::vector<std::string> openedUrls;
  std::vector<std::string> screenshots;
  engine::DisplaySettings displaySettings;
  bool isTextInputEnabled = false;
};

class FakeAudio final : public engine::Audio {
 public:
  struct Voice {
    SourceId source;
    Playback playback;
    bool isStopped = false;
  };

  void Play(SourceId source, const Playback& playback) override;
  void Stop(SourceId source) override;

  // How often the clip was started.
  int CountOf(const engine::AudioClip& clip) const;
  bool IsLooping(const engine::AudioClip& clip) const;

  std::vector<Voice> voices;
};

}  // namespace driver
