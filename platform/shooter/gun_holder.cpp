/*
 * Passes the rig's commands on to the gun that gunIndex selects. Each command looks it up again
 * through currentGun(), and a null there makes the command do nothing, so a bad index or an empty
 * slot just leaves the rig unarmed.
 */
#include "platform/shooter/gun_holder.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/shooter/tuning.h"

namespace shooter {

void GunHolder::describe(engine::Binding<GunHolder>& b) {
  b.name("GunHolder")
      .field("guns", &GunHolder::guns)
      .field("gunIndex", &GunHolder::gunIndex)
      .op("Shoot", &GunHolder::Shoot)
      .op("Zoom", &GunHolder::Zoom)
      .op("diszoom", &GunHolder::diszoom)
      .op("Reload", &GunHolder::Reload);
}

void GunHolder::onAwake() {
  if (guns.size() > static_cast<size_t>(kMaxGuns)) {
    world()->log().write(gameObject().path() + ": GunHolder holds at most " +
                         std::to_string(kMaxGuns) + " guns; the " +
                         std::to_string(guns.size() - kMaxGuns) + " after them are ignored");
    guns.resize(kMaxGuns);
  }
}

void GunHolder::onStart() {
  if (std::optional<int> carried = tuning().carriedGun(*world())) setCurrentGun(*carried);
}

Gun* GunHolder::currentGun() const {
  if (gunIndex < 0 || gunIndex >= static_cast<int>(guns.size())) return nullptr;
  return guns[static_cast<size_t>(gunIndex)].get();
}

void GunHolder::setCurrentGun(int index) {
  // Has to come before gunIndex changes, while currentGun() still finds the old gun.
  if (Gun* old = currentGun()) old->unzoom();
  for (const auto& gun : guns) {
    if (gun) gun->gameObject().setActive(false);
  }
  gunIndex = index;
  // An index without a gun leaves all of them hidden.
  if (Gun* gun = currentGun()) gun->gameObject().setActive(true);
}

bool GunHolder::shoot() {
  Gun* gun = currentGun();
  return gun && gun->fire() != nullptr;
}

void GunHolder::zoom() {
  const long long frame = world()->frameCount();
  // The frame is stored even for ignored requests, so a hold extends itself: frames 10, 11 and 12
  // step once, and frame 14 steps again. Starting at -2 lets a press in frame 0 count.
  const bool held = frame - m_lastZoomFrame <= 1;
  m_lastZoomFrame = frame;
  if (held) return;
  if (Gun* gun = currentGun()) gun->zoom();
}

void GunHolder::diszoom() {
  if (Gun* gun = currentGun()) gun->unzoom();
}

void GunHolder::reload() {
  if (Gun* gun = currentGun()) gun->reload();
}

}  // namespace shooter
