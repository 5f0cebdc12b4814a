/*
 * Acts out an ad's life from loading to closing with a card drawn by the app itself. `TestAd`
 * holds the state, and its callbacks are posted to the network through `Raise` instead of being
 * called on the spot. `Show` adds a `TestAdCard`, then gives it its kind and callbacks, which the
 * card's `Start` wires to its buttons. The network remembers the ad being shown, so that the back
 * key can close it.
 */
#include "platform/standin/test_ads.h"

#include "engine/runtime.h"
#include "scenes/kit.h"

namespace platform {
namespace {

using engine::AdKind;
using engine::Object;
namespace theme = scenes::theme;

constexpr int kSecondsToEarn = 5;

// Covers the screen, whatever the scene.
class TestAdCard : public engine::Component {
 public:
  static TestAdCard& Add(engine::Runtime& runtime) {
    Object& canvas = scenes::AddCanvas(runtime.root(), "testAd", theme::kAboveTheApp);
    canvas.KeepAcrossScenes();
    return canvas.Add<TestAdCard>();
  }

  AdKind kind = AdKind::Interstitial;
  util::Action onEarned;
  util::Action onClose;

 protected:
  // Reads `kind` and `onClose`, so it must run after `Show` has set them; `Add` leaves them at
  // their defaults.
  void Start() override {
    using scenes::At, scenes::kCentre;
    engine::Image& ground = scenes::AddDim(object(), "card");
    ground.color = theme::kPanelBottom;
    Object& card = ground.object();
    scenes::AddIcon(card, "video", At(kCentre, {0, 180}, {160, 160}), theme::kMist);
    scenes::AddText(card, "title", At(kCentre, {}, {1200, 140}), "Test ad",
                    theme::kTitle.Sized(96));
    hint_ = &scenes::AddText(card, "hint", At(kCentre, {0, -130}, {1200, 80}),
                             "Tap anywhere to go on", theme::kBody);
    constexpr auto kCorner = At(scenes::kTopRight, {-theme::kScreenMargin, -theme::kScreenMargin},
                                {theme::kTouchSize, theme::kTouchSize});
    scenes::AddIconButton(card, "close", kCorner, "close").onClick.Add(*this, onClose);
    // Only an interstitial closes on a tap anywhere. A rewarded ad has just the corner button, and
    // its countdown replaces the hint about tapping.
    if (kind == AdKind::Rewarded) {
      StartRoutine(PlayVideo());
    } else {
      auto& wholeCard = card.Add<engine::Button>();
      wholeCard.showsPress = false;
      wholeCard.onClick.Add(*this, onClose);
    }
  }

 private:
  engine::Routine PlayVideo() {
    // Shows 5, 4, 3, 2 and 1 for a second each, and the reward follows the last.
    for (int left = kSecondsToEarn; left > 0; --left) {
      hint_->text = fmt::format("Your reward comes in {} s", left);
      co_await engine::Seconds{1};
    }
    hint_->text = "Reward earned. You can close this ad now.";
    onEarned();
  }

  engine::Text* hint_ = nullptr;
};

}  // namespace

class TestAdNetwork::TestAd final : public engine::Ad {
 public:
  TestAd(TestAdNetwork& network, AdKind kind) : network_(network), kind_(kind) {}

  bool IsLoaded() const override { return isLoaded_; }

  void Load() override {
    const bool isOn = engine::Runtime::Current().configuration().ads.showTestAds;
    Raise([this, isOn] {
      // A banner fails to load even when test ads are switched on.
      isLoaded_ = isOn && kind_ != AdKind::Banner;
      isLoaded_ ? onLoaded() : onFailedToLoad("there is no ad to show on the desktop");
    });
  }

  void Show() override {
    // Showing uses up the load: a second `Show` without another `Load` reports "not loaded".
    if (!std::exchange(isLoaded_, false)) return Raise([this] { onFailedToShow("not loaded"); });
    network_.showing_ = this;
    card_ = &TestAdCard::Add(engine::Runtime::Current());
    card_->kind = kind_;
    card_->onEarned = Guard([this] { Raise([this] { onRewardEarned(); }); });
    card_->onClose = Guard([this] { Close(); });
    Raise([this] { onOpening(); });
    Raise([this] { onImpression(); });
  }

  // Reached from the card's buttons and from the back key. Clearing `showing_` gives that key back
  // to the scene.
  void Close() {
    network_.showing_ = nullptr;
    if (card_) card_->object().Destroy();
    Raise([this] { onClosed(); });
  }

 private:
  void Raise(util::Action event) { network_.Post(Guard(std::move(event))); }

  TestAdNetwork& network_;
  AdKind kind_;
  bool isLoaded_ = false;
  util::Ref<TestAdCard> card_;
};

std::unique_ptr<engine::Ad> TestAdNetwork::CreateAd(AdKind kind, const std::string& /*unitId*/) {
  return std::make_unique<TestAd>(*this, kind);
}

// `showing_` is tested first, so the key is taken from the input only while an ad is up.
void TestAdNetwork::Poll() {
  // The back key closes the ad, and must not reach the scene behind it.
  if (showing_ && engine::Runtime::Current().input().TakeKey(engine::Key::Back)) showing_->Close();
  AdNetwork::Poll();
}

}  // namespace platform
