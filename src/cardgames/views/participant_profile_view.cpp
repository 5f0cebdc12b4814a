/*
 * Fills a player's profile card with formatted values and animates its entrance. The setters only
 * write to the widgets, so they can run in any order, but SetValueToDefault wipes what they wrote
 * and belongs before them. The flag's frame stays hidden from then until a flag is set.
 */
#include "cardgames/views/participant_profile_view.h"

#include "engine/tween.h"
#include "services/view_util.h"
#include "util/log.h"
#include "util/text.h"

namespace com::quarnel::cardgames::views {
namespace {

constexpr float kPopInTime = 0.5f;
constexpr float kDimTime = 0.4f;
// About 0.39, as the colour's alpha runs from 0 to 1.
constexpr float kDimAlpha = 100.f / 255;

// The Swiss flag is square. Nepal's is about as wide as high, and has no outline to draw a border
// on.
constexpr char kSwitzerland[] = "ch";
constexpr char kNepal[] = "np";

}  // namespace

void ParticipantProfileView::SetValueToDefault() {
  profileImage->sprite = defaultProfileImage;
  for (engine::Text* text :
       {displayName, countryName, currentChips, highestChips, winCount, playedCount}) {
    text->text = defaultValue;
  }
  countryFlag->sprite = {};
  FlagFrame().SetActive(false);
}

void ParticipantProfileView::SetCountryFlag(engine::Sprite flag) {
  // The name is read before the sprite is moved away below. Lower case lets "CH" match as well as
  // "ch".
  const std::string country = util::ToLower(flag.name());
  const bool isSquare = country == kNepal || country == kSwitzerland;
  countryFlag->sprite = std::move(flag);
  countryFagBorder->object().SetActive(country != kNepal);
  FlagFrame().size = isSquare ? countryFlagSquareSize : countryFlagRectSize;
  FlagFrame().SetActive(true);
}

void ParticipantProfileView::SetCurrentChips(std::int64_t chips) {
  currentChips->text = ViewUtil::FormatNumber(chips);
}

void ParticipantProfileView::SetHighestChips(std::int64_t chips) {
  util::LogInfo("set highest chips: {}", chips);
  highestChips->text = ViewUtil::FormatNumber(chips);
}

void ParticipantProfileView::SetWinCount(int count, int played) {
  winCount->text = ViewUtil::Percentage(count, played);
}

void ParticipantProfileView::SetPlayCount(int count) {
  playedCount->text = ViewUtil::FormatNumber(count);
}

void ParticipantProfileView::Show() {
  // The starting state is set before the object is activated, so neither the full-size card nor a
  // dark backdrop shows for a moment.
  card->scale = minScale;
  object().Get<engine::Image>().color = transparentBlack;
  object().SetActive(true);
  engine::ScaleTo(*card, {1, 1}, {.time = kPopInTime, .name = "ui"});
  // The fade changes only the alpha; the backdrop's other channels keep what `transparentBlack`
  // gave them.
  engine::ValueTo(object(), 0.f, kDimAlpha, [this](float alpha) { UpdateColor(alpha); },
                  {.time = kDimTime});
}

}  // namespace com::quarnel::cardgames::views
