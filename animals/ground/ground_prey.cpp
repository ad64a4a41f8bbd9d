/*
 * Runs animals that react to nothing but a hit, with the differences between them read from a
 * GroundPreyKind row. Registration ties each scene name to a field binder and a kind;
 * startGroundPrey then settles the model and hit name, and groundPreyFrame does the work of each
 * frame. The frame function reaches the controller's fields through references, so controllers
 * with differently named fields can share it.
 */
#include "animals/ground/ground_prey.h"

#include "animals/damage/death_step.h"
#include "animals/ground/model_actions.h"
#include "level/gui_controller.h"
#include "platform/engine/component_type.h"

#include <array>

namespace animals {

namespace {

void bindModelFields(engine::Binding<GroundPrey>& b) {
  b.field("myTransform", &GroundPrey::myTransform)
      .field("transformname", &GroundPrey::transformname)
      .field("animstate", &GroundPrey::animstate)
      .field("death", &GroundPrey::death)
      .field("deathsound", &GroundPrey::deathsound);
}

// Binds the same members as bindModelFields under other names; scenes find the fields by these
// strings, so changing one breaks the link to stored values.
void bindRabbitFields(engine::Binding<GroundPrey>& b) {
  b.field("Myself", &GroundPrey::myTransform)
      .field("objname", &GroundPrey::transformname)
      .field("animstatus", &GroundPrey::animstate)
      .field("death", &GroundPrey::death)
      .field("deathsound", &GroundPrey::deathsound);
}

// The scene names of GroundPrey: each one's kind and the fields it binds.
struct GroundPreyName {
  const GroundPreyKind* kind;
  void (*bind)(engine::Binding<GroundPrey>&);
};

// Registration walks this table, so another scene name needs a row here and a larger array size.
constexpr std::array<GroundPreyName, 3> kGroundPreyNames{{
    {&kGrazingRabbit, bindRabbitFields},
    {&kStandingWolf, bindModelFields},
    {&kIdlingBoar, bindModelFields},
}};

}  // namespace

std::string startGroundPrey(engine::Component& prey, const GroundPreyKind& kind,
                            engine::Ref<engine::GameObject>& model) {
  // Replaced before the name is read, so a kind that takes its hit name from the model would see
  // the new model.
  if (kind.modelIsOwnObject) model = prey.gameObject().ref();
  return kind.hitName == HitNameOf::Model ? modelOr(model, prey).name() : prey.gameObject().name();
}

bool groundPreyFrame(engine::Component& prey, const GroundPreyKind& kind,
                     const GroundPreyState& state) {
  if (kind.snapsModel) snapToGround(state.model);
  if (level::playState(*prey.world()).gameover || state.dead) return false;
  // The hit name must be the one startGroundPrey returned. For the standing wolf that is the
  // model's name, or the own object's name when the model field is empty.
  if (state.alive && struckByLastBodyHit(*prey.world(), state.hitName)) {
    const DeathStep step{.sound = &state.deathsound,
                         .clip = std::string(kGroundPreyDeathClip),
                         .model = &state.model};
    // state.alive and state.dead refer to the controller's own fields, so what the step writes
    // there is still in place next frame.
    runDeathStep(prey, step, state.alive, state.dead);
    return false;
  }
  switch (kind.idle) {
    case IdleStart::None:
      break;
    case IdleStart::CrossFade:
      crossFadeOn(state.model, kind.idleClip);
      break;
    case IdleStart::Play:
      playOn(state.model, kind.idleClip);
      break;
  }
  return true;
}

void GroundPrey::describe(engine::Binding<GroundPrey>& b) {
  b.name("GroundPrey");
  bindModelFields(b);
}

// Leaves animstate and death as the scene set them, unlike the running rabbit, which resets both.
void GroundPrey::onStart() {
  transformname = startGroundPrey(*this, *m_kind, myTransform);
}

// The result is dropped because these animals stand still and have no step to take afterwards.
void GroundPrey::onUpdate() {
  groundPreyFrame(*this, *m_kind,
                  {modelOr(myTransform, *this), transformname, animstate, death, deathsound});
}

void registerGroundPrey(engine::ComponentRegistry& registry) {
  for (const GroundPreyName& name : kGroundPreyNames) {
    // The setup function gives each new animal its kind; onStart and onUpdate read m_kind, which
    // would otherwise stay at the standing wolf. The captured pointer refers to a constant that
    // lasts for the whole program.
    registry.add<GroundPrey>(std::string(name.kind->sceneName), name.bind,
                             [kind = name.kind](GroundPrey& prey) { prey.m_kind = kind; });
  }
}

}  // namespace animals
