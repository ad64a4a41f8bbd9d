// The desktop's activity spinner: its ring of dots, and when it is drawn: from the game's start
// of the indicator until the first frame of the scene loaded after it.
#include "platform/render/activity_spinner.h"

#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::IndicatorStyle;

// Checks the spinner in two halves: the quads computed for a style, a time and a screen size, and
// the watch that decides frame by frame whether to draw them. The geometry tests reduce the quads
// to a radius, a dot size and the brightest dot, so they compare proportions rather than fixed
// pixels. The watch tests step a world and then ask what would be drawn, in that order, because
// the answer depends on what the step loaded. Asking without a step stands for the frame in which
// the game started the indicator.
struct Ring {
  float radius = 0.0f;
  float dotSize = 0.0f;
  int litDot = -1;  // the brightest
};

// The ring as drawn: every dot (two bars about one centre) `radius` from the screen's centre.
Ring ringOf(const std::vector<render::SpinnerQuad>& quads, int width, int height) {
  // One plate comes first, then two bars for each dot: 1 + 2 * 12 = 25 quads.
  EXPECT_EQ(quads.size(), 1u + 2u * render::kSpinnerDots);
  Ring ring;
  float brightest = -1.0f;
  const auto centre = [](const gui::Rect& r) {
    return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  };
  for (int dot = 0; dot < render::kSpinnerDots; ++dot) {
    // Skips the plate at index 0: dot 0 is quads 1 and 2, dot 11 is quads 23 and 24.
    const render::SpinnerQuad& a = quads[1 + 2 * static_cast<size_t>(dot)];
    const render::SpinnerQuad& b = quads[2 + 2 * static_cast<size_t>(dot)];
    EXPECT_NEAR(glm::distance(centre(a.rect), centre(b.rect)), 0.0f, 0.01f) << "dot " << dot;
    EXPECT_EQ(a.color, b.color) << "dot " << dot;
    const glm::vec2 d = centre(a.rect) - glm::vec2(width, height) * 0.5f;
    const float radius = glm::length(d);
    if (dot > 0) {
      // Each dot is compared with the one before it, as the radius is overwritten on every turn;
      // the first has nothing to compare with.
      EXPECT_NEAR(radius, ring.radius, 0.01f) << "dot " << dot;
    }
    ring.radius = radius;
    ring.dotSize = std::max(a.rect.width, a.rect.height);
    // Strictly greater, so of equally bright dots the first wins. Starting from -1 lets even a
    // fully transparent first dot be taken.
    if (a.color.a > brightest) {
      brightest = a.color.a;
      ring.litDot = dot;
    }
  }
  return ring;
}

TEST(ActivitySpinner, APlateThenTwelveDotsRoundTheCentreOfTheScreen) {
  const auto quads = render::spinnerQuads(IndicatorStyle::Small, 0.0, 1280, 720);
  const gui::Rect plate = quads[0].rect;
  EXPECT_FLOAT_EQ(plate.x + plate.width * 0.5f, 640.0f);
  EXPECT_FLOAT_EQ(plate.y + plate.height * 0.5f, 360.0f);
  const Ring ring = ringOf(quads, 1280, 720);
  EXPECT_GT(ring.radius, 0.0f);
  // Adding the whole dot size, not half of it, leaves some margin inside the plate's edge.
  EXPECT_LT(ring.radius + ring.dotSize, plate.width * 0.5f) << "the dots stay on the plate";
  EXPECT_EQ(ring.litDot, 0) << "it starts at the top";
}

