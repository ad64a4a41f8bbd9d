// The level's head-up display drawn offscreen at every screen size it must fit: looking through
// the scope with the plates up, and paused. Each frame is written to the build folder
// (hud-WxH.png, hud-WxH-paused.png) for people to look at.
#include "platform/render/renderer.h"
#include "platform/shooter/gun_holder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "tests/hud/hud_layout.h"

#include <cstdlib>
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
  // Kept to the end of the process: closing it unloads the GL driver, whose own allocations then
  // read as leaks to the sanitizer.
  static render::OffscreenContext* const context = [] {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    return new render::OffscreenContext(kMostWidth, kMostHeight);
  }();
  if (!context->ok()) {
    error = context->error();
    return nullptr;
  }
  context->bind();
  return context;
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

INSTANTIATE_TEST_SUITE_P(FourSizes, HudRender, testing::ValuesIn(screenSizes()),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hud_tests
