// The desktop's stand-in for an ad network. Its ads are a plain full-screen card, labelled as a
// test: an interstitial closes on a tap, and a rewarded one earns its reward after five seconds.
// Unless the configuration asks for test ads, every load fails.
#pragma once

#include "engine/object.h"
#include "engine/ports/ads.h"

namespace platform {

class TestAdNetwork final : public engine::AdNetwork {
 public:
  std::unique_ptr<engine::Ad> CreateAd(engine::AdKind kind, const std::string& unitId) override;
  void Poll() override;

 private:
  class TestAd;

  util::Ref<TestAd> showing_;
};

}  // namespace platform
