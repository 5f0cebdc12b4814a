#pragma once

#include "engine/component.h"
#include "engine/ports/audio.h"

namespace engine {

// A player of sound clips. It falls silent when it is destroyed.
class AudioSource : public Component {
 public:
  // Starts `clip` from its beginning, in place of whatever this source was playing.
  void Play();
  // Plays a clip once, over whatever this source is playing.
  void PlayOneShot(const AudioClip& oneShot);
  void Stop();

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;

 protected:
  void OnDestroy() override { Stop(); }

 private:
  void AddVoice(const AudioClip& voice, bool loops);

  Audio::SourceId id_ = 0;  // Given with the first voice.
};

}  // namespace engine
