/*
 * Flies a bird through four targets in a loop until a body hit on the model's name, then lets it
 * fall. The frame step settles death first and then either falls or flies; flyLoop picks the leg
 * and reached does the moving.
 */
#include "animals/prey/looping_bird.h"

#include "animals/death_step.h"
#include "animals/prey/model_actions.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/engine/world.h"

namespace animals {

void LoopingBird::onStart() {
  deadcount = true;
  death = false;
  transformname = modelOr(myTransform, *this).name();
}

void LoopingBird::onUpdate() {
  if (level::playState(*world()).gameover) return;
  if (!death && struckByLastBodyHit(*world(), transformname)) {
    death = true;
    // The kill counts at the hit, not at landing, which is why fallStep below gets a null counter.
    if (deadcount) {
      ++level::playState(*world()).killedanimals;
      deadcount = false;
    }
  }
  engine::GameObject& model = modelOr(myTransform, *this);
  if (death) {
    fallStep(*this, model, clips(), nullptr);
    return;
  }
  flyLoop(model);
}

// Starts with the leg to starttarget, then runs target2, target3, target4 and starttarget again.
// Legs hand over within a frame: reaching target2 sets number to 2, and the next test already
// flies towards target3.
void LoopingBird::flyLoop(engine::GameObject& model) {
  if (starttar && reached(model, starttarget)) {
    starttar = false;
    number = 1;
  }
  if (number == 1 && reached(model, target2)) number = 2;
  if (number == 2 && reached(model, target3)) number = 3;
  if (number == 3 && reached(model, target4)) number = 4;
  if (number == 4 && reached(model, starttarget)) number = 1;
}

// Not a plain test: while the goal is farther than kReach it also turns and moves the model. An
// unset goal returns false without moving, so that leg does not end.
bool LoopingBird::reached(engine::GameObject& model, const engine::Ref<engine::GameObject>& goal) {
  const engine::GameObject* point = goal.get();
  if (!point) return false;
  engine::Transform& t = model.transform();
  const engine::Vec3 goalPosition = point->transform().position();
  distance = glm::distance(t.position(), goalPosition);
  if (distance < kReach) return true;
  if (distance > kReach) {
    const float dt = world()->deltaTime();
    playOn(model, clips().flying);
    // Turning comes before the step, so the bird moves along its new heading and curves towards
    // the goal.
    t.setRotation(engine::slerp(t.rotation(), engine::lookRotation(goalPosition - t.position()),
                                rotationSpeed * dt));
    t.setPosition(t.position() + t.forward() * (moveSpeed * dt));
  }
  return false;
}

}  // namespace animals
