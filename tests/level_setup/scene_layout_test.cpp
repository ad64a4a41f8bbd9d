// The level scenes as a hunter sees them: for every level, each animal it switches on stands on
// the ground (birds above it), 40 to 150 m from the player's eye, in front of the player, with
// no hill in between.
#include "platform/physics/components/physics_components.h"
#include "platform/shooter/body_hit_marker.h"
#include "tests/level_setup/level_world.h"

#include <cmath>
#include <gtest/gtest.h>

namespace level_setup_tests {
namespace {

using engine::Vec3;

constexpr float kNearest = 40.0f;      // metres from the eye
constexpr float kFarthest = 150.0f;    // metres from the eye
constexpr float kWidestAngle = 50.0f;  // degrees off the player's facing, seen from above
constexpr float kOnTheGround = 0.05f;  // metres between the feet and the terrain
constexpr float kBirdsAbove = -0.05f;  // metres: birds swim on or fly above the ground

bool isBird(const std::string& name) {
  return name.rfind("Eagle", 0) == 0 || name.rfind("eagle", 0) == 0 || name.rfind("Duck", 0) == 0;
}

// Where the player looks from: the rig's camera.
Vec3 eyeOf(const LevelWorld& w) {
  engine::GameObject& player = w.object("/Player");
  std::vector<engine::Transform*> stack{&player.transform()};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    if (t->gameObject().compareTag("MainCamera")) return t->position();
    for (size_t i = 0; i < t->childCount(); ++i) stack.push_back(t->child(i));
  }
  ADD_FAILURE() << "the player rig has no camera tagged MainCamera";
  return player.transform().position();
}

// The middle of the animal's body collider.
Vec3 aimPoint(engine::GameObject& animal) {
  const auto* box = animal.getComponent<physics::BoxCollider>();
  return box ? animal.transform().transformPoint(box->center) : animal.transform().position();
}

class LevelLayout : public testing::TestWithParam<RowCase> {};

TEST_P(LevelLayout, EveryAnimalOfTheLevelIsInSightOfThePlayer) {
  const RowCase& c = GetParam();
  LevelWorld w;
  w.load(c.scene, {c.flag});
  w.frames(1);
  const physics::Terrain* terrain = physics::Terrain::active(*w.world);
  ASSERT_NE(terrain, nullptr);
  ASSERT_TRUE(terrain->loaded());

  engine::GameObject& player = w.object("/Player");
  const Vec3 eye = eyeOf(w);
  Vec3 facing = player.transform().forward();
  facing.y = 0.0f;
  facing = glm::normalize(facing);

  int animals = 0;
  for (const std::string& name : expandNames(c.active)) {
    engine::GameObject& animal = w.object("/" + name);
    if (!animal.getComponent<shooter::BodyHitMarker>()) continue;  // scenery switched with animals
    ++animals;
    const Vec3 feet = animal.transform().position();
    const float ground = terrain->heightAt(feet.x, feet.z);
    if (isBird(name)) {
      EXPECT_GE(feet.y - ground, kBirdsAbove) << name << " is under the ground";
    } else {
      EXPECT_NEAR(feet.y, ground, kOnTheGround) << name << " does not stand on the ground";
    }

    const Vec3 target = aimPoint(animal);
    const float distance = glm::length(target - eye);
    EXPECT_GE(distance, kNearest) << name;
    EXPECT_LE(distance, kFarthest) << name;

    Vec3 flat = target - eye;
    flat.y = 0.0f;
    const float angle =
        glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(flat), facing), -1.0f, 1.0f)));
    EXPECT_LE(angle, kWidestAngle) << name << " is not in front of the player";

    const auto hit = physics::systemOf(*w.world).linecast(eye, target, &player);
    if (hit) {
      EXPECT_EQ(hit->object->getComponent<physics::Terrain>(), nullptr)
          << "a hill hides " << name << " at " << hit->distance << " m";
    }
  }
  EXPECT_GT(animals, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelFlag, LevelLayout, testing::ValuesIn(everyRow()),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.scene) + "_" + info.param.flag;
                         });

}  // namespace
}  // namespace level_setup_tests
