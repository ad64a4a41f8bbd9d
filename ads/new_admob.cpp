/*
 * Keeps one manager object per world that loads, shows and reloads three kinds of ads. onAwake
 * decides whether this object becomes the manager and only then sets m_live, without which the
 * other lifecycle methods do nothing. The Start and Request methods load an ad, attach subscribes
 * to its events, and the handlers update the cached flags, begin the next load or set a retry time
 * that onUpdate polls. Ads are created and events subscribed to only on Android, so elsewhere the
 * cached flags and retry timers keep their initial values.
 */
#include "ads/new_admob.h"

#include "platform/ads/simulated_ads.h"
#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace ads {

namespace {

using mobileads::AdEvent;
using mobileads::AdEventArgs;
using mobileads::AdPosition;
using mobileads::AdRequest;
using mobileads::AdSize;

// Ads are loaded at wake only while the app is young: a manager made later waits for a caller.
constexpr double kLoadAtWakeBefore = 15.0;
constexpr double kFirstRetryDelay = 1.0;
constexpr double kLongestRetryDelay = 60.0;

constexpr std::array<std::pair<const char*, AdPosition>, 7> kPositions{{
    {"Top", AdPosition::Top},
    {"Bottom", AdPosition::Bottom},
    {"TopLeft", AdPosition::TopLeft},
    {"TopRight", AdPosition::TopRight},
    {"BottomLeft", AdPosition::BottomLeft},
    {"BottomRight", AdPosition::BottomRight},
    {"Center", AdPosition::Center},
}};

const std::array<std::pair<const char*, AdSize>, 3> kSizes{{
    {"SmartBanner", AdSize::SmartBanner()},
    {"Banner", AdSize::Banner()},
    {"MediumRectangle", AdSize::MediumRectangle()},
}};

// Exact, case-sensitive search. The result points into the table itself, so the table must outlive
// it, as the two namespace-scope tables do; an unknown name gives null.
template <class T, size_t N>
const T* byName(const std::array<std::pair<const char*, T>, N>& table, const std::string& name) {
  for (const auto& [n, value] : table) {
    if (name == n) return &value;
  }
  return nullptr;
}

// Joins type and amount with one space. %g drops trailing zeros, so type "coins" with 10.0 gives
// "coins 10" and with 2.5 gives "coins 2.5"; from a million up it switches to exponent form,
// "coins 1e+06".
std::string rewardText(const mobileads::Reward& r) {
  char amount[32];
  std::snprintf(amount, sizeof amount, "%g", r.amount);
  return r.type + " " + amount;
}

// NewAdmob.singleton and NewAdmob.Admob of one world.
struct ManagerSlot {
  // Weak, so the slot never keeps a manager alive after its object is gone.
  std::weak_ptr<engine::Component> singleton;
};

}  // namespace

// Sets the due time from the current delay before doubling it, so the waits in a run of failures
// are 1, 2, 4, 8, 16, 32 and then 60 s. A failure at 100 s with a delay of 4 is due at 104 s and
// leaves a delay of 8.
void NewAdmob::Retry::failed(double now) {
  due = now + delay;
  delay = std::min(delay * 2.0, kLongestRetryDelay);
}

void NewAdmob::describe(engine::Binding<NewAdmob>& b) {
  using C = NewAdmob;
  // The bound name "AdmobInfo" refers to the path string, not to the settings struct that has that
  // name in C++.
  b.name("NewAdmob")
      .field("AdmobInfo", &C::AdmobInfoPath)
      .op("Restart", &C::Restart)
      .op("ShowInterstitial", &C::ShowInterstitial)
      .op("ShowExitInterstitial", &C::ShowExitInterstitial)
      .op("ShowRewardVideo", &C::ShowRewardVideo)
      .op("ShowBanner", &C::ShowBanner)
      .op("HideBanner", &C::HideBanner)
      .op("RepositionBanner", &C::RepositionBanner)
      .op("ChangeBannerPosition", &C::ChangeBannerPosition)
      .op("ResizeBanner", &C::ResizeBanner)
      .op("ChangeBannerId", &C::ChangeBannerId)
      .op("ChangeInterstitialId", &C::ChangeInterstitialId)
      .op("BannerStart", &C::BannerStart)
      .op("InterstitialStart", &C::InterstitialStart)
      .op("RequestRewardedVideo", &C::RequestRewardedVideo);
}

