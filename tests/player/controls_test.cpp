/*
 * Drives the player's controls the way a device would: a test queues touches or pointer moves, or
 * calls a handler directly, then advances frames and reads yaw, bullets, textures or field of
 * view. Queued input takes effect in the next frame, so each press, move and release that must be
 * seen separately needs its own frame. Most tests run one frame before acting, because the
 * controller's start code runs then and resets firestatus. The shared play state decides whether
 * looking and shooting are allowed at all.
 */
#include "level/player/buttons.h"
#include "level/player/cameramove_new.h"
#include "platform/render/camera.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/ui/screen_picture.h"
#include "tests/player/hunt_test_world.h"

#include <cmath>
#include <numbers>
#include <ostream>

namespace {

using player_fixtures::HuntWorld;
using player_fixtures::MessageProbe;
using player_fixtures::setPlayState;

// Yaw in degrees of an object's forward direction, clockwise from +Z seen from above.
float yawOf(const engine::GameObject& o) {
  // With x as the first argument, +Z gives 0 and +X gives 90 degrees. The result jumps at ±180, so
  // subtracting two yaws is only meaningful while the turn does not cross that point.
  const engine::Vec3 f = o.transform().forward();
  return std::atan2(f.x, f.z) * 180.0f / std::numbers::pi_v<float>;
}

// ---------------------------------------------------------------- FPSInputController

TEST(FPSInputController, StartCapsTheFrameRateAndClearsFirestatus) {
  HuntWorld w;
  // Set before the first frame on purpose: a flag that was already false could not show that the
  // start code clears it.
  level::playState(*w.world).firestatus = true;
  w.frames(1);
  EXPECT_EQ(w.world->app().targetFrameRate(), 60);
  EXPECT_FALSE(level::playState(*w.world).firestatus);
  EXPECT_TRUE(w.controller().gunHanddle);
  EXPECT_TRUE(w.controller().FPSmotor);
}

struct DragCase {
  float beginX;  // the drag runs 100 px to the right from here, at mid-height
  bool turns;
};

void PrintTo(const DragCase& c, std::ostream* os) {
  *os << "drag from x " << c.beginX;
}

class LookDrag : public testing::TestWithParam<DragCase> {};

// The side is decided by where the touch begins, not where it goes. A drag from 511 ends at 611,
// over the right half, and still turns the full 15 degrees.
TEST_P(LookDrag, TurnsTheRigOnlyFromTheLeftHalfOfTheScreen) {
  const DragCase c = GetParam();
  HuntWorld w;
  w.frames(1);
  w.input.touchBegin(1, {c.beginX, 384});
  w.frames(1);
  w.input.touchMove(1, {c.beginX + 100, 384});
  w.frames(1);
  const float expected = c.turns ? 15.0f : 0.0f;  // 0.15 degrees per pixel
  EXPECT_NEAR(yawOf(w.player()), expected, 1e-3f);
}

// The values 511 and 512 sit on either side of the middle of a 1024-pixel-wide screen.
INSTANTIATE_TEST_SUITE_P(Controls, LookDrag,
                         testing::Values(DragCase{100, true}, DragCase{511, true},
                                         DragCase{512, false}, DragCase{800, false}));

TEST(FPSInputController, TheLookFreezesWhilePlayIsNotRunning) {
  HuntWorld w;
  w.frames(1);
  setPlayState(*w.world, true, false, false);
  w.input.touchBegin(1, {100, 384});
  w.frames(1);
  // While play runs, 200 px to the right would turn the rig by 30 degrees.
  w.input.touchMove(1, {300, 300});
  w.frames(1);
  EXPECT_NEAR(yawOf(w.player()), 0.0f, 1e-4f);
}

// A mission state in which shooting is refused, with the firestatus value that the refused shot
// must leave as it was.
struct StateCase {
  bool gameover, failed, success;
  bool fireStatusBefore;
};

void PrintTo(const StateCase& c, std::ostream* os) {
  *os << "gameover " << c.gameover << " failed " << c.failed << " success " << c.success
      << " firestatus " << c.fireStatusBefore;
}

class FireRefused : public testing::TestWithParam<StateCase> {};

TEST_P(FireRefused, WhileTheMissionIsNotRunningNoShotAndFirestatusStays) {
  const StateCase c = GetParam();
  HuntWorld w;
  w.frames(1);
  setPlayState(*w.world, c.gameover, c.failed, c.success);
  // Has to follow the first frame, whose start code would clear the flag and spoil the rows that
  // begin with true.
  level::playState(*w.world).firestatus = c.fireStatusBefore;
  w.controller().ShootBtn();
  w.frames(1);
  EXPECT_TRUE(w.bullets().empty());
  EXPECT_EQ(level::playState(*w.world).firestatus, c.fireStatusBefore);
}

INSTANTIATE_TEST_SUITE_P(Controls, FireRefused,
                         testing::Values(StateCase{true, false, false, false},
                                         StateCase{false, true, false, false},
                                         StateCase{false, false, true, false},
                                         StateCase{true, false, true, true},
                                         StateCase{false, true, false, true}));

TEST(FPSInputController, TheFirstShotSetsFirestatusForTheRestOfTheScene) {
  HuntWorld w;
  w.frames(1);
  ASSERT_FALSE(level::playState(*w.world).firestatus);
  w.controller().ShootBtn();
  w.frames(1);
  EXPECT_EQ(w.bullets().size(), 1u);
  EXPECT_TRUE(level::playState(*w.world).firestatus);
  w.controller().ShootBtn();  // the bolt is still being worked: no second bullet
  w.frames(1);
  EXPECT_EQ(w.bullets().size(), 1u);
  // Two more seconds pass without a shot, to show that the flag does not drop again once the gun
  // is ready.
  w.frames(120);
  EXPECT_TRUE(level::playState(*w.world).firestatus);
}

// ---------------------------------------------------------------- Buttons

struct PictureButtons : testing::Test {
  // The world is a member and so exists before this body runs. The probe sits on the player beside
  // the real controls and counts the messages sent there, while the gun still reacts to them.
  PictureButtons() {
    w.frames(1);
    probe = w.player().addComponent<MessageProbe>();
  }
  const std::string& fireTexture() const {
    return w.component<ui::ScreenPicture>("/HUD/FirePicture").texture.path;
  }
  HuntWorld w;
  MessageProbe* probe = nullptr;
  const engine::Vec2 onFire{900, 600};
  const engine::Vec2 offFire{600, 600};
};

// Two rules are kept apart here. The pressed look belongs to the touch that began on the picture
// and lasts until it lifts, whereas Shoot is sent once per frame in which the touch is over the
// picture: 1, then 3 after two more frames, then no more.
TEST_F(PictureButtons, AFireTouchThatSlidesOffStaysPressedAndShootsOnlyWhileOverThePicture) {
  w.input.touchBegin(3, onFire);
  w.frames(1);
  EXPECT_EQ(fireTexture(), "textures/fire_down.png");
  EXPECT_EQ(probe->shoots, 1);
  w.frames(2);  // held still on the picture
  EXPECT_EQ(probe->shoots, 3);
  w.input.touchMove(3, offFire);
  w.frames(3);
  EXPECT_EQ(fireTexture(), "textures/fire_down.png") << "pressed until the touch lifts";
  EXPECT_EQ(probe->shoots, 3);
  w.input.touchEnd(3, offFire);
  w.frames(1);
  EXPECT_EQ(fireTexture(), "textures/fire_up.png");
  EXPECT_EQ(probe->shoots, 3);
  EXPECT_EQ(probe->zooms, 0);
}

TEST_F(PictureButtons, ATouchLiftingOverThePictureShootsInItsLastFrameToo) {
  w.input.tap(onFire, 2);
  w.frames(2);
  // The tap lasts two frames, and the one in which it lifts counts as well.
  EXPECT_EQ(probe->shoots, 2);
  EXPECT_EQ(fireTexture(), "textures/fire_up.png");
  EXPECT_EQ(w.bullets().size(), 1u) << "the gun's own rate allows one shot";
}

TEST_F(PictureButtons, ATouchThatBeginsElsewhereShootsOverThePictureWithoutPressingIt) {
  w.input.touchBegin(3, offFire);
  w.frames(1);
  w.input.touchMove(3, onFire);
  w.frames(1);
  EXPECT_EQ(probe->shoots, 1);
  EXPECT_EQ(fireTexture(), "textures/fire_up.png");
}

TEST_F(PictureButtons, AHeldZoomPictureStepsTheScopeOnce) {
  w.input.touchBegin(4, {900, 400});
  w.frames(6);
  // The message goes out in each of the six frames, yet the view stays at the first zoom level of
  // 30, so repeats from one held touch must not step the scope further.
  EXPECT_EQ(probe->zooms, 6);
  EXPECT_EQ(probe->shoots, 0);
  EXPECT_FLOAT_EQ(w.component<render::Camera>("/Player/camera").fieldOfView, 30.0f);
}

TEST_F(PictureButtons, AButtonOfAnotherNameSendsNothing) {
  for (const auto& c : w.player().components()) {
    // Other component types make the cast return null and are skipped. Only the name changes, so
    // the picture still shows its pressed texture but no message matches.
    if (auto* b = dynamic_cast<level::Buttons*>(c.get())) b->btn_Name = "Reload";
  }
  w.input.touchBegin(3, onFire);
  w.frames(2);
  EXPECT_EQ(probe->shoots + probe->zooms, 0);
  EXPECT_EQ(fireTexture(), "textures/fire_down.png");
}

// ---------------------------------------------------------------- Cameramove_New, Weapon_Rotation

TEST(Cameramove_New, TurnsByMouseXOnlyWhileThePointerIsHeld) {
  HuntWorld w;
  auto& turntable = w.component<level::Cameramove_New>("/Turntable");
  // Sets the starting point before the press, so the next frame sees a movement of 50 px and not a
  // jump from wherever the pointer was.
  w.input.pointer({100, 100});
  w.frames(1);
  w.input.mouseDown();
  w.input.pointer({150, 100});  // "Mouse X" 5: 5 × 200 × 0.02 = 20 degrees
  w.frames(1);
  EXPECT_NEAR(turntable.x, 20.0f, 1e-4f);
  EXPECT_NEAR(yawOf(turntable.gameObject()), 20.0f, 1e-3f);
  w.input.mouseUp();
  // The release gets a frame of its own before the pointer moves, so the 300 px jump happens
  // entirely with the button up.
  w.frames(1);
  w.input.pointer({400, 100});
  w.frames(1);
  EXPECT_NEAR(turntable.x, 20.0f, 1e-4f);
  EXPECT_NEAR(yawOf(turntable.gameObject()), 20.0f, 1e-3f);
}

struct SpinCase {
  float timeScale;
  float degreesAfterHalfASecond;
};

void PrintTo(const SpinCase& c, std::ostream* os) {
  *os << "time scale " << c.timeScale;
}

class Spin : public testing::TestWithParam<SpinCase> {};

TEST_P(Spin, WeaponRotationTurnsAHundredDegreesPerSecondOfGameTime) {
  const SpinCase c = GetParam();
  HuntWorld w;
  w.frames(1);
  // The display has already turned during the first frame, so only the difference from here is
  // compared.
  const float before = yawOf(w.object("/Display"));
  w.world->setTimeScale(c.timeScale);
  // Thirty frames are half a second of real time; at time scale 0.5 that is 0.25 s of game time
  // and 25 degrees.
  w.frames(30);
  EXPECT_NEAR(yawOf(w.object("/Display")) - before, c.degreesAfterHalfASecond, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Controls, Spin,
                         testing::Values(SpinCase{1.0f, 50.0f}, SpinCase{0.5f, 25.0f},
                                         SpinCase{0.0f, 0.0f}));

// ---------------------------------------------------------------- zoom by message

TEST(GunHolderMessages, DiszoomLeavesTheZoomThatZoomEntered) {
  HuntWorld w({{progress::keys::PlayerGuns, 3}});
  w.frames(1);
  const auto& view = w.component<render::Camera>("/Player/camera");
  // The return value counts the receivers, so 1 means that exactly one component on the player
  // handled the message.
  EXPECT_EQ(w.world->sendMessage(w.player(), "Zoom"), 1);
  EXPECT_FLOAT_EQ(view.fieldOfView, 26.0f) << "gun 3's first level";
  // Message names are matched by their spelling, and this one starts with a small letter, unlike
  // Zoom.
  EXPECT_EQ(w.world->sendMessage(w.player(), "diszoom"), 1);
  EXPECT_FLOAT_EQ(view.fieldOfView, 60.0f);
  EXPECT_FALSE(w.holder().currentGun()->zoomed());
}

}  // namespace
