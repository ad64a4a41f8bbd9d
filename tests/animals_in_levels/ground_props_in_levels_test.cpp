// The rocks and bushes of every level: each level scene places its own, rocks stop bullets and
// bushes do not, and at the start of every level no rock or bush stands between the hunter's eye
// and any animal the level switches on.
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/animation/components/model_part.h"
#include "platform/physics/components/physics_components.h"
#include "tests/animals_in_levels/level_animals.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace animals_in_levels_tests {
namespace {

using engine::Vec3;

// A prop's shape in world space; name is that of the prop's root even when the shape belongs to a
// child, so failures point at the whole prop.
struct Sphere {
  std::string name;
  Vec3 centre;
  float radius;
};

// Each shape of the ground's props as the sphere around it.
std::vector<Sphere> propSpheres(const LevelWorld& w) {
  std::vector<Sphere> out;
  for (const auto& prop : w.object("/Ground").children()) {
    // The prop itself and its direct children are examined, no deeper; pieces without a ModelPart
    // are skipped.
    std::vector<engine::GameObject*> pieces{prop.get()};
    for (const auto& child : prop->children()) pieces.push_back(child.get());
    for (engine::GameObject* piece : pieces) {
      const auto* part = piece->getComponent<anim::ModelPart>();
      if (!part) continue;
      const float size = std::max({part->size.x, part->size.y, part->size.z});
      // The offset is local to the piece, so it goes through the piece's transform to be
      // comparable with the eye and body positions.
      out.push_back({prop->name(), piece->transform().transformPoint(part->offset), 0.5f * size});
    }
  }
  return out;
}

// Projects p onto the line and clamps to the ends, so a prop behind the eye or beyond the animal
// is measured to the nearer end. With a = (0,0,0), b = (10,0,0) and p = (12,3,0), t = 1.2 becomes
// 1 and the distance is about 3.6. The points a and b must differ, or the division is 0/0.
float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::distance(p, a + t * ab);
}

class GroundProps : public testing::TestWithParam<RowCase> {};

TEST_P(GroundProps, NoRockOrBushStandsBetweenTheEyeAndAnAnimalAtTheStart) {
  const RowCase& row = GetParam();
  LevelWorld w;
  level::playState(*w.world).totalanimals = 50;
  level::playState(*w.world).time_Limit = 600;
  w.load(row.scene, {row.flag});
  w.startMission();
  const std::vector<Sphere> props = propSpheres(w);
  // Counts shapes, not props: a bush of three parts adds three. It also keeps the loops below from
  // passing with nothing to check.
  ASSERT_GE(props.size(), 20u) << row.scene << " has too few rocks and bushes";
  const Vec3 eye = eyeOf(w);
  for (const std::string& name : animalsOf(w, row)) {
    const Vec3 body = bodyCentre(w.object("/" + name));
    for (const Sphere& prop : props) {
      // A line that just touches the sphere fails too. EXPECT lets the loop go on, so one run
      // lists every blocking prop.
      EXPECT_GT(distanceToSegment(prop.centre, eye, body), prop.radius)
          << prop.name << " stands between the eye and " << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevelFlag, GroundProps,
                         testing::ValuesIn(level_setup_tests::everyRow()),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.scene) + "_" + info.param.flag;
                         });

TEST(GroundPropsInScenes, RocksCarryAColliderAndBushesNone) {
  for (const char* scene :
       {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level8", "Level9"}) {
    LevelWorld w;
    w.load(scene);
    int rocks = 0, bushes = 0;
    for (const auto& prop : w.object("/Ground").children()) {
      // Any child of the ground whose name does not start with "Rock" is treated as a bush.
      const bool rock = prop->name().starts_with("Rock");
      (rock ? rocks : bushes) += 1;
      // Comparing with rock checks both directions: a rock lacking a collider fails, and so does a
      // bush having one.
      EXPECT_EQ(prop->getComponent<physics::BoxCollider>() != nullptr, rock)
          << scene << " " << prop->name();
      for (const auto& child : prop->children()) {
        EXPECT_EQ(child->getComponent<physics::BoxCollider>(), nullptr)
            << scene << " " << prop->name() << "/" << child->name();
      }
    }
    // Without these counts, a scene with no rocks or no bushes would pass unnoticed.
    EXPECT_GT(rocks, 0) << scene;
    EXPECT_GT(bushes, 0) << scene;
  }
}

}  // namespace
}  // namespace animals_in_levels_tests
