/*
 * Simulates loading, showing and closing ads: each Ad holds its own state, while SimulatedAds
 * holds the pending loads, the covered screen and the event queue they share. LoadAd() queues a
 * load with its outcome already decided; betweenFrames() applies it once due and then runs the
 * handlers. State changes at once but the matching event waits in the queue, so a handler may find
 * its ad in a later state. Ads must be owned by a shared_ptr, since loads, screen and events refer
 * to them weakly.
 */
#include "platform/ads/simulated_ads.h"

#include "platform/ads/ads_system.h"
#include "platform/engine/world.h"

#include <algorithm>
#include <cstdio>

namespace mobileads {

std::string_view kindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::RewardedVideo:
      return "video";
  }
  return "?";
}

std::string_view eventName(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      return "loaded";
    case AdEvent::FailedToLoad:
      return "failed";
    case AdEvent::Opening:
      return "opening";
    case AdEvent::Closed:
      return "closed";
    case AdEvent::Rewarded:
      return "rewarded";
  }
  return "?";
}

namespace {

// What a rewarded video pays; the game only needs that a reward arrived.
const Reward kVideoReward{"coins", 1.0};

std::string_view stateName(Ad::State s) {
  switch (s) {
    case Ad::State::Idle:
      return "idle";
    case Ad::State::Loading:
      return "loading";
    case Ad::State::Loaded:
      return "loaded";
    case Ad::State::Showing:
      return "showing";
    case Ad::State::Destroyed:
      return "destroyed";
  }
  return "?";
}

std::string_view screenName(FullScreen s) {
  switch (s) {
    case FullScreen::None:
      return "none";
    case FullScreen::Interstitial:
      return "interstitial";
    case FullScreen::RewardedVideo:
      return "video";
    case FullScreen::DefaultVideo:
      return "default video";
  }
  return "?";
}

// The world's service and the settings it starts with.
struct ServiceSlot {
  NetworkSettings settings;
  std::unique_ptr<SimulatedAds> service;
};

}  // namespace

// ---------------------------------------------------------------- ads

Ad::Ad(SimulatedAds& service, AdKind kind, std::string unitId)
    : m_service(service), m_kind(kind), m_unitId(std::move(unitId)) {}

// An ad that is Loading or Loaded starts over: startLoad() drops its pending load and sets
// Loading, so a visible banner leaves the screen until the new load fills.
void Ad::LoadAd(const AdRequest&) {
  if (m_state == State::Destroyed || m_state == State::Showing) return;
  m_service.startLoad(*this);
}

// Removes the ad's pending loads and uncovers the screen if this ad covers it. No Closed event
// follows, and events already queued for the ad are dropped by the check in post().
void Ad::Destroy() {
  if (m_state == State::Destroyed) return;
  m_service.cancelLoads(*this);
  if (m_service.m_screen.ad.lock().get() == this) m_service.m_screen = {};
  m_state = State::Destroyed;
}

void Ad::subscribe(AdEvent event, const void* owner, Handler handler) {
  m_handlers.push_back({event, owner, std::move(handler)});
}

void Ad::unsubscribe(const void* owner) {
  std::erase_if(m_handlers, [owner](const Subscription& s) { return s.owner == owner; });
}

void Ad::raise(AdEvent event, const AdEventArgs& args) {
  // A handler may subscribe or unsubscribe; it runs on a copy.
  const std::vector<Subscription> handlers = m_handlers;
  for (const Subscription& s : handlers) {
    if (s.event == event) s.handler(args);
  }
}

BannerView::BannerView(SimulatedAds& service, std::string unitId, AdSize size, AdPosition position)
    : Ad(service, AdKind::Banner, std::move(unitId)), m_size(size), m_position(position) {}

InterstitialAd::InterstitialAd(SimulatedAds& service, std::string unitId)
    : Ad(service, AdKind::Interstitial, std::move(unitId)) {}

void InterstitialAd::Show() {
  // Only one ad or video can cover the screen at a time, and a second Show() does nothing until
  // the ad is Loaded again.
  if (!IsLoaded() || m_service.fullScreen() != FullScreen::None) return;
  m_state = State::Showing;
  m_service.cover(FullScreen::Interstitial, this);
  m_service.post(*this, AdEvent::Opening);
}

RewardBasedVideoAd::RewardBasedVideoAd(SimulatedAds& service)
    : Ad(service, AdKind::RewardedVideo, "") {}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& unitId) {
  // Unlike the base LoadAd(), a load under way or a loaded video is kept, so the unit id still
  // names the one that was requested.
  if (state() == State::Loading || state() == State::Loaded || state() == State::Showing) return;
  setUnitId(unitId);
  Ad::LoadAd(request);
}

void RewardBasedVideoAd::Show() {
  if (!IsLoaded() || m_service.fullScreen() != FullScreen::None) return;
  m_state = State::Showing;
  m_service.cover(FullScreen::RewardedVideo, this);
  m_service.post(*this, AdEvent::Opening);
}

