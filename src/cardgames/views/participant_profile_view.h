// A player's profile card. It pops in over a backdrop, which is the image on its own object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace com::quarnel::cardgames::views {

class ParticipantProfileView : public engine::Component {
 public:
  // What the card shows until the profile has arrived.
  void SetValueToDefault();
  void SetDisplayName(std::string name) { displayName->text = std::move(name); }
  void SetCountryName(std::string name) { countryName->text = std::move(name); }
  void SetCountryFlag(engine::Sprite flag);
  void SetCurrentChips(std::int64_t chips);
  void SetHighestChips(std::int64_t chips);
  void SetWinCount(int count, int played);
  void SetPlayCount(int count);

  void Show();
  void Hide() { object().SetActive(false); }
  // The backdrop's opacity.
  void UpdateColor(float alpha) { object().Get<engine::Image>().color.a = alpha; }

  engine::Object* card = nullptr;
  engine::Image* profileImage = nullptr;
  engine::Image* countryFlag = nullptr;  // Its parent is the flag's frame.
  engine::Image* countryFagBorder = nullptr;
  engine::Text* displayName = nullptr;
  engine::Text* countryName = nullptr;
  engine::Text* currentChips = nullptr;
  engine::Text* highestChips = nullptr;
  engine::Text* winCount = nullptr;
  engine::Text* playedCount = nullptr;
  engine::Sprite defaultProfileImage;
  std::string defaultValue = "....";
  engine::Vec2 minScale{0.2f, 0.2f};
  engine::Color transparentBlack = engine::kTransparent;
  engine::Vec2 countryFlagSquareSize{64, 64};
  engine::Vec2 countryFlagRectSize{100, 64};

 private:
  engine::Object& FlagFrame() const { return *countryFlag->object().parent(); }
};

}  // namespace com::quarnel::cardgames::views

namespace views = com::quarnel::cardgames::views;
