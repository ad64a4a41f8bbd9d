/*
 * Answers the shooter kit's tuning questions from numbers kept in the save store. Each GunLoadout
 * override reads its key afresh and hands the value to a free function, which does the range check
 * and lookup without needing a world. No value is cached here, so a changed choice counts from the
 * next call.
 */
#include "level/player/gun_loadout.h"

#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace level {

namespace {
constexpr int kMaxCarried = 8;  // the holder's list may hold up to 8 guns
}  // namespace

std::optional<int> carriedGunPosition(int playerGuns) {
  if (playerGuns < 1 || playerGuns > kMaxCarried) return std::nullopt;
  return playerGuns - 1;
}

int shotsPerBolt(int playerGuns) {
  // Values outside the table come back unchanged: 8 gives 8 and 0 gives 0, while 5 is looked up
  // and gives 8.
  if (playerGuns < 1 || playerGuns > static_cast<int>(kShotsPerBolt.size())) return playerGuns;
  return kShotsPerBolt[static_cast<size_t>(playerGuns - 1)];
}

std::optional<shooter::BulletSettings> bulletSettings(int gun) {
  if (gun < 1 || gun > static_cast<int>(kBulletSettings.size())) return std::nullopt;
  return kBulletSettings[static_cast<size_t>(gun - 1)];
}

bool gunSoundsOn(int fx) {
  return fx == 1;
}

std::optional<int> GunLoadout::carriedGun(engine::World& world) {
  return carriedGunPosition(world.store().getInt(progress::keys::PlayerGuns));
}

int GunLoadout::shotsPerBolt(engine::World& world, const shooter::Gun&) {
  // The level:: prefix is needed because the member of the same name hides the free function.
  return level::shotsPerBolt(world.store().getInt(progress::keys::PlayerGuns));
}

void GunLoadout::tuneBullet(engine::World& world, shooter::BulletSettings& settings) {
  if (auto tuned = bulletSettings(world.store().getInt(progress::keys::Gun))) settings = *tuned;
}

bool GunLoadout::gunSoundsOn(engine::World& world) {
  return level::gunSoundsOn(world.store().getInt(progress::keys::FX));
}

}  // namespace level
