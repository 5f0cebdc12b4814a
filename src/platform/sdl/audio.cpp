#include "platform/sdl/audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::sdl {
namespace {

// 46 ms: too short to be heard as a delay. Waking to fill it is most of what an idle app costs.
constexpr Uint16 kBufferSamples = 2048;

// On a machine with no sound card ALSA would fill the terminal with its complaints.
void SilenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  struct Deaf {
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
  };
  if (void* setHandler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(Handler)>(setHandler)(Deaf::Ignore);
  }
}

// How the build writes a WAV file. The samples follow, and are played from where they lie.
struct WavHeader {
  char riff[4];
  std::uint32_t fileLength;
  char waveAndFormat[8];
  std::uint32_t formatLength;
  std::uint16_t encoding;
  std::uint16_t channels;
  std::int32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerSample;
  std::uint16_t bitsPerSample;
  char data[4];
  std::uint32_t dataLength;
};
static_assert(std::endian::native == std::endian::little);

// Empty unless `bytes` are such a file, of 16-bit mono.
Sound SoundIn(std::string_view bytes) {
  WavHeader header;
  if (!bytes.starts_with("RIFF") || bytes.size() < sizeof header) return {};
  std::memcpy(&header, bytes.data(), sizeof header);
  const bool isPlayable =
      header.channels == 1 && header.bitsPerSample == 16 && header.sampleRate > 0;
  if (!isPlayable || std::string_view(header.data, sizeof header.data) != "data") return {};
  const std::string_view data = bytes.substr(sizeof header, header.dataLength);
  return {header.sampleRate,
          {reinterpret_cast<const std::int16_t*>(data.data()), data.size() / sizeof(std::int16_t)}};
}

}  // namespace

Audio::~Audio() {
  if (!opener_.joinable()) return;
  opener_.join();
  SDL_AudioQuit();
}

void Audio::Play(SourceId source, const Playback& playback) {
  if (hasNoDevice_) return;
  if (!opener_.joinable()) opener_ = std::thread(&Audio::OpenDevice, this);
  const Sound& sound = clips_.try_emplace(playback.clip, playback.clip).first->second.sound;
  const std::lock_guard lock(mutex_);
  mixer_.Play(source, sound, playback);
}

void Audio::Stop(SourceId source) {
  const std::lock_guard lock(mutex_);
  mixer_.Stop(source);
}

void Audio::OpenDevice() {
  const auto fill = [](void* audio, Uint8* buffer, int length) {
    static_cast<Audio*>(audio)->Fill(
        {reinterpret_cast<std::int16_t*>(buffer), length / sizeof(std::int16_t)});
  };
  const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = fill,
                             .userdata = this};
  SilenceAlsa();
  // Not `SDL_InitSubSystem`, whose counters belong to the main thread.
  const SDL_AudioDeviceID device =
      SDL_AudioInit(nullptr) == 0 ? SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0)
                                  : 0;
  hasNoDevice_ = device == 0;
  if (device != 0) SDL_PauseAudioDevice(device, SDL_FALSE);
  SDL_TLSCleanup();  // SDL frees the error text only of threads that it started itself.
}

void Audio::Fill(std::span<std::int16_t> output) {
  const std::lock_guard lock(mutex_);
  if (isPaused_) {
    std::ranges::fill(output, 0);
  } else {
    mixer_.Mix(output);
  }
}

Audio::Clip::Clip(const engine::AudioClip& path) : file(path), sound(SoundIn(file.bytes())) {
  if (sound.samples.empty()) WarnOnce("The sound " + path + " cannot be read");
}

}  // namespace platform::sdl
