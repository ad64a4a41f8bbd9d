// What every animal shares when it is shot: the standard death step, run once by a controller
// whose remembered name matches the last body-hit name.
//
// In order: the death sound (when "FX" is 1) on the controller's own object's audio source; the
// tag "deadbody" on the controller's own object; the death clip on the model's animation; the
// model's collider off; alive cleared; one kill counted; dead set. Controllers that leave out a
// step say so through DeathStep's switches. A model that dies standing on the terrain also turns
// its up to the slope under it (its heading kept), so that the body its death clip lays down
// rests on a hillside rather than floating over the downhill side.
#pragma once

#include "platform/engine/asset_path.h"
#include "platform/engine/component.h"

#include <string>

namespace animals {

struct DeathStep {
  const engine::SoundAsset* sound = nullptr;  // none: silent
  std::string clip;                           // "": no clip played
  engine::GameObject* model = nullptr;        // the model transform's object; null: own object
  bool disableCollider = true;
  bool countKill = true;  // one of the bear kinds is never counted
};

// Runs the step for `controller`; `alive` and `dead` are the controller's own flags.
void runDeathStep(engine::Component& controller, const DeathStep& step, bool& alive, bool& dead);

// Whether the last body hit struck the animal that remembered this name (exact, case-sensitive);
// the step runs when this holds while play runs and the controller is alive and not dead.
bool struckByLastBodyHit(engine::World& world, const std::string& rememberedName);

}  // namespace animals
