// The glowing effects' shapes on the CPU: ribbons facing the eye, sprites, a tracer's streak
// fading along its kept positions, and the drawn bullet.
#include "platform/render/effect_geometry.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace render_tests {
namespace {

using render::EffectVertex;
using render::RibbonPoint;

TEST(Ribbon, FacesTheEyeAcrossItsLineWithEachPointsWidthAndColour) {
  // A streak along +Z seen from above: it lies flat, its sides along X.
  const std::vector<RibbonPoint> points{
      {{0, 0, 0}, 0.5f, {1, 0, 0}}, {{0, 0, 4}, 0.25f, {0, 1, 0}}, {{0, 0, 8}, 0.1f, {0, 0, 1}}};
  std::vector<EffectVertex> out;
  render::appendRibbon(out, points, {0.0f, 10.0f, 4.0f});
  ASSERT_EQ(out.size(), 12u) << "two quads of two triangles";
  for (const EffectVertex& v : out) {
    EXPECT_FLOAT_EQ(v.position.y, 0.0f) << "flat under an eye straight above";
    EXPECT_EQ(v.uv.y, 0.5f);
    for (const RibbonPoint& p : points) {
      if (v.position.z == p.position.z) {
        EXPECT_FLOAT_EQ(std::abs(v.position.x), p.halfWidth);
        EXPECT_EQ(v.color, p.color);
        EXPECT_EQ(v.uv.x, v.position.x > 0.0f ? 0.0f : 1.0f) << "one side u 0, the other 1";
      }
    }
  }

  // Seen from the side instead it stands up, its sides along Y.
  out.clear();
  render::appendRibbon(out, points, {10.0f, 0.0f, 4.0f});
  for (const EffectVertex& v : out) EXPECT_FLOAT_EQ(v.position.x, 0.0f);

  out.clear();
  render::appendRibbon(out, {points.front()}, {0.0f, 10.0f, 0.0f});
  EXPECT_TRUE(out.empty()) << "one point is no ribbon";
}

TEST(Sprite, ASquareOfItsSizeAroundItsCentreInTheCamerasPlane) {
  std::vector<EffectVertex> out;
  const glm::vec3 centre{1.0f, 2.0f, 3.0f};
  render::appendSprite(out, centre, 2.0f, 0.0f, {1, 0, 0}, {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  ASSERT_EQ(out.size(), 6u);
  glm::vec3 sum{0.0f};
  for (const EffectVertex& v : out) {
    EXPECT_FLOAT_EQ(std::abs(v.position.x - centre.x), 1.0f);
    EXPECT_FLOAT_EQ(std::abs(v.position.y - centre.y), 1.0f);
    EXPECT_FLOAT_EQ(v.position.z, centre.z);
    sum += v.position;
  }
  EXPECT_LT(glm::distance(sum / 6.0f, centre), 0.5f);

  // A quarter turn keeps the square on itself; 45 degrees stands it on a corner.
  out.clear();
  render::appendSprite(out, centre, 2.0f, 45.0f, {1, 0, 0}, {0, 1, 0}, glm::vec3(1.0f));
  for (const EffectVertex& v : out) {
    EXPECT_NEAR(glm::distance(v.position, centre), std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(std::min(std::abs(v.position.x - centre.x), std::abs(v.position.y - centre.y)),
                0.0f, 1e-5f);
  }
}

TEST(TracerRibbon, RunsFromTheObjectBackAlongItsKeptPositionsFadingWithAge) {
  engine::GameObject object("Bullet");
  auto* tracer = object.addComponent<render::Tracer>();
  tracer->seconds = 0.1f;
  tracer->width = 0.04f;
  tracer->color = {1.0f, 0.5f, 0.25f, 1.0f};
  for (int i = 0; i < 8; ++i) {
    tracer->record({0.0f, 0.0f, 10.0f * static_cast<float>(i)}, 2.0 + i / 60.0);
  }
  const double now = 2.0 + 7 / 60.0;
  // The newest kept position is where the object is: it is not doubled.
  const std::vector<RibbonPoint> ribbon = render::tracerRibbon(*tracer, {0, 0, 70}, now);
  ASSERT_EQ(ribbon.size(), 6u) << "0 to 5 frames old are younger than 0.1 s";
  EXPECT_EQ(ribbon.front().position, glm::vec3(0, 0, 70));
  EXPECT_FLOAT_EQ(ribbon.front().halfWidth, 0.02f);
  EXPECT_EQ(ribbon.front().color, glm::vec3(1.0f, 0.5f, 0.25f));
  for (size_t i = 1; i < ribbon.size(); ++i) {
    EXPECT_LT(ribbon[i].position.z, ribbon[i - 1].position.z) << "back along the path";
    EXPECT_LT(ribbon[i].color.r, ribbon[i - 1].color.r) << "dimmer with age";
    EXPECT_LT(ribbon[i].halfWidth, ribbon[i - 1].halfWidth) << "and narrower";
  }
  EXPECT_NEAR(ribbon.back().color.r, tracer->fade(5 / 60.0), 1e-5f);

  // An object that moved on since its last kept position leads the streak from where it is now.
  EXPECT_EQ(render::tracerRibbon(*tracer, {0, 0, 75}, now).size(), 7u);
  EXPECT_TRUE(render::tracerRibbon(*tracer, {0, 0, 70}, now + 1.0).empty()) << "all faded";
}

TEST(BulletBody, ABrassBodyBehindTheObjectAndACopperTipAheadAlongItsFlight) {
  engine::GameObject object("Bullet");
  auto* tracer = object.addComponent<render::Tracer>();
  tracer->bodyLength = 0.1f;
  tracer->bodyDiameter = 0.02f;
  // Flying along +X: the object's +Z turned a quarter to the right.
  const glm::mat4 toWorld = glm::rotate(glm::translate(glm::mat4(1.0f), {5, 1, 2}),
                                        glm::radians(90.0f), glm::vec3(0, 1, 0));
  std::vector<render::ShapeInstance> shapes;
  render::appendBulletBody(shapes, *tracer, toWorld);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].kind, anim::ShapeKind::Cylinder);
  EXPECT_EQ(shapes[1].kind, anim::ShapeKind::Cone);
  const auto at = [](const render::ShapeInstance& s, glm::vec3 local) {
    return glm::vec3(s.instance.model * glm::vec4(local, 1.0f));
  };
  // Unit shapes stand along Y from -0.5 to 0.5: their ends lie along the flight.
  EXPECT_LT(glm::distance(at(shapes[0], {0, -0.5f, 0}), glm::vec3(5.0f - 0.07f, 1, 2)), 1e-5f);
  EXPECT_LT(glm::distance(at(shapes[0], {0, 0.5f, 0}), glm::vec3(5, 1, 2)), 1e-5f);
  EXPECT_LT(glm::distance(at(shapes[1], {0, 0.5f, 0}), glm::vec3(5.0f + 0.03f, 1, 2)), 1e-5f)
      << "the tip's point ahead";
  EXPECT_NEAR(glm::distance(at(shapes[0], {0.5f, 0, 0}), at(shapes[0], {-0.5f, 0, 0})), 0.02f,
              1e-6f);
  EXPECT_EQ(shapes[0].instance.color,
            glm::vec4(tracer->bodyColor.r, tracer->bodyColor.g, tracer->bodyColor.b, 1.0f));
}

}  // namespace
}  // namespace render_tests