// ---------------------------------------------------------------- the service

SimulatedAds::SimulatedAds(engine::World& world, NetworkSettings settings, uint64_t seed)
    : m_world(world),
      m_settings(std::move(settings)),
      m_random(seed),
      m_video(std::make_shared<RewardBasedVideoAd>(*this)) {}

SimulatedAds::~SimulatedAds() = default;

SimulatedAds& SimulatedAds::of(engine::World& world) {
  ServiceSlot& slot = world.state<ServiceSlot>();
  if (!slot.service) {
    // Its own stream of numbers, so ads never change what the game's randomness gives.
    slot.service = std::make_unique<SimulatedAds>(world, slot.settings, world.random().nextU32());
    world.addSystem(std::make_unique<AdsSystem>(world, *slot.service));
  }
  return *slot.service;
}

void SimulatedAds::configure(engine::World& world, const NetworkSettings& settings) {
  ServiceSlot& slot = world.state<ServiceSlot>();
  slot.settings = settings;
  // A running service takes the new settings too. Loads already queued keep their due time and
  // outcome, but runLength() reads the settings live, so an ad on the screen follows the change.
  if (slot.service) slot.service->m_settings = settings;
}

double SimulatedAds::now() const {
  return m_world.realtime();
}

std::shared_ptr<BannerView> SimulatedAds::createBanner(const std::string& unitId, AdSize size,
                                                       AdPosition position) {
  auto b = std::make_shared<BannerView>(*this, unitId, size, position);
  m_made.push_back(b);
  return b;
}

std::shared_ptr<InterstitialAd> SimulatedAds::createInterstitial(const std::string& unitId) {
  auto i = std::make_shared<InterstitialAd>(*this, unitId);
  m_made.push_back(i);
  return i;
}

// Searches from the newest ad back, so after banners A and B, destroying B makes A current again.
// The rewarded video is returned whatever its state, so for that kind the result is not null.
std::shared_ptr<Ad> SimulatedAds::current(AdKind kind) const {
  if (kind == AdKind::RewardedVideo) return m_video;
  for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
    auto ad = it->lock();
    if (ad && ad->kind() == kind && ad->state() != Ad::State::Destroyed) return ad;
  }
  return nullptr;
}

bool SimulatedAds::nextFills(AdKind kind) {
  const std::string& pattern = m_settings.failures;
  // A pattern draws no random number and counts requests separately for each kind: with "oox" the
  // first two banner requests fill, the third fails and the fourth fills again.
  if (!pattern.empty()) {
    size_t& at = m_patternAt[static_cast<size_t>(kind)];
    const bool fills = pattern[at % pattern.size()] == 'o';
    ++at;
    return fills;
  }
  return static_cast<double>(m_random.value()) < m_settings.fillRate;
}

void SimulatedAds::startLoad(Ad& ad) {
  // Cancelling first leaves at most one pending load per ad. A repeated request still counts in
  // m_requests and uses up a pattern letter.
  cancelLoads(ad);
  ++m_requests[static_cast<size_t>(ad.kind())];
  ad.m_state = Ad::State::Loading;
  // The due time and the outcome are fixed now: a request at 12.0 s with a delay of 1.0 comes due
  // at 13.0.
  m_loads.push_back({ad.weak_from_this(), now() + m_settings.loadDelay, nextFills(ad.kind())});
}

void SimulatedAds::cancelLoads(const Ad& ad) {
  std::erase_if(m_loads, [&ad](const Load& l) {
    const auto a = l.ad.lock();
    return !a || a.get() == &ad;
  });
}

void SimulatedAds::post(Ad& ad, AdEvent event, AdEventArgs args) {
  std::weak_ptr<Ad> weak = ad.weak_from_this();
  // The queue keeps no ad alive, and the state is checked at delivery because the ad may be
  // destroyed in between. The locked pointer then holds the ad until its handlers have returned,
  // even if one drops the last other reference.
  m_events.post([weak, event, args = std::move(args)] {
    if (auto a = weak.lock(); a && a->state() != Ad::State::Destroyed) a->raise(event, args);
  });
}

void SimulatedAds::cover(FullScreen what, Ad* ad) {
  m_screen.what = what;
  m_screen.ad = ad ? ad->weak_from_this() : std::weak_ptr<Ad>();
  m_screen.since = now();
  m_screen.rewarded = false;
}

