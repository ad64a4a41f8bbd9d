// The ad manager frame by frame against the simulated network: one manager for the run, the
// wake's 15 s rule, showing interstitials and rewarded videos, the reward message, banners
// replaced, the desktop's log lines, ads switched off, and retries that back off.
#include "ad_world.h"
#include "level/ad_hooks.h"
#include "menus/main_menu.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mobileads::Ad;
using mobileads::AdKind;
using mobileads::FullScreen;

TEST(AdManager, TheFirstManagerOutlivesEveryLoadAndASecondOneDestroysItself) {
  // AdWorld starts in "Empty" with each frame 0.1 s long, so frame counts in these tests turn into
  // seconds by dividing by ten.
  AdWorld t;
  engine::GameObject& first = t.placeManager();
  ads::NewAdmob* admob = t.manager();
  ASSERT_NE(admob, nullptr);
  EXPECT_EQ(&level::adService(*t.world), admob);
  // requestLoad takes effect in the frame that follows, so one frame runs before each check.
  // `first` and `admob` stay valid through the three loads because the manager's object is carried
  // over.
  for (const char* scene : {"Newmenu_OLD", "Empty", "Newmenu_OLD"}) {
    t.world->requestLoad(scene);
    t.frames(1);
    EXPECT_EQ(t.world->sceneName(), scene);
    EXPECT_EQ(t.world->find("Ads"), &first);
    EXPECT_EQ(t.manager(), admob);
  }
  // Held as a Ref, not a C++ reference, because the object is about to be destroyed: the Ref then
  // reads as false, where a plain reference would dangle.
  const engine::Ref<engine::GameObject> second = t.placeManager().ref();
  t.frames(1);
  EXPECT_FALSE(second);  // gone at the end of the frame it woke in
  EXPECT_EQ(t.manager(), admob);
  EXPECT_EQ(&level::adService(*t.world), admob);
  // Only the first one loads: one request per slot.
  EXPECT_EQ(t.ads().requestCount(AdKind::Interstitial), 1);

  // Destroying the surviving manager clears the singleton too, so a manager placed afterwards is
  // accepted as a new first one.
  const engine::Ref<engine::GameObject> kept = first.ref();
  t.world->destroy(first);
  t.frames(1);
  EXPECT_FALSE(kept);
  EXPECT_EQ(t.manager(), nullptr);
  // adService still returns a usable service when there is no manager, so callers need no null
  // check; it reports that nothing is loaded.
  EXPECT_FALSE(level::adService(*t.world).interstitialLoaded());
  t.placeManager();
  EXPECT_NE(t.manager(), nullptr);
}

// One wake: `at` is the real time in seconds when the manager is placed, `requests` the load
// requests then expected for each kind of ad.
struct WakeCase {
  double at;
  int requests;
};

class WakeAt : public testing::TestWithParam<WakeCase> {};

TEST_P(WakeAt, LoadsEveryKindOnlyBeforeFifteenSecondsOfRealTime) {
  AdWorld t;
  // The clock runs before the manager exists. With 0.1 s frames, 14.9 is the last frame inside the
  // limit and 15.0 the first outside it, so the two cases pin the limit as exclusive.
  t.until(GetParam().at);
  // Game time stops; the rule reads real time.
  t.world->setTimeScale(0.0f);
  t.placeManager();
  // No frame runs between placing the manager and counting, so the requests must be made during
  // the wake itself.
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
    EXPECT_EQ(t.ads().requestCount(kind), GetParam().requests) << mobileads::kindName(kind);
  }
  // A manager that woke too late has no interstitial object at all, so its Interstitial pointer is
  // null.
  EXPECT_EQ(t.manager()->Interstitial != nullptr, GetParam().requests == 1);
}

INSTANTIATE_TEST_SUITE_P(Seconds, WakeAt, testing::Values(WakeCase{14.9, 1}, WakeCase{15.0, 0}));

TEST(AdManager, ShowInterstitialShowsALoadedOneNow) {
  AdWorld t;
  t.placeManager();
  t.until(1.5);
  ASSERT_TRUE(t.manager()->interstitialLoaded());
  t.manager()->ShowInterstitial();
  // Checked without running a frame: a loaded ad goes up inside the call. The auto flag stays
  // false because there is no arrival to wait for.
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::Interstitial);
  EXPECT_FALSE(t.manager()->interstitialAuto());
  // The ad's events are handed over between frames, so the cached flag drops only after one has
  // run.
  t.frames(1);
  EXPECT_FALSE(t.manager()->interstitialCached());  // opening
}

