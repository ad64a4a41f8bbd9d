/*
 * Fires one shot at the deer or the ground and checks what is left at the point of the strike: a
 * puff, its flash and the bullet's streak. The impact is a root object of the world, found by its
 * name, and its looks are worked out from the world's time, so a test moves it on by running
 * frames. It removes itself when its life is over, so pointers and references to it must not be
 * used after that.
 */
#include "platform/render/impact_puff.h"
#include "platform/render/muzzle_flash.h"
#include "platform/render/tracer.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/gun_holder.h"
#include "tests/shooter/shooter_test_world.h"

#include <gtest/gtest.h>

namespace {

using shooter_fixtures::ShooterWorld;

// The impact left by the rig's shot after `frames` frames of flight, or null.
engine::GameObject* impactAfterShot(ShooterWorld& w, const std::string& name, int frames) {
  // Null stands for a gun that did not fire as well as for an impact that is absent.
  if (!w.component<shooter::GunHolder>("/Rig").shoot()) return nullptr;
  // Unlike fire() in the bullet tests, no frame is added: `frames` counts from the bullet's first
  // one.
  w.frames(frames);
  for (const auto& root : w.world->roots()) {
    // An impact already marked destroyed doesn't count, even if the world still lists it.
    if (root->name() == name && !root->isDestroyed()) return root.get();
  }
  return nullptr;
}

TEST(Impact, AShotLeavesAHitPuffOnAMarkedTargetAndDustOnTheGroundFacingOutOfIt) {
  struct Case {
    const char* what;
    float lookDown;  // pixels of drag
    const char* left;
    const char* notLeft;
    // The way out of the struck surface: back towards the shooter, who fires along +z, or straight
    // up from the ground.
    engine::Vec3 facing;
  };
  const Case cases[] = {
      {"on the deer, its near face", 0.0f, "Hit", "Dust", {0.0f, 0.0f, -1.0f}},
      {"on the ground ahead", 120.0f, "Dust", "Hit", {0.0f, 1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
    // The view must be turned before the shot, as the bullet flies along it.
    w.component<shooter::FirstPersonController>("/Rig").setLookInput({0.0f, c.lookDown});
    // The deer is struck in the tenth frame, so twelve leave the impact fresh in both cases.
    engine::GameObject* impact = impactAfterShot(w, c.left, 12);
    ASSERT_NE(impact, nullptr);
    EXPECT_NE(impact->getComponent<render::ImpactPuff>(), nullptr);
    // A dot product of 0.999 allows about 2.5 degrees between the two directions.
    EXPECT_GT(glm::dot(impact->transform().forward(), c.facing), 0.999f);
    for (const auto& root : w.world->roots()) EXPECT_NE(root->name(), c.notLeft);
  }
}

TEST(Impact, APuffGrowsRisesAndFadesOnGameTimeThenRemovesItself) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  w.component<shooter::FirstPersonController>("/Rig").setLookInput({0.0f, 120.0f});
  engine::GameObject* dust = impactAfterShot(w, "Dust", 12);
  ASSERT_NE(dust, nullptr);
  const auto& puff = *dust->getComponent<render::ImpactPuff>();
  // Each call works the grains out anew for the present game time, reading the puff itself, so it
  // must not be called once the object is gone.
  const auto at = [&] { return puff.grains(w.world->time()); };
  const auto first = at();
  ASSERT_EQ(first.size(), static_cast<size_t>(puff.grainCount));
  w.frames(20);
  const auto later = at();
  ASSERT_EQ(later.size(), first.size());
  // Grains are compared one by one, which needs each to keep its index from call to call.
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_GT(later[i].size, first[i].size) << "grain " << i;
    EXPECT_LT(later[i].opacity, first[i].opacity);
    EXPECT_GT(later[i].centre.y, first[i].centre.y);
  }
  // At scale 0 frames still run but game time stands still, so 200 of them must neither age the
  // puff nor remove it.
  w.world->setTimeScale(0.0f);
  w.frames(200);
  EXPECT_FLOAT_EQ(at()[0].size, later[0].size) << "a paused game holds the puff";
  EXPECT_FALSE(dust->isDestroyed());
  w.world->setTimeScale(1.0f);
  // Half a second before its end it is fainter still; after its end the object is gone (and
  // with it the component, which is not read again).
  const int lifeFrames = static_cast<int>(puff.seconds * 60.0f);
  // Takes off the 20 frames run since `first` and a margin of 30; the paused ones don't count. The
  // puff was already a little old at `first`, so slightly less than half a second is left.
  w.frames(lifeFrames - 20 - 30);
  const auto late = at();
  ASSERT_EQ(late.size(), first.size());
  for (size_t i = 0; i < late.size(); ++i) EXPECT_LT(late[i].opacity, later[i].opacity);
  w.frames(60);
  // Looks through the roots by name, since `dust` may no longer point to anything.
  for (const auto& root : w.world->roots()) EXPECT_NE(root->name(), "Dust") << "removed";
}

TEST(Impact, AHitFlashBurnsOnlyForItsOwnSeconds) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  // One frame after the strike, while the flash is still near full strength.
  engine::GameObject* hit = impactAfterShot(w, "Hit", 11);
  ASSERT_NE(hit, nullptr);
  const auto& puff = *hit->getComponent<render::ImpactPuff>();
  ASSERT_GT(puff.flashSeconds, 0.0f);
  const float start = puff.flashStrength(w.world->time());
  EXPECT_GT(start, 0.5f);
  w.frames(2);
  EXPECT_LT(puff.flashStrength(w.world->time()), start);
  // The cast drops part of a frame at most, and the two frames already run make up for it. The
  // strength must then be exactly zero, not just faint.
  w.frames(static_cast<int>(puff.flashSeconds * 60.0f));
  EXPECT_EQ(puff.flashStrength(w.world->time()), 0.0f);
  EXPECT_FALSE(puff.grains(w.world->time()).empty()) << "the puff outlasts its flash";
}

