// What every patrolling animal shares: its state under the names the scenes know, the movement
// rules, the ground snap, the four-point patrol with its waits and the standard death.
//
// Movement: an animal turns towards a goal by a spherical interpolation from its rotation towards
// the rotation that looks along the flattened direction to the goal (factor rotationSpeed × frame
// time), then moves along its own forward direction by speed × frame time, so it curves in.
// Distances are full 3D distances from the model to the goal, measured before moving.
//
// The patrol (reach 3): while `starttar` is set the animal walks to `starttarget`; arriving, it
// clears `starttar` and waits; then phases 1 to 4 lead to `target2`, `target3`, `target4` and
// back to `starttarget`. Each phase's goal is walked to while farther than 3, and on every frame
// closer than 3 the arrival clip plays and a further wait of the phase's length starts, which
// sets the next phase when it ends. At exactly 3 neither happens.
#pragma once

#include "animals/damage/death_step.h"
#include "platform/engine/component_of.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace animals {

// Reach of a patrol point, an attack point and a run point, in metres.
inline constexpr float kReach = 3.0f;

// When an animal still moves towards a goal: beyond the reach, or also at exactly the reach.
enum class Approach { Beyond, AtOrBeyond };

// One kind's four-point patrol: the clip it moves with, and for the start point and phases 1 to
// 4 the clip played on arrival and the seconds waited there.
struct PatrolKind {
  std::string_view moving;
  std::array<std::string_view, 5> arrival;
  std::array<float, 5> waits;
};

class PatrolAnimal : public engine::Component {
 public:
  float moveSpeed = 3.0f;                       // walking, metres per second
  float rotationSpeed = 3.0f;                   // turning factor
  engine::Ref<engine::GameObject> starttarget;  // the start point, also phase 4's goal
  engine::Ref<engine::GameObject> target2;      // phase 1's goal
  engine::Ref<engine::GameObject> target3;      // phase 2's goal
  engine::Ref<engine::GameObject> target4;      // phase 3's goal
  // The model: moved, turned and animated; its object name is the animal's hit name.
  engine::Ref<engine::GameObject> myTransform;
  engine::Ref<engine::GameObject> player;
  float distance = 0.0f;  // the last distance measured to a goal
  bool starttar = true;   // still on the way to the start point for the first time
  float number = 0.0f;    // patrol phase 0 to 4, compared as whole values
  std::string transformname;
  bool death = false;
  bool animstate = true;  // alive
  engine::SoundAsset deathsound;

 protected:
  // Remembers the model's name as the hit name.
  void rememberName();
  engine::Transform* model() const;
  // Sets the model's height to the active terrain's height under it.
  void snapToGround() const;
  void play(std::string_view clip) const;
  // Measures the distance from the model to `goal` (kept in `distance`) and, when it passes
  // `rule` against `reach`, plays `clip`, turns towards the goal and moves by `speed`. Returns
  // the distance measured before moving; nullopt without a goal or a model.
  std::optional<float> approach(const engine::Ref<engine::GameObject>& goal, float reach,
                                Approach rule, std::string_view clip, float speed);
  // One frame of the four-point patrol.
  void patrol(const PatrolKind& kind);
  // Stages 1 to points.size() lead to the points in turn, moving with `clip` at `speed` while
  // `rule` holds against the reach; closer than the reach, `stage` moves on and the next stage
  // runs in the same frame. True when `stage` is past the last point.
  bool followPoints(std::span<const engine::Ref<engine::GameObject>* const> points, float& stage,
                    Approach rule, std::string_view clip, float speed);
  // The standard death is due: alive, not dead, and the last body hit struck the hit name.
  bool struckByBodyHit() const;
  // The standard death step with `clip` on the model.
  void die(std::string_view clip);
  // Waits `seconds` of game time, then sets the patrol phase.
  engine::Routine waitForPhase(float seconds, float phase);
  // Sets `alerted` at once and `mode` after `seconds` of game time.
  engine::Routine waitLook(float seconds, bool& alerted, bool& mode);
  // The player's distance from the controller's own object; nullopt without a player.
  std::optional<float> playerDistanceFromSelf() const;
};

// The fields of the start-point patrol, in the order the controllers declare them.
template <class C>
void bindPatrolPoints(engine::Binding<C>& b) {
  b.field("starttarget", &PatrolAnimal::starttarget)
      .field("target2", &PatrolAnimal::target2)
      .field("target3", &PatrolAnimal::target3)
      .field("target4", &PatrolAnimal::target4)
      .field("myTransform", &PatrolAnimal::myTransform)
      .field("player", &PatrolAnimal::player)
      .field("distance", &PatrolAnimal::distance)
      .field("starttar", &PatrolAnimal::starttar)
      .field("number", &PatrolAnimal::number)
      .field("transformname", &PatrolAnimal::transformname)
      .field("death", &PatrolAnimal::death)
      .field("animstate", &PatrolAnimal::animstate);
}

}  // namespace animals
