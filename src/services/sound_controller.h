// The app's named sound effects and its theme music. The first instance lives for the whole run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_source.h"

// The names of the sounds, which are also those of their files.
namespace sound {
inline constexpr char kDealCard[] = "dealCard";
inline constexpr char kPlayCard[] = "playCard";
inline constexpr char kTakeCard[] = "takeCard";
inline constexpr char kBlindBet[] = "blindBet";
inline constexpr char kTakeChips[] = "takeChips";
inline constexpr char kButton[] = "button";
inline constexpr char kUiButtonClick[] = "uiButtonClick";
inline constexpr char kTheme[] = "theme";
}  // namespace sound

struct Sound {
  std::string name;
  engine::AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool isLoop = false;
  engine::AudioSource* source = nullptr;  // Null until `SoundController::Init`.
};

// A name that no sound has is a warning, unless that kind of sound is switched off anyway.
class SoundController : public engine::Component {
 public:
  // Preferences. On is exactly 1, and the default.
  static constexpr char kEffectsKey[] = "com.quarnel.plovek.sfx";
  static constexpr char kThemeKey[] = "com.quarnel.plovek.theme";

  // Gives every sound its audio source; until then nothing is heard.
  void Init();

  // Quick repeats overlap.
  void PlaySoundEffect(std::string_view name);
  void PlayUISoundEffect();
  // From the beginning, also when it is playing.
  void PlayTheme(std::string_view name);
  void Stop(std::string_view name);

  bool IsSoundEffectEnabled() const;
  void SetSoundEffectEnabled(bool flag);
  bool IsThemeEnabled() const;
  void SetThemeEnabled(bool flag);

  std::vector<Sound> sounds;
  std::optional<Sound> uiSound;

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Start() override;

 private:
  void AddSource(Sound& sound);
  engine::AudioSource* SourceOf(std::string_view name) const;
};

namespace com::quarnel::cardgames::views {

// Plays an effect whenever the button on its own object is clicked.
class OnClickPlaySound : public engine::Component {
 public:
  void Play();

  std::string soundName = sound::kUiButtonClick;
  // Plays in place of `soundName`, for a scene whose view controller gives its buttons their sound.
  util::Action player;

 protected:
  void Start() override;

 private:
  util::Ref<SoundController> soundController_;
};

}  // namespace com::quarnel::cardgames::views
