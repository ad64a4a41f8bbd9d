/*
 * Finds the camera to draw from by walking the world's objects afresh on each call, so no cached
 * choice can go stale, and adds the render components to the global registry.
 */
#include "platform/render/camera.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/render/ground_cover.h"
#include "platform/render/impact_puff.h"
#include "platform/render/muzzle_flash.h"
#include "platform/render/tracer.h"
#include "platform/render/water_surface.h"

namespace render {

void Camera::describe(engine::Binding<Camera>& b) {
  b.name("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("clearColor", &Camera::clearColor)
      .field("depth", &Camera::depth)
      .field("drawsTracers", &Camera::drawsTracers);
}

Camera* Camera::main(const engine::World& world) {
  Camera* first = nullptr;
  for (engine::GameObject* o : world.objectsInSceneOrder()) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    Camera* c = o->getComponent<Camera>();
    if (!c || !c->enabled()) continue;
    // A tagged camera wins even when an untagged one comes earlier: untagged A before tagged B
    // gives B, and without B the walk ends and gives A. Null means no enabled camera on an active
    // object.
    if (o->compareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void registerRenderComponents() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<Camera>();
  registry.add<MuzzleFlash>();
  registry.add<Tracer>();
  registry.add<GroundCover>();
  registry.add<WaterSurface>();
  registry.add<ImpactPuff>();
}

}  // namespace render
