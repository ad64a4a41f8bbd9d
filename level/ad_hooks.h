// What the level asks of the ads: the ad manager's interstitial and the video-ads service's
// default video. The level reaches them through one process-wide service, so the mission
// controller does not depend on the ad manager and tests can record the calls.
#pragma once

namespace level {

class AdService {
 public:
  virtual ~AdService() = default;
  // Whether the ad manager holds an interstitial ready to show.
  virtual bool interstitialLoaded() = 0;
  // The ad manager's ShowInterstitial(); it decides what happens when none is loaded.
  virtual void showInterstitial() = 0;
  // The video-ads service's default video ad.
  virtual void showDefaultVideo() = 0;
};

// The installed service; without one, the game behaves as with no ad manager: no interstitial
// is ever loaded and every request does nothing.
AdService& adService();
// Installs `service` (not owned; it must outlive its use); null goes back to the default.
void setAdService(AdService* service);

}  // namespace level
