/*
 * Checks the engine's transforms, rotation helpers, random numbers and link opening against values
 * worked out by hand. The transform tests each build a fresh TestWorld, move objects through world
 * or local setters and read the result back through the other view. The remaining tests need no
 * world and call the engine types directly.
 */
#include "tests/engine/test_world.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;
using fixtures::TestWorld;

// Allows for the rounding that rotations and matrix products leave behind, where exact equality
// would fail.
void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesParentsAndReparentingKeepsIt) {
  TestWorld t;
  auto& parent = t.world->createObject("Parent");
  auto& child = t.world->createObject("Child");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setPosition({10, 0, 4});
  // Reparenting keeps the world pose and recomputes the local one. The offset from the parent is
  // (0, 0, 4), a 90 degree yaw turns local -x into world +z, and scale 2 halves the distance, so
  // the local position becomes (-2, 0, 0).
  child.transform().setParent(&parent.transform());
  expectNear(child.transform().position(), {10, 0, 4});
  expectNear(child.transform().localPosition(), {-2, 0, 0});
  EXPECT_EQ(child.path(), "/Parent/Child");
  EXPECT_EQ(t.world->find("Parent/Child"), &child);
  EXPECT_EQ(t.world->roots().size(), 1u);
  parent.transform().setPosition({0, 0, 0});
  expectNear(child.transform().position(), {0, 0, 4});
  child.transform().setParent(nullptr);
  expectNear(child.transform().position(), {0, 0, 4});
  EXPECT_EQ(t.world->roots().size(), 2u);
}

TEST(Transform, ForwardLookAtRotateAndEulerRoundTrip) {
  TestWorld t;
  auto& o = t.world->createObject("O");
  engine::Transform& tr = o.transform();
  expectNear(tr.forward(), {0, 0, 1});
  tr.setEulerAngles({0, 90, 0});
  expectNear(tr.forward(), {1, 0, 0});
  tr.lookAt({0, 0, -5});
  expectNear(tr.forward(), {0, 0, -1});
  expectNear(tr.eulerAngles(), {0, 180, 0});
  tr.setEulerAngles({30, 0, 0});
  EXPECT_LT(tr.forward().y, 0.0f);  // positive pitch looks down
  tr.setEulerAngles({0, 0, 0});
  tr.rotate(engine::kUp, 45.0f, engine::Space::World);
  tr.rotate(engine::kUp, 45.0f, engine::Space::World);
  expectNear(tr.eulerAngles(), {0, 90, 0});
  // Different Euler triples can describe one rotation, so the round trip compares quaternions, not
  // angles. The absolute value is needed because q and -q are the same rotation.
  for (Vec3 e : {Vec3(10, 20, 30), Vec3(350, 100, 5), Vec3(45, 270, 180)}) {
    const engine::Quat q = engine::quatFromEulerDegrees(e);
    const engine::Quat back = engine::quatFromEulerDegrees(engine::eulerDegreesFromQuat(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
  }
}

TEST(Transform, SlerpAndMoveTowardsLandExactly) {
  const engine::Quat a = engine::quatFromEulerDegrees({0, 0, 0});
  const engine::Quat b = engine::quatFromEulerDegrees({0, 90, 0});
  expectNear(engine::eulerDegreesFromQuat(engine::slerp(a, b, 0.5f)), {0, 45, 0});
  // A factor above 1 stops at the end rotation and does not carry on to 180 degrees.
  expectNear(engine::eulerDegreesFromQuat(engine::slerp(a, b, 2.0f)), {0, 90, 0});
  // The step of 5 is longer than the distance of 1, so the result must be exactly the target,
  // hence EXPECT_EQ.
  EXPECT_EQ(engine::moveTowards({0, 0, 0}, {0, 0, 1}, 5.0f), Vec3(0, 0, 1));
  expectNear(engine::moveTowards({0, 0, 0}, {0, 0, 10}, 2.0f), {0, 0, 2});
  EXPECT_TRUE(engine::approximatelyEqual({1, 1, 1}, {1, 1, 1.000001f}));
  EXPECT_FALSE(engine::approximatelyEqual({1, 1, 1}, {1, 1, 1.001f}));
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.range(1, 4);
    EXPECT_EQ(x, b.range(1, 4));
    differs = differs || x != c.range(1, 4);
    EXPECT_GE(x, 1);
    EXPECT_LT(x, 4);
    const float f = a.value();
    // Keeps b level with a, which has just drawn a value too. Without it the next range() results
    // would come from different places in the sequence.
    b.value();
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.range(5, 5), 5);
}

TEST(Application, OpensOnlyWebLinks) {
  engine::Application app;
  std::vector<std::string> handed;
  app.setUrlOpener([&](const std::string& u) { handed.push_back(u); });
  EXPECT_TRUE(app.openUrl("https://example.org/privacy"));
  EXPECT_TRUE(app.openUrl("http://example.org"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://x",
                          "https://a b", "https://x\n;rm -rf /", "market://details?id=x"}) {
    EXPECT_FALSE(app.openUrl(bad)) << bad;
  }
  // Comparing the whole list also proves that no rejected link reached the opener.
  EXPECT_EQ(handed,
            (std::vector<std::string>{"https://example.org/privacy", "http://example.org"}));
}

}  // namespace
