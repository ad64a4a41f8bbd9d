// The text a stag's kill shows, on the game's "Level5" headless at 1280 x 720 and frame by frame:
// it lives three seconds of game time (a pause stops its clock), a second kill's text takes the
// place of the first, and it is hidden while the pause or outcome panel is up, so neither the
// panels nor their dimming are ever under it.
#include "level/gui_controller.h"
#include "level/play_state.h"
#include "platform/shooter/head_hit_marker.h"
#include "platform/shooter/strike.h"
#include "platform/ui/canvas.h"
#include "tests/hud/hud_layout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hud_tests {
namespace {

constexpr int kFramesPerSecond = 60;

class KillLabel : public testing::Test {
 protected:
  KillLabel() : w("Level5", {1280, 720}, options()) {}

  static HudOptions options() {
    HudOptions o;
    o.flag = "Staglevel3";
    return o;
  }

  void headShot(const std::string& stag) {
    auto* marker = w.object(stag).getComponentInChildren<shooter::HeadHitMarker>();
    ASSERT_NE(marker, nullptr) << stag;
    shooter::Strike hit;
    hit.point = marker->transform().position();
    shooter::strike(marker->gameObject(), hit);
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond + 0.5); ++i) w.world->step();
  }

  // The kill texts in the scene, and whether each shows.
  std::vector<const ui::Text*> labels() const {
    std::vector<const ui::Text*> out;
    for (engine::GameObject* o : w.world->objectsInSceneOrder()) {
      if (o->name() != "KillLabel" || o->isDestroyed()) continue;
      if (const auto* t = o->getComponent<ui::Text>()) out.push_back(t);
    }
    return out;
  }
  bool shows() const {
    const std::vector<const ui::Text*> l = labels();
    return l.size() == 1 && l[0]->enabled() && !l[0]->text.empty();
  }
  void press(const std::string& path) {
    w.press(path);
    w.world->step();
  }

  HudWorld w;
};

TEST_F(KillLabel, LivesThreeSecondsOfPlay) {
  headShot("/Stag1");
  run(0.1);
  ASSERT_TRUE(shows());
  EXPECT_NE(labels()[0]->text.find("50"), std::string::npos) << labels()[0]->text;
  run(2.8);
  EXPECT_TRUE(shows()) << "still up just before three seconds";
  run(0.2);
  EXPECT_TRUE(labels().empty()) << "gone after three seconds";
}

TEST_F(KillLabel, APauseHidesItAndStopsItsClock) {
  headShot("/Stag1");
  run(1.0);
  press("/Canvas/Hud/Pause");
  ASSERT_TRUE(w.object("/Canvas/PauseMenu").activeSelf());
  ASSERT_EQ(labels().size(), 1u);
  EXPECT_FALSE(labels()[0]->enabled()) << "hidden under the pause panel";
  run(10.0);
  ASSERT_EQ(labels().size(), 1u) << "a paused hunt keeps its clock still";
  press("/Canvas/PauseMenu/Resume");
  run(0.6);
  EXPECT_TRUE(shows()) << "back once play runs again";
  run(1.5);
  EXPECT_TRUE(labels().empty());
}

TEST_F(KillLabel, TheNextKillReplacesItAndTheOutcomePanelHidesIt) {
  headShot("/Stag1");
  run(1.0);
  headShot("/Stag2");
  w.world->step();
  EXPECT_TRUE(shows()) << "one text: the second kill's";
  const auto& controller = *w.object("/Player").getComponent<level::GUI_Controller>();
  // The kill target is met: two seconds later the success panel comes up, the label still alive.
  for (int i = 0; i < 3 * kFramesPerSecond && !controller.start; ++i) {
    w.world->step();
    if (!controller.start) continue;
    ASSERT_TRUE(w.object("/Canvas/MissionCom").activeSelf());
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_FALSE(labels()[0]->enabled()) << "hidden in the very frame the panel comes up";
  }
  EXPECT_TRUE(controller.start) << "no outcome";
}

}  // namespace
}  // namespace hud_tests
