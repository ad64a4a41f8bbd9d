/*
 * Each case builds a hunt, puts it in one play state and checks the crosshair twice: by the
 * component's own flag and by its draw call in the last GUI pass. Both must match the expected
 * value, so a flag that changes without the picture fails. A drawn picture is then measured
 * against the screen.
 */
#include "level/player/crosshair.h"

#include "platform/gui/context.h"
#include "platform/shooter/bullet_time_camera.h"
#include "platform/shooter/gun_holder.h"
#include "tests/player/hunt_test_world.h"

#include <gtest/gtest.h>

namespace {

using player_fixtures::HuntWorld;
using player_fixtures::setPlayState;

// The crosshair's picture in the last GUI pass, or null.
const gui::DrawCall* crosshairDrawn(const HuntWorld& w) {
  for (const gui::DrawCall& call : w.world->gui().lastPass()) {
    if (call.texture == "textures/ui/crosshair.png") return &call;
  }
  return nullptr;
}

TEST(Crosshair, ShowsAtTheScreensCentreOnlyWhileTheHuntRunsOutOfTheScope) {
  struct Case {
    const char* what;
    void (*set)(HuntWorld& w);
    bool shown;
  };
  const Case cases[] = {
      {"the hunt running", [](HuntWorld&) {}, true},
      {"before the start or after the outcome",
       [](HuntWorld& w) { setPlayState(*w.world, true, false, false); }, false},
      {"paused", [](HuntWorld& w) { w.world->setTimeScale(0.0f); }, false},
      {"through the scope", [](HuntWorld& w) { w.holder().zoom(); }, false},
      {"during a close-up",
       [](HuntWorld& w) {
         auto& closeUp = w.component<shooter::BulletTimeCamera>("/Player/BulletTimeCamera");
         closeUp.setFollowTarget(&w.player());
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world per case keeps a zero time scale or a raised scope out of the next one.
    HuntWorld w;
    auto* crosshair = w.player().addComponent<level::Crosshair>();
    crosshair->texture = {"textures/ui/crosshair.png"};
    w.frames(1);
    c.set(w);
    // The rig started in the frame before the change, so this second pass shows its effect.
    w.frames(1);
    EXPECT_EQ(crosshair->shown(), c.shown);
    const gui::DrawCall* drawn = crosshairDrawn(w);
    ASSERT_EQ(drawn != nullptr, c.shown);
    if (!drawn) continue;
    const engine::Vec2 screen = w.world->app().screenSize();
    const gui::Rect& r = drawn->screenRect;
    EXPECT_NEAR(r.x + r.width / 2, screen.x / 2, 0.5f);
    EXPECT_NEAR(r.y + r.height / 2, screen.y / 2, 0.5f);
    // The height follows the screen's: at half of kDesignHeight the picture is size / 2 high.
    EXPECT_NEAR(r.height, crosshair->size * screen.y / level::Crosshair::kDesignHeight, 0.01f);
  }
}

}  // namespace
