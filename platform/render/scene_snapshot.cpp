/*
 * Walks the object tree depth first, parent before children, and sorts the enabled components into
 * lists by kind. gather empties the results and starts visit at each root; visit hands two flags
 * down the tree, one that can only turn false and one that can only turn true, and passes cameras
 * to consider, which keeps the best so far. The lists hold plain pointers into the world, so they
 * must not be read once those components are gone.
 */
#include "platform/render/scene_snapshot.h"

#include "platform/engine/world.h"
#include "platform/physics/components/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"

namespace render {

void SceneSnapshot::gather(const engine::World& world) {
  // consider reads the depth of the camera held so far, so one left from the last frame could be
  // dangling or could win wrongly.
  m_camera = nullptr;
  m_cameraIsMain = false;
  m_parts.clear();
  m_stillParts.clear();
  m_patchParts.clear();
  m_groundCovers.clear();
  m_waters.clear();
  m_flashes.clear();
  m_tracers.clear();
  m_puffs.clear();
  m_ui.clear();
  for (const auto& root : world.roots()) visit(*root, true, false);
}

void SceneSnapshot::consider(const Camera& camera) {
  const bool isMain = camera.gameObject().compareTag("MainCamera");
  // A greater depth wins whatever the tag. At equal depth a tagged camera replaces an untagged
  // one, but a second tagged one does not replace the first.
  if (m_camera && (camera.depth < m_camera->depth ||
                   (camera.depth == m_camera->depth && (m_cameraIsMain || !isMain)))) {
    return;
  }
  m_camera = &camera;
  m_cameraIsMain = isMain;
}

namespace {

// Whether the object carries only what never moves it: model parts and colliders (which move
// only with a rigid body). Any other component (an animal's controller, its animation, a rigid
// body) might.
bool staysPut(const engine::GameObject& object) {
  // Disabled components count too. An object with no components stays put, so a bare grouping node
  // does not spoil its children.
  for (const auto& c : object.components()) {
    if (!dynamic_cast<const anim::ModelPart*>(c.get()) &&
        !dynamic_cast<const physics::Collider*>(c.get())) {
      return false;
    }
  }
  return true;
}

bool carriesCamera(const engine::GameObject& object) {
  for (const auto& c : object.components()) {
    if (dynamic_cast<const Camera*>(c.get())) return true;
  }
  return false;
}

}  // namespace

void SceneSnapshot::visit(const engine::GameObject& object, bool still, bool carried) {
  // Leaving here skips the whole subtree, which is why testing the object's own active flag is
  // enough.
  if (object.isDestroyed() || !object.activeSelf()) return;
  still = still && staysPut(object);
  // Settled before the loop, so a camera listed after a part on the same object still counts for
  // it.
  carried = carried || carriesCamera(object);
  for (const auto& c : object.components()) {
    if (c->isDestroyed() || !c->enabled()) continue;
    const engine::Component* component = c.get();
    if (const auto* part = dynamic_cast<const anim::ModelPart*>(component)) {
      if (part->shape != anim::ShapeKind::None) {
        m_parts.push_back(part);
        if (still) {
          m_stillParts.push_back(part);
        } else if (!carried) {
          m_patchParts.push_back(part);
        }
      }
    } else if (const auto* camera = dynamic_cast<const Camera*>(component)) {
      consider(*camera);
    } else if (const auto* cover = dynamic_cast<const GroundCover*>(component)) {
      m_groundCovers.push_back(cover);
    } else if (const auto* water = dynamic_cast<const WaterSurface*>(component)) {
      m_waters.push_back(water);
    } else if (const auto* flash = dynamic_cast<const MuzzleFlash*>(component)) {
      m_flashes.push_back(flash);
    } else if (const auto* tracer = dynamic_cast<const Tracer*>(component)) {
      m_tracers.push_back(tracer);
    } else if (const auto* puff = dynamic_cast<const ImpactPuff*>(component)) {
      m_puffs.push_back(puff);
    } else if (dynamic_cast<const ui::Panel*>(component)) {
      // The four kinds share one list to keep their scene order; the kind tells which type the
      // pointer may be cast to.
      m_ui.push_back({UiElement::Kind::Panel, component});
    } else if (dynamic_cast<const ui::Text*>(component)) {
      m_ui.push_back({UiElement::Kind::Text, component});
    } else if (dynamic_cast<const ui::Button*>(component)) {
      m_ui.push_back({UiElement::Kind::Button, component});
    } else if (dynamic_cast<const ui::ScreenPicture*>(component)) {
      m_ui.push_back({UiElement::Kind::Picture, component});
    }
  }
  for (const auto& child : object.children()) visit(*child, still, carried);
}

}  // namespace render
