/*
 * Exercises the firing cycle of a gun, its zoom, and the GunHolder that carries the guns. A cycle
 * is a number of shots followed by a bolt, and a bolt that finds the magazine empty reloads first.
 * Shots and cartridges are counted apart: the rifle fires three shots a cycle but spends one
 * cartridge, at the bolt. Tests act through the holder on "/Rig", step frames, and read the gun's
 * state, the played clips or the camera's field of view. Events fall on frame boundaries, so
 * durations are checked as a minimum plus a few frames.
 */
#include "platform/shooter/gun.h"

#include "platform/render/camera.h"
#include "platform/shooter/gun_holder.h"
#include "tests/shooter/shooter_test_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using shooter_fixtures::ShooterWorld;
using shooter_fixtures::TuningScope;
using State = shooter::Gun::State;

constexpr double kDt = 1.0 / 60.0;

struct Shots {
  std::vector<double> times;  // scaled time of each shot
  // Shots split where the gap is longer than `gap` seconds.
  std::vector<std::vector<double>> groups(double gap) const {
    std::vector<std::vector<double>> out;
    for (double t : times) {
      // The empty check comes first because out.back() needs a group to exist. With a gap of 0.15,
      // shots 0.1 s apart stay together and a 0.45 s bolt starts a new group.
      if (out.empty() || t - out.back().back() > gap) out.emplace_back();
      out.back().push_back(t);
    }
    return out;
  }
};

// Holds the trigger: "Shoot" in every frame for `frames` frames.
Shots holdTrigger(ShooterWorld& w, int frames) {
  Shots shots;
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  for (int i = 0; i < frames; ++i) {
    // The frame runs before the attempt, so a shot is stamped with the time of the frame just
    // finished. Attempts while the gun is not ready return false and are not recorded.
    w.frames(1);
    if (holder.shoot()) shots.times.push_back(w.world->time());
  }
  return shots;
}

// Fires once and runs until the gun is ready again; false when it never gets ready.
bool fireAndBolt(ShooterWorld& w, shooter::Gun& gun) {
  // Spends all the shots left in the cycle, trying once a frame, and the second loop waits out the
  // bolt. Both stop after 600 frames, 10 s, so a stuck gun gives false rather than an endless
  // test.
  for (int i = 0; i < 600 && gun.shotsLeft() > 0; ++i) {
    w.component<shooter::GunHolder>("/Rig").shoot();
    w.frames(1);
  }
  for (int i = 0; i < 600 && gun.state() != State::Ready; ++i) w.frames(1);
  return gun.state() == State::Ready;
}

TEST(Gun, FiresEachCycleAtItsRateThenBoltsAndReloadsAnEmptyMagazine) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  const Shots shots = holdTrigger(w, 300);
  const auto groups = shots.groups(0.15);
  ASSERT_GE(groups.size(), 4u);
  // Only four cycles are checked, since the 300 frames may end partway through a later one.
  for (size_t g = 0; g < 4; ++g) {
    ASSERT_EQ(groups[g].size(), 3u) << "cycle " << g;
    for (size_t i = 1; i < 3; ++i) {
      const double gap = groups[g][i] - groups[g][i - 1];
      EXPECT_GE(gap, 0.1 - 1e-6);
      // A shot that falls due between two frames waits for the next, so the gap may grow by one
      // frame, to about 0.117 s.
      EXPECT_LT(gap, 0.1 + kDt + 1e-6);
    }
  }
  // Bolting readies the rifle at 90 % of its 0.5 s; the third bolt finds the magazine of two
  // empty and reloads for 1 s first.
  const double bolt1 = groups[1].front() - groups[0].back();
  const double bolt2 = groups[2].front() - groups[1].back();
  const double reloadAndBolt = groups[3].front() - groups[2].back();
  for (double bolt : {bolt1, bolt2}) {
    EXPECT_GE(bolt, 0.45 - 1e-6);
    EXPECT_LT(bolt, 0.45 + 2 * kDt + 1e-6);
  }
  // 1 s of reload and 0.45 s of bolt. The upper limit allows one frame more than for a bolt alone,
  // because there is one more phase to round up to a frame.
  EXPECT_GE(reloadAndBolt, 1.45 - 1e-6);
  EXPECT_LT(reloadAndBolt, 1.45 + 3 * kDt + 1e-6);

  const std::string fire = "sounds/rifle_fire1.wav", bolt = "sounds/bolt_end.wav";
  // Nine shots, three bolts and two reload clips make 14. Taking that many is possible because
  // four groups were asserted above, and it leaves out the clips of the fourth cycle and later.
  const std::vector<std::string> heard(w.audio().playedClips().begin(),
                                       w.audio().playedClips().begin() + 14);
  const std::vector<std::string> expected{fire,
                                          fire,
                                          fire,
                                          bolt,
                                          fire,
                                          fire,
                                          fire,
                                          bolt,
                                          fire,
                                          fire,
                                          fire,
                                          "sounds/reload_start.wav",
                                          "sounds/reload_end.wav",
                                          bolt};
  EXPECT_EQ(heard, expected);
}

