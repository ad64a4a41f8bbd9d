// Rigid bodies: falling, freezing with the game, joining a collider at run time, their mass and
// impulses, the colliders they carry, and collision hooks that destroy what they touch.
#include "tests/physics_components/physics_test_world.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using physics::ForceMode;
using physics::Rigidbody;
using physics::SphereCollider;
using physics_fixtures::kPlateauHeight;
using physics_fixtures::PhysicsWorld;

// Half a second of free fall is frozen for 60 frames and then released. The snapshots are copies,
// so the later checks compare against the state before the freeze and not against live values.
TEST(Rigidbody, TimeScaleZeroFreezesAFallingBody) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::Transform& ball = w.object("/Ball").transform();
  auto* body = w.object("/Ball").getComponent<Rigidbody>();
  w.frames(30);
  const engine::Vec3 position = ball.position();
  const engine::Vec3 velocity = body->velocity();
  // At 9.81 m/s² half a second gives about -4.9 m/s. Without this guard a ball that had never
  // started to fall would pass the freeze checks below.
  ASSERT_LT(velocity.y, -4.0f);

  w.world->setTimeScale(0.0f);
  w.frames(60);
  // Equality is exact here because a frozen world must not run even a tiny step, and a tolerance
  // could hide slow drift.
  EXPECT_EQ(ball.position(), position);
  EXPECT_EQ(body->velocity(), velocity);

  w.world->setTimeScale(1.0f);
  w.frames(1);
  // The first frame after the freeze must cover at least the old velocity times 1/60 s, about 8
  // cm, with 1 mm of slack. A body that lost its velocity while frozen would move only a few
  // millimetres and fail.
  EXPECT_LT(ball.position().y, position.y + velocity.y / 60.0f + 1e-3f);
}

// One way of setting up a Rigidbody that joins an object already in the world. The configure
// member is a plain function pointer, so the lambdas in the table cannot capture anything.
struct LateBody {
  // Doubles as the test name suffix, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* name;
  bool withCollider;
  void (*configure)(Rigidbody& body);
  bool falls;
  float mass;  // expected on the body
};

