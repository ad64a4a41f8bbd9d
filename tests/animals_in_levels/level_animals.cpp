/*
 * Picks a level's animals out of its switched objects, tests whether the player can see them, and
 * aims the rig at them. Everything is looked up by path in the loaded scene, so the level must be
 * loaded first.
 */
#include "tests/animals_in_levels/level_animals.h"

#include "platform/physics/components/physics_components.h"
#include "platform/physics/components/physics_system.h"
#include "platform/shooter/body_hit_marker.h"

#include <cmath>
#include <stdexcept>

namespace animals_in_levels_tests {

std::vector<std::string> animalsOf(const LevelWorld& w, const RowCase& row) {
  std::vector<std::string> out;
  for (const std::string& name : level_setup_tests::expandNames(row.active)) {
    // The marker is what separates animals from scenery.
    if (w.object("/" + name).getComponent<shooter::BodyHitMarker>()) out.push_back(name);
  }
  return out;
}

bool isBird(const std::string& name) {
  // `rfind` from position 0 tests for a prefix, and case matters.
  return name.rfind("Eagle", 0) == 0 || name.rfind("eagle", 0) == 0 || name.rfind("Duck", 0) == 0;
}

engine::Vec3 eyeOf(const LevelWorld& w) {
  return w.object("/Player/camera").transform().position();
}

engine::Vec3 bodyCentre(engine::GameObject& animal) {
  const auto* box = animal.getComponent<physics::BoxCollider>();
  if (!box) throw std::runtime_error(animal.path() + " has no body collider");
  return animal.transform().transformPoint(box->center);
}

bool hittableFrom(const LevelWorld& w, engine::Vec3 eye, engine::GameObject& animal) {
  const engine::Vec3 toBody = bodyCentre(animal) - eye;
  const float distance = glm::length(toBody);
  // The extra metre carries the ray past the body's centre. The eye must not coincide with that
  // centre, or the division is by zero.
  const auto hit = physics::systemOf(*w.world).raycast(eye, toBody / distance, distance + 1.0f,
                                                       &w.object("/Player"));
  return hit && hit->object == &animal;
}

void aimAt(LevelWorld& w, engine::Vec3 target) {
  engine::GameObject& player = w.object("/Player");
  engine::Transform& camera = w.object("/Player/camera").transform();
  // At 300 m the flight takes 0.5 s, so the aim is raised by about 1.23 m.
  const float flight = glm::length(target - camera.position()) / kMuzzleSpeed;
  target.y += 0.5f * 9.81f * flight * flight;
  const engine::Vec3 d = glm::normalize(target - camera.position());
  // The player takes the yaw: a target along +x gives 90 degrees.
  player.transform().setRotation(
      engine::angleAxis(glm::degrees(std::atan2(d.x, d.z)), engine::kUp));
  // The camera takes only the pitch; a target above gives a negative angle.
  camera.setLocalRotation(engine::angleAxis(glm::degrees(std::asin(-d.y)), engine::kRight));
}

}  // namespace animals_in_levels_tests
