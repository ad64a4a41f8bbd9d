// Ray casts for game code: they strike colliders where their objects are at the moment of the
// cast, in the shapes and sizes the fields and the object scale give, and pass through the
// shooter's own colliders when asked to.
#include "tests/physics_components/physics_test_world.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using physics::BoxCollider;
using physics::CapsuleCollider;
using physics::SphereCollider;
using physics_fixtures::PhysicsWorld;
using physics_fixtures::UpdateHook;

// A ray along +x at the crate's height, from the plateau west of it. The crate (2 m, centred on
// (-5, 5, 5)) is struck at x = -6.
std::optional<physics::RaycastHit> castAtCrate(PhysicsWorld& w) {
  // The crate's near face is 3 m away, and 8 m ends at x = -1, past its far face at -4.
  return w.physics().raycast({-9.0f, 5.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, 8.0f);
}

// False both when nothing is struck and when something else is.
bool strikesCrate(PhysicsWorld& w, const engine::GameObject& crate) {
  const auto hit = castAtCrate(w);
  return hit && hit->object == &crate;
}

TEST(Rays, StrikeTheCrateFaceOnWithItsCollider) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  const auto hit = castAtCrate(w);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &w.object("/Crate"));
  EXPECT_EQ(hit->collider, w.object("/Crate").getComponent<BoxCollider>());
  EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
  EXPECT_NEAR(hit->point.x, -6.0f, 1e-3f);
  // The normal points back towards the shooter, against the ray.
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
  // This segment stops at x = -6.5, half a metre before the face.
  const auto segment = w.physics().linecast({-9.0f, 5.0f, 5.0f}, {-6.5f, 5.0f, 5.0f});
  EXPECT_FALSE(segment) << "a segment ending short of the crate struck it";
  // No direction and no length both count as a miss, not as an error.
  EXPECT_FALSE(w.physics().raycast({-9.0f, 5.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, 8.0f));
  EXPECT_FALSE(w.physics().raycast({-9.0f, 5.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, 0.0f));
}

// A way to take the crate out of play and the step that undoes it. The functions are plain
// pointers, so the lambdas below cannot capture and get all they need as arguments.
struct Toggle {
  const char* name;
  void (*off)(engine::GameObject& crate, PhysicsWorld& w);
  void (*on)(engine::GameObject& crate, PhysicsWorld& w);
};

const Toggle kToggles[] = {
    {"ObjectDeactivated", [](engine::GameObject& c, PhysicsWorld&) { c.setActive(false); },
     [](engine::GameObject& c, PhysicsWorld&) { c.setActive(true); }},
    {"ColliderDisabled",
     [](engine::GameObject& c, PhysicsWorld&) { c.getComponent<BoxCollider>()->setEnabled(false); },
     [](engine::GameObject& c, PhysicsWorld&) { c.getComponent<BoxCollider>()->setEnabled(true); }},
    {"ParentDeactivated",
     [](engine::GameObject& c, PhysicsWorld& w) {
       // The shed stands at the origin, so hanging the crate under it leaves the crate where it
       // was. Only the parent is switched off; the crate's own active flag is not touched.
       engine::GameObject& shed = w.create("Shed", {0.0f, 0.0f, 0.0f});
       c.transform().setParent(&shed.transform());
       shed.setActive(false);
     },
     [](engine::GameObject& c, PhysicsWorld&) { c.parent()->setActive(true); }},
};

void PrintTo(const Toggle& toggle, std::ostream* out) {
  *out << toggle.name;
}

class CrateToggle : public testing::TestWithParam<Toggle> {};

TEST_P(CrateToggle, RaysMissTheCrateWhileItIsOffAndStrikeItAgainWhenBack) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& crate = w.object("/Crate");
  ASSERT_TRUE(strikesCrate(w, crate));
  // Taken while the crate is in play, so the later counts hold whatever else the scene contains.
  const size_t bodies = w.physics().bodyCount();
  GetParam().off(crate, w);
  // Asked before any frame has run: switching off must show at once, and the two frames further
  // down check that it lasts.
  EXPECT_FALSE(strikesCrate(w, crate));
  // The body leaves the count entirely, so being off is more than being skipped by rays.
  EXPECT_EQ(w.physics().bodyCount(), bodies - 1);
  w.frames(2);
  EXPECT_FALSE(strikesCrate(w, crate));
  GetParam().on(crate, w);
  EXPECT_TRUE(strikesCrate(w, crate)) << "at once";
  w.frames(2);
  EXPECT_TRUE(strikesCrate(w, crate)) << "frames later";
  // Back to the same number: switching on again must not leave a second body behind.
  EXPECT_EQ(w.physics().bodyCount(), bodies);
}

