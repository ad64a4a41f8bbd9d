// The near ground's fine grain: the same patch of Level4's meadow, framed alike from near and from
// far, is mottled near the eye and smooth beyond the grain's reach.
#include "platform/physics/components/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/ground_cover.h"
#include "tests/render/render_world.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace render_tests {
namespace {

// The spread (standard deviation) of red + green + blue over a 32 x 32 window up and left of
// the frame's middle: inside the scope's glass, clear of its cross hairs and of the rifle.
double windowSpread(const std::vector<uint8_t>& image) {
  double sum = 0.0, squares = 0.0;
  int n = 0;
  for (int y = kHeight / 2 - 56; y < kHeight / 2 - 24; ++y) {
    for (int x = kWidth / 2 - 56; x < kWidth / 2 - 24; ++x) {
      const Pixel p = pixelAt(image, x, y);
      const double v = p.r + p.g + p.b;
      sum += v;
      squares += v * v;
      ++n;
    }
  }
  const double mean = sum / n;
  return std::sqrt(std::max(squares / n - mean * mean, 0.0));
}

TEST(GroundGrain, TheNearMeadowIsMottledAndTheSamePatchFromAfarIsSmooth) {
  std::string error;
  if (!sharedContext(error)) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
  RenderWorld world;
  world.load("Level4", {"Wolflevel1"});
  world.start(0.5f);
  // Only the ground: no grass tufts in the window.
  world.object("/Terrain").getComponent<render::GroundCover>()->setEnabled(false);
  const physics::Terrain* terrain = physics::Terrain::active(*world.world);
  ASSERT_NE(terrain, nullptr);
  glm::vec3 spot(-170.0f, 0.0f, 10.0f);
  spot.y = terrain->heightAt(spot.x, spot.z);

  // Straight down from 4 m and from 80 m, the field of view narrowed by as much: the same few
  // metres of ground fill the window both times.
  engine::GameObject& camera = world.object("/Player/camera");
  auto* lens = camera.getComponent<render::Camera>();
  const auto from = [&](float height, float fieldOfView) {
    lens->fieldOfView = fieldOfView;
    camera.transform().setPosition(spot + glm::vec3(0.0f, height, 0.1f));
    camera.transform().lookAt(spot);
    return windowSpread(world.render());
  };
  const double near = from(4.0f, 60.0f);
  const double far = from(80.0f, 3.0f);
  EXPECT_GT(near, 6.0) << "the ground at the feet shows no grain";
  EXPECT_GT(near, 3.0 * far) << "the grain is no stronger near than far";
}

}  // namespace
}  // namespace render_tests