TEST(AdManager, ShowInterstitialWithoutOneLoadsItAndShowsItOnArrivalOnce) {
  AdWorld t;
  t.placeManager();
  // At 0.2 s the request from the wake is still under way, so the call below cannot show it and
  // makes a second request instead.
  t.frames(2);
  ASSERT_FALSE(t.manager()->interstitialLoaded());
  t.manager()->ShowInterstitial();
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::None);
  EXPECT_TRUE(t.manager()->interstitialAuto());
  EXPECT_EQ(t.ads().requestCount(AdKind::Interstitial), 2);
  t.until(1.1);
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::None);
  // The arrival alone shows the ad, some time between 1.1 s and 1.4 s, with no further call.
  // Showing it uses up the auto flag, which is why the load after the close stays hidden.
  t.until(1.4);
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::Interstitial);
  EXPECT_FALSE(t.manager()->interstitialAuto());
  // Closed: the next one loads at once and waits; it is not shown by itself.
  t.until(4.5);
  // close() is refused until the ad may be closed, hence the wait before it: by 4.5 s the ad has
  // been up for at least 3.1 s.
  ASSERT_TRUE(t.ads().close());
  t.frames(1);
  // The count is a running total: one request at the wake, one from ShowInterstitial and one after
  // the close.
  EXPECT_EQ(t.ads().requestCount(AdKind::Interstitial), 3);
  t.until(7.0);
  EXPECT_TRUE(t.manager()->interstitialLoaded());
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::None);
  t.manager()->ShowInterstitial();
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::Interstitial);
}

TEST(AdManager, AnExitInterstitialQuitsOnCloseUnlessAShowInterstitialCameLater) {
  for (bool laterShow : {false, true}) {
    // Each pass needs a fresh world, since a quit requested in one pass would still be set in the
    // next.
    AdWorld t;
    t.placeManager();
    t.frames(1);
    t.manager()->ShowExitInterstitial();
    EXPECT_TRUE(t.manager()->interstitialExitAd());
    // A plain ShowInterstitial takes the exit mark off the pending ad, so the same ad, once
    // closed, returns to the game instead of quitting.
    if (laterShow) t.manager()->ShowInterstitial();
    EXPECT_EQ(t.manager()->interstitialExitAd(), !laterShow);
    t.until(2.0);
    ASSERT_EQ(t.ads().fullScreen(), FullScreen::Interstitial);
    t.until(5.5);
    ASSERT_TRUE(t.ads().close());
    // The manager learns of the close between frames, so the quit request can be read only after
    // this one.
    t.frames(1);
    EXPECT_EQ(t.world->app().quitRequested(), !laterShow) << "later show " << laterShow;
  }
}

TEST(AdManager, ShowRewardVideoRemembersTheListenerWhetherOrNotAVideoIsLoaded) {
  AdWorld t;
  t.placeManager();
  engine::GameObject& listener = t.world->createObject("Listener");
  t.frames(1);
  // At 0.1 s no video has loaded, so this call only stores the listener. The second call, at 1.5
  // s, replaces that listener and opens the video.
  t.manager()->ShowRewardVideo(&listener);
  EXPECT_EQ(t.manager()->AdmobInfo.CallBackListener.get(), &listener);
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::None);
  t.until(1.5);
  engine::GameObject& other = t.world->createObject("Other");
  t.manager()->ShowRewardVideo(&other);
  EXPECT_EQ(t.manager()->AdmobInfo.CallBackListener.get(), &other);
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::RewardedVideo);
}

// Brings the main menu up with a manager whose video has loaded.
menus::MainMenu& menuWithVideo(AdWorld& t) {
  t.placeManager();
  // The manager is placed first, in "Empty", and lives on through this load.
  t.world->loadNow("Newmenu_OLD");
  t.until(1.5);
  auto* menu = t.world->find("/Menu")->getComponent<menus::MainMenu>();
  // EXPECT_TRUE rather than ASSERT_TRUE, because the ASSERT macros return without a value and do
  // not compile in a function that returns one.
  EXPECT_TRUE(t.manager()->rewardBasedVideo->IsLoaded());
  return *menu;
}

