/*
 * Casts rays into a physics::World and checks which body they report, where, and with what normal.
 * The two-argument raycast goes from one point to another; the longer form takes an origin, a
 * direction, a length and optionally a body to ignore. Apart from one step in the last test, the
 * worlds are never stepped, so added, moved and switched bodies must be visible to the next ray
 * straight away.
 */
#include "platform/physics/world.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace physics {
namespace {

// The tolerance holds for each axis on its own, not for the distance between the points.
void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(PhysicsRays, HitEachShapeOnItsSurfaceWithItsNormal) {
  struct Case {
    const char* name;
    Shape shape;
    glm::vec3 scale;
    float surfaceX;  // where a ray along -x from far +x meets the shape placed at the origin
  };
  // A box scales per axis, 0.5 * 3 = 1.5. A sphere stays round and takes the largest factor, 0.5 *
  // 4 = 2, even along x where the scale is 1. The capsule stands along y, so a ray along x meets
  // its radius.
  const Case cases[] = {
      {"box", BoxShape{{0.5f, 1.0f, 1.0f}}, {1.0f, 1.0f, 1.0f}, 0.5f},
      {"scaled box", BoxShape{{0.5f, 1.0f, 1.0f}}, {3.0f, 1.0f, 1.0f}, 1.5f},
      {"sphere", SphereShape{0.75f}, {1.0f, 1.0f, 1.0f}, 0.75f},
      {"sphere scaled by its largest axis", SphereShape{0.5f}, {1.0f, 4.0f, 2.0f}, 2.0f},
      {"capsule", CapsuleShape{0.25f, 2.0f}, {1.0f, 1.0f, 1.0f}, 0.25f},
  };
  for (const Case& c : cases) {
    World world;
    const BodyId id = world.addBody({.shape = c.shape, .scale = c.scale, .userData = 3});
    const auto hit = world.raycast({10.0f, 0.0f, 0.0f}, {-10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->body, id) << c.name;
    EXPECT_EQ(hit->userData, 3u) << c.name;
    expectNear(hit->point, {c.surfaceX, 0.0f, 0.0f}, 1e-3f);
    // Distance counts from the ray's start at x = 10, in metres rather than as a fraction of the
    // ray.
    EXPECT_NEAR(hit->distance, 10.0f - c.surfaceX, 1e-3f) << c.name;
    expectNear(hit->normal, {1.0f, 0.0f, 0.0f}, 1e-3f);
  }
}

TEST(PhysicsRays, CapsuleHeightIncludesItsCaps) {
  World world;
  world.addBody({.shape = CapsuleShape{0.5f, 3.0f}});
  const auto top = world.raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f);
  ASSERT_TRUE(top);
  // Half of 3 is 1.5. If the caps were added on top of the height, the ray would stop at 2.
  EXPECT_NEAR(top->point.y, 1.5f, 1e-3f);
}

TEST(PhysicsRays, ClosestOfSeveralBodiesWinsWhateverTheirOrder) {
  // The nearest body from x = 0 is the second added, and from x = 30 the first, so neither
  // creation order nor its reverse gives both answers.
  const float centres[] = {15.0f, 5.0f, 10.0f};
  World world;
  std::vector<BodyId> ids;
  for (float x : centres) {
    ids.push_back(
        world.addBody({.shape = BoxShape{{0.5f, 0.5f, 0.5f}}, .position = {x, 0.0f, 0.0f}}));
  }
  const auto forward = world.raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f);
  ASSERT_TRUE(forward);
  EXPECT_EQ(forward->body, ids[1]);
  EXPECT_NEAR(forward->distance, 4.5f, 1e-3f);

  // Coming from x = 30 the ray meets the far face of the box at 15: 30 - 15.5 = 14.5.
  const auto backward = world.raycast({30.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(backward);
  EXPECT_EQ(backward->body, ids[0]);
  EXPECT_NEAR(backward->distance, 14.5f, 1e-3f);

  // With ids[1] ignored the ray goes on to the next box in its path, the one at x = 10.
  const auto pastTheFirst = world.raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, ids[1]);
  ASSERT_TRUE(pastTheFirst);
  EXPECT_EQ(pastTheFirst->body, ids[2]);

  // The nearest face is at 4.5, so a length of 4 must end before it.
  EXPECT_FALSE(world.raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 4.0f));
}

