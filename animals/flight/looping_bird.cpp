/*
 * Flies birds around an endless loop of goals until a body hit hands them over to the shared fall.
 * onStart remembers the model's name, onUpdate compares it with the last body hit, and flyLoop
 * picks the leg. The arrival test also does the flying, so asking whether a goal is reached moves
 * the bird.
 */
#include "animals/flight/looping_bird.h"

#include "animals/damage/death_step.h"
#include "animals/ground/model_actions.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

#include <array>

namespace animals {

namespace {

constexpr std::array<BirdKind, 2> kLoopingBirds{{
    {"Duck_ControllerNew", kDuckClips},
    {"Eagle_controllerNew", kEagleClips},
}};

}  // namespace

std::span<const BirdKind> loopingBirdKinds() {
  return kLoopingBirds;
}

void LoopingBird::describe(engine::Binding<LoopingBird>& b) {
  b.name("LoopingBird")
      .field("moveSpeed", &LoopingBird::moveSpeed)
      .field("starttarget", &LoopingBird::starttarget)
      .field("target2", &LoopingBird::target2)
      .field("target3", &LoopingBird::target3)
      .field("target4", &LoopingBird::target4)
      .field("myTransform", &LoopingBird::myTransform);
  bindBirdFallSettings(b);
}

void LoopingBird::onStart() {
  deadcount = true;
  death = false;
  transformname = modelOr(myTransform, *this).name();
}

void LoopingBird::onUpdate() {
  if (level::playState(*world()).gameover) return;
  if (!death && struckByLastBodyHit(*world(), transformname)) {
    death = true;
    // Dead: a second shot at the body shows no kill close-up, and it calls no more.
    gameObject().setTag("deadbody");
    modelOr(myTransform, *this).setTag("deadbody");
    if (deadcount) {
      ++level::playState(*world()).killedanimals;
      deadcount = false;
    }
  }
  engine::GameObject& model = modelOr(myTransform, *this);
  if (death) {
    // The kill was already counted at the hit, so the fall gets no counter.
    fallStep(*this, model, clips(), nullptr);
    return;
  }
  flyLoop(model);
}

void LoopingBird::flyLoop(engine::GameObject& model) {
  if (starttar && reached(model, starttarget)) {
    starttar = false;
    number = 1;
  }
  // Each test sees the number set by the one above: 2.9 m from target2, leg 1 becomes 2 and the
  // bird heads for target3 in this same frame. Only the wrap from 4 to 1 waits a frame. During the
  // first approach number is 0, so none of these calls moves the bird.
  if (number == 1 && reached(model, target2)) number = 2;
  if (number == 2 && reached(model, target3)) number = 3;
  if (number == 3 && reached(model, target4)) number = 4;
  if (number == 4 && reached(model, starttarget)) number = 1;
}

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
    // The turn comes before the move because forward() must already be the new heading. With dt
    // 0.02 and the default speeds, the bird turns 0.06 of the way and advances 0.06 m.
    t.setRotation(engine::slerp(t.rotation(), engine::lookRotation(goalPosition - t.position()),
                                rotationSpeed * dt));
    t.setPosition(t.position() + t.forward() * (moveSpeed * dt));
  }
  return false;
}

void registerLoopingBirds(engine::ComponentRegistry& registry) {
  // The loop variable must stay a reference: each bird keeps the row's address, which has to point
  // into the static table.
  for (const BirdKind& kind : kLoopingBirds) {
    registry.add<LoopingBird>(std::string(kind.sceneName),
                              [&kind](LoopingBird& bird) { bird.m_kind = &kind; });
  }
}

}  // namespace animals
