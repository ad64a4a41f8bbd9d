// The looping birds of the level scenes: the duck (Duck_ControllerNew) and the eagle
// (Eagle_controllerNew), one class under two scene names with the species' clips as its kind.
//
// Every frame: nothing while the mission is over (physics still moves a falling bird). A body hit
// on the model's name kills the bird, tags its own object and the model "deadbody" (so a shot at
// the body shows no close-up) and counts the kill at once, once; the bird keeps its collider and
// sound and falls (bird_fall.h). Alive, it flies an endless loop: first to `starttarget`, then
// legs 1 to 4 to target2, target3, target4 and starttarget again. A goal
// closer than 3 m (full 3D, measured before moving) starts the next leg in the same frame; farther
// than 3 m the bird plays its flying clip, turns part of the way towards the goal (spherical
// interpolation by rotationSpeed × frame time) and flies ahead along its own forward direction;
// at exactly 3 m it does neither.
#pragma once

#include "animals/flight/bird_fall.h"
#include "platform/engine/component_of.h"

#include <span>
#include <string>

namespace animals {

// The looping birds, one row a scene name.
std::span<const BirdKind> loopingBirdKinds();

class LoopingBird : public engine::ComponentOf<LoopingBird>, public BirdFall {
 public:
  static constexpr float kReach = 3.0f;  // metres

  static void describe(engine::Binding<LoopingBird>& b);

  const BirdKind& kind() const { return *m_kind; }
  const BirdClips& clips() const { return m_kind->clips; }

  void onStart() override;
  void onUpdate() override;

  float moveSpeed = 3.0f;                       // metres per second
  engine::Ref<engine::GameObject> starttarget;  // first point, goal of the first approach and leg 4
  engine::Ref<engine::GameObject> target2;      // goal of leg 1
  engine::Ref<engine::GameObject> target3;      // goal of leg 2
  engine::Ref<engine::GameObject> target4;      // goal of leg 3
  engine::Ref<engine::GameObject> myTransform;  // the model: moved, turned, animated; hit name

  // The bird's own state, which scenes do not set.
  float rotationSpeed = 3.0f;  // turning rate factor, per second
  float distance = 0.0f;       // metres to the goal last measured
  bool starttar = true;        // the first approach is not finished
  float number = 0.0f;         // current leg: 0 none yet, 1 to 4
  std::string transformname;   // hit name: the model's name, taken at start
  bool death = false;
  bool deadcount = true;  // the kill is still to be counted

 private:
  friend void registerLoopingBirds(engine::ComponentRegistry& registry);
  void flyLoop(engine::GameObject& model);
  // Measures the distance to `goal`; true when closer than the reach, and flies towards it when
  // farther. A bird without that goal neither flies nor arrives.
  bool reached(engine::GameObject& model, const engine::Ref<engine::GameObject>& goal);

  const BirdKind* m_kind = &loopingBirdKinds().front();
};

// Registers the looping bird under each of its scene names.
void registerLoopingBirds(engine::ComponentRegistry& registry);

}  // namespace animals
