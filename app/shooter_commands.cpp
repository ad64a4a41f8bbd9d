/*
 * Adds the commands "hit" and "look" to the runner; both act on the world directly instead of
 * through input. Each finds its object by path, measures from the main camera, and stops the run
 * through runner.fail when something is lacking. Neither steps the world, so a script must run
 * frames to see what happens over time. The handlers hold references to the runner and the world,
 * so both must outlive the registered commands.
 */
#include "app/shooter_commands.h"

#include "platform/physics/components/box_collider.h"
#include "platform/physics/components/collider.h"
#include "platform/render/camera.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/head_hit_marker.h"
#include "platform/shooter/strike.h"
#include "platform/shooter/tuning.h"

namespace app {

namespace {

// Gives the object that carries the marker, which may be a descendant of `animal`, or null when
// there is none.
template <class Marker>
engine::GameObject* markerIn(engine::GameObject& animal) {
  Marker* marker = animal.getComponentInChildren<Marker>();
  return marker ? &marker->gameObject() : nullptr;
}

// A strike as a bullet from the main camera would make it, with the loadout's hit force.
shooter::Strike strikeFromCamera(engine::World& world, engine::GameObject& target) {
  shooter::Strike hit;
  hit.point = target.transform().position();
  // Without a main camera, or with the target within 0.0001 units of it (1e-8 is that squared),
  // the direction keeps Strike's default; normalizing a zero vector would divide by zero.
  if (const render::Camera* camera = render::Camera::main(world)) {
    const engine::Vec3 line = hit.point - camera->transform().position();
    if (glm::dot(line, line) > 1e-8f) hit.direction = glm::normalize(line);
  }
  shooter::BulletSettings settings;
  // Tuned at each hit, so a change of loadout earlier in the script counts.
  shooter::tuning().tuneBullet(world, settings);
  hit.hitForce = settings.hitForce;
  return hit;
}

// Where to look on an object: its body box's centre, else its origin.
engine::Vec3 middleOf(engine::GameObject& object) {
  engine::GameObject* body = markerIn<shooter::BodyHitMarker>(object);
  engine::GameObject& holder = body ? *body : object;
  if (const auto* box = holder.getComponent<physics::BoxCollider>()) {
    // The box's centre is in its holder's local space, so it is transformed by the holder, not by
    // `object`.
    return holder.transform().transformPoint(box->center);
  }
  // Also reached when a body marker exists but its object has no box; the origin is then that of
  // `object`, not the marker's.
  return object.transform().position();
}

}  // namespace

void addShooterCommands(ScenarioRunner& runner, engine::World& world) {
  runner.addCommand("hit",
                    [&runner, &world](const std::vector<std::string>& words, const std::string&) {
                      if (words.empty() || words.size() > 2)
                        runner.fail(2, "usage: hit PATH [head|body]");
                      engine::GameObject& object = runner.objectAt(words[0]);
                      // Despite its name this is the object to strike, not the collider component.
                      // It can be null only after a head or body search, which is checked before
                      // use.
                      engine::GameObject* collider = &object;
                      if (words.size() == 2) {
                        const std::string& part = words[1];
                        if (part == "head") {
                          collider = markerIn<shooter::HeadHitMarker>(object);
                        } else if (part == "body") {
                          collider = markerIn<shooter::BodyHitMarker>(object);
                        } else {
                          runner.fail(2, "hit: expected head or body, not \"" + part + "\"");
                        }
                        if (!collider)
                          runner.fail(2, "hit: no " + part + "-hit marker in " + words[0]);
                      }
                      if (!collider->getComponent<physics::Collider>()) {
                        runner.fail(2, "hit: " + collider->path() + " has no collider");
                      }
                      shooter::strike(*collider, strikeFromCamera(world, *collider));
                    });
  runner.addCommand(
      "look", [&runner, &world](const std::vector<std::string>& words, const std::string&) {
        if (words.size() != 1) runner.fail(2, "usage: look PATH");
        const engine::Vec3 target = middleOf(runner.objectAt(words[0]));
        auto* rig = world.findObjectOfType<shooter::FirstPersonController>();
        const render::Camera* camera = render::Camera::main(world);
        if (!rig || !camera) runner.fail(2, "look: no first-person view here");
        const engine::Vec3 line = target - camera->transform().position();
        // The camera is already at the target, so no direction exists and the view stays as it is.
        if (glm::dot(line, line) < 1e-8f) return;
        const engine::Vec3 d = glm::normalize(line);
        // Yaw is measured from +z towards +x: a target along +x gives atan2(1, 0), 90 degrees.
        // Pitch is negative upwards: a target 30 degrees above has d.y = 0.5 and gives -30.
        rig->lookAt(glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::asin(-d.y)));
      });
}

}  // namespace app
