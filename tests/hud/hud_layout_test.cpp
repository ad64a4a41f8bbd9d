// The level's head-up display at every screen size it must fit: each control on the screen and
// clear of the others, of the scope's glass and of the mission controller's plates; the plates
// where the mission controller puts them and clear of the glass; the glass round the aim point;
// the panels centred, clear of the controls, their buttons and texts inside them and apart; the
// kills plate showing the animal the level hunts, in the scenes that mix animals too.
#include "tests/hud/hud_layout.h"

#include "platform/gui/context.h"

#include <gtest/gtest.h>
#include <tuple>

namespace hud_tests {
namespace {

using Case = std::tuple<const char*, ScreenSize>;

// GoogleTest makes a new fixture for each test and parameter, so every test here measures a
// freshly loaded world with its mission running.
class HudLayout : public testing::TestWithParam<Case> {
 protected:
  HudWorld w{std::get<0>(GetParam()), std::get<1>(GetParam())};
};

// The plates' rectangles in the 1024 x 728 design space of the level display.
const Placed kDesignPlates[] = {{"timer plate", {10, 100, 236, 170}},
                                {"kills plate", {682, 100, 236, 96}}};

TEST_P(HudLayout, PlatesKeepTheirDesignRectanglesScaledToTheScreen) {
  const gui::Rect screen = w.screen();
  const std::vector<Placed> plates = w.plates();
  // This has to be an ASSERT: the loop indexes kDesignPlates by the plates found, and an extra
  // plate would read past its end. The comparison also relies on the timer plate being drawn
  // first.
  ASSERT_EQ(plates.size(), std::size(kDesignPlates));
  // The axes scale separately, so plates stretch with the screen's shape. At 1920 x 1080 sx is
  // 1.875 and sy about 1.4835, which puts the timer plate at x 18.75 and y about 148.35, 442.5
  // wide.
  const float sx = screen.width / 1024.0f;
  const float sy = screen.height / 728.0f;
  for (size_t i = 0; i < plates.size(); ++i) {
    const gui::Rect& d = kDesignPlates[i].rect;
    EXPECT_EQ(plates[i].name, kDesignPlates[i].name);
    EXPECT_NEAR(plates[i].rect.x, d.x * sx, 0.01f) << plates[i].name;
    EXPECT_NEAR(plates[i].rect.y, d.y * sy, 0.01f) << plates[i].name;
    EXPECT_NEAR(plates[i].rect.width, d.width * sx, 0.01f) << plates[i].name;
    EXPECT_NEAR(plates[i].rect.height, d.height * sy, 0.01f) << plates[i].name;
  }
}

TEST_P(HudLayout, ControlsKeepClearOfEachOtherThePlatesAndTheScope) {
  const gui::Rect screen = w.screen();
  const std::vector<Placed> controls = w.controls();
  const std::vector<Placed> plates = w.plates();
  const Circle glass = w.scopeGlass();
  for (size_t i = 0; i < controls.size(); ++i) {
    const Placed& c = controls[i];
    EXPECT_TRUE(inside(c.rect, screen))
        << c.name << " " << describe(c.rect) << " leaves the screen";
    EXPECT_FALSE(overlaps(c.rect, glass))
        << c.name << " " << describe(c.rect) << " covers the scope";
    // Starting at i + 1 compares each pair once, which is enough because overlap is symmetric.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(overlaps(c.rect, controls[j].rect))
          << c.name << " " << describe(c.rect) << " covers " << controls[j].name << " "
          << describe(controls[j].rect);
    }
    for (const Placed& p : plates) {
      EXPECT_FALSE(overlaps(c.rect, p.rect)) << c.name << " " << describe(c.rect) << " covers the "
                                             << p.name << " " << describe(p.rect);
    }
  }
  // Together with the lower bound on the radius in the next test this leaves a narrow range. At
  // 800 x 600 the kills plate's nearest corner is about (532.8, 161.5), some 191.9 pixels from the
  // centre (400, 300), so a centred glass needs a radius above 150 and no greater than about
  // 191.9.
  for (const Placed& p : plates) {
    EXPECT_FALSE(overlaps(p.rect, glass))
        << "the " << p.name << " " << describe(p.rect) << " covers the scope's glass (radius "
        << glass.radius << ")";
  }
}

TEST_P(HudLayout, TheScopesGlassIsRoundTheAimPointAndOnTheScreen) {
  const gui::Rect screen = w.screen();
  const Circle glass = w.scopeGlass();
  // Half a pixel of slack allows for a ring placed on whole pixels.
  EXPECT_NEAR(glass.x, screen.width / 2.0f, 0.5f);
  EXPECT_NEAR(glass.y, screen.height / 2.0f, 0.5f);
  // Checking the height is enough, because each of the screen sizes is wider than it is tall.
  EXPECT_LE(glass.radius, screen.height / 2.0f);
  // Big enough to hunt through: over half the screen's height across.
  EXPECT_GT(glass.radius, screen.height / 4.0f);
}

TEST_P(HudLayout, PanelsSitCentredClearOfTheControlsWithTheirPartsInside) {
  const gui::Rect screen = w.screen();
  const std::vector<Placed> controls = w.controls();
  // The panels are measured while the mission runs, without being opened first; their rectangles
  // come from the layout and not from anything drawn.
  for (const Placed& panel : w.panels()) {
    const gui::Rect& r = panel.rect;
    EXPECT_TRUE(inside(r, screen)) << panel.name << " " << describe(r) << " leaves the screen";
    EXPECT_NEAR(r.x + r.width / 2.0f, screen.width / 2.0f, 0.5f) << panel.name;
    EXPECT_NEAR(r.y + r.height / 2.0f, screen.height / 2.0f, 0.5f) << panel.name;
    for (const Placed& c : controls) {
      // Controls are compared with the panels even though they belong to the running game, so a
      // panel that opens may not cover any of them.
      EXPECT_FALSE(overlaps(r, c.rect))
          << panel.name << " " << describe(r) << " covers " << c.name << " " << describe(c.rect);
    }
    const std::vector<Placed> parts = w.panelParts(panel.name);
    // Without this a panel that yielded no parts would pass, since the loops below would have
    // nothing to check.
    EXPECT_GE(parts.size(), 3u) << panel.name << ": a title and at least two buttons";
    for (size_t i = 0; i < parts.size(); ++i) {
      const Placed& part = parts[i];
      EXPECT_TRUE(inside(part.rect, r))
          << part.name << " " << describe(part.rect) << " sticks out of " << describe(r);
      for (size_t j = i + 1; j < parts.size(); ++j) {
        // A child carrying both a Button and a Text is listed twice with its rectangles and would
        // be reported here as covering itself if they overlap, so a button's caption must not be a
        // Text on the same object.
        EXPECT_FALSE(overlaps(part.rect, parts[j].rect))
            << part.name << " " << describe(part.rect) << " covers " << parts[j].name << " "
            << describe(parts[j].rect);
      }
    }
  }
}

// Six levels at four sizes make 24 parameter sets, each run through the four tests above.
INSTANTIATE_TEST_SUITE_P(EveryLevelAndSize, HudLayout,
                         testing::Combine(testing::Values("Level1", "Level2", "Level3", "Level4",
                                                          "Level5", "Level6"),
                                          testing::ValuesIn(screenSizes())),
                         [](const testing::TestParamInfo<Case>& info) {
                           // Gives names such as Level1_800x600. GoogleTest requires them to be
                           // unique and made of letters, digits and underscores, so a scene name
                           // with other characters could not be used here as it is.
                           const ScreenSize& s = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// ---------------------------------------------------------------- the hunted animal

struct IconCase {
  const char* scene;
  const char* flag;  // "" : the scene as saved, no level's row applied
  const char* icon;  // "" : none
};

void PrintTo(const IconCase& c, std::ostream* os) {
  *os << c.scene << " " << c.flag;
}

class KillIcon : public testing::TestWithParam<std::tuple<IconCase, ScreenSize>> {};

// Level3 hunts ducks and stags, Level4 wolves, boars and eagles, the campaign's scenes lions and
// bears beside them: the icon follows the level's row, not the scene.
TEST_P(KillIcon, TheKillsPlateShowsTheAnimalTheLevelHuntsClearOfTheCount) {
  const IconCase& c = std::get<0>(GetParam());
  HudOptions options;
  options.flag = c.flag;
  HudWorld w(c.scene, std::get<1>(GetParam()), options);
  const std::vector<Placed> icons = w.killIcons();
  if (std::string(c.icon).empty()) {
    EXPECT_TRUE(icons.empty()) << icons.front().name;
    return;
  }
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].name, c.icon);
  const std::vector<Placed> plates = w.plates();
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_TRUE(inside(icons[0].rect, plates[1].rect))
      << describe(icons[0].rect) << " outside the kills plate " << describe(plates[1].rect);
  for (const gui::DrawCall& call : w.world->gui().lastPass()) {
    if (call.kind != gui::DrawCall::Kind::Label) continue;
    EXPECT_FALSE(overlaps(icons[0].rect, call.screenRect))
        << "the icon " << describe(icons[0].rect) << " covers \"" << call.text << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryAnimal, KillIcon,
    testing::Combine(
        testing::Values(IconCase{"Level3", "Staglevel2", "textures/ui/kill_stag.png"},
                        IconCase{"Level3", "Ducklevel1", "textures/ui/kill_duck.png"},
                        IconCase{"Level4", "Wolflevel1", "textures/ui/kill_wolf.png"},
                        IconCase{"Level4", "Boarlevel1", "textures/ui/kill_boar.png"},
                        IconCase{"Level4", "Eaglelevel1", "textures/ui/kill_eagle.png"},
                        IconCase{"Level5", "RabbitLevel1", "textures/ui/kill_rabbit.png"},
                        IconCase{"Level8", "Lionlevel1", "textures/ui/kill_lion.png"},
                        IconCase{"Level9", "Bear_Snow_Level1", "textures/ui/kill_bear.png"},
                        IconCase{"Level1", "", ""}),
        testing::Values(ScreenSize{800, 600}, ScreenSize{2400, 1080})),
    [](const testing::TestParamInfo<std::tuple<IconCase, ScreenSize>>& info) {
      const IconCase& c = std::get<0>(info.param);
      const ScreenSize& s = std::get<1>(info.param);
      return std::string(c.scene) + "_" + (std::string(c.flag).empty() ? "none" : c.flag) + "_" +
             std::to_string(s.width) + "x" + std::to_string(s.height);
    });

}  // namespace
}  // namespace hud_tests
