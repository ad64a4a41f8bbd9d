// The mobile-ads SDK and the video-ads service as the game sees them, run by a simulated ads
// network inside the game: banners, interstitials and the one rewarded video load through it with
// the fill rate, load delay and failure pattern of its settings, report their events, and show
// placeholders of our own art on the screen.
//
// Events are posted to a FrameEventQueue and reach the handlers between two frames, on the frame
// thread, whichever thread produced them. Every time is real time (unaffected by the time scale),
// so ads load and play on while the game is paused.
//
//   mobileads::SimulatedAds& ads = mobileads::SimulatedAds::of(world);
//   auto banner = ads.createBanner("unit", AdSize::SmartBanner(), AdPosition::Top);
//   banner->subscribe(AdEvent::Loaded, this, [](const AdEventArgs&) { ... });
//   banner->LoadAd(AdRequest::Default());
#pragma once

#include "platform/ads/ad_types.h"
#include "platform/ads/frame_events.h"
#include "platform/ads/network_settings.h"
#include "platform/engine/random.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace mobileads {

class SimulatedAds;

// One ad of the SDK: loads, reports events to its subscribers, can be destroyed.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  enum class State { Idle, Loading, Loaded, Showing, Destroyed };
  using Handler = std::function<void(const AdEventArgs&)>;

  Ad(SimulatedAds& service, AdKind kind, std::string unitId);
  virtual ~Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  AdKind kind() const { return m_kind; }
  const std::string& unitId() const { return m_unitId; }
  State state() const { return m_state; }
  bool IsLoaded() const { return m_state == State::Loaded; }

  void LoadAd(const AdRequest& request);
  void Destroy();

  // Handlers are keyed by their owner, which removes all of its own with unsubscribe().
  void subscribe(AdEvent event, const void* owner, Handler handler);
  void unsubscribe(const void* owner);
  size_t subscriberCount() const { return m_handlers.size(); }

 protected:
  friend class SimulatedAds;
  void setUnitId(std::string id) { m_unitId = std::move(id); }
  // Runs on the frame thread, from the queue.
  void raise(AdEvent event, const AdEventArgs& args);

  SimulatedAds& m_service;
  State m_state = State::Idle;

 private:
  struct Subscription {
    AdEvent event;
    const void* owner;
    Handler handler;
  };
  AdKind m_kind;
  std::string m_unitId;
  std::vector<Subscription> m_handlers;
};

class BannerView : public Ad {
 public:
  BannerView(SimulatedAds& service, std::string unitId, AdSize size, AdPosition position);
  void Show() { m_visible = true; }
  void Hide() { m_visible = false; }
  // On the screen: asked to show and loaded.
  bool onScreen() const { return m_visible && IsLoaded(); }
  AdSize size() const { return m_size; }
  AdPosition position() const { return m_position; }

 private:
  AdSize m_size;
  AdPosition m_position;
  bool m_visible = false;
};

class InterstitialAd : public Ad {
 public:
  InterstitialAd(SimulatedAds& service, std::string unitId);
  void Show();
};

// The SDK's one rewarded video of the process.
class RewardBasedVideoAd : public Ad {
 public:
  explicit RewardBasedVideoAd(SimulatedAds& service);
  void LoadAd(const AdRequest& request, const std::string& unitId);
  void Show();
};

// What covers the screen: nothing, an interstitial, the rewarded video or the video-ads
// service's default video.
enum class FullScreen { None, Interstitial, RewardedVideo, DefaultVideo };

class SimulatedAds {
 public:
  SimulatedAds(engine::World& world, NetworkSettings settings, uint64_t seed);
  ~SimulatedAds();
  SimulatedAds(const SimulatedAds&) = delete;
  SimulatedAds& operator=(const SimulatedAds&) = delete;

  // The world's service, made on first use with the settings given by configure() (or the
  // defaults) and joined to the world's frame.
  static SimulatedAds& of(engine::World& world);
  // The settings the world's service starts with; call before its first use.
  static void configure(engine::World& world, const NetworkSettings& settings);

  NetworkSettings& settings() { return m_settings; }
  const NetworkSettings& settings() const { return m_settings; }
  FrameEventQueue& events() { return m_events; }

  // --- the mobile-ads SDK
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                           AdPosition position);
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId);
  RewardBasedVideoAd& rewardBasedVideo() { return *m_video; }

  // --- the video-ads service
  void initializeVideoAds(const std::string& gameId, bool testMode);
  bool videoAdsInitialized() const { return !m_videoGameId.empty(); }
  const std::string& videoAdsGameId() const { return m_videoGameId; }
  bool videoAdsTestMode() const { return m_videoTestMode; }
  // Shows the default video when the service was initialised; returns whether it did.
  bool showDefaultVideo();

  // --- the network
  // Load requests per kind since the start.
  int requestCount(AdKind kind) const { return m_requests[static_cast<size_t>(kind)]; }
  // Loads whose outcome is still to come.
  size_t loadsInFlight() const { return m_loads.size(); }
  // The current banner or interstitial: the last one made and not destroyed (null: none).
  std::shared_ptr<Ad> current(AdKind kind) const;
  // Delivers `event` to the current ad of `kind` as the network would, with the ad's state to
  // match (loaded, failed and closed end a load or a show); false when there is no such ad.
  bool deliver(AdKind kind, AdEvent event);

  // --- the screen
  FullScreen fullScreen() const { return m_screen.what; }
  double fullScreenSeconds() const;
  // Whether the close control of the full-screen ad is shown.
  bool closable() const;
  // The close control pressed: the full-screen ad closes. False when it is not shown.
  bool close();
  std::shared_ptr<BannerView> bannerOnScreen() const;
  // One line per slot and the screen, for the headless runner.
  std::vector<std::string> describe() const;

  // Between frames: outcomes that are due, the video's reward, then every queued event.
  void betweenFrames();
  double now() const;

 private:
  friend class Ad;
  friend class InterstitialAd;
  friend class RewardBasedVideoAd;

  struct Load {
    std::weak_ptr<Ad> ad;
    double due;
    bool fills;
  };
  struct Screen {
    FullScreen what = FullScreen::None;
    std::weak_ptr<Ad> ad;
    double since = 0.0;
    bool rewarded = false;
  };

  void startLoad(Ad& ad);
  void cancelLoads(const Ad& ad);
  bool nextFills(AdKind kind);
  void post(Ad& ad, AdEvent event, AdEventArgs args = {});
  void cover(FullScreen what, Ad* ad);
  double runLength() const;

  engine::World& m_world;
  NetworkSettings m_settings;
  engine::Random m_random;
  FrameEventQueue m_events;
  std::shared_ptr<RewardBasedVideoAd> m_video;
  std::vector<std::weak_ptr<Ad>> m_made;
  std::vector<Load> m_loads;
  std::array<int, 3> m_requests{};
  std::array<size_t, 3> m_patternAt{};
  Screen m_screen;
  std::string m_videoGameId;
  bool m_videoTestMode = false;
};

}  // namespace mobileads
