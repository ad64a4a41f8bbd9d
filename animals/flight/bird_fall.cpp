/*
 * Advances a dead bird's fall by one frame for each call: it measures the height, then either
 * keeps the bird falling or lands it. The owner has to call fallStep every frame, since the height
 * is measured nowhere else.
 */
#include "animals/flight/bird_fall.h"

#include "animals/ground/model_actions.h"
#include "level/dragon_counter.h"
#include "platform/animation/components/animation.h"
#include "platform/physics/components/physics_components.h"

namespace animals {

void BirdFall::fallStep(engine::Component& bird, engine::GameObject& model, const BirdClips& clips,
                        bool* uncounted) {
  const std::optional<physics::RaycastHit> hit =
      physics::systemOf(*bird.world())
          .raycast(model.transform().position(), -engine::kUp, kRayLength);
  if (hit) heightAboveGround = hit->distance;

  // A bird killed at 0.2 m lands at once, without a rigid body being added here.
  if (heightAboveGround < kGroundedHeight) {
    makeKinematic();
    grounded = true;
  } else if (!grounded) {
    playOn(model, clips.falling);
    // Once set, the flag keeps later frames from adding a second rigid body.
    if (!falltogroundplayed) {
      falltogroudname = falltogroud;
      const auto* own = bird.getComponent<anim::Animation>();
      if (own && own->isPlaying(falltogroudname)) {
        if (engine::GameObject* falling = myobject.get()) {
          falling->addComponent<physics::Rigidbody>()->setMass(kFallingMass);
        }
        falltogroundplayed = true;
        playOn(model, clips.falling);
      }
    }
    return;
  }

  makeKinematic();
  if (fallen) return;
  playOn(model, clips.landing);
  // This point can be reached again before `fallen` is set; clearing the caller's flag keeps the
  // kill from counting twice.
  if (uncounted && *uncounted) {
    ++level::playState(*bird.world()).killedanimals;
    *uncounted = false;
  }
  bird.startRoutine(waitforfall());
}

engine::Routine BirdFall::waitforfall() {
  co_await engine::NextFrame{};
  fallen = true;
}

void BirdFall::makeKinematic() {
  engine::GameObject* falling = myobject.get();
  if (!falling) return;
  if (auto* body = falling->getComponent<physics::Rigidbody>()) body->setIsKinematic(true);
}

}  // namespace animals
