// What the harmless ground animals share: the running rabbit, the grazing rabbit, the standing
// wolf and the idling boar. The last three are one class, GroundPrey, under three scene names. None
// notices shots or the player; each dies from one body hit through the standard death step (clip
// "death", its death sound, its model) and counts as one kill.
//
// Every frame, in this order: the ground snap of the model where the kind has one (also when
// dead and after the mission ends); nothing more while the mission is over or after death; the
// death step when the last body hit struck the animal's hit name; otherwise the kind's idle clip,
// and the running rabbit then takes its waypoint step.
#pragma once

#include "platform/engine/component_of.h"

#include <string>
#include <string_view>

namespace animals {

enum class HitNameOf { OwnObject, Model };
enum class IdleStart { None, CrossFade, Play };

// One row of the family table.
struct GroundPreyKind {
  std::string_view sceneName;
  HitNameOf hitName;
  bool snapsModel;
  IdleStart idle;
  std::string_view idleClip;
  // The model field is replaced at start by the controller's own object, whatever the editor set.
  bool modelIsOwnObject;
};

inline constexpr std::string_view kGroundPreyDeathClip = "death";

// The family table.
inline constexpr GroundPreyKind kRunningRabbit{.sceneName = "Rabbit_Controller",
                                               .hitName = HitNameOf::OwnObject,
                                               .snapsModel = true,
                                               .idle = IdleStart::CrossFade,
                                               .idleClip = "run",
                                               .modelIsOwnObject = false};
inline constexpr GroundPreyKind kGrazingRabbit{.sceneName = "Rabbit_Idle",
                                               .hitName = HitNameOf::OwnObject,
                                               .snapsModel = false,
                                               .idle = IdleStart::CrossFade,
                                               .idleClip = "idle1",
                                               .modelIsOwnObject = false};
inline constexpr GroundPreyKind kStandingWolf{.sceneName = "Wolf_Idle",
                                              .hitName = HitNameOf::Model,
                                              .snapsModel = true,
                                              .idle = IdleStart::None,
                                              .idleClip = "",
                                              .modelIsOwnObject = false};
inline constexpr GroundPreyKind kIdlingBoar{.sceneName = "BoarController_Idle",
                                            .hitName = HitNameOf::OwnObject,
                                            .snapsModel = true,
                                            .idle = IdleStart::Play,
                                            .idleClip = "idle1",
                                            .modelIsOwnObject = true};

// The controller's own fields that the shared frame reads and writes.
struct GroundPreyState {
  engine::GameObject& model;
  const std::string& hitName;
  bool& alive;
  bool& dead;
  const engine::SoundAsset& deathsound;
};

// At start: replaces the model field where the kind says so; returns the hit name to remember.
std::string startGroundPrey(engine::Component& prey, const GroundPreyKind& kind,
                            engine::Ref<engine::GameObject>& model);

// One frame; true when the animal lives on unhit while play runs (the running rabbit then takes
// its waypoint step).
bool groundPreyFrame(engine::Component& prey, const GroundPreyKind& kind,
                     const GroundPreyState& state);

// The grazing rabbit, the standing wolf and the idling boar: they stand where the scene put them,
// each with its kind's clip and ground snap. The rabbit's scene name binds its fields as
// "Myself", "objname" and "animstatus".
class GroundPrey : public engine::ComponentOf<GroundPrey> {
 public:
  static void describe(engine::Binding<GroundPrey>& b);

  void onStart() override;
  void onUpdate() override;

  const GroundPreyKind& kind() const { return *m_kind; }

  engine::Ref<engine::GameObject> myTransform;  // the model: animated, carries the collider
  std::string transformname;                    // hit name, taken at start
  bool animstate = true;                        // alive
  bool death = false;
  engine::SoundAsset deathsound;

 private:
  friend void registerGroundPrey(engine::ComponentRegistry& registry);
  const GroundPreyKind* m_kind = &kStandingWolf;
};

// Registers the ground prey under each of its scene names.
void registerGroundPrey(engine::ComponentRegistry& registry);

}  // namespace animals
