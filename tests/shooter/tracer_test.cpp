// What the renderer's bullet effects read of the game: a bullet's tracer keeps its recent
// positions in game time, a shot sets off the gun's muzzle flash at the shot's time, and the
// bullet-time camera keeps its distance from a bullet however far the bullet flies in a frame.
#include "platform/render/tracer.h"

#include "platform/render/muzzle_flash.h"
#include "platform/shooter/bullet.h"
#include "platform/shooter/bullet_time_camera.h"
#include "platform/shooter/gun_holder.h"
#include "tests/shooter/shooter_test_world.h"

#include <gtest/gtest.h>

namespace {

using shooter_fixtures::ShooterWorld;

// The length of one frame of the test world: the first test checks that recorded times lie this
// far apart, to within 1e-9 s.
constexpr double kDt = 1.0 / 60.0;

// Fires the rig's gun; the bullet wakes at once and moves from the next frame on.
engine::GameObject& fire(ShooterWorld& w) {
  // Problems here are thrown, since gtest's ASSERT macros return without a value and this function
  // must return a reference. Exactly one bullet may be in flight afterwards, so a second call
  // while the first bullet still flies fails.
  if (!w.component<shooter::GunHolder>("/Rig").shoot()) throw std::runtime_error("no shot");
  const auto bullets = w.bullets();
  if (bullets.size() != 1) throw std::runtime_error("expected one bullet in flight");
  return *bullets[0];
}

TEST(Tracer, KeepsWhereTheBulletWasEachFrameStampedWithGameTime) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  engine::GameObject& bullet = fire(w);
  const auto& tracer = *bullet.getComponent<render::Tracer>();
  ASSERT_EQ(tracer.trail().size(), 1u) << "where it was spawned";
  // The trail starts at spawn, before any frame has run, so its first point is the muzzle itself.
  EXPECT_EQ(tracer.trail().back().position, w.object("/Rig/camera/muzzle").transform().position());
  EXPECT_DOUBLE_EQ(tracer.trail().back().time, w.world->time());

  for (int frame = 1; frame <= 4; ++frame) {
    w.frames(1);
    ASSERT_EQ(tracer.trail().size(), static_cast<size_t>(frame + 1));
    // The position must be recorded after the frame's move. Recorded before it, the newest point
    // would trail the bullet by a frame, 10 m here.
    EXPECT_EQ(tracer.trail().back().position, bullet.transform().position())
        << "after the bullet moved, frame " << frame;
    EXPECT_DOUBLE_EQ(tracer.trail().back().time, w.world->time());
  }
  const auto& trail = tracer.trail();
  for (size_t i = 1; i < trail.size(); ++i) {
    // 600 m/s over 1/60 s is 10 m; the 9 m bound leaves room for rounding while still catching a
    // repeated or skipped move.
    EXPECT_GT(trail[i].position.z, trail[i - 1].position.z + 9.0f) << "10 m a frame at 600 m/s";
    EXPECT_NEAR(trail[i].time - trail[i - 1].time, kDt, 1e-9);
  }
}

TEST(Tracer, DropsTheOldestPositionsPastItsCountOrItsSeconds) {
  struct Case {
    int points;
    float seconds;
    size_t kept;  // after 12 recorded frames one frame time apart
  };
  // Three frames last 0.05 s and 0.05f is about 0.0500000007 as a double, so the record three
  // frames old sits just inside that limit and four are kept.
  const Case cases[] = {
      {24, 1.0f, 12},  // neither limit reached
      {5, 1.0f, 5},    // the count
      {24, 0.05f, 4},  // 0, 1, 2 and 3 frames old: younger than 0.05 s
      {3, 0.05f, 3},   // the tighter of the two
  };
  for (const Case& c : cases) {
    engine::GameObject object("Spark");
    auto* tracer = object.addComponent<render::Tracer>();
    tracer->points = c.points;
    tracer->seconds = c.seconds;
    for (int i = 0; i < 12; ++i) {
      // The z of each point is its frame number, so the checks below can tell which records
      // survived. The times start at 10 s, since only ages relative to the newest record should
      // matter.
      tracer->record({0.0f, 0.0f, static_cast<float>(i)}, 10.0 + i * kDt);
    }
    ASSERT_EQ(tracer->trail().size(), c.kept) << c.points << " points, " << c.seconds << " s";
    EXPECT_EQ(tracer->trail().back().position.z, 11.0f) << "the newest is kept";
    // With five kept out of z = 0 to 11, the front is 12 - 5 = 7.
    EXPECT_EQ(tracer->trail().front().position.z, static_cast<float>(12 - c.kept))
        << "the oldest go first";
  }
}

TEST(Tracer, FadesWithAgeToNothingAtItsSeconds) {
  engine::GameObject object("Spark");
  auto* tracer = object.addComponent<render::Tracer>();
  tracer->seconds = 0.2f;
  EXPECT_FLOAT_EQ(tracer->fade(0.0), 1.0f);
  // The fade is linear: 0.05 s is a quarter of 0.2 s, which leaves 0.75.
  EXPECT_FLOAT_EQ(tracer->fade(0.05), 0.75f);
  EXPECT_FLOAT_EQ(tracer->fade(0.2), 0.0f);
  // Five times the lifetime would give -4 on the same line, so the result has to stop at zero.
  EXPECT_FLOAT_EQ(tracer->fade(1.0), 0.0f);
}