INSTANTIATE_TEST_SUITE_P(Ways, CrateToggle, testing::ValuesIn(kToggles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rays, MissTheCrateOnceItIsDestroyed) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  w.world->destroy(w.object("/Crate"));
  // Destroying is followed by a frame before the checks, so the test does not say whether the
  // crate is gone earlier than that.
  w.frames(1);
  EXPECT_FALSE(castAtCrate(w));
  EXPECT_EQ(w.physics().bodyCount(), 2u);
}

// The parameter is the time scale: 1 for a running game, 0 for a paused one.
class SameFrame : public testing::TestWithParam<float> {};

// An animal moved in its update and shot in the same frame: the ray must find the head where
// the walk put it, whether the game runs or is paused.
TEST_P(SameFrame, RayStrikesAColliderWhereItsObjectWasJustMoved) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& deer = w.create("Deer", {0.0f, 4.0f, -6.0f});
  engine::GameObject& head = w.world->createObject("Head");
  head.transform().setParent(&deer.transform(), false);
  // Puts the head at (0, 5.5, -5.2) in the world: the deer's (0, 4, -6) plus this offset.
  head.transform().setLocalPosition({0.0f, 1.5f, 0.8f});
  head.addComponent<SphereCollider>()->radius = 0.3f;
  w.world->setTimeScale(GetParam());
  // Lets a frame pass with the head at its old place, so the later cast has a position that could
  // be out of date.
  w.frames(1);

  // Declared outside the callback, which fills them during the frame; the checks come afterwards.
  std::optional<physics::RaycastHit> atNew, atOld, crateAtNew;
  auto* hunter = w.create("Hunter", {0.0f, 0.0f, 0.0f}).addComponent<UpdateHook>();
  int updates = 0;
  hunter->action = [&] {
    // Counts each update but acts only in the first, as a second one would move the deer another 4
    // m.
    if (updates++ > 0) return;
    // Only the parent is moved. The head has to follow to (4, 5.5, -5.2) without being touched
    // itself.
    deer.transform().translate({4.0f, 0.0f, 0.0f}, engine::Space::World);
    // The crate is 2 m wide, so its near face comes to z = 5.
    w.object("/Crate").transform().setPosition({6.0f, 5.0f, 6.0f});
    atNew = w.physics().linecast({4.0f, 5.5f, -12.0f}, {4.0f, 5.5f, 0.0f});
    // The same cast through the place the head has left. A hit here would mean the collider stayed
    // behind.
    atOld = w.physics().linecast({0.0f, 5.5f, -12.0f}, {0.0f, 5.5f, 0.0f});
    crateAtNew = w.physics().linecast({6.0f, 5.0f, -2.0f}, {6.0f, 5.0f, 12.0f});
  };
  w.frames(2);
  // Two updates in two frames, also at time scale 0: updates go on while the game is paused.
  EXPECT_EQ(updates, 2);
  ASSERT_TRUE(atNew);
  EXPECT_EQ(atNew->object, &head);
  // The head's centre minus its radius, -5.5, is the side facing a ray that comes from z = -12.
  EXPECT_NEAR(atNew->point.z, -5.2f - 0.3f, 1e-3f);
  EXPECT_FALSE(atOld);
  ASSERT_TRUE(crateAtNew);
  EXPECT_EQ(crateAtNew->object, &w.object("/Crate"));
  EXPECT_NEAR(crateAtNew->point.z, 5.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, SameFrame, testing::Values(1.0f, 0.0f));

struct IgnoreCase {
  const char* name;
  engine::Vec3 origin;
  // Ignoring an object also covers its children but not its parent: with the gun ignored, the
  // shooter's capsule can still be struck.
  const char* ignore;    // path, "" for none
  // From the eye the expected object is never the shooter, although the capsule surrounds that
  // point: a ray that starts inside a shape does not strike it.
  const char* expected;  // path of the object struck
};

