// The level's head-up display drawn offscreen at every screen size it must fit: looking through
// the scope with the plates up, paused, and the success and failure panels with the earnings.
// Each frame is written to the build folder (hud-WxH.png, hud-WxH-paused.png, hud-WxH-won.png,
// hud-WxH-lost.png) for people to look at.
#include "level/gui_controller.h"
#include "level/play_state.h"
#include "platform/render/renderer.h"
#include "platform/shooter/gun_holder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "tests/hud/hud_layout.h"
#include "tests/render/gl_api.h"

#include <filesystem>
#include <gtest/gtest.h>

// Mesa's software rasteriser keeps allocations it never frees; LeakSanitizer (in the
// sanitizer build) reads this list of what is not ours to fix.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libgallium\n";
}

namespace hud_tests {
namespace {

// One framebuffer as large as the largest size; each frame is drawn into its lower-left part.
constexpr int kMostWidth = 2400;
constexpr int kMostHeight = 1080;

render::OffscreenContext* sharedContext(std::string& error) {
  return render_tests::sharedOffscreenContext(kMostWidth, kMostHeight, error);
}

struct Frame {
  int width, height;
  std::vector<uint8_t> rgba;

  int brightness(float x, float y) const {
    const size_t i = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4;
    return rgba[i] + rgba[i + 1] + rgba[i + 2];
  }
};

class HudRender : public testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    std::string error;
    if (!sharedContext(error)) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    w = std::make_unique<HudWorld>("Level1", GetParam());
    renderer = std::make_unique<render::Renderer>(w->world->assets());
  }

  Frame draw(const std::string& name) {
    const ScreenSize s = GetParam();
    renderer->drawFrame(*w->world, s.width, s.height);
    Frame f{s.width, s.height, render::readPixels(s.width, s.height)};
    const auto file =
        std::filesystem::path(HUD_SHOT_DIR) /
        ("hud-" + std::to_string(s.width) + "x" + std::to_string(s.height) + name + ".png");
    EXPECT_TRUE(render::writePng(file, f.width, f.height, f.rgba)) << file;
    return f;
  }

  std::unique_ptr<HudWorld> w;
  std::unique_ptr<render::Renderer> renderer;
};

TEST_P(HudRender, ThroughTheScopeThePlatesSitOnTheBlackAndTheGlassShowsTheMeadow) {
  w->object("/Player").getComponent<shooter::GunHolder>()->zoom();
  w->world->step();
  const Frame f = draw("");
  const Circle glass = w->scopeGlass();
  // Just inside the glass, left and right of the aim point: the view, not the scope's black.
  EXPECT_GT(f.brightness(glass.x - 0.8f * glass.radius, glass.y), 0);
  EXPECT_GT(f.brightness(glass.x + 0.8f * glass.radius, glass.y), 0);
  // Beyond it, low on the left where nothing is drawn over the ring: black.
  EXPECT_EQ(f.brightness(glass.x - 1.05f * glass.radius, glass.y + 0.6f * glass.radius), 0);
  for (const Placed& plate : w->plates()) {
    const float x = plate.rect.x + plate.rect.width / 2.0f;
    const float y = plate.rect.y + plate.rect.height / 2.0f;
    EXPECT_GT(f.brightness(x, y), 0) << "the " << plate.name << " over the black";
  }
}

TEST_P(HudRender, ThePausePanelShowsInTheMiddle) {
  const Frame running = draw("-running");
  std::string error;
  ASSERT_TRUE(w->object("/Canvas/Hud/Pause").getComponent<ui::Button>()->press(error)) << error;
  w->world->step();
  const Frame paused = draw("-paused");
  const gui::Rect screen = w->screen();
  const float cx = screen.width / 2.0f;
  const float cy = screen.height / 2.0f;
  EXPECT_NE(paused.brightness(cx, cy), running.brightness(cx, cy)) << "the panel in the middle";
}

// Two stags, the last with 50 seconds left, and a death with one wolf down and 41 left.
TEST_P(HudRender, TheOutcomePanelsShowTheirEarnings) {
  struct Ending {
    const char* name;
    int secondsLeft;
    int32_t head, killed;
    bool healthOut;
  };
  for (const Ending& e : {Ending{"-won", 50, 2, 0, false}, Ending{"-lost", 41, 0, 1, true}}) {
    SCOPED_TRACE(e.name);
    renderer.reset();
    w = std::make_unique<HudWorld>("Level1", GetParam());
    renderer = std::make_unique<render::Renderer>(w->world->assets());
    const auto& controller = *w->object("/Player").getComponent<level::GUI_Controller>();
    for (int i = 0; i < 3600 && controller.timeCount != e.secondsLeft; ++i) w->world->step();
    const Frame before = draw("-running");
    level::PlayState& state = level::playState(*w->world);
    state.headshoots = e.head;
    state.killedanimals = e.killed;
    if (e.healthOut) state.playerhealth = 0.0f;
    for (int i = 0; i < 180; ++i) w->world->step();
    ASSERT_TRUE(controller.start) << "no outcome";
    const Frame after = draw(e.name);
    // The first earnings line, left in the panel: text over the panel now.
    const std::string panel = e.healthOut ? "/Canvas/MissionFail" : "/Canvas/MissionCom";
    const gui::Rect line = w->panelParts(panel)[1].rect;
    const float x = line.x + line.width * 0.1f;
    const float y = line.y + line.height / 2.0f;
    int lit = 0;
    for (float dx = 0; dx < line.width * 0.3f; dx += 1.0f) {
      lit = std::max(lit, after.brightness(x + dx, y));
    }
    EXPECT_GT(lit, 3 * 150) << "no bright text on the panel's first line";
    EXPECT_NE(after.brightness(x, y), before.brightness(x, y));
  }
}

INSTANTIATE_TEST_SUITE_P(FourSizes, HudRender, testing::ValuesIn(screenSizes()),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hud_tests