NewAdmob* NewAdmob::Singleton(engine::World& world) {
  auto c = world.state<ManagerSlot>().singleton.lock();
  // A destroyed component can still be held by a shared pointer, so a successful lock alone does
  // not mean the manager is live. The cast holds because only onAwake fills the slot, with a
  // NewAdmob.
  return c && !c->isDestroyed() ? static_cast<NewAdmob*>(c.get()) : nullptr;
}

bool NewAdmob::android() const {
  return world()->app().platform() == engine::Platform::Android;
}

void NewAdmob::onAwake() {
  engine::World& w = *world();
  rewardBasedVideo = &mobileads::SimulatedAds::of(w).rewardBasedVideo();
  try {
    AdmobInfo = readAdmobInfo(w.assets(), AdmobInfoPath);
  } catch (const engine::FileError& e) {
    // Without its settings the manager cannot know its ad units: the game runs without ads.
    w.log().write(e.what());
    AdmobInfo.AdmobAds = false;
  }
  if (!AdmobInfo.AdmobAds) {
    w.destroy(*this);
    w.destroy(gameObject());
    return;
  }
  // A duplicate leaves before m_live is set, so its own onDisable and onDestroy cannot clear the
  // slot or the ad service that belong to the first manager.
  if (NewAdmob* other = Singleton(w); other && other != this) {
    w.destroy(gameObject());
    return;
  }
  w.state<ManagerSlot>().singleton = weakSelf();
  level::setAdService(w, this);
  w.dontDestroyOnLoad(gameObject());
  m_live = true;
  // The manager is fully registered by now; past the time limit only the automatic loads are
  // skipped.
  if (w.realtime() >= kLoadAtWakeBefore) return;
  if (AdmobInfo.BannerAds) BannerStart(AdmobInfo.BannerID);
  if (AdmobInfo.InterstitialAds) InterstitialStart(AdmobInfo.InterstitialID);
  if (AdmobInfo.RewardBasedVideo) RequestRewardedVideo(AdmobInfo.RewardVideoID);
}

void NewAdmob::onEnable() {
  if (!m_live) return;
  world()->log().write("Events Registered");
  if (!android()) return;
  // Attaches the ads created while m_attached was false, which includes those onAwake has just
  // started.
  m_attached = true;
  attach(*rewardBasedVideo);
  if (BannerAd) attach(*BannerAd);
  if (Interstitial) attach(*Interstitial);
}

void NewAdmob::onDisable() {
  if (!m_live) return;
  world()->log().write("Events Unregistered");
  detachAll();
}

void NewAdmob::onDestroy() {
  if (!m_live) return;
  detachAll();
  engine::World& w = *world();
  // Clears the slot and the ad service only where they still refer to this object, so a
  // successor's registration is left alone.
  if (Singleton(w) == this) w.state<ManagerSlot>().singleton.reset();
  if (&level::adService(w) == this) level::setAdService(w, nullptr);
  m_live = false;
}

void NewAdmob::detachAll() {
  // Cleared so that an ad created while the component is disabled is not subscribed to until
  // onEnable. The handlers capture this, so they must be removed before the object goes away.
  m_attached = false;
  if (rewardBasedVideo) rewardBasedVideo->unsubscribe(this);
  if (BannerAd) BannerAd->unsubscribe(this);
  if (Interstitial) Interstitial->unsubscribe(this);
}

