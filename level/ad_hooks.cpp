#include "level/ad_hooks.h"

namespace level {

namespace {

class NoAdManager final : public AdService {
 public:
  bool interstitialLoaded() override { return false; }
  void showInterstitial() override {}
  void showDefaultVideo() override {}
};

NoAdManager g_noAdManager;
AdService* g_service = &g_noAdManager;

}  // namespace

AdService& adService() {
  return *g_service;
}

void setAdService(AdService* service) {
  g_service = service ? service : &g_noAdManager;
}

}  // namespace level