TEST(Gun, ABoltClipReadiesTheGunAtNinetyPercentOfItsLength) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  holder.setCurrentGun(1);
  w.frames(1);
  shooter::Gun& carbine = *holder.currentGun();
  ASSERT_EQ(carbine.gameObject().name(), "carbine");
  // The carbine's cycle is a single shot, so it goes straight to bolting.
  ASSERT_TRUE(holder.shoot());
  ASSERT_EQ(carbine.state(), State::Bolting);
  // The wait below gives up after 3 s, so a bolt that never ends fails the upper limit instead of
  // hanging the test.
  const double boltStart = w.world->time();
  while (carbine.state() == State::Bolting && w.world->time() < boltStart + 3.0) w.frames(1);
  const double took = w.world->time() - boltStart;
  EXPECT_GE(took, 0.9 - 1e-6) << "the clip is 1 s long";
  EXPECT_LT(took, 0.9 + 2 * kDt + 1e-6);
  EXPECT_EQ(carbine.shotsLeft(), 1);
}

TEST(Gun, TheTuningChoosesTheCarriedGunTheShotsOfLaterCyclesAndSilence) {
  // Declared before the world, so the tuning is in place when the scene loads and is removed only
  // after the world is destroyed.
  TuningScope tuning;
  tuning->carried = 1;
  tuning->shots = 4;
  tuning->sounds = false;
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.frames(1);
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  ASSERT_EQ(holder.currentGun(), &w.component<shooter::Gun>("/Rig/camera/carbine"));
  EXPECT_FALSE(w.object("/Rig/camera/rifle").activeSelf());
  EXPECT_TRUE(w.object("/Rig/camera/carbine").activeSelf());
  w.frames(1);
  shooter::Gun& carbine = *holder.currentGun();
  EXPECT_EQ(carbine.shotsLeft(), 1) << "the first cycle is the configured one";
  // The tuned number is asked for at the bolt, so the carbine's count goes from its configured 1
  // to 4 only once this cycle is over.
  ASSERT_TRUE(fireAndBolt(w, carbine));
  EXPECT_EQ(carbine.shotsLeft(), 4);
  EXPECT_TRUE(w.audio().playedClips().empty());
}

TEST(Gun, WithoutATuningTheHolderKeepsItsConfiguredGunAndShots) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.frames(1);
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  shooter::Gun& rifle = w.component<shooter::Gun>("/Rig/camera/rifle");
  ASSERT_EQ(holder.currentGun(), &rifle);
  EXPECT_FALSE(w.object("/Rig/camera/carbine").activeSelf());
  ASSERT_TRUE(fireAndBolt(w, rifle));
  EXPECT_EQ(rifle.shotsLeft(), 3);
  // One cartridge of the two went at the bolt, although three shots were fired.
  EXPECT_EQ(rifle.cartridges(), 1);
  EXPECT_FALSE(w.audio().playedClips().empty());
}

TEST(Gun, AGunGivenNoShotsForItsNextCycleCannotFire) {
  TuningScope tuning;
  tuning->shots = 0;
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.frames(1);
  shooter::Gun& rifle = w.component<shooter::Gun>("/Rig/camera/rifle");
  // A count of 0 does not touch the first cycle, so that one must be fired off first. The gun is
  // then ready but has no shots, and 2 s of trigger bring none.
  ASSERT_TRUE(fireAndBolt(w, rifle));
  EXPECT_EQ(holdTrigger(w, 120).times.size(), 0u);
}

