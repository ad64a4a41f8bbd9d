// The six level scenes drawn offscreen at 640 x 360 as the game shows them once a hunt runs:
// a landscape under a sky, the scope when zoomed in, the fog of the foggy duck levels, the HUD.
// Each level's frame is written to the build folder (level_LevelN.png) for people to look at.
#include "level/gui_controller.h"
#include "platform/gui/context.h"
#include "platform/physics/components/physics_system.h"
#include "platform/physics/components/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/scene_snapshot.h"
#include "platform/render/shape_mesh.h"
#include "platform/ui/screen_picture.h"
#include "tests/render/render_world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace render_tests {
namespace {

// The context is checked before each test, so a machine without OpenGL skips these cases instead
// of failing them, and no RenderWorld is made without a context.
class LevelRender : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!sharedContext(error)) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
  }
};

// Distance in 0..255 units from a pixel to the colour segment a..b (each 0..1).
float distanceToSegment(Pixel p, glm::vec3 a, glm::vec3 b) {
  // Pixels hold 0..255 while scene colours hold 0..1, so the pixel is scaled down here and the
  // distance is scaled back up at the end.
  const glm::vec3 c = glm::vec3(p.r, p.g, p.b) / 255.0f;
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // t is the nearest point's place along the segment, clamped so that colours past an end are
  // measured to that end. When a equals b the segment is a point and t stays 0, which avoids a
  // division by zero. Example: from a = (0, 0, 0) to b = (1, 0, 0), the colour (0.5, 0.1, 0) gives
  // t = 0.5 and a distance of 0.1 * 255 = 25.5.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(c - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(c - (a + t * ab)) * 255.0f;
}

// Share of the pixels in [x0, x1) x [y0, y1) for which `test` holds.
template <class Test>
float shareOf(const std::vector<uint8_t>& image, int x0, int x1, int y0, int y1, Test test) {
  int hits = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) hits += test(pixelAt(image, x, y)) ? 1 : 0;
  }
  // The rectangle must hold at least one pixel, or this divides zero by zero.
  return static_cast<float>(hits) / static_cast<float>((x1 - x0) * (y1 - y0));
}

// The mean runs over bytes, not pixels, and includes the alpha channel, so a change in colour
// alone is diluted by a quarter. Both images must have the same size, and not be empty.
double meanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(int{a[i]} - int{b[i]});
  return sum / static_cast<double>(a.size());
}

// Every terrain and model triangle of the scene.
int levelTriangles(engine::World& world) {
  int triangles = 0;
  for (const physics::Terrain* terrain : physics::systemOf(world).terrains()) {
    const auto shape = terrain->colliderShape();
    const auto* field = shape ? std::get_if<physics::HeightfieldShape>(&shape->shape) : nullptr;
    // A grid has one cell fewer than samples along each side, and two triangles per cell: 5
    // columns by 4 rows give 4 * 3 * 2 = 24. A terrain without a heightfield adds nothing.
    if (field) triangles += (field->heightmap->columns() - 1) * (field->heightmap->rows() - 1) * 2;
  }
  render::SceneSnapshot snapshot;
  snapshot.gather(world);
  for (const anim::ModelPart* part : snapshot.parts()) {
    // The mesh is a plain triangle list, so three vertices make one triangle.
    triangles += static_cast<int>(render::unitShapeMesh(part->shape).size() / 3);
  }
  return triangles;
}

// The parameter comes in through WithParamInterface because TestWithParam would bring in a second
// testing::Test base beside the one in LevelRender.
class EveryLevel : public LevelRender, public testing::WithParamInterface<const char*> {};

