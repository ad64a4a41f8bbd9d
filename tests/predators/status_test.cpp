// Damage and the ragdoll swap of Status on the fixture scene "Status", and the bullet removal of
// BulletHit and Bulletdestroy on "Bullets".
#include "animals/damage/status.h"

#include "level/gui_score.h"
#include "level/play_state.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/shooter/bullet_time_camera.h"
#include "tests/predators/predator_world.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

namespace predators_test {
namespace {

const engine::Vec3 kThrow{0.0f, 3.0f, 8.0f};  // N s

// The ragdoll in the scene, null when there is none.
engine::GameObject* ragdoll(const PredatorWorld& w) {
  for (const char* name : {"/RagdollA", "/RagdollB", "/RagdollC"}) {
    // A ragdoll already marked as destroyed does not count, even if find() still returns it.
    if (engine::GameObject* o = w.world->find(name); o && !o->isDestroyed()) return o;
  }
  return nullptr;
}

// A quaternion and its negative are the same rotation, so the absolute value of the dot product is
// compared: it is 1 for equal rotations of either sign.
void expectSamePose(const engine::Transform& living, const engine::Transform& dead) {
  EXPECT_LT(glm::distance(living.position(), dead.position()), 1e-5f) << dead.gameObject().path();
  EXPECT_GT(std::abs(glm::dot(living.rotation(), dead.rotation())), 1.0f - 1e-5f)
      << dead.gameObject().path();
}

// Hit points go from 100 to 60, 20 and then -20. The swap happens inside the third ApplyDamage, so
// the ragdoll is checked before the next frame, while the living deer can still be compared with
// it.
TEST(Status, TwoHitsOfFortyLeaveTwentyAndTheThirdSwapsToARagdollThrownByItsRoot) {
  PredatorWorld w("Status");
  w.frames(1);
  auto& status = w.component<animals::Status>("/Deer");
  status.ApplyDamage(40, kThrow);
  status.ApplyDamage(40, kThrow);
  EXPECT_EQ(status.hp, 20);
  w.frames(1);
  ASSERT_NE(w.world->find("/Deer"), nullptr);
  EXPECT_EQ(ragdoll(w), nullptr);

  // The living leg moves under its own body; the ragdoll's leg takes its velocity.
  auto& leg = w.component<physics::Rigidbody>("/Deer/Root/Leg");
  leg.setVelocity({1.0f, 0.0f, 0.0f});
  // These references belong to the living deer, which is removed at the end of the next frame;
  // they must not be used after that step.
  const engine::Transform& livingRoot = w.object("/Deer/Root").transform();
  const engine::Transform& livingLeg = w.object("/Deer/Root/Leg").transform();

  // The last argument is the index into the list of ragdolls, so 1 picks the second, RagdollB.
  status.ApplyDamage(40, kThrow, 1);
  EXPECT_EQ(status.hp, -20);
  engine::GameObject* body = ragdoll(w);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->name(), "RagdollB");
  engine::GameObject& root = *w.world->find("/RagdollB/Root");
  expectSamePose(w.object("/Deer").transform(), body->transform());
  expectSamePose(livingRoot, root.transform());
  expectSamePose(livingLeg, w.object("/RagdollB/Root/Leg").transform());
  // Root: 2 kg, so the impulse gives half its size in metres per second.
  const engine::Vec3 rootVelocity = root.getComponent<physics::Rigidbody>()->velocity();
  EXPECT_LT(glm::distance(rootVelocity, kThrow / 2.0f), 1e-4f);
  const engine::Vec3 legVelocity = w.component<physics::Rigidbody>("/RagdollB/Root/Leg").velocity();
  EXPECT_LT(glm::distance(legVelocity, engine::Vec3(1, 0, 0)), 1e-4f);
  // The tail has no living counterpart and keeps the template's place under the root.
  EXPECT_EQ(w.object("/RagdollB/Root/Tail").transform().localPosition(),
            engine::Vec3(0.0f, 0.1f, -0.6f));
  EXPECT_EQ(level::playState(*w.world).score, 1);
  EXPECT_EQ(w.component<shooter::BulletTimeCamera>("/ActionCam").followTarget.get(), body);

  w.frames(1);
  EXPECT_EQ(w.world->find("/Deer"), nullptr) << "the living deer is gone at the end of the frame";
  // With the frame above this makes 1 + 294 = 295 frames, just under the 300 of five seconds; the
  // 12 frames that follow bring it to 307, just past them.
  w.seconds(4.9f);
  EXPECT_NE(ragdoll(w), nullptr);
  w.seconds(0.2f);
  EXPECT_EQ(ragdoll(w), nullptr) << "a ragdoll lives 5 s";
}

// Setting the deer as the camera's target root before the kill changes what is followed: the
// ragdoll's Root here, but the ragdoll's top object in the test above, which sets no target root.
TEST(Status, TheCameraFollowsTheRagdollsRootWhenTheShotFoundThisAnimal) {
  PredatorWorld w("Status");
  w.frames(1);
  auto& camera = w.component<shooter::BulletTimeCamera>("/ActionCam");
  camera.setTargetRoot(&w.object("/Deer"));
  w.component<animals::Status>("/Deer").ApplyDamage(100, kThrow, 0);
  EXPECT_EQ(camera.followTarget.get(), w.world->find("/RagdollA/Root"));
}

// No index is passed, so the choice is random. Each seed is played in two separate worlds, which
// must agree on the ragdoll, and the six seeds together must give at least two different ones.
TEST(Status, DeathPicksItsRagdollFromTheListWithTheWorldsRandomness) {
  std::set<std::string> picked;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    PredatorWorld w("Status");
    // Replaces the fixture's seed of 1 before the first frame. The second world does so at the
    // same point, so that both draw the same sequence of numbers.
    w.world->random().reseed(seed);
    w.frames(1);
    w.component<animals::Status>("/Deer").ApplyDamage(100, kThrow);
    engine::GameObject* body = ragdoll(w);
    ASSERT_NE(body, nullptr) << "seed " << seed;
    picked.insert(body->name());

    PredatorWorld again("Status");
    again.world->random().reseed(seed);
    again.frames(1);
    again.component<animals::Status>("/Deer").ApplyDamage(100, kThrow);
    ASSERT_NE(ragdoll(again), nullptr);
    EXPECT_EQ(ragdoll(again)->name(), body->name()) << "seed " << seed;
  }
  EXPECT_GT(picked.size(), 1u) << "more than one template is ever chosen";
}

