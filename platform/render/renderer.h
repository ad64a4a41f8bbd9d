// The game's OpenGL 3.3 renderer (shaders also valid as OpenGL ES 3.0). Each frame, in order:
// the sun's shadow map of the still world when that changed (sun_shadow_map.h), the grass around
// the camera, every enabled terrain (its chunks in view, nearest first), the
// model parts in view (instanced per shape kind) with the bullets' bodies when the camera draws
// tracers, the water surfaces, the soft shadows of the parts that move, the sky where they
// left the screen uncovered, the glowing effects (muzzle flashes; tracers when the camera draws
// them), then the 2D batch: the scope when the camera is zoomed in narrower than 40 degrees (lit
// by the shooter's own muzzle flash; its glass where the scene's ui::ScopeRing puts it), the
// retained UI and screen pictures in scene order,
// the immediate-mode GUI's last pass, and on top of everything the activity spinner when the
// caller asks for it.
//
// Usage, with an OpenGL 3.3 core context current (a window's, or OffscreenContext):
//   render::Renderer renderer(world.assets());
//   world.step();
//   renderer.drawFrame(world, width, height);
//
// The scene's settings light the world: its ambient light, a sun that follows it, and its
// exponential-squared fog. Images and fonts that cannot be read are reported once each in the
// world's log and drawn as nothing (plain colour for panels and buttons).
#pragma once

#include "platform/engine/application.h"
#include "platform/engine/assets.h"
#include "platform/render/image_io.h"
#include "platform/render/offscreen_context.h"

#include <memory>
#include <optional>

namespace engine {
class World;
}

namespace render {

class Camera;

// What the desktop draws over the game's frame.
struct FrameOverlay {
  std::optional<engine::IndicatorStyle> spinner;  // none: no activity spinner
  double spinnerSeconds = 0.0;                    // since the spinner appeared
};

struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
};

class Renderer {
 public:
  // Needs a current OpenGL 3.3 core (or ES 3.0) context; throws RenderError when a shader in
  // assets/shaders is missing or does not compile, naming the file and line. Keeps a reference
  // to `assets`, which must outlive it (the world's do).
  explicit Renderer(const engine::Assets& assets);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the world as its main camera sees it, then the retained UI and the last immediate-mode
  // GUI pass, into the current framebuffer (width x height pixels).
  FrameStats drawFrame(engine::World& world, int width, int height,
                       const FrameOverlay& overlay = {});

 private:
  struct Passes;
  // Everything up to the 2D batch; returns how brightly the shot lights the scope's glass.
  float drawWorld(engine::World& world, const Camera& camera, int width, int height,
                  FrameStats& stats);

  std::unique_ptr<Passes> m_passes;
};

}  // namespace render
