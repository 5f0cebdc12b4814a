/*
 * Fills a player's panel through the widgets wired into it. Awake has to run before a call is
 * shown, because it looks up the animator that ShowCall uses. A picture that was set is kept apart
 * from the default one, so clearing the name does not lose it.
 */
#include "cardgames/views/participant_info_view.h"

#include "util/log.h"

namespace {

constexpr engine::Color kActiveNameColor{0, 1, 0, 1};

}  // namespace

void ParticipantInfoView::Awake() {
  animDoubleRedouble = &tlDoubleRedouble->object().Get<ui::UIAnimator>();
  playerImage->sprite = defaultSprite;
}

void ParticipantInfoView::SetInfoForActiveParticipant(bool /*isActive*/) {
  playerName->color = kActiveNameColor;
  playerImage->color = engine::kWhite;
}

void ParticipantInfoView::Clear() {
  util::LogInfo("clrear");
  playerName->text.clear();
  if (!customSprite) playerImage->sprite = defaultSprite;
}

void ParticipantInfoView::SetProfilePicture(engine::Sprite sprite) {
  // An empty sprite is logged but still stored, which makes GetProfilePicture fall back to the
  // default.
  if (!sprite) util::LogInfo("sprite is null");
  customSprite = std::move(sprite);
  playerImage->sprite = GetProfilePicture();
}

void ParticipantInfoView::SetCountryFlagVisible(bool flag) {
  if (imgCountry) imgCountry->object().SetActive(flag);
}

void ParticipantInfoView::SetCountryImage(engine::Sprite sprite) {
  if (imgCountry) {
    imgCountry->sprite = std::move(sprite);
  } else if (util::kIsDebugBuild) {
    util::LogError("Country Image is null");
  }
}

void ParticipantInfoView::SetTags(const std::string& left, const std::string& right) {
  if (!goTag) return;
  if (!left.empty()) txtTagLeft->text = left;
  if (!right.empty()) txtTagRight->text = right;
}

void ParticipantInfoView::SetTagsVisible(bool flag) {
  if (goTag) goTag->SetActive(flag);
}

void ParticipantInfoView::ShowCall(std::string call) {
  // Shrunk to nothing before it becomes visible, so the label does not flash up at its former
  // size.
  tlDoubleRedouble->object().scale = {};
  tlDoubleRedouble->SetVisible(true);
  tlDoubleRedouble->SetLabelText(std::move(call));
  animDoubleRedouble->ScaleUp(Guard([this] {
    isTop ? animDoubleRedouble->MoveRight(nullptr) : animDoubleRedouble->MoveUp(nullptr);
  }));
}

// Besides hiding the label, this undoes the move at the end of ShowCall, which itself resets only
// the scale. Without it the next call would start from the displaced spot.
void ParticipantInfoView::HideDoubleRedoubleImmediate() {
  engine::Object& label = tlDoubleRedouble->object();
  label.scale = {};
  label.position = {};
  label.SetActive(false);
}