TEST(Tracer, RecordsNothingWhileTheGameStandsStill) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  engine::GameObject& bullet = fire(w);
  w.frames(2);
  const auto& tracer = *bullet.getComponent<render::Tracer>();
  // A copy, not a reference: compared with itself, the live trail would pass whatever the stopped
  // frames did to it.
  const auto before = tracer.trail();
  w.world->setTimeScale(0.0f);
  w.frames(30);
  ASSERT_EQ(tracer.trail().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(tracer.trail()[i].position, before[i].position);
    // Exact equality, because a stopped frame may neither add a point nor restamp an old one.
    EXPECT_EQ(tracer.trail()[i].time, before[i].time);
  }
  w.world->setTimeScale(1.0f);
  w.frames(1);
  EXPECT_EQ(tracer.trail().size(), before.size() + 1) << "and goes on when it moves again";
}

TEST(MuzzleFlash, BurnsForItsSecondsOfGameTimeAfterEachShot) {
  engine::GameObject object("Flash");
  auto* flash = object.addComponent<render::MuzzleFlash>();
  flash->seconds = 0.06f;
  EXPECT_EQ(flash->strength(0.0), 0.0f) << "no shot yet";
  flash->fire(5.0);
  EXPECT_FLOAT_EQ(flash->strength(5.0), 1.0f);
  // Half the lifetime has gone, where a linear fade would give about 0.5, so the flash has to stay
  // brighter than that in its first half.
  EXPECT_GT(flash->strength(5.03), 0.5f);
  EXPECT_LT(flash->strength(5.03), 1.0f);
  EXPECT_GT(flash->strength(5.03), flash->strength(5.05)) << "it fades";
  // The end is exclusive: at the full 0.06 s the strength is exactly zero, not merely small.
  EXPECT_EQ(flash->strength(5.06), 0.0f);
  EXPECT_EQ(flash->strength(4.99), 0.0f) << "before the shot";
  flash->fire(6.0);
  EXPECT_EQ(flash->shots(), 2);
}

TEST(MuzzleFlash, TheGunSetsItOffAtTheShotsGameTime) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  engine::GameObject& tip = w.world->createObject("flash");
  tip.transform().setParent(&w.object("/Rig/camera/rifle").transform(), false);
  auto* flash = tip.addComponent<render::MuzzleFlash>();
  w.frames(3);
  // Zero at a game time already past the start: a flash without a shot must not count as one fired
  // at time 0.
  ASSERT_EQ(flash->strength(w.world->time()), 0.0f);

  fire(w);
  const double shot = w.world->time();
  EXPECT_EQ(flash->shots(), 1);
  EXPECT_FLOAT_EQ(flash->strength(shot), 1.0f) << "the frame of the shot shows it whole";
  w.world->setTimeScale(0.0f);
  w.frames(20);
  EXPECT_FLOAT_EQ(flash->strength(w.world->time()), 1.0f) << "a paused game holds it";
  w.world->setTimeScale(1.0f);
  // Two frames are about 0.033 s of game time, which must fall inside the flash's default
  // lifetime; ten more bring the total to 12 / 60 = 0.2 s.
  w.frames(2);
  const float later = flash->strength(w.world->time());
  EXPECT_GT(later, 0.0f);
  EXPECT_LT(later, 1.0f);
  w.frames(10);
  EXPECT_EQ(flash->strength(w.world->time()), 0.0f) << "gone 0.2 s after the shot";
}

TEST(BulletTimeCamera, StaysTheSameDistanceBehindTheBulletItFollowsEveryFrame) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  auto& camera = w.component<shooter::BulletTimeCamera>("/Rig/BulletTimeCamera");
  // With no lead the camera has to look straight at the bullet, which the direction check below
  // relies on.
  camera.leadSeconds = 0.0f;
  engine::GameObject& bullet = fire(w);
  for (int frame = 1; frame <= 6; ++frame) {
    w.frames(1);
    ASSERT_TRUE(camera.showing());
    ASSERT_EQ(camera.followTarget.get(), &bullet);
    const engine::Vec3 toBullet = bullet.transform().position() - camera.transform().position();
    // The expected distance is sqrt(3.0² + 0.6²), about 3.06 m. A camera placed from the bullet's
    // position of the frame before would be off by up to 10 m, far beyond the 1 mm tolerance.
    EXPECT_NEAR(glm::length(toBullet), glm::length(engine::Vec2(3.0f, 0.6f)), 1e-3f)
        << "frame " << frame << ", the bullet 10 m further each frame";
    // A dot product of 0.9999 allows less than one degree between the view direction and the
    // bullet.
    EXPECT_GT(glm::dot(camera.transform().forward(), glm::normalize(toBullet)), 0.9999f);
  }
}

}  // namespace
