// The player's look speed: the stored choice, read back as one of the settings' steps, scales the
// rig's turn per pixel of a look drag; a change applies in the next frame.
#include "level/player/look_speed.h"

#include "platform/store/memory_store.h"
#include "tests/player/hunt_test_world.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>

namespace {

using player_fixtures::HuntWorld;

float yawOf(const engine::GameObject& o) {
  const engine::Vec3 f = o.transform().forward();
  return std::atan2(f.x, f.z) * 180.0f / std::numbers::pi_v<float>;
}

// A 100 px look drag on the left half of the screen.
void drag(HuntWorld& w, int finger) {
  w.input.touchBegin(finger, {100, 384});
  w.frames(1);
  w.input.touchMove(finger, {200, 384});
  w.frames(1);
  w.input.touchEnd(finger, {200, 384});
  w.frames(1);
}

struct SpeedCase {
  std::optional<int> stored;  // none: never set
  int percent;                // read back
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing");
}

class LookSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(LookSpeed, ScalesTheTurnOfADrag) {
  const SpeedCase& c = GetParam();
  store::MemoryStore store;
  if (c.stored) store.setInt(progress::keys::LookSpeed, *c.stored);
  EXPECT_EQ(level::lookSpeedPercent(store), c.percent);

  HuntWorld w;
  if (c.stored) w.store.setInt(progress::keys::LookSpeed, *c.stored);
  w.frames(1);
  drag(w, 1);
  // 0.15 degrees per pixel at the standard speed.
  EXPECT_NEAR(yawOf(w.player()), 15.0f * static_cast<float>(c.percent) / 100.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Controls, LookSpeed,
                         testing::Values(SpeedCase{std::nullopt, 100}, SpeedCase{0, 100},
                                         SpeedCase{-20, 100}, SpeedCase{50, 50},
                                         SpeedCase{125, 125}, SpeedCase{200, 200},
                                         SpeedCase{95, 100}, SpeedCase{60, 65},
                                         SpeedCase{5000, 200}));

TEST(LookSpeed, AChangeAppliesInTheNextFrame) {
  HuntWorld w;
  w.frames(1);
  drag(w, 1);
  EXPECT_NEAR(yawOf(w.player()), 15.0f, 1e-3f);
  w.store.setInt(progress::keys::LookSpeed, 50);
  drag(w, 2);
  EXPECT_NEAR(yawOf(w.player()), 22.5f, 1e-3f);
}

}  // namespace
