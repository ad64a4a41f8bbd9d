// A level played with SDL finger events only, on a phone-sized screen: the intro's Start, a look
// drag, the zoom picture, the fire button, pause and resume, a drag that goes on while another
// finger fires, and the failure panel's button once the countdown runs out.
#include "level/play_state.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/gun.h"
#include "platform/shooter/gun_holder.h"
#include "tests/phones/phone_world.h"

#include <gtest/gtest.h>

namespace phone_tests {
namespace {

// Each test starts on a fresh Level1 with the intro still up, so it calls startHunt() before
// touching the HUD.
class TouchPlay : public testing::Test {
 protected:
  explicit TouchPlay(int timeLimit = 60) : w("Level1", 2400, 1080, timeLimit) {}
  // A failed ASSERT leaves only this helper; the calling test still runs on after it.
  void startHunt() {
    w.tap(w.centreOf("/Canvas/Intro/Start"));
    w.seconds(1.5f);
    ASSERT_FALSE(level::playState(*w.world).gameover) << "Start by touch began the hunt";
  }
  float yaw() const { return w.world->findObjectOfType<shooter::FirstPersonController>()->yaw(); }
  // Looked up on each call, so no reference is held across a scene load.
  shooter::Gun& gun() const {
    return *w.world->findObjectOfType<shooter::GunHolder>()->currentGun();
  }
  int rounds() const { return gun().cartridges(); }
  // Drags finger `id` across the left half by `dx` pixels over `steps` frames.
  void drag(SDL_FingerID id, glm::vec2 from, float dx, int steps) {
    // The finger is still down when drag() returns. The caller either lifts it or goes on moving
    // it.
    w.finger(SDL_FINGERDOWN, id, from);
    w.frames(1);
    for (int i = 1; i <= steps; ++i) {
      // A drag of 300 px from x = 500 in 10 steps sends 530, 560 and so on to 800, each with a
      // move of 30.
      w.finger(SDL_FINGERMOTION, id, from + glm::vec2(dx * i / steps, 0.0f),
               glm::vec2(dx / steps, 0.0f));
      w.frames(1);
    }
  }
  PhoneWorld w;
};

TEST_F(TouchPlay, LookZoomFirePauseAndResumeByFingerAlone) {
  startHunt();
  const float before = yaw();
  drag(1, {500, 600}, 300, 10);
  // Lifted where the drag ended, 500 + 300, so the release adds no movement of its own.
  w.finger(SDL_FINGERUP, 1, {800, 600});
  w.frames(1);
  EXPECT_GT(std::abs(yaw() - before), 1.0f) << "a drag on the left half turns the view";

  w.tap(w.centreOf("/Canvas/Hud/Zoom"));
  EXPECT_TRUE(gun().zoomed());

  const int loaded = rounds();
  w.tap(w.centreOf("/Canvas/Hud/Fire"));
  EXPECT_TRUE(level::playState(*w.world).firestatus);
  EXPECT_EQ(rounds(), loaded - 1);

  w.tap(w.centreOf("/Canvas/Hud/Pause"));
  EXPECT_EQ(w.world->timeScale(), 0.0f);
  EXPECT_TRUE(w.object("/Canvas/PauseMenu").activeInHierarchy());
  // Read after the pause took hold, so the comparison below covers only the drag made while
  // paused. It is the same drag that turned the view above, and the match must be exact.
  const float paused = yaw();
  drag(1, {500, 600}, 300, 10);
  w.finger(SDL_FINGERUP, 1, {800, 600});
  w.frames(1);
  EXPECT_EQ(yaw(), paused) << "the look is frozen while paused";

  w.tap(w.centreOf("/Canvas/PauseMenu/Resume"));
  w.seconds(1.5f);
  EXPECT_FALSE(level::playState(*w.world).gameover);
  EXPECT_EQ(w.world->timeScale(), 1.0f);
}

TEST_F(TouchPlay, OneFingerLooksWhileAnotherFires) {
  startHunt();
  const float before = yaw();
  const int loaded = rounds();
  drag(1, {400, 500}, 150, 5);
  // Finger 1 is still down at x = 550 (400 + 150) while finger 2 presses and lifts.
  w.tap(w.centreOf("/Canvas/Hud/Fire"), 2);
  const float during = yaw();
  for (int i = 1; i <= 5; ++i) {
    // Goes on from 550 in steps of 30, from 580 to 700, with no new finger-down: the look must
    // have kept hold of finger 1 through the other finger's tap.
    w.finger(SDL_FINGERMOTION, 1, {550.0f + 30.0f * i, 500}, {30, 0});
    w.frames(1);
  }
  w.finger(SDL_FINGERUP, 1, {700, 500});
  w.frames(1);
  EXPECT_EQ(rounds(), loaded - 1) << "the second finger fired";
  EXPECT_GT(std::abs(during - before), 0.5f);
  EXPECT_GT(std::abs(yaw() - during), 0.5f) << "the first finger still turns after the shot";
}

class TouchOutcome : public TouchPlay {
 protected:
  // Three seconds on the clock, so the 1.5 s in startHunt() and the 6 s wait after it outlast the
  // countdown.
  TouchOutcome() : TouchPlay(3) {}
};

TEST_F(TouchOutcome, TheFailurePanelsButtonsTakeATouch) {
  startHunt();
  w.seconds(6.0f);
  ASSERT_TRUE(w.object("/Canvas/MissionFail").activeInHierarchy()) << "the countdown ran out";
  w.tap(w.centreOf("/Canvas/MissionFail/Restart"));
  w.frames(2);
  EXPECT_EQ(w.world->sceneName(), "Level1");
  EXPECT_TRUE(w.object("/Canvas/Intro").activeInHierarchy()) << "the level begins again";
  // The second round needs the short limit to hold after Restart too, or the panel would not be up
  // within 6 s.
  startHunt();
  w.seconds(6.0f);
  ASSERT_TRUE(w.object("/Canvas/MissionFail").activeInHierarchy());
  w.tap(w.centreOf("/Canvas/MissionFail/MainMenu"));
  w.frames(2);
  EXPECT_EQ(w.world->sceneName(), "Newmenu_OLD");
}

}  // namespace
}  // namespace phone_tests
