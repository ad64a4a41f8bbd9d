// The simulated ads network: outcomes after the load delay by fill rate or failure pattern,
// events that reach the game only between frames whatever thread posts them, the full-screen
// placeholders' timing, and its settings files' errors.
#include "ad_world.h"
#include "ads/admob_info_holder.h"
#include "platform/ads/frame_events.h"
#include "platform/ads/network_settings.h"
#include "platform/engine/load_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using mobileads::AdEvent;
using mobileads::AdEventArgs;
using mobileads::AdKind;

TEST(FrameEventQueue, EventsFromAnotherThreadRunOnlyWhenDelivered) {
  mobileads::FrameEventQueue queue;
  std::vector<int> ran;
  std::thread producer([&] {
    // `i` is captured by value because the closure runs long after the loop has moved on. `ran`
    // needs no lock: the producer only posts, and the closures run in deliver() on the test's
    // thread.
    for (int i = 0; i < 100; ++i) queue.post([&ran, i] { ran.push_back(i); });
  });
  // Joining first means all 100 posts are in the queue, so an empty `ran` proves that posting runs
  // nothing.
  producer.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.pending(), 100u);
  queue.deliver();
  ASSERT_EQ(ran.size(), 100u);
  // Delivery keeps the order of posting.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<size_t>(i)], i);
}

TEST(SimulatedAds, AnEventPostedDuringAFrameReachesItsHandlerBeforeTheNextFrame) {
  AdWorld t;
  auto ad = t.ads().createInterstitial("unit");
  std::vector<long long> seenAt;
  // The address of `seenAt` serves as the subscriber's identity, and the same address is passed to
  // unsubscribe below.
  ad->subscribe(AdEvent::Loaded, &seenAt,
                [&](const AdEventArgs&) { seenAt.push_back(t.world->frameCount()); });
  t.frames(1);
  std::thread([&] {
    // Stored as a negative number to tell this closure from the Loaded handler: both see frame 1,
    // so the list must read -1, 1, in the order of posting.
    t.ads().events().post([&] { seenAt.push_back(-t.world->frameCount()); });
  }).join();
  t.ads().deliver(AdKind::Interstitial, AdEvent::Loaded);
  EXPECT_TRUE(seenAt.empty());
  t.frames(1);
  // Both ran before frame 2's time advanced: between frames 1 and 2.
  EXPECT_THAT(seenAt, testing::ElementsAre(-1, 1));
  ad->unsubscribe(&seenAt);
  // The event is sent again with no subscriber left, so the list must stay at two entries.
  t.ads().deliver(AdKind::Interstitial, AdEvent::Loaded);
  t.frames(1);
  EXPECT_EQ(seenAt.size(), 2u);
}

// One network setup and, in `loads`, whether each request in turn is expected to load.
struct OutcomeCase {
  const char* failures;
  double fillRate;
  std::vector<bool> loads;
};

class Outcomes : public testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcomes, EachRequestEndsAfterTheDelayAsThePatternOrFillRateSays) {
  mobileads::NetworkSettings s;
  s.failures = GetParam().failures;
  s.fillRate = GetParam().fillRate;
  // Half a second is five frames: after four the request must still be loading, and two more take
  // it past its end.
  s.loadDelay = 0.5;
  AdWorld t(engine::Platform::Android, s);
  // The requests share one world, so the place in the failure pattern carries over from one to the
  // next.
  for (bool fills : GetParam().loads) {
    auto ad = t.ads().createInterstitial("unit");
    ad->LoadAd(mobileads::AdRequest::Default());
    t.frames(4);
    EXPECT_EQ(ad->state(), mobileads::Ad::State::Loading);
    t.frames(2);
    EXPECT_EQ(ad->IsLoaded(), fills);
  }
  EXPECT_EQ(t.ads().requestCount(AdKind::Interstitial), static_cast<int>(GetParam().loads.size()));
}

// In a pattern "o" loads and "x" fails, one letter per request, starting over at the end: "oxx"
// gives load, fail, fail, then load, fail. The pattern wins over the fill rate, as "x" fails even
// at 1.0.
INSTANTIATE_TEST_SUITE_P(Network, Outcomes,
                         testing::Values(OutcomeCase{"", 1.0, {true, true, true}},
                                         OutcomeCase{"", 0.0, {false, false, false}},
                                         OutcomeCase{"oxx", 1.0, {true, false, false, true, false}},
                                         OutcomeCase{"x", 1.0, {false, false}}));