// The bird's collider is a 0.3 m sphere at (0, 8, -6), over the plateau.
const LateBody kLateBodies[] = {
    {"FallingBirdRule", true,
     [](Rigidbody& b) {
       b.setUseGravity(true);
       b.setMass(5000.0f);
     },
     true, 5000.0f},
    {"FieldsWrittenDirectly", true, [](Rigidbody& b) { b.mass = 5000.0f; }, true, 5000.0f},
    {"GravityOff", true, [](Rigidbody& b) { b.setUseGravity(false); }, false, 1.0f},
    {"Kinematic", true, [](Rigidbody& b) { b.setIsKinematic(true); }, false, 1.0f},
    {"KinematicThenDynamic", true,
     [](Rigidbody& b) {
       // The setter makes the body kinematic and the plain field write undoes it. The row expects
       // a fall, so a field written directly after a setter call has to reach the body too.
       b.setIsKinematic(true);
       b.isKinematic = false;
     },
     true, 1.0f},
    {"MassBelowTheMinimum", true, [](Rigidbody& b) { b.setMass(-3.0f); }, true,
     Rigidbody::kMinMass},
    {"WithoutAColliderItsOwnSphere", false, [](Rigidbody&) {}, true, 1.0f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; otherwise failures would not print the row's name.
void PrintTo(const LateBody& c, std::ostream* out) {
  *out << c.name;
}

class LateRigidbody : public testing::TestWithParam<LateBody> {};

// The bird first stands for 10 frames with or without a collider, and only then gets its
// Rigidbody. That order makes the Rigidbody take over a collider the physics world already knows,
// instead of both being set up together.
TEST_P(LateRigidbody, AddedAtRunTimeMovesTheObjectAsItsFieldsSay) {
  const LateBody& c = GetParam();
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& bird = w.create("Bird", {0.0f, 8.0f, -6.0f});
  if (c.withCollider) bird.addComponent<SphereCollider>()->radius = 0.3f;
  w.frames(10);
  // Taken after the collider has its own static body. Adding the Rigidbody must then leave the
  // count alone, while the row without a collider gains one body for the Rigidbody's own sphere.
  const size_t bodies = w.physics().bodyCount();

  auto* body = bird.addComponent<Rigidbody>();
  c.configure(*body);
  // In 2.5 s a free fall would cover about 30 m, so the falling rows have time to land from 8 m
  // and settle.
  w.frames(150);
  const float radius = c.withCollider ? 0.3f : Rigidbody::kDefaultSphereRadius;
  const engine::Vec3 at = bird.transform().position();
  // A resting sphere has its centre one radius above the ground; the rows that do not fall must
  // still be at their starting height.
  EXPECT_NEAR(at.y, c.falls ? kPlateauHeight + radius : 8.0f, 0.02f);
  EXPECT_NEAR(at.x, 0.0f, 0.01f);
  EXPECT_NEAR(at.z, -6.0f, 0.01f);
  // Read from the physics world rather than from the component, so it proves that the configured
  // value, or the minimum in its place, arrived there.
  EXPECT_FLOAT_EQ(w.physics().physicsWorld().mass(body->body()), c.mass);
  EXPECT_EQ(w.physics().bodyCount(), c.withCollider ? bodies : bodies + 1);
  if (c.withCollider) {
    EXPECT_EQ(body->body(), bird.getComponent<SphereCollider>()->body());
  }
  // The ray runs from y 20 down to y -10, so it meets the bird whether it hangs at 8 or lies on
  // the plateau.
  EXPECT_EQ(w.physics().raycast({0.0f, 20.0f, -6.0f}, {0.0f, -1.0f, 0.0f}, 30.0f)->object, &bird);
}

INSTANTIATE_TEST_SUITE_P(Birds, LateRigidbody, testing::ValuesIn(kLateBodies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, AKinematicBodyFollowsItsObject) {
  PhysicsWorld w;
  engine::GameObject& lift = w.create("Lift", {0.0f, 20.0f, 0.0f});
  lift.addComponent<physics::BoxCollider>();
  lift.addComponent<Rigidbody>()->setIsKinematic(true);
  w.frames(1);
  // Moved through its transform only. For a kinematic body the object leads and the body follows,
  // so the next frame must not write the old pose back.
  lift.transform().setPosition({5.0f, 20.0f, 0.0f});
  w.frames(1);
  EXPECT_EQ(lift.transform().position(), engine::Vec3(5.0f, 20.0f, 0.0f));
  EXPECT_EQ(w.physics().linecast({5.0f, 30.0f, 0.0f}, {5.0f, 10.0f, 0.0f})->object, &lift);
}

TEST(Rigidbody, MovingTheObjectInCodeTeleportsItsBodyAndKeepsItsVelocity) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& ball = w.object("/Ball");
  auto* body = ball.getComponent<Rigidbody>();
  w.frames(20);
  const engine::Vec3 velocity = body->velocity();
  ball.transform().setPosition({-20.0f, 30.0f, 20.0f});
  // No frame runs between the move and this cast, so the query has to see the new place without
  // waiting for a physics step.
  EXPECT_EQ(w.physics().linecast({-20.0f, 40.0f, 20.0f}, {-20.0f, 20.0f, 20.0f})->object, &ball);
  EXPECT_EQ(body->velocity(), velocity);
  w.frames(1);
  EXPECT_NEAR(ball.transform().position().x, -20.0f, 1e-4f);
  EXPECT_LT(ball.transform().position().y, 30.0f);
}

TEST(Rigidbody, DisabledItLeavesAStaticColliderWhereTheObjectIs) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& ball = w.object("/Ball");
  w.frames(30);
  ball.getComponent<Rigidbody>()->setEnabled(false);
  const engine::Vec3 at = ball.transform().position();
  w.frames(30);
  EXPECT_EQ(ball.transform().position(), at);
  // Disabling the Rigidbody drops the speed of the half-second fall; the velocity reads zero
  // afterwards.
  EXPECT_EQ(ball.getComponent<Rigidbody>()->velocity(), engine::Vec3(0.0f));
  // The scene has three bodies with the ball among them. Still three means the ball's moving body
  // gave way to exactly one static body, neither lost nor doubled.
  EXPECT_EQ(w.physics().bodyCount(), 3u);
  // Zero mass is how the physics world reports a static body.
  EXPECT_EQ(w.physics().physicsWorld().mass(ball.getComponent<SphereCollider>()->body()), 0.0f);
  EXPECT_EQ(w.physics().linecast(at + engine::Vec3(0, 5, 0), at)->object, &ball);
}

class Impulse : public testing::TestWithParam<float> {};

// An impulse changes velocity by impulse divided by mass, so mass times v must give v for every
// mass. For 5000 kg the impulse is (15000, 0, -20000) and the result is still (3, 0, -4).
TEST_P(Impulse, OfMassTimesVelocityGivesThatVelocity) {
  const float mass = GetParam();
  PhysicsWorld w;
  engine::GameObject& rock = w.create("Rock", {0.0f, 50.0f, 0.0f});
  rock.addComponent<SphereCollider>();
  auto* body = rock.addComponent<Rigidbody>();
  body->setUseGravity(false);
  body->setMass(mass);
  const engine::Vec3 v{3.0f, 0.0f, -4.0f};
  body->addForce(mass * v, ForceMode::Impulse);
  EXPECT_NEAR(glm::distance(body->velocity(), v), 0.0f, 1e-4f);
  // One second at constant velocity moves the rock by exactly v, which holds only with gravity off
  // and no noticeable damping.
  w.frames(60);
  EXPECT_NEAR(glm::distance(rock.transform().position(), engine::Vec3(3.0f, 50.0f, -4.0f)), 0.0f,
              1e-3f);

  // VelocityChange ignores mass, so the same 2 m/s is added in each run.
  body->addForce({0.0f, 2.0f, 0.0f}, ForceMode::VelocityChange);
  EXPECT_NEAR(glm::distance(body->velocity(), engine::Vec3(3.0f, 2.0f, -4.0f)), 0.0f, 1e-4f);

  // Cleared so that the z speed checked below comes from the off-centre push alone.
  body->setVelocity({0.0f, 0.0f, 0.0f});
  body->addForceAtPosition({0.0f, 0.0f, mass},
                           rock.transform().position() + engine::Vec3(0.5f, 0, 0));
  EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
  // The torque is the arm (0.5, 0, 0) crossed with the push (0, 0, mass), which gives (0, -0.5 ×
  // mass, 0), hence the negative y spin.
  EXPECT_LT(body->angularVelocity().y, 0.0f) << "pushed +z on its +x side, it turns clockwise";
}

INSTANTIATE_TEST_SUITE_P(Masses, Impulse, testing::Values(0.5f, 5.0f, 5000.0f));

// A dead bird: a body sphere with a Rigidbody and, on a child, a head sphere that overlaps it.
// Were the head a static body it would shove the falling body sideways; it rides along instead,
// out of the physics world until the Rigidbody goes.
TEST(Rigidbody, CarriesTheCollidersOfItsChildrenWithoutFightingThem) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& bird = w.create("Bird", {0.0f, 8.0f, -6.0f});
  bird.addComponent<SphereCollider>()->radius = 0.3f;
  engine::GameObject& head = w.world->createObject("Head");
  head.transform().setParent(&bird.transform(), false);
  // The centres are about 0.32 m apart and the radii add up to 0.45 m, so the two spheres do
  // overlap.
  head.transform().setLocalPosition({0.25f, 0.2f, 0.0f});
  head.addComponent<SphereCollider>()->radius = 0.15f;
  auto* body = bird.addComponent<Rigidbody>();
  body->setMass(5000.0f);

  w.frames(150);
  const engine::Vec3 at = bird.transform().position();
  EXPECT_NEAR(at.x, 0.0f, 0.01f);
  EXPECT_NEAR(at.y, kPlateauHeight + 0.3f, 0.02f);
  EXPECT_NEAR(at.z, -6.0f, 0.01f);
  EXPECT_NEAR(head.transform().position().x, 0.25f, 0.01f);
  // Straight down through the head into the body below it.
  const engine::Vec3 above = head.transform().position() + engine::Vec3(0.0f, 2.0f, 0.0f);
  // At x 0.25 the body's surface lies about 0.17 m above its centre, just below the head's centre,
  // so this line crosses both spheres and the head would be struck first if it were present.
  const engine::Vec3 below = head.transform().position() - engine::Vec3(0.0f, 1.0f, 0.0f);
  // Returns a path instead of dereferencing blindly, so a miss shows up as a readable mismatch.
  // Both calls cast along the same fixed line.
  auto struck = [&]() -> std::string {
    const auto hit = w.physics().linecast(above, below);
    return hit ? hit->object->path() : "nothing";
  };
  EXPECT_EQ(struck(), "/Bird");

  body->setEnabled(false);
  EXPECT_EQ(struck(), "/Bird/Head");
}

