/*
 * Fires the rig's gun in small fixture scenes and checks the bullet's flight, what its strike
 * marks and pushes, and when the bullet-time camera shows. Time moves in counted frames of 1/60 s,
 * and a test that calls fire() has one of them behind it already. A strike leaves its mark in two
 * places: on the struck object's own marker and in the last body hit name, which is reached
 * through the world and outlives the bullet. Tuning and tags are set before the shot, since the
 * bullet and the camera act on them in the bullet's first frame.
 */
#include "platform/shooter/bullet.h"

#include "platform/physics/components/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/bullet_time_camera.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/gun_holder.h"
#include "platform/shooter/head_hit_marker.h"
#include "tests/shooter/shooter_test_world.h"

#include <gtest/gtest.h>

namespace {

using shooter_fixtures::ShooterWorld;
using shooter_fixtures::TuningScope;

// One frame as w.frames() steps it, so a flight time is the number of frames run times this, the
// one inside fire() included.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kGravity = 9.81f;

// Fires the rig's current gun and runs the frame in which the bullet starts and first moves.
shooter::Bullet& fire(ShooterWorld& w) {
  // Failures throw rather than use ASSERT, which needs a void function, while this one must return
  // a reference.
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  if (!holder.shoot()) throw std::runtime_error("the gun did not fire");
  w.frames(1);
  auto bullets = w.bullets();
  // A bullet that strikes in its first frame, or an earlier one still flying, also ends up here,
  // so fire() suits a single shot that lives past one frame.
  if (bullets.size() != 1) throw std::runtime_error("expected one bullet in flight");
  // The reference is good only while the bullet flies; don't read it after a frame in which it may
  // have struck.
  return *bullets[0]->getComponent<shooter::Bullet>();
}

TEST(Bullet, FliesAlongTheViewFallsWithGravityAndStrikesTheMarkedTarget) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  shooter::Bullet& bullet = fire(w);
  EXPECT_EQ(bullet.gameObject().tag(), "Bullet");
  EXPECT_NEAR(bullet.velocity().z, 600.0f, 0.01f) << "launch force 300 on 0.5 kg";
  w.frames(5);  // 0.1 s of flight
  const engine::Vec3 at = bullet.transform().position();
  // fire() ran one frame and the line above five, so t is 0.1 s and z should be 0.5 + 600 * 0.1 =
  // 60.5.
  const float t = 6 * kDt;
  EXPECT_NEAR(at.z, 0.5f + 600.0f * t, 0.01f);
  const float drop = 1.5f - at.y;
  // The drop depends on how the steps add gravity up, so it is held between two exact falls, of 6
  // and of 7 frames. Adding gravity to the speed before each move gives 21 * g * dt * dt, about
  // 0.057 m, between the limits of 0.049 and 0.067.
  EXPECT_GE(drop, 0.5f * kGravity * t * t);
  EXPECT_LE(drop, 0.5f * kGravity * (t + kDt) * (t + kDt));
  EXPECT_TRUE(bullet.gameObject().transform().forward().y < 0.0f) << "nose follows the arc";
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "");

  // The tenth frame of flight carries it from 90.5 to 100.5, through the deer's near face at 99.5;
  // this makes eleven.
  w.frames(5);  // reaches 100 m
  const auto& deer = w.component<shooter::BodyHitMarker>("/Deer");
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "Deer");
  EXPECT_TRUE(deer.struck);
  EXPECT_EQ(deer.struckName, "Deer");
  EXPECT_TRUE(w.bullets().empty()) << "destroyed at the end of the frame it struck";
}

TEST(Bullet, AFastBulletCannotPassThroughAThinPane) {
  TuningScope tuning;
  // On 0.5 kg the force gives 120000 m/s, so pane and backstop must be told apart within a single
  // step.
  tuning->bullet = shooter::BulletSettings{60000.0f, 200, 1000.0f};  // 2 km per frame
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Pane");
  // fire() would throw here, because the bullet is already gone when its first frame ends.
  ASSERT_TRUE(w.component<shooter::GunHolder>("/Rig").shoot());
  w.frames(1);
  EXPECT_TRUE(w.component<shooter::BodyHitMarker>("/Pane").struck);
  EXPECT_FALSE(w.component<shooter::BodyHitMarker>("/Backstop").struck);
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "Pane");
  EXPECT_TRUE(w.bullets().empty());
}

TEST(Bullet, AHeadShotMarksOnlyTheHeadAndLeavesTheLastBodyHitNameAlone) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Stag");
  // Written after the scene has loaded, as markers clear the name when they start. Any name a head
  // shot would not write itself will do.
  shooter::BodyHitMarker::lastBodyHitName(*w.world) = "Wolf";
  fire(w);
  w.frames(10);
  const auto& head = w.component<shooter::HeadHitMarker>("/Stag/Head");
  EXPECT_TRUE(head.struck);
  EXPECT_EQ(head.struckName, "Head");
  EXPECT_FALSE(w.component<shooter::BodyHitMarker>("/Stag/StagBody").struck);
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "Wolf");
}