// The shooter stands at (0, 4, -5) facing +z: a capsule body and, as a child, a gun box that
// reaches out of the capsule in front of the eye. The crate beyond is at x = -5, so the rays aim
// along +z at x = 0 and strike a target crate placed at (0, 5, 5).
const IgnoreCase kIgnoreCases[] = {
    {"FromTheEyeStrikesTheOwnGun", {0.0f, 5.0f, -5.0f}, "", "/Shooter/Gun"},
    {"FromTheEyeIgnoringTheShooter", {0.0f, 5.0f, -5.0f}, "/Shooter", "/Target"},
    {"FromTheEyeIgnoringTheGun", {0.0f, 5.0f, -5.0f}, "/Shooter/Gun", "/Target"},
    {"FromTheEyeIgnoringAnotherObject", {0.0f, 5.0f, -5.0f}, "/Target", "/Shooter/Gun"},
    {"FromBehindStrikesTheShooter", {0.0f, 5.0f, -12.0f}, "", "/Shooter"},
    {"FromBehindIgnoringTheShooter", {0.0f, 5.0f, -12.0f}, "/Shooter", "/Target"},
    {"FromBehindIgnoringTheGun", {0.0f, 5.0f, -12.0f}, "/Shooter/Gun", "/Shooter"},
};

void PrintTo(const IgnoreCase& c, std::ostream* out) {
  *out << c.name;
}

class Ignore : public testing::TestWithParam<IgnoreCase> {};