TEST_P(EveryLevel, ShowsALandscapeUnderTheSkyWithItsAnimals) {
  RenderWorld w;
  w.load(GetParam());
  // One second is 60 steps after the press of the Start button.
  w.start(1.0f);
  const std::vector<uint8_t> image = w.render();
  const std::filesystem::path shot =
      std::filesystem::path(RENDER_SHOT_DIR) / ("level_" + std::string(GetParam()) + ".png");
  EXPECT_TRUE(render::writePng(shot, kWidth, kHeight, image)) << shot;

  // A blank or single-coloured frame would pass many weaker checks; this one demands real variety.
  EXPECT_GT(distinctColours(image), 300);
  const render::FrameStats stats = w.lastStats();
  EXPECT_GE(stats.triangles, 2000) << "the ground in view";
  // The upper bound is the whole scene's count, so it fails if the renderer stops leaving out
  // terrain and parts outside the view.
  EXPECT_LT(stats.triangles, levelTriangles(*w.world)) << "what is out of view is left out";
  EXPECT_GE(stats.drawCalls, 3);

  const render::Camera* camera = render::Camera::main(*w.world);
  ASSERT_NE(camera, nullptr);
  const render::SceneLighting light = render::sceneLighting(w.world->app(), camera->clearColor);
  // The sky mixes its gradient, clouds and fog: its pixels lie among those colours.
  glm::vec3 low = glm::min(light.skyHorizon, light.skyTop);
  glm::vec3 high = glm::max(light.skyHorizon, light.skyTop);
  // The box between low and high grows channel by channel until it holds each colour the sky may
  // mix. The fog colour joins only when fog is on, since otherwise it would widen the box for
  // nothing.
  for (const glm::vec3 c : {light.cloudLit, light.cloudShade}) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  }
  if (light.fog) {
    low = glm::min(low, light.fogColor);
    high = glm::max(high, light.fogColor);
  }
  const auto isSky = [&](Pixel p) {
    const glm::vec3 c = glm::vec3(p.r, p.g, p.b) / 255.0f;
    // The slack of 0.05 is about 13 steps of 255.
    return glm::all(glm::greaterThanEqual(c, low - 0.05f)) &&
           glm::all(glm::lessThanEqual(c, high + 0.05f));
  };
  // The strip is 240 x 18 = 4320 pixels, of which more than 3888 must be sky.
  EXPECT_GT(shareOf(image, 200, 440, 2, 20, isSky), 0.9f) << "sky in the top rows";
  // Clear sky: its gradient, or the fog it fades into; clouds may be as light as snow.
  const glm::vec3 haze = light.fog ? light.fogColor : light.skyHorizon;
  // Without fog, haze equals skyHorizon: the second segment shrinks to a point and the third
  // repeats the first, so the same three tests serve both cases.
  const auto isClearSky = [&](Pixel p) {
    return distanceToSegment(p, light.skyHorizon, light.skyTop) < 12.0f ||
           distanceToSegment(p, haze, light.skyHorizon) < 12.0f ||
           distanceToSegment(p, haze, light.skyTop) < 12.0f;
  };
  // The sum over 15 keeps nearly black pixels from counting as ground, so an undrawn black area
  // cannot pass: (5, 5, 5) is refused.
  const auto isGround = [&](Pixel p) { return !isClearSky(p) && p.r + p.g + p.b > 15; };
  EXPECT_GT(shareOf(image, 256, 384, 260, 300, isGround), 0.8f) << "terrain in the lower middle";
}

// Each value is both the scene to load and part of the picture's file name.
INSTANTIATE_TEST_SUITE_P(SixLevels, EveryLevel,
                         testing::Values("Level1", "Level2", "Level3", "Level4", "Level5",
                                         "Level6"));

TEST_F(LevelRender, ANarrowFieldOfViewLooksThroughTheScope) {
  RenderWorld w;
  w.load("Level2");
  w.start(1.0f);
  const std::vector<uint8_t> wide = w.render();
  render::Camera* camera = render::Camera::main(*w.world);
  ASSERT_NE(camera, nullptr);
  // The world is not stepped between the two renders, so the field of view is the only thing
  // changed.
  camera->fieldOfView = 10.0f;
  const std::vector<uint8_t> zoomed = w.render();

  const auto isBlack = [](Pixel p) { return p.r == 0 && p.g == 0 && p.b == 0; };
  // Four points lie near the corners. The fifth is 260 pixels left of the centre, beyond the 180
  // of half the frame's height, so a circle that fits the height leaves it black.
  for (const auto& [x, y] : {std::pair{3, 3},
                             {kWidth - 4, 3},
                             {3, kHeight - 4},
                             {kWidth - 4, kHeight - 4},
                             {60, kHeight / 2}}) {
    EXPECT_TRUE(isBlack(pixelAt(zoomed, x, y))) << "corner " << x << ", " << y;
    EXPECT_FALSE(isBlack(pixelAt(wide, x, y))) << "unzoomed " << x << ", " << y;
  }
  // The reticle is black too, so the middle square may hold some black pixels, but fewer than a
  // tenth of them.
  EXPECT_LT(shareOf(zoomed, kWidth / 2 - 60, kWidth / 2 + 60, kHeight / 2 - 60, kHeight / 2 + 60,
                    isBlack),
            0.1f)
      << "the view through the scope";
}

