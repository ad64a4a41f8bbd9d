// The rows the sky is shaded in. Below the row the bound gives, every pixel's ray meets the
// ground (found by marching the ray over the terrain's own heights), on every level, turned all
// round from the player's place and from above the ground ahead; the bound spares a good part of
// a level view, and gives up where it cannot hold.
#include "platform/render/sky_bound.h"

#include "platform/physics/components/physics_system.h"
#include "platform/physics/components/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/world_view.h"
#include "tests/render/render_world.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace render_tests {
namespace {

// Where the ray from `eye` along unit `direction` first goes under the ground of `terrain`
// within `reach` metres, if it does.
bool meetsGround(const physics::Terrain& terrain, glm::vec3 eye, glm::vec3 direction, float reach) {
  const glm::vec3 low = terrain.transform().position();
  const glm::vec3 high = low + terrain.size;
  for (float t = 0.0f; t < reach;) {
    const glm::vec3 p = eye + direction * t;
    if (p.x < low.x || p.z < low.z || p.x > high.x || p.z > high.z) return false;
    const float above = p.y - terrain.heightAt(p.x, p.z);
    if (above <= 0.0f) return true;
    // The ground rises at most about as steeply as it runs here, so a quarter of the height
    // above it is a safe step.
    t += std::max(0.1f, 0.25f * above);
  }
  return false;
}

struct View {
  render::Camera* camera;
  render::WorldView view;
};

View lookFrom(RenderWorld& w, glm::vec3 eye, float yaw, float pitch, float roll = 0.0f) {
  render::Camera* camera = render::Camera::main(*w.world);
  camera->transform().setPosition(eye);
  camera->transform().setEulerAngles({pitch, yaw, roll});
  return {camera, render::makeWorldView(*camera, static_cast<float>(kWidth) / kHeight, {})};
}

// The ray through the middle of pixel (column, row), rows counted from the bottom.
glm::vec3 pixelRay(const render::WorldView& view, int column, int row) {
  const glm::vec2 ndc{(column + 0.5f) / kWidth * 2.0f - 1.0f, (row + 0.5f) / kHeight * 2.0f - 1.0f};
  const glm::vec4 far = glm::inverse(view.viewProjection) * glm::vec4(ndc, 1.0f, 1.0f);
  return glm::normalize(glm::vec3(far) / far.w - view.eye);
}

class SkyRows : public testing::TestWithParam<const char*> {};

TEST_P(SkyRows, EveryPixelBelowTheLowestSkyRowShowsGround) {
  RenderWorld w(RenderWorld::Drawing::Off);
  w.load(GetParam());
  const auto& terrains = physics::systemOf(*w.world).terrains();
  ASSERT_EQ(terrains.size(), 1u);
  const physics::Terrain& terrain = *terrains.front();
  const glm::vec3 player = render::Camera::main(*w.world)->transform().position();
  const float startYaw = render::Camera::main(*w.world)->transform().eulerAngles().y;
  // The player's eye, and a bullet-time camera's view 60 m ahead, 0.6 m over a bullet at 1 m.
  glm::vec3 ahead =
      player +
      glm::vec3(std::sin(glm::radians(startYaw)), 0.0f, std::cos(glm::radians(startYaw))) * 60.0f;
  ahead.y = terrain.heightAt(ahead.x, ahead.z) + 1.6f;
  render::SkyBound bound;
  int views = 0, spared = 0;
  for (const glm::vec3 eye : {player, ahead}) {
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
      for (const float pitch : {-20.0f, 0.0f, 15.0f}) {
        const View v = lookFrom(w, eye, startYaw + yaw, pitch);
        const int lowest = bound.lowestRow(terrains, *v.camera, v.view, kHeight);
        ++views;
        spared += lowest;
        for (const int row : {lowest - 1, lowest - 3, lowest - 12, lowest / 2, 0}) {
          if (row < 0) continue;
          for (int column = 0; column < kWidth; column += 20) {
            ASSERT_TRUE(meetsGround(terrain, eye, pixelRay(v.view, column, row), 1500.0f))
                << GetParam() << " yaw " << yaw << " pitch " << pitch << ": sky at column "
                << column << ", row " << row << " below the lowest sky row " << lowest;
          }
        }
      }
    }
  }
  EXPECT_GT(spared, views * kHeight / 4) << "the bound leaves out a good part of the rows";
}

INSTANTIATE_TEST_SUITE_P(SixLevels, SkyRows,
                         testing::Values("Level1", "Level2", "Level3", "Level4", "Level5",
                                         "Level6"));

TEST(SkyRows, NoSkyLookingDownAndAnywhereWhereTheBoundCannotHold) {
  RenderWorld w(RenderWorld::Drawing::Off);
  w.load("Level4");
  const auto& terrains = physics::systemOf(*w.world).terrains();
  const glm::vec3 player = render::Camera::main(*w.world)->transform().position();
  render::SkyBound bound;
  View v = lookFrom(w, player, 0.0f, 50.0f);
  EXPECT_EQ(bound.lowestRow(terrains, *v.camera, v.view, kHeight), kHeight) << "at the ground";
  v = lookFrom(w, player, 0.0f, 0.0f, 10.0f);
  EXPECT_EQ(bound.lowestRow(terrains, *v.camera, v.view, kHeight), 0) << "rolled";
  v = lookFrom(w, player, 0.0f, -75.0f);
  EXPECT_EQ(bound.lowestRow(terrains, *v.camera, v.view, kHeight), 0) << "looking up steeply";
  v = lookFrom(w, {5000.0f, 50.0f, 0.0f}, 0.0f, 0.0f);
  EXPECT_EQ(bound.lowestRow(terrains, *v.camera, v.view, kHeight), 0) << "off the terrain";
  const physics::Terrain& terrain = *terrains.front();
  const glm::vec3 low{player.x, terrain.heightAt(player.x, player.z) + 0.1f, player.z};
  v = lookFrom(w, low, 0.0f, 0.0f);
  EXPECT_EQ(bound.lowestRow(terrains, *v.camera, v.view, kHeight), 0) << "too near the ground";
}

}  // namespace
}  // namespace render_tests
