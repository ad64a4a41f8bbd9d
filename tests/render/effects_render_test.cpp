// The shot's light and the bullet's streak drawn offscreen on a real level: the muzzle flash low
// on the right of the view in the frame of the shot and gone 0.2 s later, the flash lighting the
// scope's glass from its bottom edge when zoomed, and the tracer along the bullet's path behind it
// in bullet time, drawn nowhere else. Frames are written to the build folder (effect_*.png).
#include "platform/render/camera.h"
#include "platform/render/muzzle_flash.h"
#include "platform/render/tracer.h"
#include "platform/render/world_view.h"
#include "platform/shooter/bullet.h"
#include "platform/shooter/bullet_time_camera.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/gun_holder.h"
#include "platform/ui/canvas.h"
#include "tests/render/render_world.h"

#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace render_tests {
namespace {

class Effects : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!sharedContext(error)) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    made = std::make_unique<RenderWorld>();
    RenderWorld& w = *made;
    w.load("Level1");
    w.start(1.0f);
    // Looking up at the sky, so no shot finds an animal and calls the bullet-time camera.
    w.object("/Player").getComponent<shooter::FirstPersonController>()->setLookInput({0, -120});
  }

  void shot(const std::string& name, const std::vector<uint8_t>& image) {
    const auto file = std::filesystem::path(RENDER_SHOT_DIR) / ("effect_" + name + ".png");
    EXPECT_TRUE(render::writePng(file, kWidth, kHeight, image)) << file;
  }

  shooter::GunHolder& holder() {
    return *made->object("/Player").getComponent<shooter::GunHolder>();
  }

  std::unique_ptr<RenderWorld> made;  // after the context
};

// Where a world point lies in the frame (pixels, rows from the top) through `camera`.
glm::vec2 project(const render::Camera& camera, glm::vec3 point) {
  const render::WorldView view =
      render::makeWorldView(camera, static_cast<float>(kWidth) / kHeight, {});
  const glm::vec4 clip = view.viewProjection * glm::vec4(point, 1.0f);
  return {(clip.x / clip.w * 0.5f + 0.5f) * kWidth, (0.5f - clip.y / clip.w * 0.5f) * kHeight};
}

int brightness(Pixel p) {
  return p.r + p.g + p.b;
}

// Pixels within `radius` of `centre` that `after` shows at least `gain` brighter than `before`
// and warm (more red than blue).
int brightened(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after,
               glm::vec2 centre, int radius, int gain) {
  int count = 0;
  for (int y = static_cast<int>(centre.y) - radius; y <= static_cast<int>(centre.y) + radius; ++y) {
    for (int x = static_cast<int>(centre.x) - radius; x <= static_cast<int>(centre.x) + radius;
         ++x) {
      if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
      const Pixel a = pixelAt(before, x, y), b = pixelAt(after, x, y);
      if (brightness(b) - brightness(a) >= gain && b.r >= b.b) ++count;
    }
  }
  return count;
}

TEST_F(Effects, TheRifleShowsLowOnTheRightOnlyOutOfTheScope) {
  RenderWorld& w = *made;
  engine::GameObject& rifle = w.object("/Player/camera/gun1/rifle");
  ASSERT_TRUE(rifle.activeSelf());
  const std::vector<uint8_t> with = w.render();
  shot("rifle", with);
  rifle.setActive(false);
  const std::vector<uint8_t> without = w.render();
  rifle.setActive(true);
  int lowRight = 0, elsewhere = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel a = pixelAt(with, x, y), b = pixelAt(without, x, y);
      if (std::abs(brightness(a) - brightness(b)) < 20) continue;
      (x > kWidth / 2 && y > kHeight / 2 ? lowRight : elsewhere) += 1;
    }
  }
  EXPECT_GT(lowRight, kWidth * kHeight / 40) << "a rifle, not a speck";
  EXPECT_EQ(elsewhere, 0) << "clear of the crosshair and the upper half";
  holder().zoom();
  EXPECT_FALSE(rifle.activeSelf()) << "through the scope it would fill the view";
  holder().diszoom();
  EXPECT_TRUE(rifle.activeSelf());
}

