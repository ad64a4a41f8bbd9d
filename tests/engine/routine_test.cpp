/*
 * Checks in whole frames when routines and delayed calls run, and what ends them early. Most tests
 * put a Waiter on a new object and watch the store: its key appears once the wait is over, so a
 * missing key means that it still waits or was cancelled. Two local components cover a routine
 * that stops itself and one that stops others due in the same pass. The counts rest on a default
 * step of a sixtieth of a second, so 30 frames end a wait of 0.5 s.
 */
#include "tests/engine/test_world.h"

#include <gtest/gtest.h>

namespace {

using fixtures::TestWorld;
using fixtures::Waiter;

// The component belongs to its object in the world, so the reference is good only until that
// object is destroyed.
Waiter& addWaiter(TestWorld& t, float seconds) {
  auto& o = t.world->createObject("Clock");
  auto* w = o.addComponent<Waiter>();
  w->seconds = seconds;
  return *w;
}

TEST(Routine, FirstStepRunsAtOnceAndTwoSecondsEndOnTheHundredTwentiethFrame) {
  TestWorld t;
  Waiter& w = addWaiter(t, 2.0f);
  t.frames(1);
  w.StartWaiting();
  EXPECT_EQ(w.steps, 1);  // ran up to its wait in the frame it started
  t.frames(119);
  EXPECT_FALSE(t.store.hasKey("waited"));
  t.frames(1);
  // One frame ran before the start, so the wait ends on frame 1 + 120 = 121.
  EXPECT_EQ(t.store.getInt("waited"), 121);
}

TEST(Routine, StandsStillWhileTimeScaleIsZero) {
  TestWorld t;
  Waiter& w = addWaiter(t, 1.0f);
  w.StartWaiting();
  t.frames(30);
  t.world->setTimeScale(0.0f);
  t.frames(600);
  EXPECT_FALSE(t.store.hasKey("waited"));
  EXPECT_EQ(t.world->deltaTime(), 0.0f);
  EXPECT_GT(t.world->unscaledDeltaTime(), 0.0f);
  t.world->setTimeScale(1.0f);
  t.frames(29);
  EXPECT_FALSE(t.store.hasKey("waited"));
  t.frames(1);
  // 30 frames before the pause, 600 during it and 30 after: the wait ends on frame 660, though
  // only 60 of them counted.
  EXPECT_EQ(t.store.getInt("waited"), 660);
}

TEST(Routine, HalfTimeScaleTakesTwiceAsManyFrames) {
  TestWorld t;
  Waiter& w = addWaiter(t, 1.0f);
  t.world->setTimeScale(0.5f);
  w.StartWaiting();
  // At half scale 119 frames give just under a second of scaled time, and the 120th completes it.
  t.frames(119);
  EXPECT_FALSE(t.store.hasKey("waited"));
  t.frames(1);
  EXPECT_TRUE(t.store.hasKey("waited"));
}

TEST(Routine, StoppedWhenItsObjectIsDeactivatedAndCancelledWithItsComponent) {
  TestWorld t;
  Waiter& w = addWaiter(t, 0.5f);
  w.StartWaiting();
  w.gameObject().setActive(false);
  // Switching the object back on must not revive the routine; the 60 frames that follow are twice
  // its wait.
  w.gameObject().setActive(true);
  t.frames(60);
  EXPECT_FALSE(t.store.hasKey("waited"));

  Waiter& w2 = addWaiter(t, 0.5f);
  // A key of its own keeps this result apart from the first waiter's.
  w2.key = "second";
  w2.StartWaiting();
  w2.InvokeLater();
  t.world->destroy(w2.gameObject());
  t.frames(60);
  EXPECT_FALSE(t.store.hasKey("second"));
  EXPECT_FALSE(t.store.hasKey("second_invoked"));
  // Zero counts show that the scheduler let go of the entries and doesn't merely skip them.
  EXPECT_EQ(t.world->scheduler().routineCount(), 0u);
  EXPECT_EQ(t.world->scheduler().invokeCount(), 0u);
}

TEST(Routine, DisablingTheComponentKeepsItsRoutineRunning) {
  TestWorld t;
  Waiter& w = addWaiter(t, 0.5f);
  w.StartWaiting();
  // Unlike deactivating the object, this leaves the routine alone.
  w.setEnabled(false);
  t.frames(30);
  EXPECT_TRUE(t.store.hasKey("waited"));
}

TEST(Invoke, RunsAfterItsDelayInScaledTime) {
  TestWorld t;
  Waiter& w = addWaiter(t, 0.5f);
  t.frames(1);
  w.InvokeLater();
  t.world->setTimeScale(0.0f);
  t.frames(100);
  EXPECT_FALSE(t.store.hasKey("waited_invoked"));
  t.world->setTimeScale(1.0f);
  t.frames(30);
  // 1 + 100 + 30 frames: the hundred at scale zero move the frame number but not the delay.
  EXPECT_EQ(t.store.getInt("waited_invoked"), 131);
}

// A routine that deactivates its own object from inside its step must not be destroyed while it
// runs (the sanitizer run would catch the use after free).
class SelfStopper : public engine::ComponentOf<SelfStopper> {
 public:
  static void describe(engine::Binding<SelfStopper>& b) { b.name("SelfStopper"); }
  engine::Routine run() {
    ++steps;
    co_await engine::NextFrame{};
    ++steps;
    // The step carries on to its next co_await after this call and is never resumed from there, so
    // `steps` stays at 2.
    gameObject().setActive(false);
    co_await engine::NextFrame{};
    ++steps;
  }
  int steps = 0;
};

TEST(Routine, CanStopItselfAndNextFrameResumesOneFrameLater) {
  TestWorld t;
  auto& o = t.world->createObject("Stopper");
  auto* s = o.addComponent<SelfStopper>();
  s->startRoutine(s->run());
  EXPECT_EQ(s->steps, 1);
  t.frames(1);
  EXPECT_EQ(s->steps, 2);
  EXPECT_FALSE(o.activeSelf());
  o.setActive(true);
  t.frames(3);
  EXPECT_EQ(s->steps, 2);
  EXPECT_EQ(t.world->scheduler().routineCount(), 0u);
}

}  // namespace

namespace {

// Two routines due in the same pass: the first stops the second's component routines, so the
// second must not run (and its frame must not be touched after it is destroyed).
class Pair : public engine::ComponentOf<Pair> {
 public:
  static void describe(engine::Binding<Pair>& b) { b.name("Pair"); }
  engine::Routine first(Pair* other) {
    co_await engine::WaitForSeconds{0.5f};
    other->stopAllRoutines();
    // Counted after the stop, to show that the stopping routine itself runs to its end.
    ++ran;
  }
  engine::Routine second() {
    co_await engine::WaitForSeconds{0.5f};
    ++ran;
  }
  int ran = 0;
};

TEST(Routine, ARoutineStoppedByAnotherInTheSamePassDoesNotRun) {
  TestWorld t;
  auto* a = t.world->createObject("A").addComponent<Pair>();
  auto* b = t.world->createObject("B").addComponent<Pair>();
  // Started before b's routines with the same delay; the test relies on it being resumed first.
  a->startRoutine(a->first(b));
  b->startRoutine(b->second());
  // Makes 501 routines of b due in the same pass as a's, so one call drops them all while the
  // scheduler is in the middle of that pass.
  for (int i = 0; i < 500; ++i) b->startRoutine(b->second());
  t.frames(30);
  EXPECT_EQ(a->ran, 1);
  EXPECT_EQ(b->ran, 0);
  EXPECT_EQ(t.world->scheduler().routineCount(), 0u);
}

}  // namespace
