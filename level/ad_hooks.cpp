/*
 * Keeps a pointer to the ad manager in each world's state and substitutes a do-nothing object when
 * it is null, so callers need no null check on the returned reference.
 */
#include "level/ad_hooks.h"

#include "platform/engine/world_state.h"

namespace level {

namespace {

class NoAdManager final : public AdService {
 public:
  bool interstitialLoaded() override { return false; }
  void showInterstitial() override {}
  void showDefaultVideo() override {}
  void showRewardVideo(engine::GameObject&) override {}
};

// NewAdmob.Admob: the world's reference to its ad manager.
struct AdManagerRef {
  AdService* admob = nullptr;
};

}  // namespace

AdService& adService(engine::World& world) {
  // It holds no data, so one instance can serve every world.
  static NoAdManager none;
  AdService* installed = engine::worldState<AdManagerRef>(world).admob;
  return installed ? *installed : none;
}

void setAdService(engine::World& world, AdService* service) {
  engine::worldState<AdManagerRef>(world).admob = service;
}

}  // namespace level