TEST(AdManager, ARewardForGunFiveUnlocksItOnceInTheMainMenu) {
  AdWorld t;
  menus::MainMenu& menu = menuWithVideo(t);
  engine::GameObject* lock = t.world->find("/Canvas/Shop/Gun5/Lock");
  ASSERT_NE(lock, nullptr);
  menu.UnlockWithAds(5);
  // The video opens at 1.5 s and pays about 5 s later, so 6.4 s falls just before the reward and
  // 6.6 s just after it.
  t.until(6.4);
  EXPECT_EQ(t.store.getString("Gun5"), "false");
  t.until(6.6);
  EXPECT_EQ(t.store.getString("Gun5"), "true");
  EXPECT_FALSE(lock->activeSelf());
  // Only gun 5.
  for (int n : {2, 3, 4, 6, 7}) {
    EXPECT_EQ(t.store.getString("Gun" + std::to_string(n)), "false") << n;
  }
  ASSERT_TRUE(t.ads().close());
  t.frames(1);
  EXPECT_EQ(t.ads().requestCount(AdKind::RewardedVideo), 2);  // the next one loads
}

TEST(AdManager, ARewardAfterTheMenuWasLeftReachesNothing) {
  AdWorld t;
  menus::MainMenu& menu = menuWithVideo(t);
  menu.UnlockWithAds(5);
  // The menu scene goes away while the video is still on screen, before the reward is due.
  t.world->requestLoad("Empty");
  t.frames(1);
  t.until(7.0);
  // The listener is held weakly: once its object is gone get() gives null, so the reward at about
  // 6.5 s finds nobody to tell and the gun stays locked.
  EXPECT_EQ(t.manager()->AdmobInfo.CallBackListener.get(), nullptr);
  EXPECT_EQ(t.store.getString("Gun5"), "false");
  EXPECT_TRUE(t.ads().close());
  t.frames(1);
}

// One change to the banner, with the position, size and unit id that its replacement must then
// have.
struct BannerCase {
  const char* name;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  void (*change)(ads::NewAdmob&);
  mobileads::AdPosition position;
  mobileads::AdSize size;
  const char* unitId;
};

class BannerChange : public testing::TestWithParam<BannerCase> {};

TEST_P(BannerChange, ReplacesTheBannerAndDestroysOnlyALoadedOne) {
  const BannerCase& c = GetParam();
  for (bool loaded : {false, true}) {
    AdWorld t;
    t.placeManager();
    // After 12 frames (1.2 s) the banner has loaded; after one it is still loading. The assertion
    // below guards that assumption.
    t.frames(loaded ? 12 : 1);
    ASSERT_EQ(t.manager()->bannerCached(), loaded);
    // This shared_ptr copy keeps the old banner alive after the manager lets go of it, so that its
    // state can still be read.
    const std::shared_ptr<mobileads::BannerView> old = t.manager()->BannerAd;
    c.change(*t.manager());
    // A banner replaced while still loading is dropped without being destroyed, so only the loaded
    // pass finds it Destroyed.
    EXPECT_EQ(old->state() == Ad::State::Destroyed, loaded) << c.name << " loaded " << loaded;
    const auto& now = t.manager()->BannerAd;
    ASSERT_NE(now, old);
    // The replacement is already loading when the call returns; no frame is needed to start it.
    EXPECT_EQ(now->state(), Ad::State::Loading);
    EXPECT_EQ(now->position(), c.position);
    EXPECT_EQ(now->size(), c.size);
    EXPECT_EQ(now->unitId(), c.unitId);
  }
}

