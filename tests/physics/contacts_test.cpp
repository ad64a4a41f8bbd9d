/*
 * Lets bodies fall, rest and be pushed in a physics::World and checks which contacts
 * contactsBegun() lists after a step. A touch is expected in the step where it starts and not
 * again while it lasts; disabling or removing a body ends its touches, so a later one counts as
 * new. The run helper steps the world and gathers the contacts with their frame numbers, while
 * tests that must move a kinematic body before a step write their own loop. Each test builds its
 * own World, so nothing carries over between them.
 */
#include "platform/physics/world.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace physics {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Pairs a contact with the zero-based index of the step that reported it, counted from the start
// of the loop that collected it.
struct Begun {
  int frame;
  Contact contact;
};

// Steps the world and copies out what began in each step. The world keeps its state between calls,
// so a second call carries on where the first stopped, but its frame numbers start at 0 again.
std::vector<Begun> run(World& world, int frames) {
  std::vector<Begun> begun;
  for (int frame = 0; frame < frames; ++frame) {
    world.step(kFrame);
    for (const Contact& c : world.contactsBegun()) begun.push_back({frame, c});
  }
  return begun;
}

// The box takes half extents, so a half height of 0.5 centred at y = -0.5 puts the top face
// exactly at y = 0. With no mass given the ground is static.
BodyId addGround(World& world) {
  return world.addBody(
      {.shape = BoxShape{{20.0f, 0.5f, 20.0f}}, .position = {0.0f, -0.5f, 0.0f}, .userData = 100});
}

TEST(PhysicsContacts, AFallingBodyReportsItsLandingOnceNotEveryFrame) {
  struct Case {
    const char* name;
    Shape shape;
    float lowest;  // below the body's centre, metres
  };
  // The third number is the distance from centre to underside: the box's half height, and half of
  // the capsule's 1.6 total height, caps included.
  const Case cases[] = {
      {"sphere", SphereShape{0.5f}, 0.5f},
      {"box", BoxShape{{0.5f, 0.25f, 0.5f}}, 0.25f},
      {"capsule", CapsuleShape{0.3f, 1.6f}, 0.8f},
  };
  // All shapes start with their underside 2.5 m up, so they share one fall time, about 0.71 s or
  // 43 steps, and one impact speed, about 7 m/s.
  constexpr float kDrop = 2.5f;
  for (const Case& c : cases) {
    World world;
    const BodyId ground = addGround(world);
    const BodyId body = world.addBody({.shape = c.shape,
                                       .position = {1.0f, c.lowest + kDrop, 2.0f},
                                       .mass = 3.0f,
                                       .userData = 7});
    // Four seconds leave more than three of lying on the ground after the landing. A contact
    // reported again while resting would raise the count above 1.
    const std::vector<Begun> begun = run(world, 240);
    ASSERT_EQ(begun.size(), 1u) << c.name;
    const Contact& contact = begun[0].contact;
    // The body added first is a. The ground came first here, so it is a and the falling body is b.
    EXPECT_EQ(contact.a, ground);
    EXPECT_EQ(contact.b, body);
    EXPECT_EQ(contact.userDataA, 100u);
    EXPECT_EQ(contact.userDataB, 7u);
    const float impactTime = std::sqrt(2.0f * kDrop / 9.81f);
    // Frame 0 is read after the first step, when one step's time has already passed, hence the +
    // 1.
    EXPECT_NEAR((begun[0].frame + 1) * kFrame, impactTime, 2.0f * kFrame) << c.name;
    // Box on box is found only once they overlap, up to a substep's travel (6 cm here) deep.
    EXPECT_NEAR(contact.point.y, 0.0f, 0.06f) << c.name;
    // The normal points from b to a, here from the falling body down to the ground.
    EXPECT_NEAR(contact.normal.y, -1.0f, 1e-3f) << c.name;
    // Relative velocity is a's minus b's: 0 - (-7) gives about +7 for a still ground and a falling
    // b.
    EXPECT_NEAR(contact.relativeVelocity.y, std::sqrt(2.0f * 9.81f * kDrop), 0.15f) << c.name;
    EXPECT_GT(contact.impulse, 0.0f) << c.name;
    EXPECT_NEAR(world.getTransform(body).position.y, c.lowest, 0.02f) << c.name;
  }
}

TEST(PhysicsContacts, TouchesBegunInOneStepAreSortedByBody) {
  World world;
  std::vector<BodyId> balls;
  // The x order 4, -4, 0 is neither rising nor falling, so a result sorted by position would not
  // match the order of creation. Each ball falls 2.5 m from centre height 3 to 0.5, so all three
  // land in the same step.
  for (float x : {4.0f, -4.0f, 0.0f}) {
    balls.push_back(
        world.addBody({.shape = SphereShape{0.5f}, .position = {x, 3.0f, 0.0f}, .mass = 1.0f}));
  }
  // Added last, the ground becomes b in each pair, which flips the signs of normal and relative
  // velocity compared with the landing test.
  const BodyId ground = addGround(world);
  const std::vector<Begun> begun = run(world, 120);
  ASSERT_EQ(begun.size(), 3u);
  for (size_t i = 0; i < begun.size(); ++i) {
    EXPECT_EQ(begun[i].frame, begun[0].frame);
    EXPECT_EQ(begun[i].contact.a, balls[i]);
    EXPECT_EQ(begun[i].contact.b, ground);
    EXPECT_NEAR(begun[i].contact.normal.y, 1.0f, 1e-3f) << "from the ground up to the ball";
    EXPECT_NEAR(begun[i].contact.relativeVelocity.y, -std::sqrt(2.0f * 9.81f * 2.5f), 0.15f);
  }
}

