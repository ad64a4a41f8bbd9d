/*
 * Runs the snow bear's frame as a fixed order of ground snap, alert, death, chase and patrol,
 * where an early return keeps the later steps from acting. bulletfire ends the patrol and runmode
 * starts the chase, so between the two the bear stands still.
 */
#include "animals/patrol/bear_controller_snow.h"

#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "platform/engine/component_type.h"

namespace animals {

void Bear_Controller_Snow::describe(engine::Binding<Bear_Controller_Snow>& b) {
  b.name("Bear_Controller_Snow")
      .field("moveSpeed", &Bear_Controller_Snow::moveSpeed)
      .field("runSpeed", &Bear_Controller_Snow::runSpeed)
      .field("rotationSpeed", &Bear_Controller_Snow::rotationSpeed);
  bindPatrolPoints(b);
  b.field("bulletfire", &Bear_Controller_Snow::bulletfire)
      .field("runmode", &Bear_Controller_Snow::runmode)
      .field("deathsound", &Bear_Controller_Snow::deathsound)
      .field("playerdistance", &Bear_Controller_Snow::playerdistance)
      .field("walkmode", &Bear_Controller_Snow::walkmode);
}

void Bear_Controller_Snow::onStart() {
  // The scene can bind bulletfire, death and runmode, so whatever it loaded is overwritten here.
  bulletfire = false;
  death = false;
  runmode = false;
  animstate = true;
  rememberName();
}

void Bear_Controller_Snow::onUpdate() {
  const PredatorKind& kind = predatorKind(Predator::SnowBear);
  snapToGround();
  if (level::playState(*world()).gameover) return;
  const std::optional<float> toPlayer = playerDistanceFromSelf();
  if (toPlayer) playerdistance = *toPlayer;
  if (toPlayer && *toPlayer < kHearing && level::playState(*world()).firestatus && !death &&
      !runmode && !bulletfire) {
    // waitLook raises bulletfire before it waits, which blocks a second alert and stops the patrol
    // from playing its walking clip over the alert clip.
    startRoutine(waitLook(kind.alertSeconds, bulletfire, runmode));
    play(kind.alertClip);
  }
  // A dead bear keeps its death clip: neither the chase nor the patrol runs on.
  if (death) return;
  if (struckByBodyHit()) {
    die(kind.deathClip);
    return;
  }
  if (runmode) {
    // Dereferencing the reach relies on the snow bear's row having one; the lion's row has none.
    bitePlayer(kind, *kind.bite.reach);
    return;
  }
  if (!bulletfire) patrol(kind.patrol);
}

}  // namespace animals