class DeadOutOfRange : public testing::TestWithParam<int> {};

// Damage of 150 takes the deer from 100 to -50, but the bad index leaves it in place without a
// ragdoll or score, and calling Dead directly changes nothing either. The deer can still be
// killed: one more point of damage with index 2, the last valid one, makes the swap.
TEST_P(DeadOutOfRange, DoesNothingAndLaterDamageTriesAgain) {
  PredatorWorld w("Status");
  w.frames(1);
  auto& status = w.component<animals::Status>("/Deer");
  status.ApplyDamage(150, kThrow, GetParam());
  EXPECT_EQ(status.hp, -50);
  status.Dead(GetParam());
  w.frames(1);
  ASSERT_NE(w.world->find("/Deer"), nullptr);
  EXPECT_EQ(ragdoll(w), nullptr);
  EXPECT_EQ(level::playState(*w.world).score, 0);

  status.ApplyDamage(1, kThrow, 2);
  EXPECT_NE(ragdoll(w), nullptr);
}

// The list has three ragdolls, with indices 0 to 2: -1 lies below it, 3 is the first past its end
// and 7 is farther out.
INSTANTIATE_TEST_SUITE_P(Indices, DeadOutOfRange, testing::Values(-1, 3, 7));

// With an empty list there is nothing to swap to, so the deer stays in the scene even though its
// hit points reach exactly 0.
TEST(Status, AnAnimalWithoutRagdollsStaysAlive) {
  PredatorWorld w("Status");
  w.frames(1);
  auto& status = w.component<animals::Status>("/Deer");
  status.deadbody.clear();
  status.ApplyDamage(100, kThrow);
  w.frames(1);
  EXPECT_NE(w.world->find("/Deer"), nullptr);
  EXPECT_EQ(status.hp, 0);
}

TEST(Status, ABrokenRagdollTemplateIsReportedAndTheAnimalStays) {
  PredatorWorld w("Status");
  w.frames(1);
  auto& status = w.component<animals::Status>("/Deer");
  // The list now has one entry, so index 0 is in range and the failure comes from the missing
  // template, not from the index check.
  status.deadbody = {engine::PrefabAsset{{"prefabs/missing.yaml"}}};
  status.ApplyDamage(100, kThrow, 0);
  w.frames(1);
  EXPECT_NE(w.world->find("/Deer"), nullptr);
  bool reported = false;
  for (const std::string& line : w.world->log().lines()) {
    // The line must begin with the animal's path and "ragdoll: ", while the template's file name
    // may stand anywhere in it.
    reported = reported || (line.find("/Deer: ragdoll: ") == 0 &&
                            line.find("prefabs/missing.yaml") != std::string::npos);
  }
  EXPECT_TRUE(reported);
}

// The component's name only labels the case; the test itself reads just the two object paths.
struct BulletCase {
  const char* component;
  const char* bullet;  // tagged "Bullet"
  const char* ball;    // untagged
};

// Names the case in test output.
void PrintTo(const BulletCase& c, std::ostream* out) {
  *out << c.component;
}

class BulletRemoval : public testing::TestWithParam<BulletCase> {};

// The ball is the control: it must have come down and still exist, which shows that objects
// without the bullet tag are left alone.
TEST_P(BulletRemoval, BulletsThatTouchAreDestroyedAndOtherObjectsStay) {
  PredatorWorld w("Bullets");
  // Gives both objects time to fall and touch before the single check at the end.
  w.seconds(1.5f);
  EXPECT_EQ(w.world->find(GetParam().bullet), nullptr);
  engine::GameObject* ball = w.world->find(GetParam().ball);
  ASSERT_NE(ball, nullptr);
  EXPECT_LT(ball->transform().position().y, 1.0f) << "it landed on the slab";
}

INSTANTIATE_TEST_SUITE_P(BothComponents, BulletRemoval,
                         testing::Values(BulletCase{"BulletHit", "/CatcherBullet", "/CatcherBall"},
                                         BulletCase{"Bulletdestroy", "/KeeperBullet",
                                                    "/KeeperBall"}),
                         [](const testing::TestParamInfo<BulletCase>& info) {
                           return std::string(info.param.component);
                         });

}  // namespace
}  // namespace predators_test
