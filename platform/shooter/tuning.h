// How a game tunes the shooter kit: the kit asks the installed Tuning at four moments, and the
// neutral Tuning (the one in force when the game installs none) keeps every configured value.
//
//   gun holder start        carriedGun()     which list position the holder carries
//   a bolt cycle completes  shotsPerBolt()   the shots until the next bolt
//   a bullet starts         tuneBullet()     launch force, hit force, first detection ray
//   any gun sound           gunSoundsOn()    whether fire, bolt-end and reload sounds play
//
// The Tuning is process-wide, like the game's other settings: one game installs it once at
// start-up, before any scene loads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class World;
}

namespace shooter {

class Gun;

// What a bullet takes from its gun's loadout when it starts.
struct BulletSettings {
  float launchForce = 300.0f;      // N s, the impulse that launches the bullet along the view
  int32_t hitForce = 200;          // N s, the impulse the bullet passes to a rigid body it strikes
  float firstRayLength = 1000.0f;  // metres, the detection ray cast when the bullet starts
};

class Tuning {
 public:
  virtual ~Tuning() = default;
  // The list position the gun holder carries from its start; nullopt keeps its configured gun.
  virtual std::optional<int> carriedGun(engine::World& world);
  // The shots a gun fires between the bolt cycle that just completed and the next one; the
  // neutral answer is the gun's configured `shotsPerBolt`.
  virtual int shotsPerBolt(engine::World& world, const Gun& gun);
  // Changes a starting bullet's settings in place; the neutral Tuning leaves them alone.
  virtual void tuneBullet(engine::World& world, BulletSettings& settings);
  // Whether a gun's sounds are heard now; the neutral answer is yes.
  virtual bool gunSoundsOn(engine::World& world);
};

// The Tuning in force: the installed one, else the neutral one.
Tuning& tuning();
// Installs the game's Tuning for every later moment; null brings back the neutral one.
void installTuning(std::unique_ptr<Tuning> tuning);

}  // namespace shooter
