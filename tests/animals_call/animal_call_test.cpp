// AnimalCall frame by frame on the fixture scenes: when the calls come, when they do not, how
// loud they are, and that they leave the world's random numbers alone.
#include "animals/animal_call.h"

#include "level/gui_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/shooter/strike.h"
#include "tests/animals_call/call_world.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace call_tests {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

// One frame at 60 a second, the slack that the timing bounds below allow.
constexpr double kFrame = 1.0 / 60.0;
const std::string kQuick = "sounds/wolf_call.wav";     // /Quick's call
const std::string kQuick2 = "sounds/boar_call.wav";    // /Quick2's call
const std::string kRabbit = "sounds/rabbit_call.wav";  // the rabbit template's call

// Times 2, 5, 9 give gaps 3, 4; an empty list or a single time gives no gaps.
std::vector<double> gapsOf(const std::vector<double>& times) {
  std::vector<double> gaps;
  for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
  return gaps;
}

TEST(AnimalCall, CallsComeAtRandomIntervalsWithinItsBounds) {
  CallWorld w;
  w.load("Calls");
  w.run(120.0);
  const std::vector<double> times = w.timesOf(kQuick);
  // The longest wait, 4 s, fits 30 times into 120 s. Stopping here also keeps front() from being
  // read on an empty list.
  ASSERT_GE(times.size(), 30u);
  // A wait ends in the first frame at or after it, so a call may come one frame late.
  EXPECT_GE(times.front(), 2.0);
  EXPECT_LE(times.front(), 4.0 + kFrame);
  const std::vector<double> gaps = gapsOf(times);
  // The lower bound needs the slack too: when one call comes a frame late and the next on time,
  // their gap is a frame short.
  EXPECT_THAT(gaps, Each(testing::AllOf(testing::Ge(2.0 - kFrame), testing::Le(4.0 + kFrame))));
  const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
  // A fixed interval would pass the bounds above. The waits span 2 s at most, so a spread over 1 s
  // means they use more than half of that range.
  EXPECT_GT(*longest - *shortest, 1.0) << "the waits should vary over their range";
  // The template's rabbit calls at its own pace, 8 to 20 s.
  const std::vector<double> rabbit = w.timesOf(kRabbit);
  // Even with 20 s waits 120 s holds 6 calls, so asking for 5 leaves room for late frames.
  ASSERT_GE(rabbit.size(), 5u);
  EXPECT_THAT(gapsOf(rabbit),
              Each(testing::AllOf(testing::Ge(8.0 - kFrame), testing::Le(20.0 + kFrame))));
}

TEST(AnimalCall, TheSameSeedHearsTheSameCallsAndEachAnimalCallsAtItsOwnTimes) {
  // Each call builds and runs a new world, so two runs with one seed share no world state.
  auto timesWith = [](uint64_t seed) {
    CallWorld w({.seed = seed});
    w.load("Calls");
    w.run(60.0);
    return std::make_pair(w.timesOf(kQuick), w.timesOf(kQuick2));
  };
  const auto [quick, quick2] = timesWith(7);
  EXPECT_EQ(timesWith(7).first, quick);
  EXPECT_EQ(timesWith(7).second, quick2);
  EXPECT_NE(quick, quick2) << "two animals with the same settings should not call in unison";
  EXPECT_NE(timesWith(8).first, quick) << "another seed should give other calls";
}

// The settings that must keep the animals silent: unset, 0 and 2. The 2 tells a test for exactly 1
// from a test for any non-zero value.
class SoundEffectsOff : public testing::TestWithParam<std::optional<int32_t>> {};
INSTANTIATE_TEST_SUITE_P(UnsetZeroAndTwo, SoundEffectsOff,
                         testing::Values(std::nullopt, std::optional<int32_t>(0),
                                         std::optional<int32_t>(2)));

TEST_P(SoundEffectsOff, NoAnimalCalls) {
  CallWorld w({.fx = GetParam()});
  w.load("Calls");
  w.run(60.0);
  // At 4 s a wait, 60 s would hold about 15 calls from /Quick alone, so none at all cannot be a
  // long wait.
  EXPECT_EQ(w.calls(), 0);
}

TEST(AnimalCall, SilentWhilePlayIsNotRunningAndCallingAgainOnceItRuns) {
  CallWorld w;
  // Set before the scene is loaded, so no frame of it runs with play on.
  level::playState(*w.world).gameover = true;
  w.load("Calls");
  w.run(30.0);
  EXPECT_EQ(w.calls(), 0);
  level::playState(*w.world).gameover = false;
  // The longest wait plus one frame: a call is due by now whether the wait starts over or goes on
  // from where it stood.
  w.run(4.0 + kFrame);
  EXPECT_THAT(w.timesOf(kQuick), SizeIs(testing::Ge(1u)));
}

TEST(AnimalCall, AShotGroundAnimalGivesItsDeathCryAndCallsNoMore) {
  CallWorld w;
  w.load("Calls");
  // Longer than the rabbit's longest wait of 20 s, so it has called at least once before it is
  // shot.
  w.run(25.0);
  ASSERT_FALSE(w.timesOf(kRabbit).empty()) << "the rabbit should have called while alive";
  engine::GameObject& rabbit = w.object("/Rabbit");
  shooter::strike(rabbit, shooter::Strike{.point = rabbit.transform().position()});
  // Taken before another frame runs, so a call from a later frame has a later time than this.
  const double shot = w.world->time();
  // Three times the rabbit's longest wait, enough for a call to show if the dead rabbit still made
  // any.
  w.run(60.0);
  EXPECT_TRUE(rabbit.compareTag("deadbody"));
  EXPECT_THAT(w.timesOf("sounds/rabbit_death.wav"), SizeIs(1u));
  // Equality is allowed, since a call in the last frame before the shot carries the same time.
  for (double t : w.timesOf(kRabbit)) EXPECT_LE(t, shot) << "a dead rabbit called";
  EXPECT_FALSE(w.timesOf(kQuick).empty()) << "the others call on";
}

