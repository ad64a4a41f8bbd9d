// The menu's birds: the duck circles its three points at its own height whatever the play
// state; the eagle stays put.
#include "animals/flight/menu_duck.h"
#include "animals/flight/menu_eagle.h"
#include "level/gui_controller.h"
#include "tests/prey/prey_world.h"

#include <gtest/gtest.h>

namespace prey_tests {
namespace {

// The turns are found by watching path: each time it changes, the position from just before that
// step is kept, since that is where the duck stood when it gave up its old goal. Four turns are
// awaited for three points, so the last must repeat the first, (0, 5, 4), which shows the circuit
// closes.
TEST(MenuDuck, CirclesPoint3Point1Point2AtItsOwnHeightEvenAfterAGameOver) {
  PreyWorld w("MenuBirds");
  level::playState(*w.world).gameover = true;
  const auto& duck = w.component<animals::MenuDuck>("/MenuDuck");
  std::vector<engine::Vec3> turns;
  int32_t path = 0;
  // At 60 frames a second this allows 30 s; a duck that stops turning ends the loop and fails the
  // size check below.
  for (int frame = 0; frame < 30 * 60 && turns.size() < 4; ++frame) {
    const engine::Vec3 before = w.position("/MenuDuck");
    w.frames(1);
    ASSERT_FLOAT_EQ(w.position("/MenuDuck").y, 5.0f);
    if (duck.path != path) {
      turns.push_back(before);
      path = duck.path;
    }
  }
  const std::vector<engine::Vec3> points{{0, 5, 4}, {4, 5, 0}, {4, 5, 4}, {0, 5, 4}};
  ASSERT_EQ(turns.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_TRUE(engine::approximatelyEqual(turns[i], points[i])) << i;
  }
  EXPECT_EQ(duck.Myself.get(), &w.object("/MenuDuck"));
  EXPECT_EQ(w.clip("/MenuDuck"), "fly");
}

// Positions are compared exactly, so even a tiny drift during the two seconds fails.
TEST(MenuEagle, StaysWhereTheSceneHasIt) {
  PreyWorld w("MenuBirds");
  const engine::Vec3 placed = w.position("/MenuEagle");
  w.frames(120);
  EXPECT_EQ(w.position("/MenuEagle"), placed);
  EXPECT_EQ(w.component<animals::MenuEagle>("/MenuEagle").Myself.get(), &w.object("/MenuEagle"));
  EXPECT_EQ(w.clip("/MenuEagle"), "flyNormal");
}

}  // namespace
}  // namespace prey_tests
