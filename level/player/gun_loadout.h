// The gun loadout: how the player's choices in the menus tune the shooter kit. Four rules, each
// read from the save store at the moment the kit asks:
//   carried gun      "PlayerGuns" n in 1..8 carries list position n - 1; otherwise the holder
//                    keeps its configured gun;
//   shots per bolt   by "PlayerGuns", from kShotsPerBolt (any other value n gives n shots);
//   bullet settings  by "Gun" 1..7, from kBulletSettings; otherwise the bullet keeps its own;
//   sound switch     gun sounds play only while "FX" is 1.
// The carried gun follows the main menu's choice ("PlayerGuns"), the bullets follow the classic
// gun screen's ("Gun"): the two keys are independent.
#pragma once

#include "platform/shooter/tuning.h"

#include <array>
#include <optional>

namespace level {

// Shots between two bolt cycles for "PlayerGuns" 1..7; the gun screen's "1 Bullet".."10 Bullet".
inline constexpr std::array<int, 7> kShotsPerBolt{1, 2, 3, 4, 8, 6, 10};

// Bullet settings for "Gun" 1..7.
inline constexpr std::array<shooter::BulletSettings, 7> kBulletSettings{{
    {300.0f, 200, 1000.0f},
    {400.0f, 250, 1200.0f},
    {500.0f, 300, 1400.0f},
    {800.0f, 350, 1500.0f},
    {1200.0f, 400, 1700.0f},
    {1500.0f, 500, 2000.0f},
    {2000.0f, 650, 2500.0f},
}};

// The list position carried for a "PlayerGuns" value; nullopt keeps the configured gun.
std::optional<int> carriedGunPosition(int playerGuns);
// The shots until the next bolt for a "PlayerGuns" value.
int shotsPerBolt(int playerGuns);
// The bullet settings for a "Gun" value; nullopt keeps the bullet's own.
std::optional<shooter::BulletSettings> bulletSettings(int gun);
// Whether gun sounds play for an "FX" value.
bool gunSoundsOn(int fx);

// The rules above as the kit's Tuning, reading the world's save store.
class GunLoadout : public shooter::Tuning {
 public:
  std::optional<int> carriedGun(engine::World& world) override;
  int shotsPerBolt(engine::World& world, const shooter::Gun& gun) override;
  void tuneBullet(engine::World& world, shooter::BulletSettings& settings) override;
  bool gunSoundsOn(engine::World& world) override;
};

}  // namespace level
