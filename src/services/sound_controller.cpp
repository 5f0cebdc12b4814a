/*
 * Plays named sounds through audio sources on the controller's own object. `Init` creates the
 * sources, and the play and stop methods find them by name. The on and off switches live in the
 * preferences and are read at each attempt to play, so a change needs no notification.
 * `OnClickPlaySound` links a button to the controller or to a player of its own.
 */
#include "services/sound_controller.h"

#include "engine/runtime.h"
#include "engine/ui/control.h"

namespace {

void SetOn(const char* key, bool isOn) { util::Preferences::Current().SetInt(key, isOn ? 1 : 0); }
void WarnNotFound(std::string_view name) { util::LogWarning("{} sound is not found", name); }

}  // namespace

void SoundController::Start() { engine::KeepFirst(*this); }

void SoundController::Init() {
  for (Sound& sound : sounds) AddSource(sound);
  if (uiSound) AddSource(*uiSound);
}

// Volume, pitch and loop are copied here, so a later change to the `Sound` does not reach its
// source.
void SoundController::AddSource(Sound& sound) {
  sound.source = &object().Add<engine::AudioSource>();
  sound.source->clip = sound.clip;
  sound.source->pitch = sound.pitch;
  sound.source->volume = sound.volume;
  sound.source->loop = sound.isLoop;
}

engine::AudioSource* SoundController::SourceOf(std::string_view name) const {
  const auto sound = std::ranges::find(sounds, name, &Sound::name);
  // Null without a warning means that the sound exists but `Init` has not run. Of sounds with
  // equal names, the first is used.
  if (sound != sounds.end()) return sound->source;
  WarnNotFound(name);
  return nullptr;
}

void SoundController::PlaySoundEffect(std::string_view name) {
  if (!IsSoundEffectEnabled()) return;
  if (engine::AudioSource* source = SourceOf(name)) source->PlayOneShot(source->clip);
}

void SoundController::PlayUISoundEffect() {
  if (!IsSoundEffectEnabled()) return;
  // There is no sound to name here, so the warning carries the name of the object.
  if (!uiSound) return WarnNotFound(object().name);
  if (uiSound->source) uiSound->source->Play();
}

void SoundController::PlayTheme(std::string_view name) {
  if (!IsThemeEnabled()) return;
  if (engine::AudioSource* source = SourceOf(name)) source->Play();
}

// Does not look at the switches, so a theme can still be stopped after it was switched off.
void SoundController::Stop(std::string_view name) {
  if (engine::AudioSource* source = SourceOf(name)) source->Stop();
}

bool SoundController::IsSoundEffectEnabled() const {
  return util::Preferences::Current().IsOn(kEffectsKey);
}
void SoundController::SetSoundEffectEnabled(bool flag) { SetOn(kEffectsKey, flag); }
bool SoundController::IsThemeEnabled() const {
  return util::Preferences::Current().IsOn(kThemeKey);
}
// Only stores the choice: a theme that is playing goes on until `Stop`.
void SoundController::SetThemeEnabled(bool flag) { SetOn(kThemeKey, flag); }

namespace com::quarnel::cardgames::views {

void OnClickPlaySound::Start() {
  soundController_ = runtime().Find<SoundController>();
  object().Get<engine::Button>().onClick.Add(*this, [this] { Play(); });
}

void OnClickPlaySound::Play() {
  // Read at each click, so a scene may set it after `Start`.
  if (player) return player();
  if (soundController_) soundController_->PlaySoundEffect(soundName);
}

}  // namespace com::quarnel::cardgames::views