TEST(Bullet, PassesItsHitForceToTheRigidBodyItStrikes) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Crate");
  fire(w);
  w.frames(3);
  ASSERT_TRUE(w.bullets().empty());
  const engine::Vec3 v = w.component<physics::Rigidbody>("/Crate").velocity();
  // The impulse is the template's hitForce of 200, so the speed gained is 200 / 10 = 20 m/s along
  // the shot.
  EXPECT_NEAR(v.z, 20.0f, 0.5f) << "200 N s on 10 kg";
  EXPECT_NEAR(v.x, 0.0f, 0.5f);
}

TEST(Bullet, ThatStrikesNothingIsGoneAfterItsLifetime) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  // A negative drag turns the view up, so the shot passes over the deer and meets nothing.
  w.component<shooter::FirstPersonController>("/Rig").setLookInput({0.0f, -10000.0f});
  fire(w);
  w.frames(170);  // 2.85 s
  EXPECT_EQ(w.bullets().size(), 1u);
  // With the frame in fire() this makes 183 frames, or 3.05 s, so the lifetime is pinned between
  // 2.85 s and that.
  w.frames(12);
  EXPECT_TRUE(w.bullets().empty());
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "");
}

TEST(Bullet, TakesItsSettingsFromTheTuningWhenItStarts) {
  {
    // The first world runs and is torn down before the tuning changes, so these are the values of
    // an untuned bullet.
    ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
    const shooter::Bullet& neutral = fire(w);
    EXPECT_FLOAT_EQ(neutral.launchForce, 300.0f) << "the template's own";
    EXPECT_EQ(neutral.hitForce, 200);
    EXPECT_FLOAT_EQ(neutral.firstRayLength, 1000.0f);
  }
  TuningScope tuning;
  tuning->bullet = shooter::BulletSettings{2000.0f, 650, 2500.0f};
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  // At 2000 / 0.5 = 4000 m/s the first frame covers about 67 m, still short of the deer, so fire()
  // finds its bullet.
  const shooter::Bullet& tuned = fire(w);
  EXPECT_FLOAT_EQ(tuned.launchForce, 2000.0f);
  EXPECT_EQ(tuned.hitForce, 650);
  EXPECT_FLOAT_EQ(tuned.firstRayLength, 2500.0f);
  EXPECT_NEAR(tuned.velocity().z, 4000.0f, 0.1f);
}

TEST(BodyHitMarker, StartingClearsTheLastBodyHitNameAndItsOwnState) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS);
  // Set while no scene is loaded, so that the load below is what clears it.
  shooter::BodyHitMarker::lastBodyHitName(*w.world) = "Boar";
  w.world->loadNow("Range");
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "")
      << "cleared by the scene's markers";

  fire(w);
  w.frames(10);
  ASSERT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "Deer");
  w.frames(30);
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "Deer") << "kept across frames";
  // No frame runs between this and the checks: switching the object on is enough to start its
  // marker and clear the name.
  w.object("/Late").setActive(true);
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "") << "a marker switched on later";
  EXPECT_FALSE(w.component<shooter::BodyHitMarker>("/Late").struck);
}

TEST(BulletTimeCamera, FollowsABulletWhoseFirstRayFindsAMarkerWithoutTouchingTheTimeScale) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  auto& camera = w.component<shooter::BulletTimeCamera>("/Rig/BulletTimeCamera");
  auto* view = w.object("/Rig/BulletTimeCamera").getComponent<render::Camera>();
  // With no lead the show begins in the very frame the bullet starts, so it can be checked
  // straight after fire().
  camera.leadSeconds = 0.0f;
  ASSERT_FALSE(camera.showing());
  ASSERT_FALSE(view->enabled());

  shooter::Bullet& bullet = fire(w);
  EXPECT_TRUE(camera.showing());
  EXPECT_TRUE(view->enabled());
  EXPECT_EQ(camera.followTarget.get(), &bullet.gameObject());
  EXPECT_EQ(camera.targetRoot.get(), &w.object("/Deer"));
  EXPECT_FLOAT_EQ(w.world->timeScale(), 1.0f);
  // The close-up's camera is enabled now, yet the player's must stay the main one.
  EXPECT_EQ(render::Camera::main(*w.world)->gameObject().name(), "camera");

  w.frames(160);  // past its 2.5 s
  EXPECT_FALSE(camera.showing());
  EXPECT_FALSE(view->enabled());
}

