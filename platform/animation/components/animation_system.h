// The part of the engine that runs every Animation of a world. It reads each model file once
// and shares it between the animations that name it, and at frame step 6 (after the updates and
// the waiting routines, so what they played this frame shows at once) it advances each active
// animation by the scaled frame time (a time scale of 0 freezes them) and writes the poses onto
// the part objects. Animations step in the order they were enabled.
#pragma once

#include "platform/animation/model.h"
#include "platform/engine/world.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace anim {

class Animation;

class AnimationSystem : public engine::System {
 public:
  explicit AnimationSystem(engine::World& world) : m_world(world) {}

  // The world's system, added on first use.
  static AnimationSystem& of(engine::World& world);

  // The model of an asset path, read on the first request. Null when the file cannot be read;
  // its error ("file:line:column: ...") goes to the world's log once.
  std::shared_ptr<const Model> model(const std::string& assetPath);

  void step(float deltaTime) override;

 private:
  friend class Animation;
  void enroll(Animation& animation) { m_active.push_back(&animation); }
  void withdraw(Animation& animation) { std::erase(m_active, &animation); }

  engine::World& m_world;
  std::unordered_map<std::string, std::shared_ptr<const Model>> m_models;  // null: unreadable
  std::vector<Animation*> m_active;  // enabled in an active object
};

}  // namespace anim