TEST_F(Effects, TheMuzzleFlashBurnsLowOnTheRightInTheFrameOfTheShotAndIsGoneSoonAfter) {
  RenderWorld& w = *made;
  // The flash alone: the rifle in front of it, which rolls as the bolt is worked, is put away.
  w.object("/Player/camera/gun1/rifle").setActive(false);
  const std::vector<uint8_t> before = w.render();
  ASSERT_TRUE(holder().shoot());
  const std::vector<uint8_t> flash = w.render();
  shot("flash", flash);
  const auto* bulletTime =
      w.object("/Player/BulletTimeCamera").getComponent<shooter::BulletTimeCamera>();
  ASSERT_FALSE(bulletTime->showing());

  const render::Camera& camera = *render::Camera::main(*w.world);
  const glm::vec2 at =
      project(camera, w.object("/Player/camera/gun1/flash").transform().position());
  EXPECT_GT(at.x, kWidth * 0.55f) << "right of the middle";
  EXPECT_GT(at.y, kHeight * 0.6f) << "low in the view";
  const Pixel core = pixelAt(flash, static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(core.r, 240);
  EXPECT_GT(core.g, 170);
  EXPECT_GE(core.r, core.g);
  EXPECT_GE(core.g, core.b) << "warm white at its core";
  EXPECT_GT(brightened(before, flash, at, 20, 150), 200) << "a star around the barrel tip";
  EXPECT_LT(brightened(before, flash, {kWidth * 0.25f, kHeight * 0.25f}, 40, 30), 5)
      << "and nothing far from it";

  w.seconds(0.2f);
  const std::vector<uint8_t> later = w.render();
  shot("flash_later", later);
  EXPECT_EQ(brightened(before, later, at, 30, 60), 0) << "gone 0.2 s after the shot";
}

TEST_F(Effects, ThroughTheScopeTheFlashLightsTheGlassFromItsBottomEdge) {
  RenderWorld& w = *made;
  holder().zoom();
  const render::Camera& camera = *render::Camera::main(*w.world);
  ASSERT_LT(camera.fieldOfView, 40.0f);
  w.frames(1);
  const std::vector<uint8_t> before = w.render();
  ASSERT_TRUE(holder().shoot());
  const std::vector<uint8_t> flash = w.render();
  shot("scope_flash", flash);

  // The glass is the circle of radius 0.49 of the scope ring's side around its middle.
  const auto* ring = w.world->findObjectOfType<ui::ScopeRing>();
  ASSERT_NE(ring, nullptr);
  const gui::Rect glass = ring->screenRect();
  const glm::vec2 middle{glass.x + glass.width / 2.0f, glass.y + glass.height / 2.0f};
  const float radius = 0.49f * glass.height;
  const glm::vec2 bottom = middle + glm::vec2(0, 0.88f * radius);
  const glm::vec2 top = middle - glm::vec2(0, 0.88f * radius);
  EXPECT_GT(brightened(before, flash, bottom, 10, 150), 300) << "a glow inside the bottom edge";
  EXPECT_EQ(brightened(before, flash, top, 10, 150), 0) << "fainter at the top";
  const Pixel edge =
      pixelAt(flash, static_cast<int>(middle.x), static_cast<int>(middle.y + 0.9f * radius));
  EXPECT_GT(edge.r, edge.b + 40) << "orange";
  const Pixel outside = pixelAt(flash, 4, 4);
  EXPECT_EQ(brightness(outside), 0) << "the black outside the glass stays black";

  w.seconds(0.2f);
  const std::vector<uint8_t> later = w.render();
  EXPECT_EQ(brightened(before, later, bottom, 10, 40), 0) << "gone 0.2 s after the shot";
}

TEST_F(Effects, InBulletTimeTheTracerRunsAlongTheBulletsPathBehindIt) {
  RenderWorld& w = *made;
  // A slow bullet, so the camera 3 m behind it sees many of its kept positions.
  const engine::Transform& view = w.object("/Player/camera").transform();
  engine::GameObject& bullet = w.world->instantiate(
      "prefabs/bullet.yaml", view.position() + view.forward() * 0.8f, view.rotation());
  auto* flight = bullet.getComponent<shooter::Bullet>();
  flight->setShooter(&w.object("/Player"));
  flight->gravity = 0.0f;
  flight->mass = 20.0f;
  auto& bulletTime =
      *w.object("/Player/BulletTimeCamera").getComponent<shooter::BulletTimeCamera>();
  bulletTime.leadSeconds = 0.0f;
  bulletTime.followBullet(bullet, w.object("/Player"));
  w.frames(12);
  ASSERT_TRUE(bulletTime.showing());
  auto* camera = w.object("/Player/BulletTimeCamera").getComponent<render::Camera>();
  ASSERT_TRUE(camera->drawsTracers);

  const std::vector<uint8_t> traced = w.render();
  shot("tracer", traced);
  bullet.getComponent<render::Tracer>()->setEnabled(false);
  const std::vector<uint8_t> plain = w.render();
  bullet.getComponent<render::Tracer>()->setEnabled(true);

  const render::Tracer& tracer = *bullet.getComponent<render::Tracer>();
  const double now = w.world->time();
  int checked = 0;
  for (const render::Tracer::Point& p : tracer.trail()) {
    const float away = glm::distance(p.position, bullet.transform().position());
    if (tracer.fade(now - p.time) < 0.3f || away < 0.1f) continue;
    const glm::vec2 at = project(*camera, p.position);
    EXPECT_GT(brightened(plain, traced, at, 2, 60), 0)
        << "streak at the position kept " << now - p.time << " s ago, pixel " << at.x << ", "
        << at.y;
    ++checked;
  }
  EXPECT_GE(checked, 3) << "positions behind the bullet, in front of the camera";
  const glm::vec2 head = project(*camera, bullet.transform().position());
  EXPECT_NEAR(head.x, kWidth / 2.0f, 2.0f) << "the camera looks at the bullet";
  EXPECT_EQ(brightened(plain, traced, {kWidth * 0.5f, kHeight * 0.1f}, 30, 10), 0)
      << "nothing far from the path";

  // From the shooter's own view the streak shows, flying out, but the bullet's body does not.
  bulletTime.setFollowTarget(nullptr);
  const std::vector<uint8_t> withBullet = w.render();
  const render::Camera& own = *render::Camera::main(*w.world);
  const glm::vec2 ahead = project(own, bullet.transform().position());
  bullet.getComponent<render::Tracer>()->setEnabled(false);
  const std::vector<uint8_t> bodyOnly = w.render();
  EXPECT_GT(brightened(bodyOnly, withBullet, ahead, 3, 20), 0)
      << "the streak just behind the bullet, pixel " << ahead.x << ", " << ahead.y;
  w.world->destroyImmediate(bullet);
  const std::vector<uint8_t> without = w.render();
  EXPECT_EQ(bodyOnly, without) << "no bullet body outside bullet time";
}

}  // namespace
}  // namespace render_tests