bool SimulatedAds::deliver(AdKind kind, AdEvent event) {
  const std::shared_ptr<Ad> ad = current(kind);
  if (!ad) return false;
  switch (event) {
    case AdEvent::Loaded:
      // Drops the pending load, which the forced outcome replaces, so loadsInFlight() stops
      // counting it.
      cancelLoads(*ad);
      ad->m_state = Ad::State::Loaded;
      break;
    case AdEvent::FailedToLoad:
      cancelLoads(*ad);
      ad->m_state = Ad::State::Idle;
      break;
    case AdEvent::Closed:
      if (m_screen.ad.lock() == ad) m_screen = {};
      ad->m_state = Ad::State::Idle;
      break;
    case AdEvent::Opening:
    case AdEvent::Rewarded:
      break;
  }
  AdEventArgs args;
  if (event == AdEvent::FailedToLoad) args.error = "no fill";
  if (event == AdEvent::Rewarded) args.reward = kVideoReward;
  post(*ad, event, args);
  return true;
}

// ---------------------------------------------------------------- the video-ads service

void SimulatedAds::initializeVideoAds(const std::string& gameId, bool testMode) {
  m_videoGameId = gameId;
  m_videoTestMode = testMode;
}

bool SimulatedAds::showDefaultVideo() {
  if (!videoAdsInitialized() || m_screen.what != FullScreen::None) return false;
  // No Ad stands behind this video, so it raises no events and close() merely clears the screen.
  cover(FullScreen::DefaultVideo, nullptr);
  return true;
}

// ---------------------------------------------------------------- the screen

double SimulatedAds::fullScreenSeconds() const {
  return m_screen.what == FullScreen::None ? 0.0 : now() - m_screen.since;
}

double SimulatedAds::runLength() const {
  // Rewarded and default videos share videoSeconds. With closeAfter at 3.0 an interstitial is
  // closable from 3.0 s on, not at 2.9.
  return m_screen.what == FullScreen::Interstitial ? m_settings.closeAfter
                                                   : m_settings.videoSeconds;
}

bool SimulatedAds::closable() const {
  return m_screen.what != FullScreen::None && fullScreenSeconds() >= runLength();
}

bool SimulatedAds::close() {
  if (!closable()) return false;
  const std::shared_ptr<Ad> ad = m_screen.ad.lock();
  m_screen = {};
  if (ad && ad->state() == Ad::State::Showing) {
    ad->m_state = Ad::State::Idle;
    post(*ad, AdEvent::Closed);
  }
  return true;
}

std::shared_ptr<BannerView> SimulatedAds::bannerOnScreen() const {
  // current() returns only ads of kind Banner here, which createBanner() makes as BannerView; a
  // null result stays null through the cast.
  auto b = std::static_pointer_cast<BannerView>(current(AdKind::Banner));
  return b && b->onScreen() ? b : nullptr;
}

// Gives lines such as: banner: loaded "unit", shown, 1 requests. The last line is the screen, such
// as: screen: interstitial for 3.00 s, closable.
std::vector<std::string> SimulatedAds::describe() const {
  std::vector<std::string> lines;
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
    const std::shared_ptr<Ad> ad = current(kind);
    std::string line = std::string(kindName(kind)) + ": ";
    if (!ad) {
      line += "none";
    } else {
      line += std::string(stateName(ad->state())) + " \"" + ad->unitId() + "\"";
      if (kind == AdKind::Banner) {
        line += std::static_pointer_cast<BannerView>(ad)->onScreen() ? ", shown" : ", hidden";
      }
    }
    line += ", " + std::to_string(requestCount(kind)) + " requests";
    lines.push_back(line);
  }
  std::string screen = "screen: " + std::string(screenName(m_screen.what));
  if (m_screen.what != FullScreen::None) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, " for %.2f s", fullScreenSeconds());
    screen += seconds;
    if (closable()) screen += ", closable";
  }
  lines.push_back(screen);
  return lines;
}

// Works from one reading of the clock for the loads and runs the handlers last, so outcomes and
// rewards posted here reach them in this same call. A load that a handler starts waits for the
// next call, even with a loadDelay of 0.
void SimulatedAds::betweenFrames() {
  const double t = now();
  std::vector<Load> due;
  std::erase_if(m_loads, [&](const Load& l) {
    if (l.due > t) return false;
    due.push_back(l);
    return true;
  });
  for (const Load& l : due) {
    const auto ad = l.ad.lock();
    if (!ad || ad->state() != Ad::State::Loading) continue;
    ad->m_state = l.fills ? Ad::State::Loaded : Ad::State::Idle;
    AdEventArgs args;
    if (!l.fills) args.error = "no fill";
    post(*ad, l.fills ? AdEvent::Loaded : AdEvent::FailedToLoad, args);
  }
  // closable() here means the video has run for videoSeconds; the flag stops a second reward on
  // later frames while the video stays open.
  if (m_screen.what == FullScreen::RewardedVideo && !m_screen.rewarded && closable()) {
    m_screen.rewarded = true;
    if (auto ad = m_screen.ad.lock()) {
      AdEventArgs args;
      args.reward = kVideoReward;
      post(*ad, AdEvent::Rewarded, args);
    }
  }
  m_events.deliver();
}

}  // namespace mobileads
