// The profile panel's content, and the avatar picker.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "services/resource_controller.h"

class PlayerProfileView : public engine::Component {
 public:
  void ResetView();
  // Puts a stored name into the field. The name rule does not apply to it.
  void ShowName(std::string name);
  // Takes back what was just typed, unless it is a letter, mark or digit of any script, an
  // underscore, a hyphen or a blank.
  void ValidateDisplayName(const std::string& name);

  engine::Sprite defaultPlayerImage;
  engine::InputField* displayName = nullptr;
  engine::Text* countryName = nullptr;
  engine::Text* currentCoin = nullptr;
  engine::Text* HighestCoin = nullptr;
  engine::Text* handsWin = nullptr;  // The share of hands won.
  engine::Text* handloss = nullptr;  // The number of hands played.
  engine::Image* playerImage = nullptr;

 protected:
  void Start() override;

 private:
  std::string acceptedName_;  // The field's text before the latest change.
};

class AvartarSelectViewItem : public engine::Component {
 public:
  void SetAvatar(int id, engine::Sprite sprite);
  void Select(bool isSelect);

  engine::Image* imgAvatar = nullptr;
  engine::Button* btnAvatar = nullptr;
  engine::Image* imgSelectedTick = nullptr;
  int avatarId = 0;
};

// A Facebook user is offered the Facebook picture in place of avatar 0.
class AvatarSelectView : public engine::Component {
 public:
  static constexpr int FB_AVATAR_INDEX = ResourceController::kFacebookAvatar;

  void Show() { object().SetActive(true); }
  // Both mark an item, and tell no listener.
  void Select(int id);
  void OnClickButton(AvartarSelectViewItem& item);
  // 0, and no picture, while nothing is marked.
  int GetSelectedId() const { return asviSelected_ ? asviSelected_->avatarId : 0; }
  engine::Sprite GetSelectedSprite() const;

  void ShowFacebookProfileImageInSelection(bool flag);
  void AddFacebookProfileImage(engine::Sprite sprite);
  void AddOnItemClickListener(const util::Lifetime& owner,
                              std::function<void(AvartarSelectViewItem&)> handler);

  engine::Template goItemTemplate;
  engine::Object* trAvatarItemContainer = nullptr;
  // The scene gives the first, which is the Facebook item; avatar k follows at k + 1.
  std::vector<AvartarSelectViewItem*> asviItems;
  engine::Button* btnClose = nullptr;

 protected:
  void Start() override;

 private:
  void OnTap(AvartarSelectViewItem* item);

  AvartarSelectViewItem* asviSelected_ = nullptr;
  util::Event<AvartarSelectViewItem&> onSelectItemHandler_;
};
