/*
 * Moves, animates and kills a patrolling animal for the controllers built on it. approach does one
 * frame's turn and step and returns the distance it measured first, from which patrol and
 * followPoints judge whether the goal is reached. patrol moves on only when a waitForPhase routine
 * ends and writes number, whereas followPoints advances the caller's stage at once. rememberName
 * has to run before struckByBodyHit can match the model's name.
 */
#include "animals/patrol/patrol_animal.h"

#include "platform/animation/components/animation.h"
#include "platform/engine/world.h"
#include "platform/physics/components/terrain.h"

#include <glm/geometric.hpp>

namespace animals {

void PatrolAnimal::rememberName() {
  if (engine::Transform* m = model()) transformname = m->gameObject().name();
}

engine::Transform* PatrolAnimal::model() const {
  engine::GameObject* m = myTransform.get();
  return m ? &m->transform() : nullptr;
}

void PatrolAnimal::snapToGround() const {
  engine::Transform* m = model();
  const physics::Terrain* terrain = physics::Terrain::active(*world());
  if (!m || !terrain) return;
  engine::Vec3 p = m->position();
  p.y = terrain->heightAt(p.x, p.z);
  m->setPosition(p);
}

void PatrolAnimal::play(std::string_view clip) const {
  if (engine::GameObject* m = myTransform.get()) {
    if (auto* animation = m->getComponent<anim::Animation>()) animation->play(clip);
  }
}

std::optional<float> PatrolAnimal::approach(const engine::Ref<engine::GameObject>& goal,
                                            float reach, Approach rule, std::string_view clip,
                                            float speed) {
  engine::Transform* m = model();
  engine::GameObject* g = goal.get();
  if (!m || !g) return std::nullopt;
  const engine::Vec3 target = g->transform().position();
  const float d = glm::distance(target, m->position());
  distance = d;
  const bool moves = rule == Approach::Beyond ? d > reach : d >= reach;
  if (!moves) return d;
  play(clip);
  const float dt = world()->deltaTime();
  engine::Vec3 direction = target - m->position();
  direction.y = 0.0f;
  // Straight above or below its goal an animal keeps its heading.
  if (glm::dot(direction, direction) > 0.0f) {
    // With rotationSpeed 3 and a 0.02 s frame the factor is 0.06, so 6 percent of the remaining
    // turn is made.
    m->setRotation(
        engine::slerp(m->rotation(), engine::lookRotation(direction), rotationSpeed * dt));
  }
  // forward() is read after the turn, so the step already follows the new heading.
  m->setPosition(m->position() + m->forward() * (speed * dt));
  return d;
}

void PatrolAnimal::patrol(const PatrolKind& kind) {
  // Rows in order: the start point, then phases 1 to 4; the start row and the current phase's
  // row may both run in one frame.
  struct Row {
    const engine::Ref<engine::GameObject>& goal;
    float nextPhase;
  };
  const std::array<Row, 5> rows{{{starttarget, 1.0f},
                                 {target2, 2.0f},
                                 {target3, 3.0f},
                                 {target4, 4.0f},
                                 {starttarget, 1.0f}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    // Between clearing starttar and the end of the first wait number is still 0, so no row runs
    // and the arrival clip is not replaced by the moving clip.
    const bool runs = i == 0 ? starttar : number == static_cast<float>(i);
    if (!runs) continue;
    const std::optional<float> d =
        approach(rows[i].goal, kReach, Approach::Beyond, kind.moving, moveSpeed);
    if (!d || *d >= kReach) continue;
    play(kind.arrival[i]);
    if (i == 0) starttar = false;
    // number keeps its value until a wait ends, so phases 1 to 4 start one wait per frame while in
    // reach. The first to end changes the phase and the others write the same value again. The
    // start row starts a single wait, because starttar is already cleared.
    startRoutine(waitForPhase(kind.waits[i], rows[i].nextPhase));
  }
}

bool PatrolAnimal::followPoints(std::span<const engine::Ref<engine::GameObject>* const> points,
                                float& stage, Approach rule, std::string_view clip, float speed) {
  for (size_t i = 0; i < points.size(); ++i) {
    if (stage != static_cast<float>(i + 1)) continue;
    const std::optional<float> d = approach(*points[i], kReach, rule, clip, speed);
    // Point index 0 is stage 1, so reaching it gives stage 2. A point that passes the stage on has
    // not moved the animal, so at most one point moves it per frame. A missing goal or model
    // leaves the stage as it is.
    if (d && *d < kReach) stage = static_cast<float>(i + 2);
  }
  return stage == static_cast<float>(points.size() + 1);
}

bool PatrolAnimal::struckByBodyHit() const {
  return !death && animstate && struckByLastBodyHit(*world(), transformname);
}

void PatrolAnimal::die(std::string_view clip) {
  DeathStep step;
  step.sound = &deathsound;
  step.clip = std::string(clip);
  step.model = myTransform.get();
  runDeathStep(*this, step, animstate, death);
}

engine::Routine PatrolAnimal::waitForPhase(float seconds, float phase) {
  co_await engine::WaitForSeconds{seconds};
  number = phase;
}

// The routine holds references across the wait, so both flags must outlive it; the callers pass
// members of the animal that starts it.
engine::Routine PatrolAnimal::waitLook(float seconds, bool& alerted, bool& mode) {
  alerted = true;
  co_await engine::WaitForSeconds{seconds};
  mode = true;
}

std::optional<float> PatrolAnimal::playerDistanceFromSelf() const {
  engine::GameObject* p = player.get();
  if (!p) return std::nullopt;
  // Measured from the controller's object, not from the model that approach measures from, so the
  // two can differ when myTransform is another object.
  return glm::distance(p->transform().position(), transform().position());
}

}  // namespace animals
