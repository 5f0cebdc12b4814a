/*
 * Checks the name typed in the profile panel and keeps one avatar marked in the picker. Each
 * change of the name field is compared with the last accepted name and either replaces it or is
 * undone. The picker fills its list at the start, after which taps and outside calls mark an item
 * through the same method, but only a tap informs the listeners. Positions in that list matter:
 * the first belongs to the Facebook picture.
 */
#include "lobby/profile_views.h"

#include "engine/runtime.h"
#include "multiplayer/player_profile.h"
#include "util/text.h"

namespace {

constexpr engine::Color kSelectedTint{0.5f, 0.5f, 0.5f, 1};

bool IsNameCharacter(char32_t codePoint) {
  return codePoint == U'-' || util::IsWordCharacter(codePoint) || util::IsBlank(codePoint);
}

}  // namespace

void PlayerProfileView::Start() {
  displayName->onValueChanged.Add(*this, [this](auto& name) { ValidateDisplayName(name); });
}

void PlayerProfileView::ResetView() {
  ShowName("Unknown");
  countryName->text = "Unknown";
  for (engine::Text* number : {currentCoin, HighestCoin, handsWin, handloss}) number->text = "0";
  playerImage->sprite = defaultPlayerImage;
}

void PlayerProfileView::ShowName(std::string name) {
  // Set before the field changes, so that if the field reports the new text, nothing counts as
  // typed and a name with other characters is not rejected.
  acceptedName_ = name;
  displayName->SetText(std::move(name));
}

void PlayerProfileView::ValidateDisplayName(const std::string& name) {
  // Only what was added behind the accepted name is examined. After Ann, the text Ann-1 leaves -1
  // and passes, while Ann! leaves an exclamation mark and is set back to Ann. Deleting to An
  // leaves nothing to examine and is accepted.
  const std::string typed =
      name.starts_with(acceptedName_) ? name.substr(acceptedName_.size()) : "";
  if (std::ranges::all_of(util::DecodeUtf8(typed), IsNameCharacter)) {
    acceptedName_ = name;
  } else {
    displayName->SetText(acceptedName_);
  }
}

void AvartarSelectViewItem::SetAvatar(int id, engine::Sprite sprite) {
  avatarId = id;
  imgAvatar->sprite = std::move(sprite);
}

void AvartarSelectViewItem::Select(bool isSelect) {
  imgSelectedTick->object().SetActive(isSelect);
  imgAvatar->color = isSelect ? kSelectedTint : engine::kWhite;
}

void AvatarSelectView::Start() {
  const ResourceController& resources = *runtime().Find<ResourceController>();
  for (int id = 0; id < std::ssize(resources.avatarSprites); ++id) {
    engine::Object& item = engine::Instantiate(goItemTemplate, *trAvatarItemContainer);
    item.name = fmt::format("avatar{}", id);
    asviItems.push_back(&item.Get<AvartarSelectViewItem>());
    asviItems.back()->SetAvatar(id, resources.GetAvatarSprite(id));
  }
  // Runs over the whole list, so any item it held before this method is bound and cleared too.
  for (AvartarSelectViewItem* item : asviItems) {
    Bind(*item->btnAvatar, *this, &AvatarSelectView::OnTap, item);
    item->Select(false);
  }
  Select(PlayerProfile::Instance().DisplayImage());
  ShowFacebookProfileImageInSelection(false);
  object().SetActive(false);
}

void AvatarSelectView::OnTap(AvartarSelectViewItem* item) {
  OnClickButton(*item);
  // Called after the selection has moved, so a listener that asks for the selected sprite gets the
  // new one.
  onSelectItemHandler_(*item);
}

void AvatarSelectView::Select(int id) {
  // Avatar ids sit one place further on: id 3 is at position 4. Widening first keeps the addition
  // from overflowing for the largest int, and a position beyond the list is ignored.
  const std::int64_t position = id == FB_AVATAR_INDEX ? 0 : std::int64_t{id} + 1;
  if (position >= 0 && position < std::ssize(asviItems)) OnClickButton(*asviItems[position]);
}

void AvatarSelectView::OnClickButton(AvartarSelectViewItem& item) {
  // Clearing first also makes a repeated tap on the same item work: it is unmarked and then marked
  // again.
  if (asviSelected_) asviSelected_->Select(false);
  asviSelected_ = &item;
  item.Select(true);
}

engine::Sprite AvatarSelectView::GetSelectedSprite() const {
  return asviSelected_ ? asviSelected_->imgAvatar->sprite : engine::Sprite{};
}

void AvatarSelectView::ShowFacebookProfileImageInSelection(bool flag) {
  // Shows one of the first two items and hides the other. The list must hold both, since at throws
  // on a missing position.
  asviItems.at(0)->object().SetActive(flag);
  asviItems.at(1)->object().SetActive(!flag);
}

void AvatarSelectView::AddFacebookProfileImage(engine::Sprite sprite) {
  asviItems.at(0)->SetAvatar(FB_AVATAR_INDEX, std::move(sprite));
}

void AvatarSelectView::AddOnItemClickListener(const util::Lifetime& owner,
                                              std::function<void(AvartarSelectViewItem&)> handler) {
  onSelectItemHandler_.Add(owner, std::move(handler));
}
