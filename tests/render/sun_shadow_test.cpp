// The sun's shadow map: which parts it is drawn from, and a still roof high over Level4's meadow
// (too high for a soft patch under it) shading the ground where the sun throws its shadow, the
// shadow leaving with it.
#include "platform/animation/components/model_part.h"
#include "platform/physics/components/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/scene_snapshot.h"
#include "tests/render/render_world.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace render_tests {
namespace {

bool holds(const std::vector<const anim::ModelPart*>& parts, const anim::ModelPart* part) {
  return std::find(parts.begin(), parts.end(), part) != parts.end();
}

TEST(SunShadowParts, TreesAndRocksStandStillAnimalsAndTheRifleMoveOnlyAnimalsLayPatches) {
  RenderWorld world(RenderWorld::Drawing::Off);
  world.load("Level4", {"Wolflevel1"});
  render::SceneSnapshot snapshot;
  snapshot.gather(*world.world);
  struct Case {
    const char* path;
    bool still;
    bool laysPatch;  // a soft shadow of its own
  };
  for (const Case& c :
       {Case{"/WoodsWest/Tree1/Crown", true, false}, Case{"/Ground/Bush1/Crown", true, false},
        Case{"/wolf1", false, true}, Case{"/Player", false, false}}) {
    std::vector<anim::ModelPart*> parts;
    world.object(c.path).getComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty()) << c.path;
    for (const anim::ModelPart* part : parts) {
      if (part->shape == anim::ShapeKind::None) continue;
      EXPECT_EQ(holds(snapshot.stillParts(), part), c.still) << c.path;
      EXPECT_EQ(holds(snapshot.patchParts(), part), c.laysPatch) << c.path;
    }
  }
  EXPECT_LT(snapshot.stillParts().size() + snapshot.patchParts().size(), snapshot.parts().size())
      << "the rifle's parts are in neither";
}

class SunShadow : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!sharedContext(error)) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    world = std::make_unique<RenderWorld>();
    world->load("Level4", {"Wolflevel1"});
    world->start(0.5f);
  }

  // The summed red, green and blue of the frame's middle, where the camera is aimed.
  static int middleBrightness(const std::vector<uint8_t>& image) {
    int sum = 0;
    for (int y = kHeight / 2 - 4; y < kHeight / 2 + 4; ++y) {
      for (int x = kWidth / 2 - 8; x < kWidth / 2 + 8; ++x) {
        const Pixel p = pixelAt(image, x, y);
        sum += p.r + p.g + p.b;
      }
    }
    return sum;
  }

  std::unique_ptr<RenderWorld> world;  // made once the GL context exists
};

TEST_F(SunShadow, AStillRoofHighOverTheMeadowShadesTheGroundWhereTheSunThrowsIt) {
  const physics::Terrain* terrain = physics::Terrain::active(*world->world);
  ASSERT_NE(terrain, nullptr);
  const glm::vec3 towardsSun = render::skyDirection(world->world->app().sky().sun);
  const glm::vec3 level = glm::normalize(glm::vec3(towardsSun.x, 0.0f, towardsSun.z));
  // Open meadow ahead of the wolves' camera point, clear of the grass round the hunter.
  glm::vec3 spot(-170.0f, 0.0f, 10.0f);
  spot.y = terrain->heightAt(spot.x, spot.z);

  // 20 m up: far above the reach of the soft patch a part lays under itself.
  engine::GameObject& roof = world->world->createObject("Roof");
  roof.transform().setPosition(spot + towardsSun * (20.0f / towardsSun.y));
  auto* part = roof.addComponent<anim::ModelPart>();
  part->shape = anim::ShapeKind::Box;
  part->size = {8.0f, 0.5f, 8.0f};

  // Looking steeply down at the spot from the sun's side, the roof behind the camera.
  engine::GameObject& camera = world->object("/Player/camera");
  camera.getComponent<render::Camera>()->fieldOfView = 8.0f;
  camera.transform().setPosition(spot + level * 10.0f + glm::vec3(0.0f, 30.0f, 0.0f));
  camera.transform().lookAt(spot);
  const int shaded = middleBrightness(world->render());

  roof.transform().setPosition(roof.transform().position() + glm::vec3(0.0f, 0.0f, 40.0f));
  const int moved = middleBrightness(world->render());
  roof.setActive(false);
  const int bare = middleBrightness(world->render());

  EXPECT_LT(shaded, bare * 85 / 100) << "the roof throws no shadow on the ground";
  EXPECT_GT(shaded, bare * 30 / 100) << "the shadow takes the sky's light too";
  EXPECT_NEAR(moved, bare, bare / 50) << "the shadow stays where the roof was";
}

}  // namespace
}  // namespace render_tests
