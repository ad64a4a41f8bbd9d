// How the scene settings light the world (sun, moon, sky, fog, snow, shadows), and the drawn scope.
#include "platform/render/scene_lighting.h"
#include "platform/render/scope_overlay.h"

#include <gtest/gtest.h>

namespace render_tests {
namespace {

// One ambient colour and whether it should lay snow. The name becomes part of the test's name, so
// it may hold only letters, digits and underscores.
struct SceneCase {
  const char* name;
  engine::Color ambient;
  bool snow;
};

// The instantiated suite is called Levels/SceneLight, which keeps it apart from the plain
// SceneLight tests below. No OpenGL context is needed, as the lighting is worked out from the
// application's settings.
class SceneLight : public testing::TestWithParam<SceneCase> {};

// The level scenes' ambient colours (and the duck levels' fog ambient): only the snow field's
// bright bluish light lays snow.
TEST_P(SceneLight, SnowLiesOnlyUnderABrightBluishAmbient) {
  engine::Application app;
  app.ambientLight() = GetParam().ambient;
  const render::SceneLighting light = render::sceneLighting(app, {0.55f, 0.68f, 0.8f, 1.0f});
  // The gap between 0.3 and 0.9 demands a clear decision: a half-snowy result fails either way.
  if (GetParam().snow) {
    EXPECT_GT(light.snow, 0.9f);
  } else {
    EXPECT_LT(light.snow, 0.3f);
  }
}

// The cases pin down both conditions. NightMeadow has the larger blue surplus (0.278 - 0.173 =
// 0.105, against 0.094 for SnowField) but is dark; FoggyPond is nearly as bright as SnowField but
// its surplus is only 0.047. A rule that looks at just one of the two would lay snow in a wrong
// scene.
INSTANTIATE_TEST_SUITE_P(
    Levels, SceneLight,
    testing::Values(SceneCase{"NightMeadow", {0.173f, 0.204f, 0.278f, 1}, false},
                    SceneCase{"DayMeadow", {0.541f, 0.58f, 0.62f, 1}, false},
                    SceneCase{"Pond", {0.478f, 0.518f, 0.549f, 1}, false},
                    SceneCase{"FoggyPond", {0.64f, 0.665f, 0.687f, 1}, false},
                    SceneCase{"WarmField", {0.549f, 0.525f, 0.471f, 1}, false},
                    SceneCase{"SnowField", {0.659f, 0.706f, 0.753f, 1}, true}),
    [](const testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

TEST(SceneLight, TheSunDimsWithTheAmbientLight) {
  engine::Application night, day;
  night.ambientLight() = {0.17f, 0.2f, 0.28f, 1};
  day.ambientLight() = {0.55f, 0.58f, 0.62f, 1};
  const auto nightLight = render::sceneLighting(night, {});
  const auto dayLight = render::sceneLighting(day, {});
  // Neither application has its night flag set, so the dimming comes from the ambient colour
  // alone.
  EXPECT_LT(render::luma(nightLight.sunColor), 0.5f * render::luma(dayLight.sunColor));
  EXPECT_NEAR(glm::length(dayLight.sunDirection), 1.0f, 1e-5f);
  // A height of 0.3 on a unit vector is an elevation of about 17 degrees.
  EXPECT_GT(dayLight.sunDirection.y, 0.3f) << "the sun is above the horizon";
}

TEST(SceneLight, FogVeilsTheSkyByItsDensityAndNoFogLeavesTheClearColour) {
  engine::Application app;
  const engine::Color clear{0.2f, 0.4f, 0.9f, 1};
  const auto open = render::sceneLighting(app, clear);
  EXPECT_FALSE(open.fog);
  EXPECT_EQ(open.fogDensity, 0.0f);
  EXPECT_EQ(open.skyFog, 0.0f);
  // Exact equality is meant: without fog the clear colour reaches the top of the sky unchanged.
  EXPECT_EQ(open.skyTop, glm::vec3(0.2f, 0.4f, 0.9f));
  EXPECT_GT(render::luma(open.skyHorizon), render::luma(open.skyTop)) << "a lighter horizon";

  app.fog() = {true, {0.08f, 0.1f, 0.15f, 1}, 0.0065f};
  const auto night = render::sceneLighting(app, clear);
  EXPECT_TRUE(night.fog);
  EXPECT_EQ(night.fogColor, glm::vec3(0.08f, 0.1f, 0.15f));
  EXPECT_GT(night.skyFog, 0.3f) << "dense fog veils even the sky overhead";
  // Only the density changes here, so the colour cannot be what thins the veil.
  app.fog().density = 0.0025f;
  EXPECT_LT(render::sceneLighting(app, clear).skyFog, night.skyFog) << "thinner fog, clearer sky";

  // Colour and density stay set, which shows that the flag alone turns fog off.
  app.fog().enabled = false;
  EXPECT_FALSE(render::sceneLighting(app, clear).fog) << "a disabled fog draws none";
}

// Angles are in degrees, azimuth first; the expected direction has Y up and +Z forward.
struct SkyCase {
  engine::Vec2 azimuthElevation;
  glm::vec3 direction;
};

// For azimuth 180 and elevation 30 the height is sin 30 = 0.5 and the level part is cos 30 =
// 0.866, turned to -Z. At elevation 90 the level part vanishes, so the azimuth of 45 no longer
// matters.
TEST(SceneLight, AzimuthTurnsClockwiseFromForwardAndElevationRaises) {
  for (const SkyCase& c : {SkyCase{{0, 0}, {0, 0, 1}}, SkyCase{{90, 0}, {1, 0, 0}},
                           SkyCase{{180, 30}, {0, 0.5f, -0.866f}}, SkyCase{{270, 0}, {-1, 0, 0}},
                           SkyCase{{45, 90}, {0, 1, 0}}}) {
    const glm::vec3 d = render::skyDirection(c.azimuthElevation);
    // The expected values are rounded to three decimals, hence the wider tolerance.
    EXPECT_NEAR(glm::distance(d, c.direction), 0.0f, 1e-3f)
        << c.azimuthElevation.x << ", " << c.azimuthElevation.y;
  }
}

TEST(SceneLight, TheMoonLightsTheNightAndTheSunTheDay) {
  engine::Application app;
  app.sky().sun = {200, 40};
  app.sky().moon = {120, 30};
  app.sky().clouds = 0.6f;
  const auto day = render::sceneLighting(app, {});
  EXPECT_NEAR(glm::distance(day.sunDirection, render::skyDirection({200, 40})), 0.0f, 1e-5f);
  EXPECT_FALSE(day.night);
  EXPECT_EQ(day.clouds, 0.6f);

  // At night the moon takes over sunDirection and sunColor, so code that reads them need not ask
  // which body is shining.
  app.sky().night = true;
  app.ambientLight() = {0.17f, 0.2f, 0.28f, 1};
  const auto night = render::sceneLighting(app, {0.05f, 0.06f, 0.1f, 1});
  EXPECT_TRUE(night.night);
  EXPECT_NEAR(glm::distance(night.sunDirection, render::skyDirection({120, 30})), 0.0f, 1e-5f);
  EXPECT_GT(night.sunColor.b, night.sunColor.r) << "cool moonlight";
  EXPECT_GT(render::luma(night.sunColor), render::luma(night.ambient))
      << "the moon, not the ambient, lights what stands in it";
  EXPECT_LT(night.discRadius, day.discRadius);
  EXPECT_GT(night.shadowDarkness, 0.3f) << "moonlit things still throw shadows";
  EXPECT_LE(night.shadowDarkness, 0.8f);
}

TEST(DrawnScope, BlackOutsideTheCircleClearInsideButForTheReticle) {
  const int size = 1024;
  const int c = size / 2;
  const std::vector<uint8_t> image = render::scopeImage(size);
  ASSERT_EQ(image.size(), size_t{size * size * 4});
  // Four bytes per pixel, row by row, with alpha last.
  const auto alpha = [&](int x, int y) {
    return image[(static_cast<size_t>(y) * size + static_cast<size_t>(x)) * 4 + 3];
  };
  for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
    EXPECT_EQ(alpha(x, y), 255) << x << ", " << y;
  }
  EXPECT_EQ(alpha(c + 120, c + 80), 0) << "clear between the reticle lines";
  EXPECT_GT(alpha(c, c + 120), 200) << "the vertical cross-hair";
  EXPECT_GT(alpha(c + 120, c), 200) << "the horizontal cross-hair";
  // The same 4 pixels beside the centre line are covered at 400 and clear at 100, which shows that
  // the post starts between the two.
  EXPECT_GT(alpha(c + 4, c + 400), 200) << "a heavy post near the rim";
  EXPECT_EQ(alpha(c + 4, c + 100), 0) << "only the thin line near the centre";

  // Only the red channel is read, as a measure of how dark the pixel is.
  const auto value = [&](int x, int y) {
    return image[(static_cast<size_t>(y) * size + static_cast<size_t>(x)) * 4];
  };
  EXPECT_LT(value(c, c + 120), 40) << "the cross-hair itself is black";
  EXPECT_GT(value(c + 1, c + 120), 150) << "with a light edge beside it";
  EXPECT_GT(alpha(c + 1, c + 120), 100);
  EXPECT_LT(value(c + 4, c + 400), 40) << "a post, black";
  // Eight pixels out is past the post's black core, which still covers the point 4 pixels out.
  EXPECT_GT(value(c + 8, c + 400), 150) << "edged in light too";
  EXPECT_EQ(value(0, 0), 0) << "black outside the glass";
}

}  // namespace
}  // namespace render_tests