TEST(PhysicsContacts, DisabledBodiesReportNothingAndTouchAnewWhenEnabled) {
  World world;
  const BodyId ground = addGround(world);
  // A radius of 0.5 at y = 0.5 makes the ball touch the ground from the start, so no fall is
  // needed for the first contact.
  const BodyId ball =
      world.addBody({.shape = SphereShape{0.5f}, .position = {0.0f, 0.5f, 0.0f}, .mass = 1.0f});
  ASSERT_EQ(run(world, 30).size(), 1u);

  world.setEnabled(ball, false);
  EXPECT_TRUE(run(world, 30).empty());
  world.setEnabled(ball, true);
  EXPECT_EQ(run(world, 30).size(), 1u) << "a body back in the world touches anew";
  // Off and on again with no step between: the pair must still be forgotten, so the single step
  // that follows has to report it.
  world.setEnabled(ball, false);
  world.setEnabled(ball, true);
  EXPECT_EQ(run(world, 1).size(), 1u) << "even when it was out between two steps";

  // One second of free fall is about 4.9 m, taking the ball from 0.5 to well below the -1 checked
  // here.
  world.setEnabled(ground, false);
  EXPECT_TRUE(run(world, 60).empty());
  EXPECT_LT(world.getTransform(ball).position.y, -1.0f) << "fell through the missing ground";
}

TEST(PhysicsContacts, PairsWithoutADynamicBodyNeverReport) {
  World world;
  addGround(world);
  // Static and sunk into the ground: it spans y from -0.3 to 0.7, so the two static bodies overlap
  // throughout.
  world.addBody({.shape = BoxShape{}, .position = {0.0f, 0.2f, 0.0f}});
  const BodyId mover =
      world.addBody({.shape = BoxShape{}, .position = {-5.0f, 0.4f, 0.0f}, .kinematic = true});
  // Overlaps the mover's starting place in z, which gives a kinematic pair as well.
  world.addBody({.shape = BoxShape{}, .position = {-5.0f, 0.4f, 0.5f}, .kinematic = true});
  for (int frame = 0; frame < 60; ++frame) {
    // The mover travels from x = -5 to 6.8, cutting into the ground all the way and passing
    // through the static box at x = 0.
    world.setTransform(mover, {{-5.0f + 0.2f * frame, 0.4f, 0.0f}});
    world.step(kFrame);
    EXPECT_TRUE(world.contactsBegun().empty()) << "frame " << frame;
  }
}

TEST(PhysicsContacts, KinematicBodyPushesADynamicOne) {
  World world;
  addGround(world);
  const BodyId pusher = world.addBody(
      {.shape = BoxShape{{0.5f, 1.0f, 1.0f}}, .position = {-3.0f, 1.0f, 0.0f}, .kinematic = true});
  const BodyId crate =
      world.addBody({.shape = BoxShape{}, .position = {0.0f, 0.5f, 0.0f}, .mass = 1.0f});
  std::vector<Begun> begun;
  for (int frame = 0; frame < 90; ++frame) {
    // Moves 5 cm a step, or 3 m/s. The pusher's front starts at x = -2.5 and the crate's near face
    // is at -0.5, so they meet after about 40 of the 90 steps.
    world.setTransform(pusher, {{-3.0f + 0.05f * frame, 1.0f, 0.0f}});
    world.step(kFrame);
    for (const Contact& c : world.contactsBegun()) begun.push_back({frame, c});
  }
  int pushes = 0;
  // The crate's contact with the ground is in the list too, so only the pusher and crate pair is
  // counted; the comparison adds 0 or 1.
  for (const Begun& b : begun) pushes += b.contact.a == pusher && b.contact.b == crate;
  EXPECT_EQ(pushes, 1);
  // The pusher's front ends at x = 1.95, so a crate that was really pushed is far beyond 0.5.
  EXPECT_GT(world.getTransform(crate).position.x, 0.5f);
}

TEST(PhysicsContacts, RemovingATouchingBodyEndsItsContacts) {
  World world;
  addGround(world);
  const BodyId ball =
      world.addBody({.shape = SphereShape{0.5f}, .position = {0.0f, 0.5f, 0.0f}, .mass = 1.0f});
  ASSERT_EQ(run(world, 30).size(), 1u);
  world.removeBody(ball);
  EXPECT_TRUE(run(world, 30).empty());
  // Same shape and place as the removed ball. A pair left over from that ball would hide this
  // touch, or report it under the old id.
  const BodyId next =
      world.addBody({.shape = SphereShape{0.5f}, .position = {0.0f, 0.5f, 0.0f}, .mass = 1.0f});
  const std::vector<Begun> begun = run(world, 30);
  ASSERT_EQ(begun.size(), 1u);
  EXPECT_EQ(begun[0].contact.b, next);
}

}  // namespace
}  // namespace physics
