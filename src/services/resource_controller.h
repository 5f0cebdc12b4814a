// The app's pictures and country data: cards, avatars, flags, and Facebook profile pictures, which
// are fetched on demand. Where there is no picture the answer is an empty sprite.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"
#include "services/countries.h"

class ResourceController : public engine::Component {
 public:
  // The id is empty for the user's own picture. It may come late: tie it to its owner with `Guard`.
  using OnLoadSprite = std::function<void(const std::string& userId, const engine::Sprite& sprite)>;

  static constexpr char kCountryResource[] = "countryISO";
  static constexpr char COUNTRY_UNKNOWN[] = "ZZ";
  static constexpr char FB_IMG_SIZE_LARGE[] = "large";
  static constexpr char FB_IMG_SIZE_SMALL[] = "small";
  // The avatar number that stands for the Facebook picture.
  static constexpr int kFacebookAvatar = 101;

  engine::Sprite GetCardSprite(int index) const;
  engine::Sprite GetCardBackSprite() const;
  engine::Sprite GetCountrySprite(int index) const;
  engine::Sprite GetAvatarSprite(int index) const;
  // Codes match in any case. No code, or an empty one, is the unknown country.
  engine::Sprite GetCountryFlagSprite(const std::optional<std::string>& iso) const;
  // The unknown country has none.
  engine::Sprite GetCountryRectFlagSprite(const std::optional<std::string>& iso) const;

  // What the table does not know comes back as it is.
  std::string GetCountryName(const std::string& iso) const;
  std::string GetCountryISO(const std::string& countryName) const;
  // The code at a random index in [start, end).
  std::string GetRandomCountryISO(int start, int end) const;

  // Both answer with the first avatar when the picture cannot be had.
  void GetFacbookProfileImage(const std::string& userId, bool hasAccessToken, OnLoadSprite onLoad,
                              const std::string& size);
  void GetUserFacebookProfileImage(OnLoadSprite onLoad);
  // After a logout. A picture that is still on its way is not kept either.
  void ForgetUserFacebookProfileImage();

  // Only an instance with this flag sets itself up; the first such lives for the whole run.
  bool dontDestroyOnLoad = false;
  std::vector<engine::Sprite> cardSprites;  // By raw value - 1, then the back.
  std::vector<engine::Sprite> avatarSprites;
  std::vector<engine::Sprite> countryFlagSprites;  // Square; each named by its code.
  std::vector<engine::Sprite> countryRectFlagSprites;
  engine::Sprite facebookProfileSprite;  // The user's own, once fetched.

 protected:
  engine::StartOrder GetStartOrder() const override { return engine::StartOrder::Service; }
  void Start() override;

 private:
  using FormData = std::map<std::string, std::string>;
  // A picture, or else the reason why there is none.
  using OnFetched = std::function<void(const engine::Sprite& sprite, const std::string& error)>;

  void Fetch(const std::string& path, const FormData& formData, OnFetched onFetched);

  std::optional<com::quarnel::country::ISO_36ISO_3661_1_ALPHAl_2> countries_;
  FormData fbProfileFormData_;  // Holds the app's access token: never log it.
  int logoutCount_ = 0;
};