TEST(AnimalCall, NearerAnimalsAreLouder) {
  CallWorld w;
  w.load("Distances");
  w.run(1.0 + kFrame);
  // One call for each of the three clips looked up below.
  ASSERT_THAT(w.heard, SizeIs(3u));
  auto volumeOf = [&](const std::string& clip) {
    for (const Heard& h : w.heard) {
      if (h.clip == clip) return h.volume;
    }
    // No call has a negative volume, so a clip that was not heard fails its comparison instead of
    // passing for a quiet one.
    return -1.0f;
  };
  // Full volume within 25 m, then 25 m over the distance.
  EXPECT_FLOAT_EQ(volumeOf("sounds/stag_call.wav"), 1.0f);
  // 25 / 50 m gives 0.5; the bear's 0.25 below is what 100 m gives.
  EXPECT_FLOAT_EQ(volumeOf("sounds/lion_call.wav"), 0.5f);
  EXPECT_FLOAT_EQ(volumeOf("sounds/bear_call.wav"), 0.25f);
}

TEST(AnimalCall, TheSourcesVolumeScalesTheCall) {
  CallWorld w;
  w.load("Distances");
  // Changed before the first frame, so the only call heard already uses it: 0.5 from the source
  // times 0.5 from the distance.
  w.object("/Middle").getComponent<audio::AudioSource>()->volume = 0.5f;
  w.run(1.0 + kFrame);
  const auto lion = std::find_if(w.heard.begin(), w.heard.end(),
                                 [](const Heard& h) { return h.clip == "sounds/lion_call.wav"; });
  // Stops the test before `lion` is dereferenced when the clip was not heard.
  ASSERT_NE(lion, w.heard.end());
  EXPECT_FLOAT_EQ(lion->volume, 0.25f) << "half the source's volume, half for 50 m";
}

TEST(AnimalCall, ADisabledCallIsSilentAndKeepsItsPaceWhenEnabledAgain) {
  CallWorld w;
  w.load("Calls");
  auto* call = w.object("/Quick").getComponent<animals::AnimalCall>();
  // Shorter than the shortest wait of 2 s, so the call is disabled while its first wait is still
  // pending.
  w.run(1.0);
  call->setEnabled(false);
  // Five of the longest waits, so a call that kept running while disabled would be heard.
  w.run(20.0);
  EXPECT_THAT(w.timesOf(kQuick), IsEmpty());
  call->setEnabled(true);
  w.run(60.0);
  const std::vector<double> times = w.timesOf(kQuick);
  ASSERT_GE(times.size(), 10u);
  // Only the lower bound matters: a second wait running beside the first would put calls less than
  // 2 s apart.
  EXPECT_THAT(gapsOf(times), Each(testing::Ge(2.0 - kFrame)))
      << "enabled again, it should not call with two voices";
}

TEST(AnimalCall, AnInstancesOwnCallReplacesItsTemplates) {
  CallWorld w;
  w.load("OwnCall");
  engine::GameObject& rabbit = w.object("/Rabbit");
  int callComponents = 0;
  // Walks all components because both calls are of one type; types are told apart by the address
  // of their type object.
  for (const auto& c : rabbit.components()) {
    if (&c->type() == &animals::AnimalCall::staticType()) ++callComponents;
  }
  EXPECT_EQ(callComponents, 2) << "the template's and the instance's";
  w.run(30.0 + kFrame);
  EXPECT_THAT(w.timesOf(kRabbit), IsEmpty()) << "the template's call should stay silent";
  // 30 calls in 30 s is one a second, and the extra frame lets the last one land.
  EXPECT_THAT(w.timesOf(kQuick), SizeIs(30u));
}

// The animals' seeded choices (patrol points, ragdolls) draw from the world's numbers; the calls
// must not take any of them.
TEST(AnimalCall, LeavesTheWorldsRandomNumbersAsTheyWere) {
  CallWorld w({.seed = 11});
  w.load("Calls");
  w.run(60.0);
  // Makes sure calls did come; with none, untouched random numbers would prove nothing.
  ASSERT_GT(w.calls(), 10);
  engine::Random fresh(11);
  // A new generator with the same seed gives its first number. Had the run drawn from the world's
  // generator, that one would be further along and give another.
  EXPECT_EQ(w.world->random().nextU32(), fresh.nextU32());
}

// Needs no world or scene: the volume follows from the distance and the field alone. The case at
// 20 m sits right on the edge and is still full; beyond it 20 / 40 gives 0.5 and 20 / 200 gives
// 0.1.
TEST(AnimalCall, VolumeIsFullWithinItsDistanceThenFallsInProportion) {
  animals::AnimalCall call;
  call.fullVolumeDistance = 20.0f;
  const std::pair<float, float> cases[] = {
      {0.0f, 1.0f}, {20.0f, 1.0f}, {40.0f, 0.5f}, {200.0f, 0.1f}};
  for (const auto& [distance, volume] : cases) {
    EXPECT_THAT(call.volumeAt(distance), FloatNear(volume, 1e-6f)) << distance << " m";
  }
}

}  // namespace
}  // namespace call_tests
