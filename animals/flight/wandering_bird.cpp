/*
 * Moves birds along the random waypoint circuit until a body hit on their own object's name, then
 * lets them fall. onStart draws the circuit that onUpdate steps, and the death flag decides
 * between stepping and falling. The circuit moves the controller's own object, while clips play on
 * the model.
 */
#include "animals/flight/wandering_bird.h"

#include "animals/damage/death_step.h"
#include "animals/ground/model_actions.h"
#include "level/gui_controller.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

#include <array>

namespace animals {

namespace {

constexpr std::array<BirdKind, 2> kWanderingBirds{{
    {"Duck_Controller", kDuckClips},
    {"Eagle_Controller", kEagleClips},
}};

}  // namespace

std::span<const BirdKind> wanderingBirdKinds() {
  return kWanderingBirds;
}

void WanderingBird::describe(engine::Binding<WanderingBird>& b) {
  b.name("WanderingBird")
      .field("Myself", &WanderingBird::Myself)
      .field("Speed", &WanderingBird::Speed)
      .field("objname", &WanderingBird::objname)
      .field("death", &WanderingBird::death)
      .field("counter", &WanderingBird::counter);
  bindWaypointCircuit(b);
  bindBirdFallSettings(b);
  bindBirdFallState(b);
}

void WanderingBird::onStart() {
  counter = true;
  objname = gameObject().name();
  // A bird started after the mission is over gets no flying clip, but its circuit is still drawn
  // below.
  if (!level::playState(*world()).gameover) crossFadeOn(modelOr(Myself, *this), clips().flying);
  beginCircuit(*this);
}

void WanderingBird::onUpdate() {
  if (level::playState(*world()).gameover) return;
  if (!death && struckByLastBodyHit(*world(), objname)) {
    death = true;
    // Dead: a second shot at the body shows no kill close-up, and it calls no more.
    gameObject().setTag("deadbody");
  }
  engine::GameObject& model = modelOr(Myself, *this);
  if (death) {
    // The fall takes the counter by address, because the kill stays open until landing. A bird hit
    // in this frame starts falling in this frame, since the flag was set just above.
    fallStep(*this, model, clips(), &counter);
    return;
  }
  crossFadeOn(model, clips().flying);
  stepCircuit(*this, Speed * world()->deltaTime());
}

void registerWanderingBirds(engine::ComponentRegistry& registry) {
  for (const BirdKind& kind : kWanderingBirds) {
    // The captured row lives in the static table, so the pointer each bird keeps stays valid after
    // registration.
    registry.add<WanderingBird>(std::string(kind.sceneName),
                                [&kind](WanderingBird& bird) { bird.m_kind = &kind; });
  }
}

}  // namespace animals