// Each row changes one property and expects the other two to be kept: moving to the bottom, for
// example, keeps the smart size and the menu's unit id.
INSTANTIATE_TEST_SUITE_P(
    Changes, BannerChange,
    testing::Values(BannerCase{"reposition", [](ads::NewAdmob& m) { m.RepositionBanner("Bottom"); },
                               mobileads::AdPosition::Bottom, mobileads::AdSize::SmartBanner(),
                               "sniperhunt-banner-menu"},
                    BannerCase{"resize",
                               [](ads::NewAdmob& m) { m.ResizeBanner("MediumRectangle"); },
                               mobileads::AdPosition::Top, mobileads::AdSize::MediumRectangle(),
                               "sniperhunt-banner-menu"},
                    BannerCase{"id", [](ads::NewAdmob& m) { m.ChangeBannerId("other-banner"); },
                               mobileads::AdPosition::Top, mobileads::AdSize::SmartBanner(),
                               "other-banner"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdManager, TheBannerShowsOnlyWhenAsked) {
  AdWorld t;
  t.placeManager();
  t.until(1.5);
  // The banner has had time to load by now, yet loading alone does not put it on screen.
  EXPECT_EQ(t.ads().bannerOnScreen(), nullptr);
  t.manager()->ShowBanner();
  EXPECT_EQ(t.ads().bannerOnScreen(), t.manager()->BannerAd);
  t.manager()->HideBanner();
  EXPECT_EQ(t.ads().bannerOnScreen(), nullptr);
}

struct LogCase {
  const char* line;
  void (*op)(ads::NewAdmob&);
};

TEST(AdManager, OnTheDesktopEveryAdOperationOnlyWritesItsLine) {
  // Lines are compared whole and letter for letter, so a reworded log line in the manager must be
  // changed here too.
  const std::vector<LogCase> cases{
      {"Banner Start Called", [](ads::NewAdmob& m) { m.BannerStart("b"); }},
      {"Interstitial Start Called", [](ads::NewAdmob& m) { m.InterstitialStart("i"); }},
      {"Reward Video Start Called", [](ads::NewAdmob& m) { m.RequestRewardedVideo("v"); }},
      {"Show Interstitial Called", [](ads::NewAdmob& m) { m.ShowInterstitial(); }},
      {"Show Reward Video Callen", [](ads::NewAdmob& m) { m.ShowRewardVideo(nullptr); }},
      {"Exit Ads Called", [](ads::NewAdmob& m) { m.ShowExitInterstitial(); }},
      {"ShowBanner Called", [](ads::NewAdmob& m) { m.ShowBanner(); }},
      {"HideBanner Called", [](ads::NewAdmob& m) { m.HideBanner(); }},
      {"RepositionBanner Called", [](ads::NewAdmob& m) { m.RepositionBanner("Bottom"); }},
      {"ResizeBanner Called", [](ads::NewAdmob& m) { m.ResizeBanner("Banner"); }},
      {"ChangeBannerId Called", [](ads::NewAdmob& m) { m.ChangeBannerId("x"); }},
  };
  AdWorld t(engine::Platform::Desktop);
  engine::GameObject& object = t.placeManager();
  // takeNew also empties the list of new lines, so the loop below starts clean. The order matters:
  // the three starts are logged before the events are registered.
  EXPECT_EQ(t.world->log().takeNew(),
            (std::vector<std::string>{"Banner Start Called", "Interstitial Start Called",
                                      "Reward Video Start Called", "Events Registered"}));
  for (const LogCase& c : cases) {
    c.op(*t.manager());
    // Twelve frames leave time for a delayed effect, such as a load ending, to write a second line
    // and fail the check.
    t.frames(12);
    EXPECT_EQ(t.world->log().takeNew(), std::vector<std::string>{c.line});
  }
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
    EXPECT_EQ(t.ads().requestCount(kind), 0);
  }
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::None);
  engine::GameObject& listener = t.world->createObject("Listener");
  // Storing the listener is the one effect besides the log line that this call keeps on the
  // desktop.
  t.manager()->ShowRewardVideo(&listener);
  EXPECT_EQ(t.manager()->AdmobInfo.CallBackListener.get(), &listener);
  // Throws away the line just written by ShowRewardVideo, so the last check sees only what
  // switching the object off logs.
  t.world->log().takeNew();
  object.setActive(false);
  EXPECT_EQ(t.world->log().takeNew(), std::vector<std::string>{"Events Unregistered"});
}

TEST(AdManager, WithAdsOffThereIsNoManagerButTheVideoServiceStillShows) {
  AdWorld t;
  const engine::Ref<engine::GameObject> object = t.placeManager("prefabs/ads_off.yaml").ref();
  t.frames(1);
  EXPECT_FALSE(object);
  EXPECT_EQ(t.manager(), nullptr);
  level::AdService& ads = level::adService(*t.world);
  EXPECT_FALSE(ads.interstitialLoaded());
  // Without a manager this does nothing: no request is made and no ad opens.
  ads.showInterstitial();
  EXPECT_EQ(t.ads().requestCount(AdKind::Interstitial), 0);
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::None);
  // The default video opens only once the video service has been started, so this also shows that
  // the service runs with ads off.
  ads.showDefaultVideo();
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::DefaultVideo);
}

