// The ad manager: one for the whole run. The first manager object to wake becomes the manager
// (NewAdmob.Admob, the world's ad service that the level and the menus ask) and survives every
// scene load; a later one destroys itself at wake. It keeps a banner, an interstitial and the
// rewarded video loaded, shows the interstitial on request (loading one first when none is
// ready), shows the rewarded video and hands its reward to the listener as the message
// "ReceiveReward", and can end the app after an exit interstitial.
//
// On Android it drives the mobile-ads SDK; everywhere else each ad operation only writes its log
// line ("Show Interstitial Called"). A failed load is retried after a pause of real time that
// starts at 1 s and doubles up to 60 s, back to 1 s after the next load that succeeds, so a
// network that is down costs a few requests a minute, not a tight loop.
#pragma once

#include "ads/admob_info_holder.h"
#include "level/ad_hooks.h"
#include "platform/ads/ad_types.h"
#include "platform/engine/component_of.h"

#include <memory>
#include <string>

namespace mobileads {
class Ad;
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
}  // namespace mobileads

namespace ads {

class NewAdmob : public engine::ComponentOf<NewAdmob>, public level::AdService {
 public:
  static void describe(engine::Binding<NewAdmob>& b);

  // The live manager of `world` (null: none); the same as NewAdmob.Admob.
  static NewAdmob* Singleton(engine::World& world);

  void onAwake() override;
  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;
  void onDestroy() override;

  void Restart();
  void ShowInterstitial();
  void ShowExitInterstitial();
  void ShowRewardVideo(engine::GameObject* listener);
  void ShowBanner();
  void HideBanner();
  // Positions and sizes by name: Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center;
  // SmartBanner, Banner, MediumRectangle. Another name is logged and changes nothing.
  void RepositionBanner(const std::string& position);
  void ChangeBannerPosition(const std::string& position);
  void ResizeBanner(const std::string& size);
  void ChangeBannerId(const std::string& id);
  void ChangeInterstitialId(const std::string& id);
  void BannerStart(const std::string& id);
  void InterstitialStart(const std::string& id);
  void RequestRewardedVideo(const std::string& id);

  // level::AdService: what the level and the menus ask.
  bool interstitialLoaded() override;
  void showInterstitial() override { ShowInterstitial(); }
  void showDefaultVideo() override;
  void showRewardVideo(engine::GameObject& listener) override { ShowRewardVideo(&listener); }

  // The settings asset the manager reads at wake.
  std::string AdmobInfoPath = "data/admob_info.yaml";
  AdmobInfoHolder AdmobInfo;

  std::shared_ptr<mobileads::BannerView> BannerAd;
  std::shared_ptr<mobileads::InterstitialAd> Interstitial;
  mobileads::RewardBasedVideoAd* rewardBasedVideo = nullptr;

  // For the headless runner and tests.
  bool bannerCached() const { return BannerCached; }
  bool interstitialCached() const { return InterstitialCached; }
  bool interstitialExitAd() const { return InterstitialExitAd; }
  bool interstitialAuto() const { return InterstitialAuto; }
  mobileads::AdPosition bannerPosition() const { return BannerPosition; }
  mobileads::AdSize bannerSize() const { return BannerSize; }
  const std::string& bannerUnitId() const { return BannerUnitId; }
  const std::string& interstitialUnitId() const { return InterstitialUnitId; }
  const std::string& rewardVideoId() const { return RewardVideoId; }
  // Seconds of real time until the next retry of a failed load (negative: none pending).
  double interstitialRetryIn() const;
  double videoRetryIn() const;

 private:
  // A failed load waits before it is tried again; each failure doubles the wait.
  struct Retry {
    double due = -1.0;  // real time of the next try; negative: none pending
    double delay = 1.0;
    void failed(double now);
    void succeeded() { *this = {}; }
  };

  bool android() const;
  void attach(mobileads::Ad& ad);
  void detachAll();
  void showOrLoadInterstitial();

  mobileads::AdPosition BannerPosition = mobileads::AdPosition::Top;
  mobileads::AdSize BannerSize = mobileads::AdSize::SmartBanner();
  std::string BannerUnitId;
  bool BannerCached = false;
  std::string InterstitialUnitId;
  bool InterstitialCached = false;
  bool InterstitialExitAd = false;
  bool InterstitialAuto = false;
  std::string RewardVideoId;

  bool m_live = false;  // this object became the manager
  bool m_attached = false;
  Retry m_interstitialRetry;
  Retry m_videoRetry;
};

}  // namespace ads
