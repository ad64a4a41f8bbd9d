/*
 * Checks how a drag in pixels becomes yaw of the rig and pitch of its camera. Each test gets a
 * fresh world from the Look fixture. setLookInput turns the view at once, so most checks follow it
 * without a frame in between.
 */
#include "platform/render/camera.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/gun_holder.h"
#include "tests/shooter/shooter_test_world.h"

#include <gtest/gtest.h>

namespace {

using shooter_fixtures::ShooterWorld;

struct Look : testing::Test {
  // Must stay first: the two references below are looked up in this world, and members are
  // initialised in the order they are declared.
  ShooterWorld w{SHOOTER_FIXTURE_ASSETS, "Range"};
  shooter::FirstPersonController& motor = w.component<shooter::FirstPersonController>("/Rig");
  engine::GameObject& camera = w.object("/Rig/camera");
};

TEST_F(Look, DraggingRightTurnsTheRigRightAndDraggingDownTiltsOnlyTheViewDown) {
  motor.setLookInput({100.0f, 0.0f});  // 0.15 degrees per pixel at 60 degrees
  EXPECT_NEAR(motor.yaw(), 15.0f, 1e-4f);
  const engine::Vec3 ahead = camera.transform().forward();
  // 100 pixels turn 15 degrees, and the sine of 15 degrees is 0.259.
  EXPECT_GT(ahead.x, 0.25f) << "turned towards +X, the right";
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);

  motor.setLookInput({0.0f, 200.0f});
  EXPECT_NEAR(motor.pitch(), 30.0f, 1e-4f);
  EXPECT_LT(camera.transform().forward().y, -0.49f) << "the view looks down";
  EXPECT_NEAR(w.object("/Rig").transform().forward().y, 0.0f, 1e-5f) << "the rig stays upright";
}

TEST_F(Look, PitchStopsAtSixtyDegreesBothWays) {
  motor.setLookInput({0.0f, 10000.0f});
  EXPECT_FLOAT_EQ(motor.pitch(), 60.0f);
  // Unlimited, this would be 3000 degrees of turn. The sine of the 60 degrees allowed is the 0.866
  // below.
  motor.setLookInput({0.0f, -20000.0f});
  EXPECT_FLOAT_EQ(motor.pitch(), -60.0f);
  EXPECT_NEAR(camera.transform().forward().y, 0.866f, 1e-3f);
}

TEST_F(Look, WithoutInputTheViewHoldsStill) {
  motor.setLookInput({40.0f, -30.0f});
  const engine::Quat rig = w.object("/Rig").transform().rotation();
  const engine::Quat view = camera.transform().rotation();
  motor.setLookInput({0.0f, 0.0f});
  w.frames(10);
  // Compared exactly, so even a tiny drift over the ten frames would fail.
  EXPECT_EQ(w.object("/Rig").transform().rotation(), rig);
  EXPECT_EQ(camera.transform().rotation(), view);
}

TEST_F(Look, ThroughTheScopeTheSameDragTurnsInProportionToTheFieldOfView) {
  auto& holder = w.component<shooter::GunHolder>("/Rig");
  holder.zoom();  // the rifle's first level: 30 degrees
  ASSERT_FLOAT_EQ(camera.getComponent<render::Camera>()->fieldOfView, 30.0f);
  motor.setLookInput({100.0f, 0.0f});
  // Half the field of view halves the turn: 0.15 * 30 / 60 = 0.075 degrees a pixel, 7.5 for 100.
  EXPECT_NEAR(motor.yaw(), 7.5f, 1e-4f);
}

}  // namespace