TEST(ActivitySpinner, TheLargeStyleIsTwiceTheSmallAndBothFollowTheShorterSide) {
  struct Case {
    int width, height;
  };
  // Holds the ratio of the first screen, which the others must match. No fixed value is expected,
  // so the spinner may be resized without touching this test.
  std::optional<float> perShorterSide;
  for (const Case c : {Case{1280, 720}, Case{1920, 1080}, Case{720, 1280}, Case{1024, 768}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Ring small = ringOf(render::spinnerQuads(IndicatorStyle::Small, 0.0, c.width, c.height),
                              c.width, c.height);
    const Ring large = ringOf(render::spinnerQuads(IndicatorStyle::Large, 0.0, c.width, c.height),
                              c.width, c.height);
    EXPECT_NEAR(large.radius, 2.0f * small.radius, 0.01f);
    EXPECT_NEAR(large.dotSize, 2.0f * small.dotSize, 0.01f);
    const float ratio = small.radius / static_cast<float>(std::min(c.width, c.height));
    if (!perShorterSide) perShorterSide = ratio;
    EXPECT_NEAR(ratio, *perShorterSide, 1e-5f);
  }
}

TEST(ActivitySpinner, TheLitDotStepsRoundOnceASecond) {
  struct Case {
    double seconds;
    int lit;
  };
  for (const Case c : {Case{0.0, 0}, Case{0.05, 0}, Case{1.0 / 12.0 + 1e-6, 1}, Case{0.5, 6},
                       Case{0.99, 11}, Case{1.0, 0}, Case{2.25, 3}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(
        ringOf(render::spinnerQuads(IndicatorStyle::Small, c.seconds, 800, 600), 800, 600).litDot,
        c.lit);
  }
}

// A world on the desktop tests' own scenes.
struct SpinnerWorld {
  // The watch is made after the first scene is loaded, so that load is not part of what it
  // observes.
  SpinnerWorld() {
    world = std::make_unique<engine::World>(
        engine::WorldSettings{.assetRoot = DESKTOP_FIXTURE_ASSETS}, store);
    world->loadNow("Quiet");
    watch.emplace(*world);
  }
  // One frame as the desktop runs it: the step, then what it would draw over it.
  std::optional<render::SpinnerWatch::Shown> frame() {
    world->step();
    return watch->beforeDraw();
  }
  // Only asks for the load; the scene changes in a later step. That leaves room to call beforeDraw
  // first and see the spinner over the old scene.
  void startLoad(IndicatorStyle style) {
    world->app().setIndicatorStyle(style);
    world->app().startIndicator();
    world->requestLoad(std::string("Quiet"));
  }

  // The world refers to the store and the watch to the world, so they are declared in this order
  // and destroyed in reverse.
  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
  std::optional<render::SpinnerWatch> watch;
};

TEST(SpinnerWatch, ShownFromTheStartUntilTheNewScenesFirstFrameIsDrawn) {
  SpinnerWorld w;
  EXPECT_FALSE(w.frame());
  w.startLoad(IndicatorStyle::Large);
  const auto atStart = w.watch->beforeDraw();
  ASSERT_TRUE(atStart) << "drawn over the frame in which the load was asked for";
  EXPECT_EQ(atStart->style, IndicatorStyle::Large);
  EXPECT_DOUBLE_EQ(atStart->seconds, 0.0);
  // This step performs the load, yet the spinner is still drawn once more; it goes with the
  // following frame.
  ASSERT_TRUE(w.frame()) << "and over the new scene's first frame";
  EXPECT_FALSE(w.frame());
  EXPECT_FALSE(w.frame());
  // The flag stays set after the spinner is gone, so the flag alone cannot tell whether to draw.
  EXPECT_TRUE(w.world->app().indicator().started) << "what the game set is left as it was";
}

// The style is the same both times and the started flag is still set from the first round, so the
// watch must notice the second start itself, not a change in either value.
TEST(SpinnerWatch, AReloadOfTheSameSceneAndEachLaterStartShowItAgain) {
  SpinnerWorld w;
  for (const IndicatorStyle style : {IndicatorStyle::Small, IndicatorStyle::Small}) {
    w.startLoad(style);
    ASSERT_TRUE(w.watch->beforeDraw());
    EXPECT_TRUE(w.frame());
    EXPECT_FALSE(w.frame());
  }
}

TEST(SpinnerWatch, ItKeepsTurningWhileTheLoadIsDelayed) {
  SpinnerWorld w;
  w.world->app().startIndicator();
  ASSERT_TRUE(w.watch->beforeDraw());
  std::optional<render::SpinnerWatch::Shown> last;
  // Keeps only the last answer: 30 steps of 1/60 s after the first draw make 0.5 s.
  for (int i = 0; i < 30; ++i) last = w.frame();
  ASSERT_TRUE(last) << "no scene was loaded yet";
  EXPECT_NEAR(last->seconds, 30.0 / 60.0, 1e-6);
  w.world->requestLoad(std::string("Quiet"));
  EXPECT_TRUE(w.frame());
  EXPECT_FALSE(w.frame());
}

// The start and the load both happen before the watch exists, so it must take the flag it finds as
// old and draw nothing.
TEST(SpinnerWatch, AnIndicatorStartedBeforeTheWatchIsNotShown) {
  store::MemoryStore store;
  engine::World world(engine::WorldSettings{.assetRoot = DESKTOP_FIXTURE_ASSETS}, store);
  world.app().startIndicator();
  world.loadNow("Quiet");
  render::SpinnerWatch watch(world);
  world.step();
  EXPECT_FALSE(watch.beforeDraw());
}

}  // namespace