TEST(BulletTimeCamera, LetsTheShooterWatchTheFlightForItsLeadThenShowsWhereTheBulletStruck) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  auto& camera = w.component<shooter::BulletTimeCamera>("/Rig/BulletTimeCamera");
  auto* view = w.object("/Rig/BulletTimeCamera").getComponent<render::Camera>();
  ASSERT_FLOAT_EQ(camera.leadSeconds, 0.4f);
  fire(w);
  // The bullet strikes the deer 100 m away in its tenth frame; the lead runs 24 frames.
  for (int frame = 1; frame < 23; ++frame) {
    ASSERT_TRUE(camera.leading()) << "frame " << frame;
    ASSERT_FALSE(camera.showing()) << "frame " << frame;
    ASSERT_FALSE(view->enabled());
    ASSERT_EQ(render::Camera::main(*w.world)->gameObject().name(), "camera");
    w.frames(1);
  }
  ASSERT_TRUE(w.bullets().empty()) << "struck during the lead";
  // The loop ended at frame 23; these reach 26, past the 24 of the lead with a little room for
  // rounding.
  w.frames(3);
  ASSERT_TRUE(camera.showing());
  EXPECT_FALSE(camera.leading());
  EXPECT_TRUE(view->enabled());
  const engine::Vec3 deer = w.object("/Deer").transform().position();
  const engine::Vec3 at = camera.transform().position();
  // The bullet no longer exists, so the camera stands off from the point of the strike: the deer's
  // near face, half a metre before its centre.
  EXPECT_NEAR(at.z, deer.z - 0.5f - camera.distance, 0.05f) << "behind the face it struck";
  EXPECT_NEAR(at.x, 0.0f, 1e-3f);
  EXPECT_GT(glm::dot(camera.transform().forward(), glm::normalize(deer - at)), 0.99f);

  // 172 frames in all. A show of 150 frames begun at about frame 24 ends near 174, between this
  // check and the next.
  w.frames(146);  // the show lasts its 2.5 s from its start
  EXPECT_TRUE(camera.showing());
  w.frames(6);
  EXPECT_FALSE(camera.showing());
}

TEST(BulletTimeCamera, ATargetHandedOverDuringTheLeadWaitsForTheLeadsEnd) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  auto& camera = w.component<shooter::BulletTimeCamera>("/Rig/BulletTimeCamera");
  fire(w);
  w.frames(12);
  // At frame 13 of 24 the new target replaces the bullet but must not cut the lead short.
  camera.setFollowTarget(&w.object("/Deer"));
  EXPECT_FALSE(camera.showing());
  EXPECT_TRUE(camera.leading());
  w.frames(13);
  EXPECT_TRUE(camera.showing());
  EXPECT_EQ(camera.followTarget.get(), &w.object("/Deer"));
  camera.setFollowTarget(nullptr);
  EXPECT_FALSE(camera.showing());

  // The first bullet struck long ago, so fire() again finds just one in flight.
  fire(w);
  ASSERT_TRUE(camera.leading());
  camera.setFollowTarget(nullptr);
  EXPECT_FALSE(camera.leading()) << "no target ends a lead too";
  // Longer than the 24-frame lead, so a lead that was merely hidden would show itself by now.
  w.frames(30);
  EXPECT_FALSE(camera.showing());
}

TEST(BulletTimeCamera, AShotAtABodyAlreadyDeadShowsNoCloseUp) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  auto& camera = w.component<shooter::BulletTimeCamera>("/Rig/BulletTimeCamera");
  // Tagged before the shot, because whether to begin a lead is settled by the time fire() returns.
  w.object("/Deer").setTag("deadbody");
  fire(w);
  EXPECT_FALSE(camera.leading());
  // Runs past both the strike in the tenth frame and the end of a lead, had there been one.
  w.frames(40);
  EXPECT_FALSE(camera.showing());
  EXPECT_TRUE(w.component<shooter::BodyHitMarker>("/Deer").struck) << "the bullet still strikes";
}

TEST(BulletTimeCamera, ShotsThatWillStrikeNoMarkerAreNotShown) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.component<shooter::FirstPersonController>("/Rig").setLookInput({0.0f, -10000.0f});
  fire(w);
  EXPECT_FALSE(w.component<shooter::BulletTimeCamera>("/Rig/BulletTimeCamera").showing());
}

TEST(BulletTimeCamera, LooksAtAFollowTargetSetFromCode) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  auto& camera = w.component<shooter::BulletTimeCamera>("/Rig/BulletTimeCamera");
  // No shot is under way, so there is no lead to wait for; the frame after it lets the camera take
  // its place.
  camera.setFollowTarget(&w.object("/Deer"));
  w.frames(1);
  ASSERT_TRUE(camera.showing());
  const engine::Vec3 toDeer =
      glm::normalize(w.object("/Deer").transform().position() - camera.transform().position());
  EXPECT_GT(glm::dot(camera.transform().forward(), toDeer), 0.999f);
  // 3.0 and 0.6 m at right angles give about 3.06 m; only the distance is checked, not the side.
  EXPECT_NEAR(glm::length(w.object("/Deer").transform().position() - camera.transform().position()),
              glm::length(engine::Vec2(3.0f, 0.6f)), 1e-3f);
  camera.setFollowTarget(nullptr);
  EXPECT_FALSE(camera.showing());
}

}  // namespace
