#include "platform/sdl/audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

#include "platform/sdl/assets.h"

namespace platform::sdl {
namespace {

// 23 ms: too short to be heard as a delay, long enough to keep an idle app asleep.
constexpr Uint16 kBufferSamples = 1024;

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

// Empty unless `bytes` are a WAV file of 16-bit mono.
Sound DecodeWav(std::string_view bytes) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &data, &length)) return {};
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(data, SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || format.channels != 1) return {};
  const auto* samples = reinterpret_cast<const std::int16_t*>(data);
  return {format.freq, {samples, samples + length / sizeof *samples}};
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
  const Sound& sound = SoundOf(playback.clip);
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

const Sound& Audio::SoundOf(const engine::AudioClip& clip) {
  const auto [entry, isNew] = sounds_.try_emplace(clip);
  Sound& sound = entry->second;
  if (!isNew) return sound;
  sound = DecodeWav(MappedAsset(clip).bytes());
  if (sound.samples.empty()) WarnOnce("The sound " + clip + " cannot be read");
  return sound;
}

}  // namespace platform::sdl
