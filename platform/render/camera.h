// A camera the scene is seen through: the renderer draws from the main camera (the first
// active one tagged "MainCamera", else the first active camera).
#pragma once

#include "platform/engine/component_of.h"

namespace render {

class Camera : public engine::ComponentOf<Camera> {
 public:
  static void describe(engine::Binding<Camera>& b);
  static Camera* main(const engine::World& world);

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;      // world units
  float farClip = 2000.0f;
  engine::Color clearColor{0.55f, 0.68f, 0.8f, 1.0f};
  int32_t depth = 0;  // cameras draw in rising depth; the highest draws last (on top)
  // Bullets' bodies show through this camera (the bullet-time camera's; see tracer.h).
  bool drawsTracers = false;
};

// The camera, the muzzle flash, the tracer, the impact puff, the ground cover and the water
// surface.
void registerRenderComponents();

}  // namespace render
