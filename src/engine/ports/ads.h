// The port of an ad network. The app uses two, which offer the same operations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "util/action_queue.h"
#include "util/event.h"

namespace engine {

enum class AdKind { Banner, Interstitial, Rewarded };

// One ad. A full-screen one is loaded once and shown once; a banner spans the top of the screen.
// Dropping it destroys it. Its events are raised only from its network's `Poll`.
class Ad : public util::Lifetime {
 public:
  virtual ~Ad() = default;

  virtual void Load() = 0;
  // From `onLoaded` until it is shown.
  virtual bool IsLoaded() const = 0;
  // Ends in `onClosed` or in `onFailedToShow`.
  virtual void Show() = 0;
  // For a banner.
  virtual void Hide() {}

  util::Event<> onLoaded;
  util::Event<const std::string&> onFailedToLoad;
  util::Event<> onOpening;
  util::Event<const std::string&> onFailedToShow;
  util::Event<> onImpression;
  util::Event<> onClick;
  util::Event<> onLeavingApp;
  util::Event<> onRewardEarned;  // The video was watched to its end.
  util::Event<> onClosed;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(util::Action onComplete) { Post(std::move(onComplete)); }
  // These matter only to a network that serves real ads.
  virtual void SetPausesAppOnIos(bool /*pauses*/) {}
  virtual void SetTestDevices(const std::vector<std::string>& /*deviceIds*/) {}

  virtual std::unique_ptr<Ad> CreateAd(AdKind kind, const std::string& unitId) = 0;

  // The runtime calls it every frame.
  virtual void Poll() { due_.Run(); }

  // Keeps an event for the next `Poll`.
  void Post(util::Action event) { due_.Add(std::move(event)); }

 private:
  util::ActionQueue due_;
};

}  // namespace engine