// Long rays are cast in segments; entries right at and around the joints must not be lost.
TEST(PhysicsRays, LongRaysFindTheClosestHitAtAnyDistance) {
  // The values crowd around 32 and 96, from just before to a few centimetres past, and also go far
  // beyond.
  const float entries[] = {5.0f,   31.95f,   31.9995f, 32.0f,   32.0005f, 32.03f,
                           32.06f, 95.9995f, 96.0f,    96.005f, 150.0f,   700.0f};
  for (float entry : entries) {
    World world;
    // The half extent of 0.5 is added to the centre so that the near face lies exactly at entry.
    const BodyId nearest = world.addBody(
        {.shape = BoxShape{{0.5f, 0.5f, 0.5f}}, .position = {entry + 0.5f, 0.0f, 0.0f}});
    // A second box starts 2.5 m behind the first face. If a joint lost the first entry, this one
    // would be reported, so the body check catches the loss and not only a miss.
    world.addBody({.shape = BoxShape{{0.5f, 0.5f, 0.5f}}, .position = {entry + 3.0f, 0.0f, 0.0f}});
    const auto hit = world.raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 1000.0f);
    ASSERT_TRUE(hit) << entry;
    EXPECT_EQ(hit->body, nearest) << entry;
    EXPECT_NEAR(hit->distance, entry, 1e-3f) << entry;
    EXPECT_NEAR(hit->point.x, entry, 1e-3f) << entry;
  }
}

TEST(PhysicsRays, DegenerateRaysHitNothing) {
  World world;
  // The box top is at y = 5, right below the start at 10. A ray with a real direction and length
  // would hit it, so the misses come from equal end points, a zero direction and a zero length.
  world.addBody({.shape = BoxShape{{5.0f, 5.0f, 5.0f}}});
  EXPECT_FALSE(world.raycast({0.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}));
  EXPECT_FALSE(world.raycast({0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 20.0f));
  EXPECT_FALSE(world.raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 0.0f));
}

TEST(PhysicsRays, DisabledBodiesAreNotHitUntilEnabledAgain) {
  World world;
  // Created disabled, so it must be passed over without setEnabled ever having been called on it.
  const BodyId near =
      world.addBody({.shape = BoxShape{}, .position = {3.0f, 0.0f, 0.0f}, .enabled = false});
  const BodyId far = world.addBody({.shape = BoxShape{}, .position = {8.0f, 0.0f, 0.0f}});
  // Turns a miss into a default BodyId, so hits and misses can be compared in the same way.
  const auto firstHit = [&world] {
    const auto hit = world.raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 20.0f);
    return hit ? hit->body : BodyId{};
  };
  EXPECT_EQ(firstHit(), far);
  world.setEnabled(near, true);
  EXPECT_EQ(firstHit(), near);
  world.setEnabled(near, false);
  world.setEnabled(far, false);
  EXPECT_EQ(firstHit(), BodyId{});
  world.setEnabled(far, true);
  EXPECT_EQ(firstHit(), far);
}

// Both must be found at their new place by the very next ray, with no step in between.
TEST(PhysicsRays, SetTransformMovesKinematicAndStaticBodiesForTheNextRay) {
  for (bool kinematic : {true, false}) {
    World world;
    // The kinematic body is given a mass and must still go where it is put; the other has mass 0
    // and is static.
    const BodyId id = world.addBody(
        {.shape = BoxShape{}, .mass = kinematic ? 1.0f : 0.0f, .kinematic = kinematic});
    world.step(1.0f / 60.0f);
    world.setTransform(id, {{20.0f, 0.0f, 0.0f}});
    // A ray through the old place must now miss; a hit would mean the world still searches by the
    // old position.
    EXPECT_FALSE(world.raycast({0.0f, 5.0f, 0.0f}, {0.0f, -5.0f, 0.0f})) << kinematic;
    const auto hit = world.raycast({20.0f, 5.0f, 0.0f}, {20.0f, -5.0f, 0.0f});
    ASSERT_TRUE(hit) << kinematic;
    EXPECT_EQ(hit->body, id);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
  }
}

}  // namespace
}  // namespace physics
