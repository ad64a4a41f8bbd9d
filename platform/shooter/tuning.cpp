/*
 * Owns the process-wide Tuning and gives the neutral answers when none is installed. Installing
 * destroys the previous Tuning, so a reference obtained from tuning() must not be kept across a
 * call to installTuning().
 */
#include "platform/shooter/tuning.h"

#include "platform/shooter/gun.h"

namespace shooter {

namespace {
std::unique_ptr<Tuning>& installed() {
  static std::unique_ptr<Tuning> tuning;
  return tuning;
}
}  // namespace

std::optional<int> Tuning::carriedGun(engine::World&) {
  return std::nullopt;
}

int Tuning::shotsPerBolt(engine::World&, const Gun& gun) {
  return gun.shotsPerBolt;
}

void Tuning::tuneBullet(engine::World&, BulletSettings&) {}

bool Tuning::gunSoundsOn(engine::World&) {
  return true;
}

Tuning& tuning() {
  static Tuning neutral;
  return installed() ? *installed() : neutral;
}

void installTuning(std::unique_ptr<Tuning> tuning) {
  installed() = std::move(tuning);
}

}  // namespace shooter