TEST(Impact, TheStrikeTakesTheBulletsStreakOverDrawnOutOfTheBarrel) {
  ShooterWorld w(SHOOTER_FIXTURE_ASSETS, "Range");
  // Gives the rifle a barrel tip, to the right of, below and ahead of its origin. It must be there
  // before the shot for the streak to start from it.
  engine::GameObject& tip = w.world->createObject("flash");
  tip.transform().setParent(&w.object("/Rig/camera/rifle").transform(), false);
  tip.transform().setLocalPosition({0.2f, -0.2f, 1.0f});
  tip.addComponent<render::MuzzleFlash>();
  ASSERT_TRUE(w.component<shooter::GunHolder>("/Rig").shoot());
  w.frames(1);
  const auto& streak = *w.bullets().at(0)->getComponent<render::Tracer>();
  // A copy, as the streak belongs to the bullet and goes with it. The trail keeps the true path;
  // drawnAt() shifts a point of it towards the barrel.
  const engine::Vec3 start = streak.trail().front().position;
  EXPECT_LT(glm::distance(streak.drawnAt(start), tip.transform().position()), 1e-4f)
      << "drawn from the barrel tip";
  const engine::Vec3 far = start + engine::Vec3(0.0f, 0.0f, 30.0f);
  // Exact equality: 30 m on, no part of the shift may remain.
  EXPECT_EQ(streak.drawnAt(far), far) << "on the true path past its converging";

  w.frames(9);  // struck the deer
  // impactAfterShot() would fire a second shot, so the search is made here.
  engine::GameObject* hit = nullptr;
  for (const auto& root : w.world->roots()) {
    if (root->name() == "Hit") hit = root.get();
  }
  ASSERT_NE(hit, nullptr);
  const auto& kept = *hit->getComponent<render::Tracer>();
  // The streak lives on with the impact, but there is no bullet left to draw at its head.
  EXPECT_FALSE(kept.drawsBody);
  ASSERT_GE(kept.trail().size(), 3u) << "the flight's positions and the strike";
  // The near face is at 99.5, so the trail ends 0.05 m in front of it.
  EXPECT_NEAR(kept.trail().back().position.z, 99.45f, 0.01f) << "the puff, off the deer's face";
  EXPECT_LT(kept.trail().front().position.z, 99.0f);
}

}  // namespace
