// The rig's gun holder: up to kMaxGuns guns, one of them carried (the current gun), which the
// operations "Shoot", "Zoom", "diszoom" and "Reload" address. When the holder starts, the
// loadout may choose the carried gun: then every gun of the list is hidden and the chosen one
// shown; otherwise the holder keeps its configured gun and the guns' visibility.
//
// The fire rate is each gun's own (see gun.h): "Shoot" may arrive every frame while a finger
// rests on a fire button. "Zoom" requests in consecutive frames are one press of the button, so
// a held zoom button steps the scope once.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/shooter/gun.h"

#include <vector>

namespace shooter {

class GunHolder : public engine::ComponentOf<GunHolder> {
 public:
  static constexpr int kMaxGuns = 8;

  static void describe(engine::Binding<GunHolder>& b);

  // Fires the current gun if it is ready; true when a bullet left it.
  bool shoot();
  void zoom();
  void diszoom();
  void reload();
  // The carried gun; null when its list position holds no gun.
  Gun* currentGun() const;
  // Hides every gun, carries the one at `index` and shows it (leaving the old gun's zoom).
  void setCurrentGun(int index);

  void Shoot() { shoot(); }
  void Zoom() { zoom(); }
  void Reload() { reload(); }

  void onAwake() override;
  void onStart() override;

  std::vector<engine::Ref<Gun>> guns;  // list position n - 1 holds gun number n
  int32_t gunIndex = 0;                // list position of the carried gun

 private:
  long long m_lastZoomFrame = -2;
};

}  // namespace shooter