// Ragdoll parts: each has its own Rigidbody, the legs under the torso. Each falls as a body of its
// own, and the written-back poses put every part where its body is.
TEST(Rigidbody, PartsWithBodiesOfTheirOwnFallTogether) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& torso = w.create("Torso", {0.0f, 9.0f, -6.0f});
  torso.addComponent<physics::BoxCollider>()->size = {1.0f, 0.4f, 0.4f};
  torso.addComponent<Rigidbody>()->setMass(30.0f);
  for (float x : {-0.4f, 0.4f}) {
    engine::GameObject& leg = w.world->createObject(x < 0 ? "LeftLeg" : "RightLeg");
    leg.transform().setParent(&torso.transform(), false);
    // The leg's top ends 0.3 m below the torso's centre and the torso's underside is at 0.2 m, so
    // the parts start without touching.
    leg.transform().setLocalPosition({x, -0.6f, 0.0f});
    leg.addComponent<physics::BoxCollider>()->size = {0.15f, 0.6f, 0.15f};
    leg.addComponent<Rigidbody>()->setMass(5.0f);
  }
  w.frames(20);
  const auto& bodies = w.physics().physicsWorld();
  for (const char* path : {"/Torso", "/Torso/LeftLeg", "/Torso/RightLeg"}) {
    engine::GameObject& part = w.object(path);
    const physics::Pose pose = bodies.getTransform(part.getComponent<Rigidbody>()->body());
    // A leg is a child of the torso, so writing the torso's pose also drags the leg's transform
    // along. A leg that is not put back at its own body's pose would be off by the torso's
    // movement.
    EXPECT_NEAR(glm::distance(pose.position, part.transform().position()), 0.0f, 1e-4f) << path;
    EXPECT_LT(part.transform().position().y, 8.5f) << path;
  }
}