void NewAdmob::attach(mobileads::Ad& ad) {
  // Makes attaching repeatable: an ad that already has this object's handlers would otherwise run
  // each of them twice per event.
  ad.unsubscribe(this);
  switch (ad.kind()) {
    case mobileads::AdKind::Banner:
      ad.subscribe(AdEvent::Loaded, this, [this](const AdEventArgs&) { BannerCached = true; });
      // Failure only clears the flag; unlike the other two kinds, a banner has no retry timer, and
      // the next load comes with another BannerStart.
      ad.subscribe(AdEvent::FailedToLoad, this,
                   [this](const AdEventArgs&) { BannerCached = false; });
      ad.subscribe(AdEvent::Closed, this, [](const AdEventArgs&) {});
      break;
    case mobileads::AdKind::Interstitial:
      ad.subscribe(AdEvent::Loaded, this, [this](const AdEventArgs&) {
        InterstitialCached = true;
        m_interstitialRetry.succeeded();
        // The show request outlives failed loads: if a load fails at 100 s and its retry at 101 s
        // succeeds, the ad is shown then. Clearing the flag first keeps the load that follows the
        // closing from showing itself too.
        if (InterstitialAuto) {
          InterstitialAuto = false;
          Interstitial->Show();
        }
      });
      ad.subscribe(AdEvent::FailedToLoad, this, [this](const AdEventArgs&) {
        InterstitialCached = false;
        m_interstitialRetry.failed(world()->realtime());
      });
      ad.subscribe(AdEvent::Opening, this,
                   [this](const AdEventArgs&) { InterstitialCached = false; });
      ad.subscribe(AdEvent::Closed, this, [this](const AdEventArgs&) {
        // The most recent show call decides what closing does: quit the app, or load the next
        // interstitial with the same id.
        if (InterstitialExitAd) {
          world()->app().quit();
        } else {
          InterstitialStart(InterstitialUnitId);
        }
      });
      break;
    case mobileads::AdKind::RewardedVideo:
      ad.subscribe(AdEvent::Loaded, this, [this](const AdEventArgs&) { m_videoRetry.succeeded(); });
      ad.subscribe(AdEvent::FailedToLoad, this,
                   [this](const AdEventArgs&) { m_videoRetry.failed(world()->realtime()); });
      ad.subscribe(AdEvent::Closed, this,
                   [this](const AdEventArgs&) { RequestRewardedVideo(RewardVideoId); });
      ad.subscribe(AdEvent::Rewarded, this, [this](const AdEventArgs& args) {
        // The listener may be gone (the menu was left): the reward then reaches nothing.
        if (engine::GameObject* listener = AdmobInfo.CallBackListener.get()) {
          world()->sendMessage(*listener, "ReceiveReward", rewardText(args.reward));
        }
      });
      break;
  }
}

void NewAdmob::onUpdate() {
  if (!m_live) return;
  const double now = world()->realtime();
  // Both Start methods reset due to -1, so a retry fires once and not in every frame until its
  // result arrives.
  if (m_interstitialRetry.due >= 0.0 && now >= m_interstitialRetry.due) {
    InterstitialStart(InterstitialUnitId);
  }
  if (m_videoRetry.due >= 0.0 && now >= m_videoRetry.due) RequestRewardedVideo(RewardVideoId);
}

double NewAdmob::interstitialRetryIn() const {
  return m_interstitialRetry.due < 0.0 ? -1.0 : m_interstitialRetry.due - world()->realtime();
}

double NewAdmob::videoRetryIn() const {
  return m_videoRetry.due < 0.0 ? -1.0 : m_videoRetry.due - world()->realtime();
}

// ---------------------------------------------------------------- operations

void NewAdmob::Restart() {
  world()->requestLoad(world()->buildIndex());
}

void NewAdmob::BannerStart(const std::string& id) {
  if (!android()) {
    world()->log().write("Banner Start Called");
    return;
  }
  BannerUnitId = id;
  // The replaced banner must not report any more, or its late events would change BannerCached for
  // the new one.
  if (BannerAd) BannerAd->unsubscribe(this);
  BannerCached = false;
  BannerAd = mobileads::SimulatedAds::of(*world()).createBanner(id, BannerSize, BannerPosition);
  if (m_attached) attach(*BannerAd);
  BannerAd->LoadAd(AdRequest::Default());
}

void NewAdmob::InterstitialStart(const std::string& id) {
  if (!android()) {
    world()->log().write("Interstitial Start Called");
    return;
  }
  InterstitialUnitId = id;
  // Cancels only the pending time and keeps the grown delay, so failures go on backing off across
  // retries. Only a successful load resets the delay to 1 s.
  m_interstitialRetry.due = -1.0;
  if (Interstitial) Interstitial->unsubscribe(this);
  InterstitialCached = false;
  Interstitial = mobileads::SimulatedAds::of(*world()).createInterstitial(id);
  if (m_attached) attach(*Interstitial);
  Interstitial->LoadAd(AdRequest::Default());
}

