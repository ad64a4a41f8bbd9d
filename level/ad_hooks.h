// What the game asks of the ads: the ad manager's interstitial and rewarded video, and the
// video-ads service's default video. The one ad manager of a world (the scenes know it as
// NewAdmob.Admob) lives in the world's state, so it survives every scene load, the menus and the
// level reach the same one, and two worlds never share it.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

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
  // The ad manager's ShowRewardVideo(listener): once the player earns the reward it sends
  // "ReceiveReward" to `listener` with the reward.
  virtual void showRewardVideo(engine::GameObject& listener) = 0;
};

// The world's ad manager; without one installed, the game behaves as with no ad manager: no
// interstitial is ever loaded and every request to the manager does nothing, while the default
// video still goes to the video-ads service.
AdService& adService(engine::World& world);
// Installs `service` as the world's ad manager (not owned; it must outlive its use); null
// removes it.
void setAdService(engine::World& world, AdService* service);

// Asks the world's video-ads service for its default video; it shows one (and returns true) once
// the service was started and no other full-screen ad is up.
bool showVideoAd(engine::World& world);

}  // namespace level
