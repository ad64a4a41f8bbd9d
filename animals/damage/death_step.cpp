/*
 * Carries out the death of an animal for its controller: sound and tag go to the controller's own
 * object, while clip, slope and collider concern the model, which may be another object. The
 * caller's two flags are written through references, and the caller decides when the step runs.
 */
#include "animals/damage/death_step.h"

#include "level/dragon_counter.h"
#include "platform/animation/components/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/terrain.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

#include <cmath>

namespace animals {

namespace {

constexpr float kOnGround = 0.5f;  // metres above the ground that still count as standing on it
constexpr float kProbe = 0.75f;    // metres to either side where the slope is measured

// Does nothing without an active terrain or when the model is more than 0.5 m above or below it.
void lieAlongTheSlope(engine::GameObject& model) {
  engine::World* world = model.world();
  const physics::Terrain* terrain = world ? physics::Terrain::active(*world) : nullptr;
  if (!terrain) return;
  engine::Transform& t = model.transform();
  const engine::Vec3 p = t.position();
  if (std::abs(p.y - terrain->heightAt(p.x, p.z)) > kOnGround) return;  // in the air
  // Central differences over 1.5 m give the ground normal. Where the ground rises 0.5 m per metre
  // along +x, the vector is (-0.75, 1.5, 0) before normalising, so it leans downhill.
  const glm::vec3 normal = glm::normalize(glm::vec3(
      terrain->heightAt(p.x - kProbe, p.z) - terrain->heightAt(p.x + kProbe, p.z), 2.0f * kProbe,
      terrain->heightAt(p.x, p.z - kProbe) - terrain->heightAt(p.x, p.z + kProbe)));
  const glm::vec3 up = glm::normalize(t.rotation() * engine::kUp);
  // The shortest turn from the current up to the normal, applied in world space on top of the
  // existing rotation, so the heading is not reset.
  t.setRotation(glm::rotation(up, normal) * t.rotation());
}

}  // namespace

void runDeathStep(engine::Component& controller, const DeathStep& step, bool& alive, bool& dead) {
  engine::World* world = controller.world();
  if (step.sound && !step.sound->empty() && world &&
      world->store().getInt(progress::keys::FX) == 1) {
    if (auto* source = controller.getComponent<audio::AudioSource>()) {
      source->playOneShot(*step.sound);
    }
  }
  controller.gameObject().setTag("deadbody");
  engine::GameObject& model = step.model ? *step.model : controller.gameObject();
  if (!step.clip.empty()) {
    if (auto* animation = model.getComponent<anim::Animation>()) animation->play(step.clip);
  }
  lieAlongTheSlope(model);
  if (step.disableCollider) {
    if (auto* collider = model.getComponent<physics::Collider>()) collider->setEnabled(false);
  }
  alive = false;
  if (step.countKill) ++level::playState(*controller.world()).killedanimals;
  dead = true;
}

bool struckByLastBodyHit(engine::World& world, const std::string& rememberedName) {
  return rememberedName == shooter::BodyHitMarker::lastBodyHitName(world);
}

}  // namespace animals
