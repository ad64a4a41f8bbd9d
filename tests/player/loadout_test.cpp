/*
 * Checks how stored keys shape the player's rig: PlayerGuns picks the carried gun and the shots of
 * its later cycles, Gun picks the bullet's forces and first ray length, and FX switches the gun
 * sounds. The keys go through the HuntWorld constructor, which stores them before it loads the
 * scene. The rig starts in the first frame, so each test runs at least one frame before it looks
 * at the holder.
 */
#include "platform/shooter/bullet.h"
#include "platform/shooter/gun.h"
#include "tests/player/hunt_test_world.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using player_fixtures::HuntWorld;
using State = shooter::Gun::State;
namespace keys = progress::keys;

// Fires the carried gun until its cycle is spent and runs until the bolt is done; false when
// the gun never came back to ready within 10 s.
bool spendCycle(HuntWorld& w) {
  // Needs a carried gun: currentGun() is null for PlayerGuns 8, and the pointer is dereferenced
  // unchecked.
  shooter::Gun& gun = *w.holder().currentGun();
  // Tries a shot every frame, whether or not the last try fired, until the count reaches 0. The
  // cap of 600 frames, 10 s, keeps a stuck gun from hanging the test; the loop below has its own.
  for (int i = 0; i < 600 && gun.shotsLeft() > 0; ++i) {
    w.holder().shoot();
    w.frames(1);
  }
  for (int i = 0; i < 600 && gun.state() != State::Ready; ++i) w.frames(1);
  return gun.state() == State::Ready;
}

std::vector<bool> shownGuns(const HuntWorld& w) {
  std::vector<bool> shown;
  // Gun numbers start at 1, so gun n ends up at index n - 1.
  for (int n = 1; n <= 7; ++n) {
    shown.push_back(w.object("/Player/camera/gun" + std::to_string(n)).activeSelf());
  }
  return shown;
}

struct CarriedCase {
  int playerGuns;
  int carried;         // list position
  int shownGun;        // gun number shown, 0 for none
  int shotsAfterBolt;  // -1: the gun cannot get that far
};

void PrintTo(const CarriedCase& c, std::ostream* os) {
  *os << "PlayerGuns " << c.playerGuns;
}

class CarriedGun : public testing::TestWithParam<CarriedCase> {};

TEST_P(CarriedGun, FollowsPlayerGunsAndSoDoTheShotsOfEachLaterCycle) {
  const CarriedCase c = GetParam();
  HuntWorld w({{keys::PlayerGuns, c.playerGuns}});
  w.frames(2);
  EXPECT_EQ(w.holder().gunIndex, c.carried);
  std::vector<bool> expectShown(7, false);
  // For PlayerGuns 3 this sets index 2 alone; a shownGun of 0 leaves all seven false.
  if (c.shownGun > 0) expectShown[static_cast<size_t>(c.shownGun - 1)] = true;
  EXPECT_EQ(shownGuns(w), expectShown);
  // This case has to end here, before spendCycle would dereference the null gun.
  if (c.shotsAfterBolt < 0) {
    EXPECT_EQ(w.holder().currentGun(), nullptr);
    EXPECT_FALSE(w.holder().shoot());
    return;
  }
  ASSERT_TRUE(spendCycle(w));
  // Read once the bolt is done, so this is the count for the second cycle: 8 for PlayerGuns 5, 0
  // when no gun was chosen.
  EXPECT_EQ(w.holder().currentGun()->shotsLeft(), c.shotsAfterBolt);
}

INSTANTIATE_TEST_SUITE_P(Loadout, CarriedGun,
                         testing::Values(CarriedCase{1, 0, 1, 1}, CarriedCase{2, 1, 2, 2},
                                         CarriedCase{3, 2, 3, 3}, CarriedCase{4, 3, 4, 4},
                                         CarriedCase{5, 4, 5, 8}, CarriedCase{6, 5, 6, 6},
                                         CarriedCase{7, 6, 7, 10},
                                         // No gun chosen: gun 1 as configured, then no shots.
                                         CarriedCase{0, 0, 1, 0},
                                         // An eighth place the rig leaves empty.
                                         CarriedCase{8, 7, 0, -1},
                                         // Past the list: configured gun, n shots.
                                         CarriedCase{9, 0, 1, 9}));

TEST(Loadout, WithNoGunChosenTheConfiguredGunFiresOneCycleAndNoMore) {
  HuntWorld w({{keys::PlayerGuns, 0}});
  w.frames(1);
  ASSERT_TRUE(spendCycle(w));
  int fired = 0;
  // Two seconds of tries, one per frame, so a gun that only became ready late would still be
  // caught.
  for (int i = 0; i < 120; ++i) {
    fired += w.holder().shoot() ? 1 : 0;
    w.frames(1);
  }
  EXPECT_EQ(fired, 0);
}

