// What one frame draws, gathered in one walk over the active objects in scene order: the camera
// to look through, the model parts (and of them the still ones and the moving ones that lay soft
// shadows), the grass and water, the muzzle flashes, tracers and impact puffs, and the retained-UI
// elements and screen pictures. Reused from frame to frame so gathering allocates nothing once the
// vectors have grown.
#pragma once

#include "platform/animation/components/model_part.h"
#include "platform/render/camera.h"
#include "platform/render/ground_cover.h"
#include "platform/render/impact_puff.h"
#include "platform/render/muzzle_flash.h"
#include "platform/render/tracer.h"
#include "platform/render/water_surface.h"

#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace render {

struct UiElement {
  enum class Kind { Panel, Text, Button, Picture };
  Kind kind;
  const engine::Component* component;
};

class SceneSnapshot {
 public:
  void gather(const engine::World& world);

  // The enabled camera with the highest depth (it draws last, over the others, and each one
  // fills the screen); on a tie the one tagged "MainCamera", then the first in scene order.
  // Null when the scene has no enabled camera.
  const Camera* camera() const { return m_camera; }
  const std::vector<const anim::ModelPart*>& parts() const { return m_parts; }
  // The parts of `parts()` under no object (themselves included) that carries anything but model
  // parts and colliders: trees, rocks, bushes. Nothing moves them.
  const std::vector<const anim::ModelPart*>& stillParts() const { return m_stillParts; }
  // The others that lay soft shadows (animals, ragdolls): all but those a camera carries (the
  // rifle in the player's hands, whose patch would lie on the ground with no body beside it).
  const std::vector<const anim::ModelPart*>& patchParts() const { return m_patchParts; }
  const std::vector<const GroundCover*>& groundCovers() const { return m_groundCovers; }
  const std::vector<const WaterSurface*>& waters() const { return m_waters; }
  const std::vector<const MuzzleFlash*>& flashes() const { return m_flashes; }
  const std::vector<const Tracer*>& tracers() const { return m_tracers; }
  const std::vector<const ImpactPuff*>& puffs() const { return m_puffs; }
  const std::vector<UiElement>& ui() const { return m_ui; }

 private:
  void visit(const engine::GameObject& object, bool still, bool carried);
  void consider(const Camera& camera);

  const Camera* m_camera = nullptr;
  bool m_cameraIsMain = false;
  std::vector<const anim::ModelPart*> m_parts;
  std::vector<const anim::ModelPart*> m_stillParts;
  std::vector<const anim::ModelPart*> m_patchParts;
  std::vector<const GroundCover*> m_groundCovers;
  std::vector<const WaterSurface*> m_waters;
  std::vector<const MuzzleFlash*> m_flashes;
  std::vector<const Tracer*> m_tracers;
  std::vector<const ImpactPuff*> m_puffs;
  std::vector<UiElement> m_ui;
};

}  // namespace render