TEST(SimulatedAds, TheRewardedVideoPaysAfterItsCountdownAndThenCanBeClosed) {
  AdWorld t;
  auto& video = t.ads().rewardBasedVideo();
  int rewards = 0, closed = 0;
  // `&rewards` only identifies the subscriber, so both subscriptions can share it.
  video.subscribe(AdEvent::Rewarded, &rewards, [&](const AdEventArgs& a) {
    EXPECT_EQ(a.reward.type, "coins");
    ++rewards;
  });
  video.subscribe(AdEvent::Closed, &rewards, [&](const AdEventArgs&) { ++closed; });
  video.LoadAd(mobileads::AdRequest::Default(), "v");
  t.until(1.5);
  video.Show();
  // The video cannot be closed before its countdown has ended.
  EXPECT_FALSE(t.ads().close());
  // Opened at 1.5 s, the video pays between 6.4 s and 6.6 s, about 5 s later.
  t.until(6.4);
  EXPECT_EQ(rewards, 0);
  t.until(6.6);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(t.ads().closable());
  EXPECT_TRUE(t.ads().close());
  // Extra frames after the close deliver the Closed event and would reveal a second reward.
  t.frames(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closed, 1);
}

TEST(SimulatedAds, TheDefaultVideoNeedsTheServiceStarted) {
  AdWorld t;
  // The return value tells whether the video opened.
  EXPECT_FALSE(t.ads().showDefaultVideo());
  t.ads().initializeVideoAds("3581472", true);
  EXPECT_TRUE(t.ads().showDefaultVideo());
  EXPECT_EQ(t.ads().fullScreen(), mobileads::FullScreen::DefaultVideo);
}

// A settings text and how its error message must begin: file, line and column, both counted from
// 1, then the reason.
struct BadSettings {
  const char* text;
  const char* where;
};

class BadNetworkSettings : public testing::TestWithParam<BadSettings> {};

TEST_P(BadNetworkSettings, NameTheFileLineAndColumn) {
  try {
    mobileads::parseNetworkSettings(GetParam().text, "ad_network.yaml");
    // FAIL records the failure and returns from the test, so a text that parses without error does
    // not slip through.
    FAIL() << "no error for " << GetParam().text;
  } catch (const engine::FileError& e) {
    EXPECT_THAT(e.what(), testing::StartsWith(GetParam().where)) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadNetworkSettings,
    testing::Values(BadSettings{"fillRate: 1.5\n", "ad_network.yaml:1:11: needs a number"},
                    BadSettings{"loadDelay: 1\nfillrate: 1\n", "ad_network.yaml:2:1: unknown"},
                    BadSettings{"failures: oxy\n", "ad_network.yaml:1:11: a failure pattern"},
                    BadSettings{"videoSeconds: [1]\n", "ad_network.yaml:1:15: needs a number"},
                    BadSettings{"- 1\n", "ad_network.yaml:1:1: the settings need a map"},
                    BadSettings{"fillRate: [1\n", "ad_network.yaml:2:1:"}));

TEST(AdmobInfoHolder, ReadsEveryFieldAndKeepsDefaultsForKeysLeftOut) {
  const ads::AdmobInfoHolder info = ads::parseAdmobInfo(
      "AdmobAds: true\nBannerAds: false\nBannerID: b\nInterstitialID: i\nRewardVideoID: v\n",
      "admob.yaml");
  EXPECT_TRUE(info.AdmobAds);
  EXPECT_FALSE(info.BannerAds);
  EXPECT_EQ(info.BannerID, "b");
  // InterstitialAds and RewardBasedVideo are left out of the text, so the true checked for each is
  // its default.
  EXPECT_TRUE(info.InterstitialAds);
  EXPECT_EQ(info.InterstitialID, "i");
  EXPECT_TRUE(info.RewardBasedVideo);
  EXPECT_EQ(info.RewardVideoID, "v");
  EXPECT_THROW(ads::parseAdmobInfo("AdmobAds: maybe\n", "admob.yaml"), engine::FileError);
  try {
    // Keys are case-sensitive: "BannerId" is refused although "BannerID" exists, so a misspelt key
    // is an error and not silently ignored.
    ads::parseAdmobInfo("AdmobAds: true\nBannerId: b\n", "admob.yaml");
    FAIL();
  } catch (const engine::FileError& e) {
    EXPECT_THAT(e.what(), testing::StartsWith("admob.yaml:2:1: unknown setting \"BannerId\""));
  }
}

TEST(AdmobInfoHolder, ABrokenSettingsFileLeavesTheGameWithoutAManagerAndSaysWhere) {
  AdWorld t;
  // A value in the save, to check at the end that the failed settings load left it alone.
  t.store.setInt("Earnings", 250);
  const engine::Ref<engine::GameObject> o = t.placeManager("prefabs/ads_broken.yaml").ref();
  t.frames(1);
  EXPECT_FALSE(o);
  EXPECT_EQ(t.manager(), nullptr);
  // The error ends up in the log, with file, line and column, and does not escape to the caller:
  // the frame above ran normally.
  EXPECT_THAT(
      t.world->log().lines(),
      testing::Contains(testing::HasSubstr("admob_broken.yaml:3:1: unknown setting \"BanerAds\"")));
  EXPECT_EQ(t.store.getInt("Earnings"), 250);
  EXPECT_EQ(t.ads().requestCount(AdKind::Banner), 0);
}

}  // namespace
