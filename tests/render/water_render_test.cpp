// The Level3 pond drawn offscreen through a narrow view aimed at it: it shows as water (bluer than
// the meadow around it) and its ripples move.
#include "platform/render/camera.h"
#include "tests/render/render_world.h"

#include <gtest/gtest.h>
#include <memory>

namespace render_tests {
namespace {

// The pixels sampled: a patch right of and below the aim point, clear of the scope's reticle.
constexpr int kLeft = kWidth / 2 + 24, kRight = kLeft + 16;
constexpr int kTop = kHeight / 2 + 5, kBottom = kTop + 4;
constexpr int kSampled = (kRight - kLeft) * (kBottom - kTop);

class PondRender : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!sharedContext(error)) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    world = std::make_unique<RenderWorld>();
    world->load("Level3");
    world->start(0.5f);
  }

  // The frame with the view camera aimed at `target` through a 4-degree field of view.
  std::vector<uint8_t> aimedAt(engine::Vec3 target) {
    engine::GameObject& camera = world->object("/Player/camera");
    camera.getComponent<render::Camera>()->fieldOfView = 4.0f;
    camera.transform().lookAt(target);
    return world->render();
  }

  // Sampled pixels in which blue leads green.
  static int bluePixels(const std::vector<uint8_t>& image) {
    int blue = 0;
    for (int y = kTop; y < kBottom; ++y) {
      for (int x = kLeft; x < kRight; ++x) {
        const Pixel p = pixelAt(image, x, y);
        blue += p.b > p.g ? 1 : 0;
      }
    }
    return blue;
  }

  std::unique_ptr<RenderWorld> world;  // made once the GL context exists
};

TEST_F(PondRender, ThePondIsBluerThanTheMeadowAndItsRipplesMove) {
  const engine::Vec3 pond = world->object("/Pond").transform().position();
  const std::vector<uint8_t> water = aimedAt(pond);
  EXPECT_GE(bluePixels(water), kSampled * 9 / 10) << "the pond does not read as water";
  EXPECT_LE(bluePixels(aimedAt(pond + engine::Vec3(0.0f, 0.0f, -45.0f))), kSampled / 10)
      << "the meadow before the pond is blue too";

  world->seconds(1.0f);
  const std::vector<uint8_t> later = aimedAt(pond);
  int changed = 0;
  for (int y = kTop; y < kBottom; ++y) {
    for (int x = kLeft; x < kRight; ++x) {
      const Pixel a = pixelAt(water, x, y), b = pixelAt(later, x, y);
      changed += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
    }
  }
  EXPECT_GT(changed, kSampled / 4) << "the ripples stand still";
}

}  // namespace
}  // namespace render_tests
