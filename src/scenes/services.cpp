/*
 * Hangs one child object per service under the scene and fills the sound and sprite lists of two
 * of them. Sprites are kept by position, so the order in which the loops push them decides the
 * index of each picture. SoundButtonsWith is a separate pass over a scene's objects.
 */
#include "scenes/services.h"

#include <fmt/core.h>

#include "cardgames/core/card.h"
#include "lobby/preloader.h"
#include "multiplayer/multi_player_client.h"
#include "services/ad_controller.h"
#include "services/resource_controller.h"
#include "services/sound_controller.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Sprite;

constexpr int kAvatarCount = 12;

Sound SoundNamed(const std::string& name) { return {name, "sounds/" + name + ".wav"}; }

void AddSounds(Object& scene) {
  auto& controller = scene.AddChild("soundController").Add<SoundController>();
  for (const char* effect : {sound::kDealCard, sound::kPlayCard, sound::kTakeCard, sound::kBlindBet,
                             sound::kTakeChips, sound::kButton, sound::kUiButtonClick}) {
    controller.sounds.push_back(SoundNamed(effect));
  }
  controller.sounds.emplace_back(SoundNamed(sound::kTheme)).isLoop = true;
  controller.uiSound = SoundNamed(sound::kUiButtonClick);
}

void AddFlags(ResourceController& resources) {
  const auto add = [&resources](const std::string& code) {
    resources.countryFlagSprites.push_back(Sprite::FromAsset("flags/square/" + code + ".png"));
    resources.countryRectFlagSprites.push_back(Sprite::FromAsset("flags/rect/" + code + ".png"));
  };
  const com::quarnel::country::ISO_36ISO_3661_1_ALPHAl_2 table(
      ResourceController::kCountryResource);
  // The unknown flag goes first and takes index 0, so entry i of the table is found at i + 1 in
  // both lists.
  add(ResourceController::COUNTRY_UNKNOWN);
  for (const auto& country : table.countryNameCodes) add(country.Code);
}

void AddResources(Object& scene) {
  auto& resources = scene.AddChild("resourceController").Add<ResourceController>();
  resources.dontDestroyOnLoad = true;
  // Raw values start at 1, so the card with raw value n has its picture at index n - 1. The back,
  // pushed after the loop, gets index kCardCount.
  for (int rawValue = 1; rawValue <= core::kCardCount; ++rawValue) {
    resources.cardSprites.push_back(Sprite::FromAsset(fmt::format("cards/{}.svg", rawValue)));
  }
  resources.cardSprites.push_back(Sprite::FromAsset("cards/back.svg"));
  for (int avatar = 0; avatar < kAvatarCount; ++avatar) {
    resources.avatarSprites.push_back(Sprite::FromAsset(fmt::format("avatars/{}.svg", avatar)));
  }
  AddFlags(resources);
}

}  // namespace

void AddServices(Object& scene) {
  AddSounds(scene);
  AddResources(scene);
  scene.AddChild("adController").Add<com::quarnel::ad::AdController>();
  scene.AddChild("multiPlayerClient").Add<com::quarnel::multiplayer::MultiPlayerClient>();
  scene.AddChild("preloader").Add<Preloader>();
}

void SoundButtonsWith(Object& scene, const util::Action& play) {
  scene.ForEach([&play](Object& object) {
    using com::quarnel::cardgames::views::OnClickPlaySound;
    // The pass covers the objects there are now. A button added later keeps its own sound, so call
    // this once the scene is built.
    if (auto* sound = object.Find<OnClickPlaySound>()) sound->player = play;
  });
}

}  // namespace scenes