struct BulletCase {
  int gun;
  float launchForce;
  int hitForce;
  float firstRayLength;
};

void PrintTo(const BulletCase& c, std::ostream* os) {
  *os << "Gun " << c.gun;
}

class BulletSettings : public testing::TestWithParam<BulletCase> {};

TEST_P(BulletSettings, FollowGunWhileTheCarriedGunFollowsPlayerGuns) {
  const BulletCase c = GetParam();
  // PlayerGuns stays at 1 while Gun varies, so differences between the rows can come only from
  // Gun.
  HuntWorld w({{keys::PlayerGuns, 1}, {keys::Gun, c.gun}});
  w.frames(1);
  ASSERT_EQ(w.holder().gunIndex, 0);
  ASSERT_TRUE(w.holder().shoot());
  w.frames(1);
  // Guards the index below, and shows that one shot makes one bullet.
  ASSERT_EQ(w.bullets().size(), 1u);
  const auto& bullet = *w.bullets()[0]->getComponent<shooter::Bullet>();
  EXPECT_FLOAT_EQ(bullet.launchForce, c.launchForce);
  EXPECT_EQ(bullet.hitForce, c.hitForce);
  EXPECT_FLOAT_EQ(bullet.firstRayLength, c.firstRayLength);
}

// Gun 1's row equals the template's values, so it is rows 2 to 7 that show the Gun key taking
// effect.
INSTANTIATE_TEST_SUITE_P(
    Loadout, BulletSettings,
    testing::Values(BulletCase{1, 300.0f, 200, 1000.0f}, BulletCase{2, 400.0f, 250, 1200.0f},
                    BulletCase{3, 500.0f, 300, 1400.0f}, BulletCase{4, 800.0f, 350, 1500.0f},
                    BulletCase{5, 1200.0f, 400, 1700.0f}, BulletCase{6, 1500.0f, 500, 2000.0f},
                    BulletCase{7, 2000.0f, 650, 2500.0f},
                    // Never chosen or out of range: the bullet template's own values.
                    BulletCase{0, 300.0f, 200, 1000.0f}, BulletCase{8, 300.0f, 200, 1000.0f}));

class GunSounds : public testing::TestWithParam<int> {};

TEST_P(GunSounds, AreHeardOnlyWhileFXIsOne) {
  const int fx = GetParam();
  HuntWorld w({{keys::PlayerGuns, 1}, {keys::FX, fx}});
  w.frames(1);
  // Gun 1 holds five cartridges: the sixth cycle's bolt reloads first.
  for (int cycle = 0; cycle < 6; ++cycle) ASSERT_TRUE(spendCycle(w));
  const auto& played = w.audio().playedClips();
  auto heard = [&](const std::string& clip) {
    return std::find(played.begin(), played.end(), clip) != played.end();
  };
  // Only the value 1 turns sound on; 2 is among the cases to show that other nonzero values do
  // not.
  const bool on = fx == 1;
  EXPECT_EQ(heard("sounds/rifle_fire1.wav"), on);
  EXPECT_EQ(heard("sounds/bolt_end.wav"), on);
  EXPECT_EQ(heard("sounds/reload_start.wav"), on);
  EXPECT_EQ(heard("sounds/reload_end.wav"), on);
  if (!on) {
    // Stricter than the four checks above: no clip of any name may have played.
    EXPECT_TRUE(played.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Loadout, GunSounds, testing::Values(0, 1, 2));

TEST(Loadout, EachGunHasItsOwnScopeAndShot) {
  std::vector<float> firstZoom;
  std::vector<std::string> shots;
  for (int n = 1; n <= 7; ++n) {
    // A new world for each gun, because the key has to be stored before the rig starts.
    HuntWorld w({{keys::PlayerGuns, n}, {keys::FX, 1}});
    w.frames(1);
    const shooter::Gun& gun = *w.holder().currentGun();
    firstZoom.push_back(gun.zoomLevels.front());
    shots.push_back(gun.fireSound.path);
  }
  // std::unique only finds equal neighbours, so both lists are sorted first; it returns end()
  // exactly when no value occurs twice.
  std::sort(firstZoom.begin(), firstZoom.end());
  std::sort(shots.begin(), shots.end());
  EXPECT_EQ(std::unique(firstZoom.begin(), firstZoom.end()), firstZoom.end());
  EXPECT_EQ(std::unique(shots.begin(), shots.end()), shots.end());
}

}  // namespace
