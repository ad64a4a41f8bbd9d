/*
 * Turns a hit on a simple animal into one score count and a visible fall. onUpdate watches either
 * the shared last-body-hit name or the animal's own markers, adds to one DragonCounter total and
 * calls die, which stores the pose and heights that fall works from in later frames. m_alive keeps
 * the count to one, while m_falling alone keeps the fall going.
 */
#include "animals/hit_target.h"

#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/engine/world.h"
#include "platform/physics/components/box_collider.h"
#include "platform/physics/components/terrain.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void FieldCodec<animals::HitKind>::parse(const YAML::Node& n, animals::HitKind& v, ParseContext&) {
  const std::string text = scalarOf(n, typeName());
  if (text == "other") {
    v = animals::HitKind::Other;
  } else if (text == "stag") {
    v = animals::HitKind::Stag;
  } else {
    throw LoadError(n.Mark(), "unknown animal kind \"" + text + "\", expected other or stag");
  }
}

std::string FieldCodec<animals::HitKind>::format(const animals::HitKind& v) {
  return v == animals::HitKind::Stag ? "stag" : "other";
}

}  // namespace engine

namespace animals {

void HitTarget::onStart() {
  m_name = gameObject().name();
}

void HitTarget::onUpdate() {
  // The fall comes before the game-over check, so an animal already dropping still lands after
  // play ends. A kill in this frame gets its first fall step in the next.
  if (m_falling) fall();
  if (!m_alive || level::GUI_Controller::gameover) return;
  if (kind == HitKind::Other) {
    if (shooter::BodyHitMarker::lastBodyHitName != m_name) return;
    level::DragonCounter::killedanimals += 1;
  } else if (headMarker && headMarker->struck) {
    level::DragonCounter::headshoots += 1;
  } else if (bodyMarker && bodyMarker->struck) {
    level::DragonCounter::bodyshoots += 1;
  } else {
    return;
  }
  die();
}

void HitTarget::die() {
  m_alive = false;
  gameObject().setTag("deadbody");
  std::vector<physics::Collider*> colliders;
  gameObject().getComponentsInChildren(colliders, true);
  for (physics::Collider* c : colliders) c->setEnabled(false);

  // Rolled onto its side about its forward axis, the body's half width keeps it off the ground.
  if (const auto* box = getComponent<physics::BoxCollider>()) {
    // A box 0.8 wide at scale 1.5 gives 0.6; without a box collider the lift stays 0.
    m_sideLift = 0.5f * std::abs(box->size.x * transform().lossyScale().x);
  }
  m_deathPosition = transform().position();
  m_deathRotation = transform().rotation();
  float ground = m_deathPosition.y;
  if (const physics::Terrain* terrain = physics::Terrain::active(*world())) {
    // The lower value wins, so an animal whose origin is under the terrain does not jump up to the
    // surface.
    ground = std::min(ground, terrain->sampleHeight(m_deathPosition));
  }
  m_restHeight = ground + m_sideLift;
  m_fallTime = 0.0f;
  m_falling = true;
}

void HitTarget::fall() {
  m_fallTime += world()->deltaTime();
  const float roll = std::min(1.0f, m_fallTime / kFallSeconds);
  // Worked from the total time since death, so errors do not build up over frames. From 10 m up it
  // is at about 8.23 m after 0.6 s: the roll is done but the drop is not, hence the double test at
  // the end.
  const float dropped = m_deathPosition.y - 0.5f * kGravity * m_fallTime * m_fallTime;
  const float angle = 90.0f * roll;
  // Equals the ground height at 0 degrees, has half the lift at 30 and reaches m_restHeight at 90.
  const float lying = m_restHeight - m_sideLift + m_sideLift * std::sin(glm::radians(angle));
  engine::Vec3 p = m_deathPosition;
  p.y = std::max(dropped, lying);
  transform().setPosition(p);
  transform().setRotation(m_deathRotation * engine::angleAxis(angle, engine::kForward));
  if (roll >= 1.0f && dropped <= lying) m_falling = false;
}

void registerInterimAnimalComponents() {
  engine::ComponentRegistry::global().add<HitTarget>();
}

}  // namespace animals
