/*
 * Reads real assets from disk but keeps sound only as a growing list of voices, which the tests
 * then query. Stopping marks a voice and never removes it, so CountOf still counts clips that have
 * ended.
 */
#include "driver/fake_device.h"

#include <algorithm>
#include <filesystem>

#include "util/data_folder.h"

namespace driver {

std::string AssetFolder() {
  // Found from the executable and not the working directory: /x/bin/app gives /x/assets. It relies
  // on Linux's /proc.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::optional<std::string> FakeDevice::ReadAsset(const std::string& path) {
  return util::ReadFile(AssetFolder() + '/' + path);
}

void FakeAudio::Play(SourceId source, const Playback& playback) {
  voices.push_back({source, playback});
}

void FakeAudio::Stop(SourceId source) {
  for (Voice& voice : voices) {
    // One source may have several voices, and all of them are marked.
    if (voice.source == source) voice.isStopped = true;
  }
}

int FakeAudio::CountOf(const engine::AudioClip& clip) const {
  return static_cast<int>(std::ranges::count_if(
      voices, [&](const Voice& voice) { return voice.playback.clip == clip; }));
}

bool FakeAudio::IsLooping(const engine::AudioClip& clip) const {
  return std::ranges::any_of(voices, [&](const Voice& voice) {
    return voice.playback.clip == clip && voice.playback.loops && !voice.isStopped;
  });
}

}  // namespace driver
