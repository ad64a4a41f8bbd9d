// The game leaving the screen and coming back as a phone app does, by SDL's own window and app
// events pushed into its queue: a running hunt pauses as its pause button pauses it, the sound
// device pauses and the save is flushed, nothing runs while away, and on return the sound goes
// on while the level stays paused until the player resumes it.
#include "level/play_state.h"
#include "platform/audio/audio_system.h"
#include "tests/phones/phone_world.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace phone_tests {
namespace {

using Push = std::function<void(PhoneWorld&)>;

// Window events share one SDL event type and differ in this code, while the app events below are
// event types of their own. The code is captured by value because the push happens later, inside a
// test.
Push window(Uint8 e) {
  return [e](PhoneWorld& w) { w.pushWindowEvent(e); };
}
Push app(Uint32 type) {
  return [type](PhoneWorld& w) { w.pushAppEvent(type); };
}

// One way of leaving the screen and returning. The events of each list are pushed in order and
// handled within the same frame.
struct Trip {
  const char* name;
  std::vector<Push> leave;
  std::vector<Push> back;
};

// Built on the first call, so the list exists whenever gtest asks for the parameters. Some trips
// leave with two events, which shows that they count as one trip away.
const std::vector<Trip>& trips() {
  static const std::vector<Trip> all{
      {"focus", {window(SDL_WINDOWEVENT_FOCUS_LOST)}, {window(SDL_WINDOWEVENT_FOCUS_GAINED)}},
      {"minimised",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)},
       {window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)}},
      {"hidden", {window(SDL_WINDOWEVENT_HIDDEN)}, {window(SDL_WINDOWEVENT_SHOWN)}},
      {"background",
       {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)},
       {app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND)}},
  };
  return all;
}

class Lifecycle : public testing::TestWithParam<Trip> {
 protected:
  // Level1 at a phone's size, the hunt under way.
  Lifecycle() : w("Level1", 2400, 1080) {
    w.tap(w.centreOf("/Canvas/Intro/Start"));
    // Gives the hunt time to start after the tap; the first test asserts that it has.
    w.seconds(1.5f);
  }
  bool paused() const {
    // All three must hold. The gameover flag is also up while the level is merely paused, so by
    // itself it would not tell a pause from an ended hunt.
    return w.world->timeScale() == 0.0f && level::playState(*w.world).gameover &&
           w.object("/Canvas/PauseMenu").activeSelf();
  }
  // Asked of the audio device, apart from the level's pause, because on return the two part ways:
  // the sound resumes and the level does not.
  bool soundPaused() { return audio::AudioSystem::of(*w.world).backend().devicePaused(); }
  PhoneWorld w;
};

TEST_P(Lifecycle, AwayPausesTheHuntAndSoundAndFlushesTheSave) {
  ASSERT_FALSE(level::playState(*w.world).gameover) << "the hunt runs";
  // Starting the hunt may already have flushed the store, so only the difference is checked.
  const int flushes = w.store.flushes;
  for (const Push& push : GetParam().leave) push(w);
  w.frames(1);
  EXPECT_TRUE(w.lifecycle->away());
  EXPECT_TRUE(paused());
  EXPECT_TRUE(soundPaused());
  EXPECT_EQ(w.store.flushes, flushes + 1) << "one flush per trip away";

  const long long frame = w.world->frameCount();
  // These frames still run the phone's loop, but the world's own frame count must not move.
  w.frames(30);
  EXPECT_EQ(w.world->frameCount(), frame) << "nothing runs while away";
}

TEST_P(Lifecycle, OnReturnTheSoundGoesOnAndTheLevelWaitsForResume) {
  for (const Push& push : GetParam().leave) push(w);
  w.frames(1);
  for (const Push& push : GetParam().back) push(w);
  w.frames(1);
  EXPECT_FALSE(w.lifecycle->away());
  EXPECT_FALSE(soundPaused());
  // A wait long enough to catch a level that resumes by itself some time after the return.
  w.seconds(3.0f);
  EXPECT_TRUE(paused()) << "still paused three seconds after the return";

  w.tap(w.centreOf("/Canvas/PauseMenu/Resume"));
  w.seconds(1.5f);
  EXPECT_FALSE(level::playState(*w.world).gameover) << "the player's Resume goes on hunting";
  EXPECT_EQ(w.world->timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, Lifecycle, testing::ValuesIn(trips()),
                         [](const testing::TestParamInfo<Trip>& info) { return info.param.name; });

TEST(LifecycleOverlap, TheAppComesBackOnlyWhenEveryReasonHasEnded) {
  PhoneWorld w("Level1", 1280, 720);
  w.pushAppEvent(SDL_APP_WILLENTERBACKGROUND);
  w.pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // Ends only the background reason. The focus lost just before is a second one and keeps the app
  // away until it is regained.
  w.pushAppEvent(SDL_APP_DIDENTERFOREGROUND);
  w.frames(1);
  EXPECT_TRUE(w.lifecycle->away()) << "back in the foreground, but without the focus";
  EXPECT_EQ(w.store.flushes, 1) << "one trip away";
  w.pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  w.frames(1);
  EXPECT_FALSE(w.lifecycle->away());
}

TEST(LifecycleOverlap, TheIntroIsNotPausedButTheSoundIs) {
  // The intro is not tapped away here, so no hunt is running and there is nothing for the pause
  // menu to pause. The sound and the save are still handled.
  PhoneWorld w("Level1", 1280, 720);
  w.pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  w.frames(1);
  EXPECT_FALSE(w.object("/Canvas/PauseMenu").activeSelf());
  EXPECT_TRUE(w.object("/Canvas/Intro").activeSelf());
  EXPECT_TRUE(audio::AudioSystem::of(*w.world).backend().devicePaused());
  EXPECT_EQ(w.store.flushes, 1);
}

TEST(LifecycleOverlap, OtherEventsAreNotTheLifecycles) {
  PhoneWorld w("Level1", 1280, 720);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MOVED;
  // The event is handed over directly to see the return value, false for one that is not taken. A
  // move has the same SDL type as the focus events, so the window code has to be looked at too.
  EXPECT_FALSE(w.lifecycle->handleEvent(e));
  e.type = SDL_FINGERDOWN;
  EXPECT_FALSE(w.lifecycle->handleEvent(e));
  EXPECT_FALSE(w.lifecycle->away());
  EXPECT_EQ(w.store.flushes, 0);
}

}  // namespace
}  // namespace phone_tests
