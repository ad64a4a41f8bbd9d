// The kill counter, the player's health, the cash mirror and the score holder, each on an object
// of its own in an otherwise empty world, frames of 1/60 s.
#include "level/coins.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/gui_score.h"
#include "level/player_health.h"
#include "platform/engine/component_type.h"
#include "tests/level/level_fixtures.h"

#include <gtest/gtest.h>

namespace {

using level::Coins;
using level::DragonCounter;
using level::GUI_Controller;
using level::PlayerHealth;

// Stands in for an animal: kills once, in its update of the frame `killFrame`.
class Killer : public engine::ComponentOf<Killer> {
 public:
  static void describe(engine::Binding<Killer>& b) { b.name("Killer"); }
  void onUpdate() override {
    // The equality makes this a single kill in the chosen frame. `killFrame` can stay at its
    // default 0 through the warm-up frames, since the test that uses it expects exactly one kill
    // in total.
    if (world()->frameCount() == killFrame) ++level::playState(*world()).killedanimals;
  }
  long long killFrame = 0;
};

class Counters : public ::testing::Test {
 protected:
  // Puts each component on a new object named after its registered type. Whatever the component
  // does on creation has already happened when this returns, so several tests check its effect
  // without running a frame.
  template <class C>
  C& add() {
    return *w.world->createObject(std::string(C::staticType().name())).addComponent<C>();
  }
  leveltest::LevelWorld w;
};

TEST_F(Counters, KillCounterClearsTheKillsButNotTheTargetWhenCreated) {
  level::playState(*w.world).totalanimals = 3;
  level::playState(*w.world).killedanimals = 2;
  level::playState(*w.world).headshoots = 1;
  level::playState(*w.world).bodyshoots = 4;
  add<DragonCounter>();
  EXPECT_EQ(level::playState(*w.world).killedanimals, 0);
  EXPECT_EQ(level::playState(*w.world).headshoots, 0);
  EXPECT_EQ(level::playState(*w.world).bodyshoots, 0);
  EXPECT_EQ(level::playState(*w.world).totalanimals, 3);
}

// Rabbits count through `killed`, stags through `head` plus `body`. Either count meets the target
// by reaching or passing it: 0 killed with 1 + 1 stags meets 2, and so does 3 + 1.
TEST_F(Counters, TargetMetFreezesCountdownAtOnceAndWinsTwoSecondsLater) {
  struct Case {
    const char* name;
    int32_t target, killed, head, body;
  };
  const Case cases[] = {
      {"third rabbit of three", 3, 3, 0, 0},
      {"two kills in one frame past the target", 3, 4, 0, 0},
      {"two stags of two", 2, 0, 1, 1},
      {"stags beyond the target", 2, 0, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    leveltest::LevelWorld fresh;
    // The target has to be in place before the first frame, because the default of 0 would count
    // as met at once. Creating the counter afterwards is harmless, as it leaves the target alone.
    level::playState(*fresh.world).totalanimals = c.target;
    auto* counter = fresh.world->createObject("Counter").addComponent<DragonCounter>();
    fresh.frames(10);
    ASSERT_FALSE(level::playState(*fresh.world).timerstop);
    level::playState(*fresh.world).killedanimals = c.killed;
    level::playState(*fresh.world).headshoots = c.head;
    level::playState(*fresh.world).bodyshoots = c.body;
    // A failure set by hand, to show that the win overrides it, and only once the wait is over.
    level::playState(*fresh.world).missionfailed = true;
    fresh.frames(1);
    EXPECT_TRUE(level::playState(*fresh.world).timerstop);
    EXPECT_EQ(counter->totalkilled, c.head + c.body);
    // At 60 frames a second this is 114 frames, still short of the two-second wait; the 0.1 s
    // below adds the last 6.
    fresh.seconds(1.9f);
    EXPECT_FALSE(level::playState(*fresh.world).missionsuccess);
    EXPECT_TRUE(level::playState(*fresh.world).missionfailed);
    fresh.seconds(0.1f);
    EXPECT_TRUE(level::playState(*fresh.world).missionsuccess);
    EXPECT_FALSE(level::playState(*fresh.world).missionfailed);
  }
}

TEST_F(Counters, KillFreezesTheCountdownInItsOwnFrameWhateverTheObjectOrder) {
  for (const bool counterFirst : {true, false}) {
    SCOPED_TRACE(counterFirst ? "counter before the animal" : "animal before the counter");
    leveltest::LevelWorld fresh;
    level::playState(*fresh.world).totalanimals = 1;
    engine::GameObject& first = fresh.world->createObject("First");
    engine::GameObject& second = fresh.world->createObject("Second");
    (counterFirst ? first : second).addComponent<DragonCounter>();
    Killer* killer = (counterFirst ? second : first).addComponent<Killer>();
    fresh.frames(3);
    // The next frame to run. With the counter's object first, the kill comes after that object's
    // turn in the frame, so a counter that checked only on its own turn would stop the timer one
    // frame late.
    killer->killFrame = fresh.world->frameCount() + 1;
    fresh.frames(1);
    EXPECT_EQ(level::playState(*fresh.world).killedanimals, 1);
    EXPECT_TRUE(level::playState(*fresh.world).timerstop);
  }
}

TEST_F(Counters, TargetNotMetLeavesThePlayStateAlone) {
  level::playState(*w.world).totalanimals = 3;
  add<DragonCounter>();
  level::playState(*w.world).killedanimals = 2;
  // The two counts are not added together: 2 killed and 2 head shots would make 4, yet neither
  // alone reaches the target of 3.
  level::playState(*w.world).headshoots = 2;
  w.seconds(3.0f);
  EXPECT_FALSE(level::playState(*w.world).timerstop);
  EXPECT_FALSE(level::playState(*w.world).missionsuccess);
}

// A new world's target is 0, which no kills at all already satisfy.
TEST_F(Counters, KillTargetZeroIsMetInTheFirstFrame) {
  add<DragonCounter>();
  w.frames(1);
  EXPECT_TRUE(level::playState(*w.world).timerstop);
  w.seconds(2.0f);
  EXPECT_TRUE(level::playState(*w.world).missionsuccess);
}

TEST_F(Counters, WinningWaitsStandStillWhileTheGameIsPaused) {
  add<DragonCounter>();
  w.frames(1);
  w.world->setTimeScale(0.0f);
  // Five seconds of frames would outlast the two-second wait if it ran on real time. At time scale
  // 0 it makes no progress, so the win still needs play to resume.
  w.seconds(5.0f);
  EXPECT_FALSE(level::playState(*w.world).missionsuccess);
  w.world->setTimeScale(1.0f);
  w.seconds(2.0f);
  EXPECT_TRUE(level::playState(*w.world).missionsuccess);
}

TEST_F(Counters, HealthIsFullAtEveryLevelStart) {
  level::playState(*w.world).playerhealth = -0.8f;
  // Creation alone refills the health; no frame is run before the check.
  add<PlayerHealth>();
  EXPECT_EQ(level::playState(*w.world).playerhealth, 100.0f);
}

TEST_F(Counters, HealthUsedUpLosesTheMissionAndCancelsASuccessEveryFrame) {
  add<PlayerHealth>();
  for (float health : {0.0f, -0.8f}) {
    SCOPED_TRACE(health);
    // Set after the component is created, since creation would put the health back to 100. Both
    // flags are also set again on each pass, so the second value can't pass on the first one's
    // result.
    level::playState(*w.world).playerhealth = health;
    level::playState(*w.world).missionsuccess = true;
    level::playState(*w.world).missionfailed = false;
    w.frames(1);
    EXPECT_FALSE(level::playState(*w.world).missionsuccess);
    EXPECT_TRUE(level::playState(*w.world).missionfailed);
  }
}

TEST_F(Counters, HealthLeftTouchesNothing) {
  add<PlayerHealth>();
  // Just above zero: the loss starts at 0 itself, not at some low remainder.
  level::playState(*w.world).playerhealth = 0.2f;
  level::playState(*w.world).missionsuccess = true;
  w.frames(3);
  EXPECT_TRUE(level::playState(*w.world).missionsuccess);
  EXPECT_FALSE(level::playState(*w.world).missionfailed);
}

TEST_F(Counters, CashMirrorSeedsAnEmptyPurseWith600) {
  struct Case {
    const char* name;
    bool written;
    int32_t stored;
    int32_t storedAfterCreation;
  };
  // Only a balance of exactly 0 is seeded, whether the key is missing or was written as 0. A debt
  // of -5 is kept as it is.
  const Case cases[] = {
      {"fresh install", false, 0, 600},
      {"spent to exactly 0", true, 0, 600},
      {"some cash", true, 250, 250},
      {"in debt", true, -5, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    leveltest::LevelWorld fresh;
    if (c.written) fresh.store.setInt("Earnings", c.stored);
    // A marker value that shows whether creation wrote the mirror: it survives when the purse had
    // to be seeded, and is replaced by 250 or -5 otherwise.
    level::playState(*fresh.world).earning = 77;
    fresh.world->createObject("Coins").addComponent<Coins>();
    EXPECT_EQ(fresh.store.getInt("Earnings"), c.storedAfterCreation);
    // The seed leaves the mirror as it was until the first frame.
    EXPECT_EQ(level::playState(*fresh.world).earning, c.stored == 0 ? 77 : c.stored);
    fresh.frames(1);
    EXPECT_EQ(level::playState(*fresh.world).earning, c.storedAfterCreation);
  }
}

TEST_F(Counters, CashMirrorFollowsTheStoreEveryFrame) {
  w.store.setInt("Earnings", 900);
  add<Coins>();
  w.frames(1);
  // Written straight to the store, without telling the component, so the mirror can only catch up
  // by reading the store again in the next frame.
  w.store.setInt("Earnings", 1145);
  w.frames(1);
  EXPECT_EQ(level::playState(*w.world).earning, 1145);
}

TEST_F(Counters, CashMirrorWithAStoreThatCannotSaveLogsAndGoesOn) {
  // Has to come before the component is created, because the seed of 600 is written at that
  // moment.
  w.store.refused.insert("Earnings");
  add<Coins>();
  w.frames(1);
  // The mirror shows what the store holds, not what was meant to be saved: the 600 was refused, so
  // it reads 0.
  EXPECT_EQ(level::playState(*w.world).earning, 0);
  EXPECT_EQ(w.world->log().lines().back(), "not saved: Earnings = 600: progress.db: disk full");
}

TEST_F(Counters, ScoreStartsAtZeroInEveryLevel) {
  level::playState(*w.world).score = 12;
  add<level::GUI_Score>();
  EXPECT_EQ(level::playState(*w.world).score, 0);
}

}  // namespace