TEST(Gun, ReloadRefillsAPartlySpentMagazineAndKeepsTheCycle) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.frames(1);
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  shooter::Gun& rifle = *holder.currentGun();
  ASSERT_TRUE(fireAndBolt(w, rifle));
  ASSERT_EQ(rifle.cartridges(), 1);
  // Sent by name to the object, which checks that the holder answers the message as well as the
  // direct call used further down.
  EXPECT_EQ(w.world->sendMessage(w.object("/Rig"), "Reload"), 1);
  EXPECT_EQ(rifle.state(), State::Reloading);
  EXPECT_FALSE(holder.shoot());
  // 61 frames are just over the 1 s reload and well short of a bolt after it, so a reload asked
  // for by hand goes straight to ready.
  w.frames(61);  // 1 s
  EXPECT_EQ(rifle.state(), State::Ready);
  EXPECT_EQ(rifle.cartridges(), 2);
  EXPECT_EQ(rifle.shotsLeft(), 3);
  holder.reload();
  EXPECT_EQ(rifle.state(), State::Ready) << "a full magazine needs no reload";
}

TEST(Gun, ZoomStepsThroughTheLevelsAndOutAndDiszoomLeavesTheZoom) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.frames(1);
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  const render::Camera& view = w.component<render::Camera>("/Rig/camera");
  engine::GameObject& rig = w.object("/Rig");
  std::vector<float> seen;
  for (int press = 0; press < 4; ++press) {
    w.world->sendMessage(rig, "Zoom");
    seen.push_back(view.fieldOfView);
    // Two frames let the button count as released. Zoom calls in consecutive frames are taken as
    // one held press, as the next test shows.
    w.frames(2);
  }
  EXPECT_EQ(seen, (std::vector<float>{30.0f, 10.0f, 60.0f, 30.0f}));
  EXPECT_EQ(w.world->sendMessage(rig, "diszoom"), 1);
  EXPECT_FLOAT_EQ(view.fieldOfView, 60.0f);
  EXPECT_FALSE(holder.currentGun()->zoomed());
}

TEST(Gun, AZoomButtonHeldOverSeveralFramesStepsOnce) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.frames(1);
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  for (int frame = 0; frame < 5; ++frame) {
    holder.zoom();
    w.frames(1);
  }
  // If each of the five calls had stepped, the view would have gone 30, 10, 60, 30, 10 and ended
  // at 10.
  EXPECT_FLOAT_EQ(w.component<render::Camera>("/Rig/camera").fieldOfView, 30.0f);
}

TEST(Gun, SwitchingGunsLeavesTheOldGunsZoom) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.frames(1);
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  holder.zoom();
  holder.setCurrentGun(1);
  // No frame has run since the switch, so setCurrentGun itself must restore the view and switch
  // the rifle off.
  EXPECT_FLOAT_EQ(w.component<render::Camera>("/Rig/camera").fieldOfView, 60.0f);
  EXPECT_FALSE(w.object("/Rig/camera/rifle").activeSelf());
  w.frames(2);
  holder.zoom();
  // The carbine has levels of its own: its first is 20, where the rifle's is 30.
  EXPECT_FLOAT_EQ(w.component<render::Camera>("/Rig/camera").fieldOfView, 20.0f);
}

TEST(Gun, AMissingBulletTemplateIsLoggedAndFiresNothing) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.frames(1);
  shooter::Gun& rifle = w.component<shooter::Gun>("/Rig/camera/rifle");
  // Changed after the gun has started, so the shot has to use the path as it is when the trigger
  // is pulled.
  rifle.bullet.path = "prefabs/no_such_bullet.yaml";
  EXPECT_FALSE(w.component<shooter::GunHolder>("/Rig").shoot());
  EXPECT_TRUE(w.logHas("/Rig/camera/rifle: cannot fire"));
  EXPECT_TRUE(w.logHas("no_such_bullet.yaml"));
  // The failed attempt costs no shot.
  EXPECT_EQ(rifle.shotsLeft(), 3);
}

TEST(GunHolder, KeepsAtMostEightGuns) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  engine::GameObject& spare = w.world->createObject("Spare");
  // Inactive while it is set up, so the holder does not start until its list is filled. Switching
  // it on below then cuts the nine entries to eight.
  spare.setActive(false);
  auto* holder = spare.addComponent<shooter::GunHolder>();
  shooter::Gun& rifle = w.component<shooter::Gun>("/Rig/camera/rifle");
  // The same rifle nine times is enough, as the limit counts entries and not distinct guns.
  holder->guns.assign(9, engine::Ref<shooter::Gun>(
                             std::static_pointer_cast<shooter::Gun>(rifle.shared_from_this())));
  spare.setActive(true);
  EXPECT_EQ(holder->guns.size(), 8u);
  EXPECT_TRUE(w.logHas("/Spare: GunHolder holds at most 8 guns"));
}

}  // namespace
