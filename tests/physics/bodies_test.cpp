/*
 * Checks the physics world through its public calls: bodies are added from a description, changed
 * by id, stepped, and read back. Expected values come from simple mechanics, such as impulse over
 * mass or gravity times time, so most tests use a single body or bodies kept apart. Later tests
 * cover switching a body between static, kinematic and dynamic, ids that no longer name a body,
 * and whether a crowded scene repeats exactly. Each test builds its own World, so no state carries
 * over.
 */
#include "platform/physics/heightmap.h"
#include "platform/physics/world.h"

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace physics {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Adding 0.5 rounds to the nearest whole step, so a product landing just under a whole number does
// not lose one. Half a second gives 30 steps.
void stepSeconds(World& world, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.step(1.0f / 60.0f);
}

TEST(PhysicsBodies, TransformIsTheOwnersAndLeavesOutTheCentreOffset) {
  World world;
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  const BodyId id = world.addBody({.shape = BoxShape{{1.0f, 1.0f, 1.0f}},
                                   .centre = {2.0f, 0.0f, 0.0f},
                                   .position = {5.0f, 1.0f, 0.0f},
                                   .rotation = turned});
  expectNear(world.getTransform(id).position, {5.0f, 1.0f, 0.0f}, 1e-5f);
  // Turned a quarter about Y, the centre offset +x lies along -z.
  const auto hit = world.raycast({5.0f, 1.0f, -10.0f}, {5.0f, 1.0f, 10.0f});
  // The centre lies at z = -2 and the box reaches 1 m to each side, so a ray coming from z = -10
  // meets the near face at -3. The box sizes are therefore half extents.
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, -3.0f, 1e-3f);

  const glm::quat tilted = glm::angleAxis(glm::radians(30.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  world.setTransform(id, {{-1.0f, 2.0f, 3.0f}, tilted});
  const Pose pose = world.getTransform(id);
  expectNear(pose.position, {-1.0f, 2.0f, 3.0f}, 1e-5f);
  // The absolute value accepts either sign of the quaternion, as both describe the same rotation.
  EXPECT_NEAR(std::abs(glm::dot(pose.rotation, tilted)), 1.0f, 1e-5f);
}

TEST(PhysicsBodies, ImpulseChangesVelocityByImpulseOverMass) {
  struct Case {
    float mass;
    glm::vec3 impulse;
  };
  const Case cases[] = {
      {0.5f, {1.0f, 0.0f, 0.0f}}, {2.0f, {3.0f, 4.0f, -2.0f}}, {80.0f, {0.0f, 400.0f, 40.0f}}};
  for (const Case& c : cases) {
    World world({.gravity = {0.0f, 0.0f, 0.0f}});
    const BodyId id = world.addBody({.shape = SphereShape{0.3f}, .mass = c.mass});
    world.setLinearVelocity(id, {1.0f, 0.0f, 0.0f});
    world.applyImpulse(id, c.impulse);
    // The impulse adds to the velocity already there. For 2 kg and (3, 4, -2) the change is (1.5,
    // 2, -1), giving (2.5, 2, -1).
    const glm::vec3 expected = glm::vec3(1.0f, 0.0f, 0.0f) + c.impulse / c.mass;
    expectNear(world.linearVelocity(id), expected, 1e-5f);
    stepSeconds(world, 0.5f);
    expectNear(world.linearVelocity(id), expected, 1e-5f);
    // Without gravity the velocity must stay constant, so half a second moves the body by half its
    // velocity. Any damping would show here.
    expectNear(world.getTransform(id).position, expected * 0.5f, 1e-4f);
  }
}

TEST(PhysicsBodies, ImpulseOffTheCentreAlsoSpins) {
  World world({.gravity = {0.0f, 0.0f, 0.0f}});
  const BodyId id =
      world.addBody({.shape = BoxShape{}, .position = {0.0f, 5.0f, 0.0f}, .mass = 4.0f});
  // The second vector is a point in world space, half a metre above the body's centre. The push
  // along z still gives the full 8 / 4 = 2 m/s, as if it had gone through the centre.
  world.applyImpulse(id, {0.0f, 0.0f, 8.0f}, {0.0f, 5.5f, 0.0f});
  expectNear(world.linearVelocity(id), {0.0f, 0.0f, 2.0f}, 1e-5f);
  // Torque arm +y, impulse +z: the spin is about +x.
  EXPECT_GT(world.angularVelocity(id).x, 0.1f);
}

TEST(PhysicsBodies, OnlyDynamicBodiesTakeVelocityAndImpulse) {
  World world;
  // With no mass given the body is static. The next one has mass but is kinematic, so both reasons
  // for ignoring a push are covered.
  const BodyId fixed = world.addBody({.shape = BoxShape{}});
  const BodyId moved = world.addBody({.shape = BoxShape{}, .mass = 1.0f, .kinematic = true});
  for (BodyId id : {fixed, moved}) {
    world.applyImpulse(id, {10.0f, 0.0f, 0.0f});
    world.setLinearVelocity(id, {0.0f, 3.0f, 0.0f});
    world.step(1.0f / 60.0f);
    // The tolerance is zero: the bodies must not move at all, neither from the calls above nor
    // from gravity during the step.
    expectNear(world.getTransform(id).position, {0.0f, 0.0f, 0.0f}, 0.0f);
  }
}

TEST(PhysicsBodies, GravityCanBeSwitchedPerBodyAndChangedForTheWorld) {
  World world;
  const BodyId falls = world.addBody({.shape = SphereShape{}, .mass = 1.0f});
  const BodyId floats = world.addBody({.shape = SphereShape{},
                                       .position = {5.0f, 0.0f, 0.0f},
                                       .mass = 1.0f,
                                       .gravityEnabled = false});
  stepSeconds(world, 1.0f);
  EXPECT_NEAR(world.linearVelocity(falls).y, -9.81f, 1e-3f);
  expectNear(world.linearVelocity(floats), {0.0f, 0.0f, 0.0f}, 0.0f);

  world.setGravity({0.0f, 2.0f, 0.0f});
  world.setGravityEnabled(floats, true);
  // Switching gravity off stops further acceleration but keeps the speed already gained, so this
  // body still reads -9.81 a second later. The other starts from rest and reaches 2.
  world.setGravityEnabled(falls, false);
  stepSeconds(world, 1.0f);
  EXPECT_NEAR(world.linearVelocity(falls).y, -9.81f, 1e-3f);
  EXPECT_NEAR(world.linearVelocity(floats).y, 2.0f, 1e-3f);
  EXPECT_EQ(world.gravity(), glm::vec3(0.0f, 2.0f, 0.0f));
}

TEST(PhysicsBodies, GravityChangeReachesSleepingAndDisabledBodies) {
  World world;
  // The slab's top is at y = 0 and the ball's radius is 0.5, so the ball starts in contact and can
  // come to rest without bouncing.
  world.addBody({.shape = BoxShape{{10.0f, 0.5f, 10.0f}}, .position = {0.0f, -0.5f, 0.0f}});
  const BodyId resting =
      world.addBody({.shape = SphereShape{0.5f}, .position = {0.0f, 0.5f, 0.0f}, .mass = 1.0f});
  const BodyId away = world.addBody(
      {.shape = SphereShape{0.5f}, .position = {5.0f, 0.5f, 0.0f}, .mass = 1.0f, .enabled = false});
  stepSeconds(world, 4.0f);  // long enough for the resting ball to fall asleep
  // Gravity now points up, and nothing else touches the resting ball, so it can rise only if the
  // change wakes it. The other ball is still disabled here and must have the new gravity once
  // enabled.
  world.setGravity({0.0f, 3.0f, 0.0f});
  world.setEnabled(away, true);
  stepSeconds(world, 1.0f);
  // Both start from rest, so one second at 3 m/s² gives 3 m/s. A ball still asleep would read 0.
  EXPECT_NEAR(world.linearVelocity(resting).y, 3.0f, 1e-3f);
  EXPECT_NEAR(world.linearVelocity(away).y, 3.0f, 1e-3f);
}

TEST(PhysicsBodies, MassAndKinematicSwitchBetweenStaticAndDynamic) {
  World world;
  const BodyId id = world.addBody({.shape = BoxShape{}, .position = {0.0f, 10.0f, 0.0f}});
  stepSeconds(world, 0.5f);
  EXPECT_FLOAT_EQ(world.getTransform(id).position.y, 10.0f);

  // Giving a static body mass makes it dynamic. In half a second it falls roughly 1.2 m from 10,
  // which is why the limit is 9.
  world.setMass(id, 3.0f);
  EXPECT_FLOAT_EQ(world.mass(id), 3.0f);
  stepSeconds(world, 0.5f);
  EXPECT_LT(world.getTransform(id).position.y, 9.0f);

  world.setKinematic(id, true);
  EXPECT_TRUE(world.isKinematic(id));
  // A kinematic body can still be placed by hand. It is put back at 10 so that the next fall can
  // be measured from the same height.
  world.setTransform(id, {{0.0f, 10.0f, 0.0f}});
  stepSeconds(world, 0.5f);
  EXPECT_FLOAT_EQ(world.getTransform(id).position.y, 10.0f);

  world.setKinematic(id, false);
  // The mass survives the time spent as kinematic and does not have to be set again.
  EXPECT_FLOAT_EQ(world.mass(id), 3.0f);
  stepSeconds(world, 0.5f);
  EXPECT_LT(world.getTransform(id).position.y, 9.0f);

  // Zero mass makes the body static again. It is falling at this point, so the unchanged height
  // also shows that its old speed no longer moves it.
  world.setMass(id, 0.0f);
  const float y = world.getTransform(id).position.y;
  stepSeconds(world, 0.5f);
  EXPECT_FLOAT_EQ(world.getTransform(id).position.y, y);
}

TEST(PhysicsBodies, StaleAndNullIdsAreIgnoredAndReadAsDefaults) {
  World world;
  const BodyId stale = world.addBody(
      {.shape = SphereShape{}, .position = {1.0f, 2.0f, 3.0f}, .mass = 1.0f, .userData = 5});
  world.removeBody(stale);
  // These values differ from what the calls in the loop would set: gravity is off, the mass is not
  // zero and the position is not the origin. A call that reached this body through the stale id
  // would show in the checks at the end.
  const BodyId fresh = world.addBody({.shape = SphereShape{},
                                      .position = {4.0f, 5.0f, 6.0f},
                                      .mass = 2.0f,
                                      .gravityEnabled = false,
                                      .userData = 9});
  ASSERT_EQ(fresh.index, stale.index)
      << "the slot is reused, so only the generation tells them apart";

  // Three kinds of invalid id: one whose slot now belongs to another body, a default one, and one
  // with an index far beyond the bodies added.
  for (BodyId id : {stale, BodyId{}, BodyId{99, 1}}) {
    world.setTransform(id, {{0.0f, 0.0f, 0.0f}});
    world.setLinearVelocity(id, {1.0f, 1.0f, 1.0f});
    world.applyImpulse(id, {5.0f, 0.0f, 0.0f});
    world.applyImpulse(id, {5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    world.setMass(id, 0.0f);
    world.setKinematic(id, true);
    world.setGravityEnabled(id, true);
    world.setEnabled(id, false);
    world.removeBody(id);
    EXPECT_FALSE(world.isValid(id));
    EXPECT_FALSE(world.isEnabled(id));
    EXPECT_EQ(world.getTransform(id).position, glm::vec3(0.0f));
    EXPECT_EQ(world.linearVelocity(id), glm::vec3(0.0f));
    EXPECT_EQ(world.mass(id), 0.0f);
    EXPECT_EQ(world.userData(id), 0u);
  }

  EXPECT_TRUE(world.isValid(fresh));
  EXPECT_TRUE(world.isEnabled(fresh));
  // The world is never stepped in this test, so exact comparison is possible.
  EXPECT_EQ(world.getTransform(fresh).position, glm::vec3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(world.linearVelocity(fresh), glm::vec3(0.0f));
  EXPECT_EQ(world.mass(fresh), 2.0f);
  EXPECT_FALSE(world.isKinematic(fresh));
  EXPECT_FALSE(world.isGravityEnabled(fresh));
  EXPECT_EQ(world.userData(fresh), 9u);
}

// A pile of boxes, spheres and capsules tumbling onto bumpy terrain and each other.
std::vector<Pose> simulateTumble() {
  std::vector<float> samples;
  // Heights come from a formula instead of a random generator, so each run gets the same terrain.
  // Values lie between 0 and 100/101; for i = 1, 7919 % 101 is 41, giving about 0.41.
  for (int i = 0; i < 33 * 33; ++i)
    samples.push_back(static_cast<float>((i * 7919) % 101) / 101.0f);
  const auto map = std::make_shared<Heightmap>(
      33, 33, samples, HeightmapPlacement{{32.0f, 32.0f}, 1.5f, {-16.0f, 0.0f, -16.0f}});
  World world;
  world.addBody({.shape = HeightfieldShape{map}});
  std::vector<BodyId> bodies;
  for (int i = 0; i < 40; ++i) {
    const Shape shapes[] = {BoxShape{{0.4f, 0.3f, 0.5f}}, SphereShape{0.4f},
                            CapsuleShape{0.3f, 1.2f}};
    // Bodies start in layers of five, 0.9 m apart, with integer division picking the layer. For i
    // = 7 that is x = 0, y = 3.9, z = 0, a sphere of 4 kg.
    bodies.push_back(world.addBody(
        {.shape = shapes[i % 3],
         .position = {float(i % 5) - 2.0f, 3.0f + 0.9f * float(i / 5), float(i % 3) - 1.0f},
         .rotation = glm::angleAxis(0.3f * float(i), glm::normalize(glm::vec3(1.0f, 2.0f, 3.0f))),
         .mass = 1.0f + float(i % 4)}));
  }
  world.applyImpulse(bodies[3], {5.0f, 0.0f, 1.0f});
  // Step lengths alternate between 1/45 and 1/60 s, so repeatability is also checked with an
  // uneven frame time. The 240 frames cover about 4.7 seconds.
  for (int frame = 0; frame < 240; ++frame) world.step(frame % 2 ? 1.0f / 60.0f : 1.0f / 45.0f);
  std::vector<Pose> poses;
  for (BodyId id : bodies) poses.push_back(world.getTransform(id));
  return poses;
}

TEST(PhysicsBodies, SameSceneSteppedTwiceEndsBitForBitTheSame) {
  // Each call builds its own world and terrain, so the second run cannot inherit anything from the
  // first world.
  const std::vector<Pose> first = simulateTumble();
  const std::vector<Pose> second = simulateTumble();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // Compares raw bytes, which is stricter than comparing floats: even 0 and -0 count as
    // different.
    EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(Pose)), 0) << "body " << i;
  }
  // The pile has actually moved and spread, so the comparison is not of untouched start poses.
  EXPECT_LT(first[0].position.y, 3.0f);
}

}  // namespace
}  // namespace physics