class DestroyingHook : public testing::TestWithParam<const char*> {};

// Whichever object's hook destroys the ball at once, the other hook still runs safely and the
// ball's body is gone.
TEST_P(DestroyingHook, MayDestroyWhatItTouches) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& ball = w.object("/Ball");
  // The parameter names the object whose hook destroys the ball, so the ball is removed either
  // from within its own hook or from within the ground's.
  w.object(GetParam()).getComponent<physics_fixtures::CollisionProbe>()->then =
      [&](const engine::Collision&) { w.world->destroyImmediate(ball); };
  w.frames(180);
  int byGround = 0;
  int byBall = 0;
  // The records hold names rather than object pointers, so they can be read after the ball is
  // gone.
  for (const auto& h : physics_fixtures::heard()) {
    (h.receiver == "/Ground" ? byGround : byBall)++;
    EXPECT_EQ(h.other, h.receiver == "/Ground" ? "/Ball" : "/Ground");
  }
  EXPECT_EQ(byGround, 1);
  // The ball may be destroyed before its own hook gets its turn, so hearing nothing is as valid as
  // hearing the hit once.
  EXPECT_LE(byBall, 1);
  EXPECT_EQ(w.physics().bodyCount(), 2u);
  EXPECT_EQ(w.world->find("/Ball"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hooks, DestroyingHook, testing::Values("/Ball", "/Ground"));

}  // namespace
