#include "level/ad_hooks.h"

#include "platform/ads/simulated_ads.h"
#include "platform/engine/world.h"

namespace level {

namespace {

class NoAdManager final : public AdService {
 public:
  bool interstitialLoaded() override { return false; }
  void showInterstitial() override {}
  void showDefaultVideo() override { showVideoAd(*world); }
  void showRewardVideo(engine::GameObject&) override {}

  engine::World* world = nullptr;
};

// NewAdmob.Admob: the world's reference to its ad manager, and what stands in for a missing one.
struct AdManagerRef {
  AdService* admob = nullptr;
  NoAdManager none;
};

}  // namespace

AdService& adService(engine::World& world) {
  AdManagerRef& ref = engine::worldState<AdManagerRef>(world);
  if (ref.admob) return *ref.admob;
  ref.none.world = &world;
  return ref.none;
}

void setAdService(engine::World& world, AdService* service) {
  engine::worldState<AdManagerRef>(world).admob = service;
}

bool showVideoAd(engine::World& world) {
  return mobileads::SimulatedAds::of(world).showDefaultVideo();
}

}  // namespace level
