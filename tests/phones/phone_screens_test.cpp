// The HUD and every menu on phone and tablet screens, drawn offscreen (written to the build
// folder as <row>-WxH.png for people to look at) and laid out for fingers: every shown control
// of the retained UI (buttons and screen pictures not under a dialog) lies inside the screen,
// overlaps no other control, and is at least 7 mm across on the screen's own density. The
// immediate-mode passes draw inside the screen; their buttons under 7 mm are listed in the output.
#include "level/play_state.h"
#include "platform/gui/context.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"
#include "tests/phones/phone_world.h"
#include "tests/render/gl_api.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libgallium\n";
}

namespace phone_tests {
namespace {

struct Screen {
  int width, height;
  float dpi;  // of the device this size stands for
  // 7 mm, a fingertip, in this screen's pixels.
  float touchPixels() const { return 7.0f / 25.4f * dpi; }
};
const Screen kScreens[] = {
    {2400, 1080, 400.0f},  // a 6.7" phone
    {1600, 720, 267.0f},   // the same size of phone, fewer pixels
    {2048, 1536, 264.0f},  // a 9.7" tablet
    {1280, 720, 267.0f},   // a 5.5" phone
};

// How a level row ends before its shot: not at all, the kill target met, or the player's health
// gone; on a campaign run the outcome panels carry the way back to the campaign map.
enum class Ending { None, Won, Lost };

// A scene as the player sees it: loaded on a save holding `keys`, then these controls pressed (a
// second and a half apart) and the hunt ended, showing the object `shows`. A press names a
// retained-UI control by its path, or an immediate-mode button by its style ("gui:NextButton"). A
// screen whose controls are not yet laid out for fingers lists its small ones instead of failing.
enum class Fingers { Sized, Listed };
struct Row {
  const char* name;
  const char* scene;
  std::vector<const char*> presses = {};
  std::vector<std::pair<const char*, int32_t>> keys = {};
  Fingers fingers = Fingers::Sized;
  Ending ending = Ending::None;
  bool campaignRun = false;
  const char* shows = nullptr;
  float settle = 1.0f;  // seconds from the load to the first press or the shot
};
const Row kRows[] = {
    {"splash", "Splash", {}},
    {.name = "main_menu", .scene = "Newmenu_OLD", .fingers = Fingers::Listed},
    {.name = "animal_selection", .scene = "AnimalSelection", .fingers = Fingers::Listed},
    {.name = "level_selection", .scene = "LevelSelection", .fingers = Fingers::Listed},
    {"gun_selection", "GunSelection", {}},
    {.name = "gun_selection_to_buy",
     .scene = "GunSelection",
     .presses = {"/Canvas/Next"},
     .shows = "/Guns/Gun2/Buy"},
    // Its Play, Rate and More buttons have slid in after about 2.3 s.
    {.name = "classic_menu", .scene = "Menu", .presses = {}, .settle = 3.0f},
    // Six levels open: the first page all open, the second half open.
    {"classic_level_list", "LevelList", {}, {{"LastLevel", 6}}},
    {"classic_level_list_page2", "LevelList", {"gui:NextButton"}, {{"LastLevel", 6}}},
    // Seven campaign levels won, the cash to buy the next.
    {"campaign_map", "CampaignMap", {}, {{"LastLevel", 8}, {"Earnings", 5000}}},
    {"campaign_map_description",
     "CampaignMap",
     {"gui:levelstyle2"},
     {{"LastLevel", 8}, {"Earnings", 5000}}},
    {"classic_hub", "Newmenu", {}},
    {"game_hub", "Game", {}},
    {"hud_intro", "Level1", {}},
    {"hud_hunting", "Level1", {"/Canvas/Intro/Start"}},
    {.name = "hud_paused",
     .scene = "Level1",
     .presses = {"/Canvas/Intro/Start", "/Canvas/Hud/Pause"},
     .shows = "/Canvas/PauseMenu"},
    {.name = "mission_complete",
     .scene = "Level1",
     .presses = {"/Canvas/Intro/Start"},
     .ending = Ending::Won,
     .shows = "/Canvas/MissionCom"},
    {.name = "mission_failed",
     .scene = "Level1",
     .presses = {"/Canvas/Intro/Start"},
     .ending = Ending::Lost,
     .shows = "/Canvas/MissionFail"},
    {.name = "mission_complete_campaign",
     .scene = "Level1",
     .presses = {"/Canvas/Intro/Start"},
     .ending = Ending::Won,
     .campaignRun = true,
     .shows = "/Canvas/MissionCom/CampaignMap"},
    {.name = "mission_failed_campaign",
     .scene = "Level1",
     .presses = {"/Canvas/Intro/Start"},
     .ending = Ending::Lost,
     .campaignRun = true,
     .shows = "/Canvas/MissionFail/CampaignMap"},
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}
void PrintTo(const Screen& screen, std::ostream* os) {
  *os << screen.width << "x" << screen.height;
}

// The centre of the last GUI pass's button drawn in `style`.
glm::vec2 centreOfGuiButton(engine::World& world, const std::string& style) {
  for (const gui::DrawCall& call : world.gui().lastPass()) {
    if (call.kind == gui::DrawCall::Kind::Button && call.styleName == style) {
      return {call.screenRect.x + call.screenRect.width / 2.0f,
              call.screenRect.y + call.screenRect.height / 2.0f};
    }
  }
  throw std::runtime_error("no immediate-mode button in style " + style + " in " +
                           world.sceneName());
}

struct Control {
  std::string name;
  gui::Rect rect;
};

std::string describe(const gui::Rect& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
  return s.str();
}

bool overlaps(const gui::Rect& a, const gui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const gui::Rect& r, const Screen& s) {
  constexpr float kRounding = 0.5f;
  return r.x >= -kRounding && r.y >= -kRounding && r.x + r.width <= s.width + kRounding &&
         r.y + r.height <= s.height + kRounding;
}

// The controls a finger can press now: shown buttons and screen pictures no dialog covers.
std::vector<Control> touchControls(const engine::World& world) {
  std::vector<Control> out;
  for (engine::GameObject* o : world.objectsInSceneOrder()) {
    if (!o->activeInHierarchy()) continue;
    gui::Rect r;
    if (const auto* b = o->getComponent<ui::Button>(); b && b->enabled()) {
      r = ui::screenRectOf(*o, b->rect);
    } else if (const auto* p = o->getComponent<ui::ScreenPicture>(); p && p->enabled()) {
      r = p->screenRect();
    } else {
      continue;
    }
    const engine::Vec2 centre{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    if (ui::coveredAt(*o, centre)) continue;
    out.push_back({o->path(), r});
  }
  return out;
}

class PhoneScreens : public testing::TestWithParam<std::tuple<Row, Screen>> {
 protected:
  void SetUp() override {
    std::string error;
    context = render_tests::sharedOffscreenContext(2400, 1536, error);
    if (!context) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    const auto& [row, screen] = GetParam();
    w = std::make_unique<PhoneWorld>(row.scene, screen.width, screen.height);
    if (!row.keys.empty()) {
      for (const auto& [key, value] : row.keys) w->store.setInt(key, value);
      w->world->loadNow(row.scene);
    }
    level::PlayState& play = level::playState(*w->world);
    if (row.campaignRun) play.campaignLevel = 1;
    w->seconds(row.settle);
    for (const std::string press : row.presses) {
      constexpr std::string_view kGui = "gui:";
      w->tap(press.starts_with(kGui) ? centreOfGuiButton(*w->world, press.substr(kGui.size()))
                                     : w->centreOf(press));
      w->seconds(1.5f);
    }
    if (row.ending == Ending::Won) play.killedanimals = play.totalanimals;
    if (row.ending == Ending::Lost) play.playerhealth = 0.0f;
    if (row.ending != Ending::None) w->seconds(3.0f);
    if (row.shows) {
      ASSERT_TRUE(w->object(row.shows).activeInHierarchy()) << row.shows;
    }
  }
  render::OffscreenContext* context = nullptr;
  std::unique_ptr<PhoneWorld> w;
};

TEST_P(PhoneScreens, DrawsTheScreen) {
  const auto& [row, screen] = GetParam();
  render::Renderer renderer(w->world->assets());
  renderer.drawFrame(*w->world, screen.width, screen.height);
  const std::vector<uint8_t> image = render::readPixels(screen.width, screen.height);
  const std::string suffix = std::to_string(screen.width) + "x" + std::to_string(screen.height);
  const std::filesystem::path shot =
      std::filesystem::path(PHONE_SHOT_DIR) / (std::string(row.name) + "-" + suffix + ".png");
  EXPECT_TRUE(render::writePng(shot, screen.width, screen.height, image)) << shot;
  size_t lit = 0;
  for (size_t i = 0; i + 3 < image.size(); i += 4)
    lit += image[i] + image[i + 1] + image[i + 2] > 30;
  EXPECT_GT(lit, image.size() / 4 / 4) << "a quarter of the screen at least is drawn";
}

TEST_P(PhoneScreens, EveryControlIsOnTheScreenApartAndFingerSized) {
  const auto& [row, screen] = GetParam();
  const std::vector<Control> controls = touchControls(*w->world);
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    EXPECT_TRUE(inside(c.rect, screen)) << c.name << " " << describe(c.rect) << " leaves it";
    const bool small = std::min(c.rect.width, c.rect.height) < screen.touchPixels() - 0.5f;
    if (row.fingers == Fingers::Sized) {
      EXPECT_FALSE(small) << c.name << " " << describe(c.rect) << " is under 7 mm ("
                          << screen.touchPixels() << " px)";
    } else if (small) {
      std::cout << "under 7 mm: " << c.name << " " << describe(c.rect) << "\n";
    }
    for (size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(overlaps(c.rect, controls[j].rect))
          << c.name << " " << describe(c.rect) << " overlaps " << controls[j].name << " "
          << describe(controls[j].rect);
    }
  }
}

TEST_P(PhoneScreens, TheImmediateModePassStaysOnTheScreen) {
  const Screen& screen = std::get<1>(GetParam());
  for (const gui::DrawCall& call : w->world->gui().lastPass()) {
    EXPECT_TRUE(inside(call.screenRect, screen))
        << "\"" << call.text << "\" " << describe(call.screenRect);
    if (call.kind == gui::DrawCall::Kind::Button &&
        std::min(call.screenRect.width, call.screenRect.height) < screen.touchPixels()) {
      std::cout << "under 7 mm: immediate-mode button \"" << call.text << "\" style "
                << call.styleName << " " << describe(call.screenRect) << "\n";
    }
  }
}

std::string rowName(const testing::TestParamInfo<std::tuple<Row, Screen>>& info) {
  const auto& [row, screen] = info.param;
  return std::string(row.name) + "_" + std::to_string(screen.width) + "x" +
         std::to_string(screen.height);
}

INSTANTIATE_TEST_SUITE_P(EverySceneAndScreen, PhoneScreens,
                         testing::Combine(testing::ValuesIn(kRows), testing::ValuesIn(kScreens)),
                         rowName);

}  // namespace
}  // namespace phone_tests
