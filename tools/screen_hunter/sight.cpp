/*
 * Works out what the player can see from the scene itself, without drawing a frame. Each query
 * first asks playerCamera for the player's own view and reports nothing when another camera is
 * showing. Projection then turns world points into pixels, and whatIsSeen puts each animal through
 * size, view, glass, fog and line-of-sight tests, leaving the costlier ray for last. Nothing is
 * kept between calls, so each answer reflects the world as it stands.
 */
#include "tools/screen_hunter/sight.h"

#include "platform/physics/components/physics_components.h"
#include "platform/physics/components/physics_system.h"
#include "platform/render/scene_snapshot.h"
#include "platform/render/scope_overlay.h"
#include "platform/render/world_view.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace hunter {

namespace {

// The root itself counts as within, and a null object gives false.
bool within(const engine::GameObject* object, const engine::GameObject& root) {
  for (; object; object = object->parent()) {
    if (object == &root) return true;
  }
  return false;
}

// Looks up through the parents, so a tag on the animal's root also covers a part below it.
bool taggedDead(const engine::GameObject* object) {
  for (; object; object = object->parent()) {
    if (object->compareTag("deadbody")) return true;
  }
  return false;
}

// The camera the renderer draws through, when it is the player's own view (the rig's main
// camera, not its bullet-time camera).
const render::Camera* playerCamera(const engine::World& world, const engine::GameObject& player) {
  render::SceneSnapshot snapshot;
  snapshot.gather(world);
  const render::Camera* camera = snapshot.camera();
  return camera && camera->gameObject().compareTag("MainCamera") &&
                 within(&camera->gameObject(), player)
             ? camera
             : nullptr;
}

struct Projection {
  render::WorldView view;
  float width, height;

  bool toScreen(engine::Vec3 p, float& x, float& y) const {
    const glm::vec4 clip = view.viewProjection * glm::vec4(p, 1.0f);
    // Must come before the division: a point at or behind the eye has no usable screen position. x
    // and y are then left unwritten.
    if (clip.w <= 1e-4f) return false;
    x = (clip.x / clip.w * 0.5f + 0.5f) * width;
    // Clip space has y up and the screen has y down, hence the subtraction: 1 maps to row 0 and -1
    // to the full height. Points outside the view still return true, so callers check the bounds.
    y = (0.5f - clip.y / clip.w * 0.5f) * height;
    return true;
  }
};

Projection projectionOf(engine::World& world, const render::Camera& camera, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  return {
      render::makeWorldView(camera, w / h, render::sceneLighting(world.app(), camera.clearColor)),
      w, h};
}

}  // namespace

bool ownViewShown(const engine::World& world, const engine::GameObject& player) {
  return playerCamera(world, player) != nullptr;
}

bool projectToScreen(engine::World& world, const engine::GameObject& player, int width, int height,
                     engine::Vec3 point, float& x, float& y) {
  const render::Camera* camera = playerCamera(world, player);
  // Without the player's camera this is false and x and y stay untouched.
  return camera && projectionOf(world, *camera, width, height).toScreen(point, x, y);
}

std::vector<Seen> whatIsSeen(engine::World& world, const engine::GameObject& player, int width,
                             int height, const SightRules& rules) {
  std::vector<Seen> seen;
  const render::Camera* camera = playerCamera(world, player);
  if (!camera) return seen;
  const Projection projection = projectionOf(world, *camera, width, height);
  const render::SceneLighting& lighting = projection.view.lighting;
  const float w = projection.width, h = projection.height;

  // Through the scope only its round glass shows the world.
  float glassX = w / 2, glassY = h / 2, glassRadius = std::hypot(w, h);
  // Until the scope is up, the radius is the whole screen diagonal, which no point on the screen
  // can exceed. Half the shorter side stands in when the scope is up but no ring is found.
  if (camera->fieldOfView < render::kScopeFieldOfView) {
    glassRadius = std::min(w, h) / 2;
    if (const auto* ring = world.findObjectOfType<ui::ScopeRing>()) {
      const gui::Rect r = ring->screenRect();
      glassX = r.x + r.width / 2;
      glassY = r.y + r.height / 2;
      glassRadius = std::min(r.width, r.height) / 2;
    }
  }

  physics::PhysicsSystem& physics = physics::systemOf(world);
  const engine::Vec3 eye = projection.view.eye;
  for (engine::GameObject* animal : world.objectsInSceneOrder()) {
    if (!animal->activeInHierarchy() || !animal->getComponent<shooter::BodyHitMarker>()) continue;
    const auto* body = animal->getComponent<physics::BoxCollider>();
    if (!body) continue;
    const engine::Transform& t = animal->transform();
    const engine::Vec3 half(0.0f, body->size.y / 2, 0.0f);
    const engine::Vec3 bottom = t.transformPoint(body->center - half);
    const engine::Vec3 top = t.transformPoint(body->center + half);
    float bx, by, tx, ty;
    if (!projection.toScreen(bottom, bx, by) || !projection.toScreen(top, tx, ty)) continue;
    // Measured along the body's own axis, so an animal lying on its side isn't judged by its
    // thickness.
    const float onScreen = std::hypot(tx - bx, ty - by);
    if (onScreen < rules.minHeight) continue;
    // The middle of the body, else the top of the back showing over a rise.
    for (const float up : {0.0f, 0.35f}) {
      // The offset is a share of the full body height from its centre, so 0.35 lies 85% of the way
      // up. The second point is tried only if the first fails a test.
      const engine::Vec3 point =
          t.transformPoint(body->center + engine::Vec3(0, body->size.y * up, 0));
      float x, y;
      if (!projection.toScreen(point, x, y)) continue;
      if (x < 0 || y < 0 || x >= w || y >= h) continue;
      if (std::hypot(x - glassX, y - glassY) > glassRadius) continue;
      const float distance = glm::distance(eye, point);
      if (lighting.fog) {
        const float depth = lighting.fogDensity * distance;
        // Clarity falls with the square of the depth: at density 0.01, 100 m leaves 0.37 and
        // passes the default 0.3, while 120 m leaves 0.24 and fails.
        if (std::exp(-depth * depth) < rules.minFogClarity) continue;
      }
      // The ray runs half a metre past the point, so it doesn't stop just short of the animal's
      // collider.
      const auto hit = physics.linecast(eye, point + (point - eye) * (0.5f / distance), &player);
      // The first thing hit must be the animal or one of its child parts; a ray that hits nothing
      // doesn't count as sight.
      if (!hit || !within(hit->object, *animal)) continue;
      seen.push_back({animal, point, x, y, onScreen, distance, taggedDead(animal)});
      // One visible point is enough, and stopping here keeps an animal from being listed twice.
      break;
    }
  }
  // Ordered by distance from the screen's centre, even when the scope's glass is centred
  // elsewhere.
  std::sort(seen.begin(), seen.end(), [&](const Seen& a, const Seen& b) {
    return std::hypot(a.x - w / 2, a.y - h / 2) < std::hypot(b.x - w / 2, b.y - h / 2);
  });
  return seen;
}

}  // namespace hunter
