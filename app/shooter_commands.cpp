#include "app/shooter_commands.h"

#include "platform/physics/components/collider.h"
#include "platform/render/camera.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/head_hit_marker.h"
#include "platform/shooter/strike.h"
#include "platform/shooter/tuning.h"

namespace app {

namespace {

template <class Marker>
engine::GameObject* markerIn(engine::GameObject& animal) {
  Marker* marker = animal.getComponentInChildren<Marker>();
  return marker ? &marker->gameObject() : nullptr;
}

// A strike as a bullet from the main camera would make it, with the loadout's hit force.
shooter::Strike strikeFromCamera(engine::World& world, engine::GameObject& target) {
  shooter::Strike hit;
  hit.point = target.transform().position();
  if (const render::Camera* camera = render::Camera::main(world)) {
    const engine::Vec3 line = hit.point - camera->transform().position();
    if (glm::dot(line, line) > 1e-8f) hit.direction = glm::normalize(line);
  }
  shooter::BulletSettings settings;
  shooter::tuning().tuneBullet(world, settings);
  hit.hitForce = settings.hitForce;
  return hit;
}

// The collider named by "PATH [head|body]" of the command `name`, or a failure.
engine::GameObject& colliderAt(ScenarioRunner& runner, const std::string& name,
                               const std::vector<std::string>& words) {
  if (words.empty() || words.size() > 2) runner.fail(2, "usage: " + name + " PATH [head|body]");
  engine::GameObject& object = runner.objectAt(words[0]);
  engine::GameObject* collider = &object;
  if (words.size() == 2) {
    const std::string& part = words[1];
    if (part == "head") {
      collider = markerIn<shooter::HeadHitMarker>(object);
    } else if (part == "body") {
      collider = markerIn<shooter::BodyHitMarker>(object);
    } else {
      runner.fail(2, name + ": expected head or body, not \"" + part + "\"");
    }
    if (!collider) runner.fail(2, name + ": no " + part + "-hit marker in " + words[0]);
  }
  if (!collider->getComponent<physics::Collider>()) {
    runner.fail(2, name + ": " + collider->path() + " has no collider");
  }
  return *collider;
}

// The middle of a collider's shape, in the world.
engine::Vec3 colliderCentre(engine::GameObject& object) {
  const auto* collider = object.getComponent<physics::Collider>();
  const auto shape = collider->colliderShape();
  const engine::Vec3 local = shape ? shape->centre : engine::Vec3(0.0f);
  return object.transform().transformPoint(local);
}

}  // namespace

void addShooterCommands(ScenarioRunner& runner, engine::World& world) {
  runner.addCommand("hit",
                    [&runner, &world](const std::vector<std::string>& words, const std::string&) {
                      engine::GameObject& collider = colliderAt(runner, "hit", words);
                      shooter::strike(collider, strikeFromCamera(world, collider));
                    });
  runner.addCommand("aim",
                    [&runner, &world](const std::vector<std::string>& words, const std::string&) {
                      engine::GameObject& collider = colliderAt(runner, "aim", words);
                      auto* look = world.findObjectOfType<shooter::FirstPersonController>();
                      if (!look) runner.fail(2, "aim: the scene has no first-person look");
                      look->lookAt(colliderCentre(collider));
                    });
}

}  // namespace app