TEST_P(Ignore, SkipsTheIgnoredObjectAndItsChildren) {
  PhysicsWorld w;
  w.world->loadNow("Field");
  engine::GameObject& shooter = w.create("Shooter", {0.0f, 4.0f, -5.0f});
  // The default capsule is 2 m tall. Raised by 1 it spans y from 4 to 6 and stands on the
  // shooter's position, with the eye at its centre.
  shooter.addComponent<CapsuleCollider>()->center = {0.0f, 1.0f, 0.0f};
  engine::GameObject& gun = w.world->createObject("Gun");
  gun.transform().setParent(&shooter.transform(), false);
  gun.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
  // The gun lies along z from -4.9 to -4.1. The capsule ends at -4.5, so the gun starts inside it
  // and reaches 0.4 m out.
  gun.addComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.8f};
  w.create("Target", {0.0f, 5.0f, 5.0f}).addComponent<BoxCollider>();

  const IgnoreCase& c = GetParam();
  // No path means a null ignore; object() is not asked, since it throws for a path it cannot find.
  const engine::GameObject* ignore = *c.ignore ? &w.object(c.ignore) : nullptr;
  const auto hit = w.physics().raycast(c.origin, {0.0f, 0.0f, 1.0f}, 30.0f, ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->path(), c.expected);
  // Ties the reported distance to the reported point, whichever object was struck.
  EXPECT_NEAR(hit->distance, glm::distance(c.origin, hit->point), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shots, Ignore, testing::ValuesIn(kIgnoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExtentCase {
  const char* name;
  // Called once the child already hangs under the parent, so it can change either of them.
  void (*build)(engine::GameObject& parent, engine::GameObject& child);
  engine::Vec3 centre;       // world, of the shape
  engine::Vec3 halfExtents;  // world, along x, y, z
};

const ExtentCase kExtents[] = {
    {"BoxWithACentre",
     [](engine::GameObject&, engine::GameObject& o) {
       auto* box = o.addComponent<BoxCollider>();
       // The collider's size is the full extent, so 2 x 1 x 4 gives half extents of 1, 0.5 and 2.
       box->size = {2.0f, 1.0f, 4.0f};
       box->center = {0.0f, 0.5f, 0.0f};
     },
     {0.0f, 20.5f, 0.0f},
     {1.0f, 0.5f, 2.0f}},
    {"BoxUnderAScaledParent",
     [](engine::GameObject& p, engine::GameObject& o) {
       // The parent's scale reaches both size and centre: 0.5 * 2 moves the centre to x = 1, and
       // the half extents become 1, 0.5 and 1.5.
       p.transform().setLocalScale({2.0f, 1.0f, 3.0f});
       o.addComponent<BoxCollider>()->center = {0.5f, 0.0f, 0.0f};
     },
     {1.0f, 20.0f, 0.0f},
     {1.0f, 0.5f, 1.5f}},
    {"TurnedBox",
     [](engine::GameObject&, engine::GameObject& o) {
       // A quarter turn about y swaps the x and z extents; y stays as it was.
       o.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
       o.addComponent<BoxCollider>()->size = {2.0f, 1.0f, 4.0f};
     },
     {0.0f, 20.0f, 0.0f},
     {2.0f, 0.5f, 1.0f}},
    {"SphereTakesTheLargestAxis",
     [](engine::GameObject&, engine::GameObject& o) {
       // The default radius of 0.5 times the largest factor, 3, gives 1.5 on all three axes, not
       // only on x.
       o.transform().setLocalScale({3.0f, 1.0f, 1.0f});
       o.addComponent<SphereCollider>();
     },
     {0.0f, 20.0f, 0.0f},
     {1.5f, 1.5f, 1.5f}},
    {"CapsuleAlongY",
     [](engine::GameObject&, engine::GameObject& o) { o.addComponent<CapsuleCollider>(); },
     {0.0f, 20.0f, 0.0f},
     {0.5f, 1.0f, 0.5f}},
    {"CapsuleStretched",
     [](engine::GameObject& p, engine::GameObject& o) {
       // Doubling y stretches the default height of 2 to 4 and lifts the centre offset from 1 to
       // 2, so the middle is at y = 22. The radius follows x and z and stays 0.25.
       p.transform().setLocalScale({1.0f, 2.0f, 1.0f});
       auto* capsule = o.addComponent<CapsuleCollider>();
       capsule->radius = 0.25f;
       capsule->center = {0.0f, 1.0f, 0.0f};
     },
     {0.0f, 22.0f, 0.0f},
     {0.25f, 2.0f, 0.25f}},
};

void PrintTo(const ExtentCase& c, std::ostream* out) {
  *out << c.name;
}

class Extents : public testing::TestWithParam<ExtentCase> {};

// Rays from the six sides find each face where the fields and the world scale put it.
TEST_P(Extents, CollidersTakeTheirFieldsAndTheWorldScale) {
  PhysicsWorld w;
  engine::GameObject& parent = w.create("Parent", {0.0f, 20.0f, 0.0f});
  engine::GameObject& child = w.world->createObject("Shape");
  // With false the child keeps its local values instead of its world ones, so it sits on the
  // parent at y = 20.
  child.transform().setParent(&parent.transform(), false);
  GetParam().build(parent, child);
  const engine::Vec3 c = GetParam().centre;
  const engine::Vec3 h = GetParam().halfExtents;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      // Starts 10 m outside along one axis and aims at the centre, so only the face on that side
      // can be met first.
      engine::Vec3 from = c;
      from[axis] += side * 10.0f;
      const auto hit = w.physics().linecast(from, c);
      ASSERT_TRUE(hit) << "axis " << axis << " side " << side;
      EXPECT_EQ(hit->object, &child);
      // Only the coordinate along the ray is compared: centre plus or minus the half extent, such
      // as 1 - 1 = 0 for the low x face under the scaled parent.
      EXPECT_NEAR(hit->point[axis], c[axis] + side * h[axis], 2e-3f)
          << "axis " << axis << " side " << side;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Extents, testing::ValuesIn(kExtents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rays, SeeAColliderReshapedOrRescaledInCode) {
  PhysicsWorld w;
  engine::GameObject& post = w.create("Post", {0.0f, 20.0f, 0.0f});
  auto* box = post.addComponent<BoxCollider>();
  // Reads the hit without testing it, so the box must always cross the line from x = 10 to 0. No
  // frame runs between the changes, so each cast has to pick up the latest values itself.
  auto faceX = [&] {
    return w.physics().linecast({10.0f, 20.0f, 0.0f}, {0.0f, 20.0f, 0.0f})->point.x;
  };
  EXPECT_NEAR(faceX(), 0.5f, 1e-3f);
  box->size = {3.0f, 1.0f, 1.0f};
  EXPECT_NEAR(faceX(), 1.5f, 1e-3f);
  post.transform().setLocalScale({2.0f, 1.0f, 1.0f});
  // Half of the size 3 is 1.5, and the object's scale of 2 makes it 3.
  EXPECT_NEAR(faceX(), 3.0f, 1e-3f);
  box->center = {-1.0f, 0.0f, 0.0f};
  // The centre is scaled too: -1 * 2 shifts the box by -2, and 3 - 2 = 1.
  EXPECT_NEAR(faceX(), 1.0f, 1e-3f);
  // Each reshaping must replace the old body; leaving it in the world would raise this count.
  EXPECT_EQ(w.physics().bodyCount(), 1u);
}

}  // namespace
