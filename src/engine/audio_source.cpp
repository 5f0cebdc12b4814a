/*
 * Sends clips to the audio port under one id for each source; without a port nothing is played.
 */
#include "engine/audio_source.h"

#include "engine/runtime.h"

namespace engine {
namespace {

struct SourceIds {
  Audio::SourceId last = 0;
};

}  // namespace

void AudioSource::Play() {
  Stop();
  AddVoice(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) { AddVoice(oneShot, false); }

void AudioSource::Stop() {
  Audio* audio = runtime().ports().audio;
  if (audio && id_ != 0) audio->Stop(id_);
}

void AudioSource::AddVoice(const AudioClip& voice, bool loops) {
  Audio* audio = runtime().ports().audio;
  if (!audio || voice.empty()) return;
  // Zero means that no id was drawn yet. The counter is shared through the environment and raised
  // before use, so ids start at 1.
  if (id_ == 0) id_ = ++runtime().environment().Single<SourceIds>().last;
  audio->Play(id_, {voice, volume, pitch, loops});
}

}  // namespace engine