TEST_F(LevelRender, TheFogOfDuckLevelOneChangesThePondView) {
  // Each world has its own store, so the flag set for the foggy one cannot reach the clear one.
  RenderWorld clear;
  clear.load("Level3");
  clear.start(1.0f);
  RenderWorld foggy;
  foggy.load("Level3", {"Ducklevel1"});
  foggy.start(1.0f);
  // Both fog states are checked first, so a flag that had no effect is reported as such and not as
  // a picture that looks wrong.
  ASSERT_TRUE(foggy.world->app().fog().enabled);
  ASSERT_FALSE(clear.world->app().fog().enabled);
  const std::vector<uint8_t> a = clear.render();
  const std::vector<uint8_t> b = foggy.render();
  EXPECT_GT(meanDifference(a, b), 8.0);
  // Fog lightens the far ground towards its pale grey: the horizon band is brighter.
  const auto brightness = [](const std::vector<uint8_t>& image) {
    double sum = 0.0;
    for (int y = kHeight / 2 - 10; y < kHeight / 2 + 10; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Pixel p = pixelAt(image, x, y);
        sum += p.r + p.g + p.b;
      }
    }
    return sum;
  };
  // The sums can be compared directly because both bands hold the same 20 x 640 pixels.
  EXPECT_GT(brightness(b), brightness(a));
}

TEST_F(LevelRender, TheCountdownShowsOnceTheHuntStarts) {
  RenderWorld w;
  w.load("Level1");
  // This is 36 steps, early enough for the countdown label to be on screen.
  w.start(0.6f);
  const gui::DrawCall* countdown = nullptr;
  for (const gui::DrawCall& call : w.world->gui().lastPass()) {
    // The label is recognised by its layout rectangle; the pixels are later looked up through
    // screenRect, its place on the frame.
    if (call.kind == gui::DrawCall::Kind::Label && call.rect == gui::Rect{130, 115, 60, 60}) {
      countdown = &call;
    }
  }
  ASSERT_NE(countdown, nullptr) << gui::describe(w.world->gui().lastPass());
  const gui::Rect r = countdown->screenRect;
  const std::vector<uint8_t> shown = w.render();

  // The same frame with the countdown's text made invisible: only the text may differ.
  auto* controller = w.object("/Player").getComponent<level::GUI_Controller>();
  ASSERT_NE(controller, nullptr);
  controller->Timerstyle.normal.textColor.a = 0.0f;
  // The GUI's draw list comes from stepping the world, so the new style shows only after another
  // step.
  w.frames(1);
  const std::vector<uint8_t> hidden = w.render();
  int differing = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      const Pixel a = pixelAt(shown, x, y), b = pixelAt(hidden, x, y);
      // The step also lets the scene move on a little, so a pixel counts only when one channel
      // changes by more than 48. A change from (200, 200, 200) to (200, 150, 200) counts, as green
      // differs by 50.
      if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 48) {
        ++differing;
      }
    }
  }
  EXPECT_GE(differing, 15) << "text pixels of \"" << countdown->text << "\" in (" << r.x << ", "
                           << r.y << ", " << r.width << ", " << r.height << ")";
}

TEST_F(LevelRender, AMissingPictureIsReportedOnceAndDrawsNothing) {
  RenderWorld w;
  w.load("Level1");
  w.start(1.0f);
  auto* picture = w.object("/Canvas/Hud/Zoom").getComponent<ui::ScreenPicture>();
  ASSERT_NE(picture, nullptr);
  picture->texture.path = "textures/ui/no_such_picture.png";
  // The first render meets the missing file and its image is dropped; the second shows whether the
  // report is repeated.
  w.render();
  const std::vector<uint8_t> after = w.render();
  const auto& lines = w.world->log().lines();
  // This counts log lines that hold the path, so a path named twice in one line counts once.
  const auto reports = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("textures/ui/no_such_picture.png") != std::string::npos;
  });
  EXPECT_EQ(reports, 1);
  EXPECT_GT(distinctColours(after), 300) << "the frame is still drawn";
}

}  // namespace
}  // namespace render_tests