void NewAdmob::RequestRewardedVideo(const std::string& id) {
  if (!android()) {
    world()->log().write("Reward Video Start Called");
    return;
  }
  RewardVideoId = id;
  m_videoRetry.due = -1.0;
  // The rewarded video is a single object fetched in onAwake and reused for every load, so its
  // subscriptions need no renewal here.
  rewardBasedVideo->LoadAd(AdRequest::Default(), id);
}

void NewAdmob::showOrLoadInterstitial() {
  if (Interstitial && Interstitial->IsLoaded()) {
    Interstitial->Show();
    InterstitialAuto = false;
  } else {
    // Must be set before the load starts, since the Loaded handler reads it to decide whether to
    // show the ad.
    InterstitialAuto = true;
    InterstitialStart(InterstitialUnitId);
  }
}

void NewAdmob::ShowInterstitial() {
  if (!android()) {
    world()->log().write("Show Interstitial Called");
    return;
  }
  InterstitialExitAd = false;
  showOrLoadInterstitial();
}

void NewAdmob::ShowExitInterstitial() {
  if (!android()) {
    world()->log().write("Exit Ads Called");
    return;
  }
  InterstitialExitAd = true;
  showOrLoadInterstitial();
}

void NewAdmob::ShowRewardVideo(engine::GameObject* listener) {
  // Stored before the platform check and replaced on each call, so a null listener also removes
  // the previous one and a later reward is sent to nobody.
  AdmobInfo.CallBackListener =
      listener ? listener->ref() : engine::Ref<engine::GameObject>(nullptr);
  if (!android()) {
    world()->log().write("Show Reward Video Callen");
    return;
  }
  if (rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
  } else {
    // Only loads: there is no automatic show as with the interstitial, so the caller has to ask
    // again once the video is ready.
    RequestRewardedVideo(RewardVideoId);
  }
}

void NewAdmob::ShowBanner() {
  if (!android()) {
    world()->log().write("ShowBanner Called");
    return;
  }
  if (BannerAd) BannerAd->Show();
}

void NewAdmob::HideBanner() {
  if (!android()) {
    world()->log().write("HideBanner Called");
    return;
  }
  if (BannerAd) BannerAd->Hide();
}

void NewAdmob::RepositionBanner(const std::string& position) {
  // The name is checked before the platform, so a wrong one is logged everywhere.
  const AdPosition* p = byName(kPositions, position);
  if (!p) {
    world()->log().write("RepositionBanner: no banner position \"" + position + "\"");
    return;
  }
  if (!android()) {
    world()->log().write("RepositionBanner Called");
    return;
  }
  if (BannerCached && BannerAd) BannerAd->Destroy();
  // Must precede BannerStart, which creates the new banner from BannerPosition and BannerSize.
  BannerPosition = *p;
  BannerStart(BannerUnitId);
}

void NewAdmob::ChangeBannerPosition(const std::string& position) {
  const AdPosition* p = byName(kPositions, position);
  if (!p) {
    world()->log().write("ChangeBannerPosition: no banner position \"" + position + "\"");
    return;
  }
  // Leaves the current banner where it is; the new position applies from the next BannerStart.
  BannerPosition = *p;
}

void NewAdmob::ResizeBanner(const std::string& size) {
  const AdSize* s = byName(kSizes, size);
  if (!s) {
    world()->log().write("ResizeBanner: no banner size \"" + size + "\"");
    return;
  }
  if (!android()) {
    world()->log().write("ResizeBanner Called");
    return;
  }
  if (BannerCached && BannerAd) BannerAd->Destroy();
  BannerSize = *s;
  BannerStart(BannerUnitId);
}

void NewAdmob::ChangeBannerId(const std::string& id) {
  if (!android()) {
    world()->log().write("ChangeBannerId Called");
    return;
  }
  if (BannerCached && BannerAd) BannerAd->Destroy();
  BannerStart(id);
}

void NewAdmob::ChangeInterstitialId(const std::string& id) {
  // Needs no platform check of its own: off Android no interstitial exists, and InterstitialStart
  // writes the log line.
  if (InterstitialCached && Interstitial) Interstitial->Destroy();
  InterstitialStart(id);
}

bool NewAdmob::interstitialLoaded() {
  return Interstitial && Interstitial->IsLoaded();
}

void NewAdmob::showDefaultVideo() {
  level::showVideoAd(*world());
}

}  // namespace ads
