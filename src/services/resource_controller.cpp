/*
 * Hands out sprites by index or name, translates countries, and fetches profile pictures. `Start`
 * must have set up the instance before the country table and the app's token are available; until
 * then, names and codes come back unchanged. Both profile methods go through `Fetch`, which
 * reports either a sprite or an error text, and they replace a failure with the first avatar. The
 * user's own picture is kept for later calls until it is forgotten.
 */
#include "services/resource_controller.h"

#include "engine/ports/display.h"
#include "engine/ports/facebook.h"
#include "engine/runtime.h"
#include "util/text.h"

namespace {

using engine::Sprite;

// 4 << 20 is 4,194,304 bytes; a picture of exactly that size still passes.
constexpr std::size_t kLargestPictureBytes = 4 << 20;

Sprite SpriteAt(const std::vector<Sprite>& sprites, int index) {
  // `std::ssize` is signed, so the index is compared without a conversion to unsigned. An index
  // out of range gives an empty sprite.
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Sprite{};
}

Sprite SpriteNamed(const std::vector<Sprite>& sprites, std::string_view name) {
  const std::string wanted = util::ToLower(name);
  for (const Sprite& sprite : sprites) {
    if (util::ToLower(sprite.name()) == wanted) return sprite;
  }
  return {};
}

bool IsUsablePicture(std::string_view bytes, engine::Display* display) {
  // The size is checked first, so an oversized reply never reaches the decoder. Without a display
  // there is no decoder to ask, and the size alone decides.
  if (bytes.empty() || bytes.size() > kLargestPictureBytes) return false;
  return !display || display->CanDecodePicture(bytes);
}

}  // namespace

void ResourceController::Start() {
  // The flag is tested before `KeepFirst`, so an instance without it never competes for the place
  // of the first one.
  if (!dontDestroyOnLoad || !engine::KeepFirst(*this)) return;
  countries_.emplace(kCountryResource);
  fbProfileFormData_["access_token"] = runtime().configuration().facebook.appAccessToken;
}

Sprite ResourceController::GetCardSprite(int index) const { return SpriteAt(cardSprites, index); }

Sprite ResourceController::GetCardBackSprite() const {
  return cardSprites.empty() ? Sprite{} : cardSprites.back();
}

Sprite ResourceController::GetCountrySprite(int index) const {
  return SpriteAt(countryFlagSprites, index);
}

Sprite ResourceController::GetAvatarSprite(int index) const {
  // 101 is tested before the list, so an avatar at that index could not be reached. The Facebook
  // sprite is empty until it has been fetched.
  return index == kFacebookAvatar ? facebookProfileSprite : SpriteAt(avatarSprites, index);
}

Sprite ResourceController::GetCountryFlagSprite(const std::optional<std::string>& iso) const {
  // Only a missing or empty code falls back to "ZZ". A code that no flag is named by gives an
  // empty sprite.
  return SpriteNamed(countryFlagSprites, iso && !iso->empty() ? *iso : COUNTRY_UNKNOWN);
}

Sprite ResourceController::GetCountryRectFlagSprite(const std::optional<std::string>& iso) const {
  if (!iso || iso->empty() || *iso == COUNTRY_UNKNOWN) return {};
  return SpriteNamed(countryRectFlagSprites, *iso);
}

std::string ResourceController::GetCountryName(const std::string& iso) const {
  return countries_ ? countries_->GetName(iso) : iso;
}

std::string ResourceController::GetCountryISO(const std::string& countryName) const {
  return countries_ ? countries_->GetCode(countryName) : countryName;
}

std::string ResourceController::GetRandomCountryISO(int start, int end) const {
  const int count = countries_ ? countries_->Count() : 0;
  const int index = util::RandomRange(std::max(start, 0), count < end ? count - 1 : end);
  return index < count ? countries_->GetCode(index) : COUNTRY_UNKNOWN;
}

void ResourceController::GetFacbookProfileImage(const std::string& userId, bool hasAccessToken,
                                                OnLoadSprite onLoad, const std::string& size) {
  // The id comes from the server and the request carries a token: it must stay one path segment.
  Fetch(util::PercentEncode(userId) + "/picture?type=" + util::PercentEncode(size),
        hasAccessToken ? FormData{} : fbProfileFormData_,
        [=, this](const Sprite& sprite, const std::string& error) {
          // A failure is logged as information when the caller has an access token, and as an
          // error when the app's own token was sent.
          if (!sprite && hasAccessToken) {
            util::LogInfo("there is an error");
            util::LogInfo("{}", util::FromOutside(error));
          } else if (!sprite) {
            util::LogError("{}", util::FromOutside(error));
          }
          // A failed fetch still calls back. The first avatar is itself empty when `avatarSprites`
          // is.
          util::Invoke(onLoad, userId, sprite ? sprite : GetAvatarSprite(0));
        });
}

void ResourceController::GetUserFacebookProfileImage(OnLoadSprite onLoad) {
  // A kept picture is delivered within this call, before it returns.
  if (facebookProfileSprite) return util::Invoke(onLoad, "", facebookProfileSprite);
  // Taken when the request starts. If it is 0 here and a logout makes it 1, the reply finds them
  // unequal: the picture still goes to `onLoad` but is not kept.
  const int logoutsSoFar = logoutCount_;
  Fetch("me/picture?type=large", {}, [=, this](const Sprite& sprite, const std::string& error) {
    if (!sprite) util::LogError("Error getting user fb profile {}", util::FromOutside(error));
    if (sprite && logoutCount_ == logoutsSoFar) facebookProfileSprite = sprite;
    util::Invoke(onLoad, "", sprite ? sprite : GetAvatarSprite(0));
  });
}

void ResourceController::ForgetUserFacebookProfileImage() {
  facebookProfileSprite = {};
  ++logoutCount_;
}

void ResourceController::Fetch(const std::string& path, const FormData& formData,
                               OnFetched onFetched) {
  const engine::Ports& ports = runtime().ports();
  // This answer also comes within the call, while a Graph reply comes through `onResult`.
  if (!ports.facebook) return onFetched({}, "Facebook is not available");
  const auto onResult = [onFetched, display = ports.display](const engine::GraphResult& result) {
    if (!result.error.empty()) return onFetched({}, result.error);
    if (!IsUsablePicture(result.picture, display)) return onFetched({}, "The reply is no picture");
    onFetched(Sprite::FromEncoded("facebookPicture", result.picture), {});
  };
  // The callbacks passed in capture `this`, so `Guard` ties the reply to this component.
  ports.facebook->GraphGet(path, formData, Guard(onResult));
}