TEST(AdManager, FailedLoadsBackOffToAMinuteAndTheGameKeepsRunning) {
  mobileads::NetworkSettings network;
  // With a fill rate of zero each load fails, so the retry waits keep growing.
  network.fillRate = 0.0;
  AdWorld t(engine::Platform::Android, network);
  t.placeManager();
  // Retries wait 1, 2, 4 ... s after each failure, never more than 60 s.
  std::vector<double> waits;
  // A negative value means that no retry is pending, which is also the state before the first
  // failure.
  double last = -1.0;
  long long frames = 0;
  while (t.world->realtime() < 600.0) {
    t.world->step();
    ++frames;
    const double in = t.manager()->interstitialRetryIn();
    // A wait is recorded only when the value turns from negative to non-negative, that is, on the
    // first frame of a countdown, so each wait is counted once.
    if (in >= 0.0 && last < 0.0) waits.push_back(in);
    last = in;
  }
  // 600 s at 0.1 s a frame is 6000 frames; the tolerance of one covers rounding in the clock.
  EXPECT_NEAR(static_cast<double>(frames), 6000.0, 1.0);
  // One load at a time for each of the three kinds.
  EXPECT_LE(t.ads().loadsInFlight(), 3u);
  ASSERT_GE(waits.size(), 8u);
  // The wait doubles up to 32 s; the next would be 64 s and is cut to 60 s.
  const std::vector<double> expected{1, 2, 4, 8, 16, 32, 60, 60};
  // The countdown may already have lost up to one frame when it is first seen, hence a tolerance
  // just above 0.1 s.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.11) << i;
  // The six growing waits add up to 63 s, and the remaining 537 s hold at most eight full waits of
  // 60 s. With the first request that makes about 15, well inside 10 to 20.
  for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo}) {
    EXPECT_LE(t.ads().requestCount(kind), 20) << mobileads::kindName(kind);
    EXPECT_GE(t.ads().requestCount(kind), 10) << mobileads::kindName(kind);
  }
  // A caller's request loads at once and replaces the pending retry.
  ASSERT_GT(t.manager()->interstitialRetryIn(), 0.0);
  const int before = t.ads().requestCount(AdKind::Interstitial);
  t.ads().settings().fillRate = 1.0;
  t.manager()->ShowInterstitial();
  EXPECT_EQ(t.ads().requestCount(AdKind::Interstitial), before + 1);
  EXPECT_LT(t.manager()->interstitialRetryIn(), 0.0);
  t.frames(12);
  ASSERT_EQ(t.ads().fullScreen(), FullScreen::Interstitial);
  // A success resets the wait to 1 s: the next failure retries after 1 s again.
  t.ads().settings().fillRate = 0.0;
  // Three seconds with the ad up, so that close() is accepted.
  t.frames(30);
  ASSERT_TRUE(t.ads().close());
  // The load after the close must fail before a retry is pending. The limit of 20 frames keeps the
  // test from hanging if that never happens.
  for (int i = 0; i < 20 && t.manager()->interstitialRetryIn() < 0.0; ++i) t.world->step();
  EXPECT_NEAR(t.manager()->interstitialRetryIn(), 1.0, 0.11);
}

TEST(AdManager, AFullScreenAdHoldsTheGamesInputAndItsCloseControlTakesATap) {
  AdWorld t;
  t.placeManager();
  t.until(1.5);
  t.manager()->ShowInterstitial();
  t.input.keyUp("Escape");
  // The key goes through the ads' input gate, which hides it from the game while an ad is up.
  t.frames(1);
  EXPECT_FALSE(t.world->input().keyUp("Escape"));
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::Interstitial);  // no close control yet
  t.until(5.0);
  ASSERT_TRUE(t.ads().closable());
  const gui::Rect c = mobileads::closeControlRect(t.world->app().screenSize());
  t.input.tap({c.x + c.width / 2, c.y + c.height / 2});
  // Two frames let the tap be read and the close take effect.
  t.frames(2);
  EXPECT_EQ(t.ads().fullScreen(), FullScreen::None);
  // The same key as before now gets through, so the gate has opened again.
  t.input.keyUp("Escape");
  t.frames(1);
  EXPECT_TRUE(t.world->input().keyUp("Escape"));
}

}  // namespace
