// What the four stag controllers share: the four-point patrol, the kill rule that pays by the kind
// of shot, the floating kill label, and (for the two kinds that flee) the alert and the flight
// along three run points.
//
// Kill rule, in a frame in which the stag is alive: a stag reads its own two hit markers. Once its
// head marker was struck it is consulted alone: a strike whose collider bears the stag's hit name
// logs "head shoot" and kills with the head-shot label, adding 1 to DragonCounter::headshoots.
// Otherwise a matching body strike logs "body shoot" and kills with the body-shot label, adding 1
// to DragonCounter::bodyshoots. The kill shows the label, plays the death sound (when "FX" is 1),
// tags the stag "deadbody" and plays "death"; unlike the other animals a stag keeps its collider
// and is not counted in DragonCounter::killedanimals.
//
// Flight (by `runnumber`): stages 1 and 2 run to `runpoint1` and `runpoint2` while farther than 3
// and move on when closer than 3; stage 3 runs to `runpoint3` while 3 or more away and stands
// there in "idle2" for the rest of the level.
#pragma once

#include "animals/predators/patrol_animal.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/head_hit_marker.h"

#include <string_view>
#include <type_traits>

namespace animals {

struct StagKind {
  PatrolKind patrol;
  std::string_view headLabel;
  std::string_view bodyLabel;
  float alertSeconds;  // from the alert to the flight; 0: the kind never flees
  // Only a player closer than this alerts the stag (the snow stag's 25); infinity: any shot.
  float alertRange;
  bool alertOnce;            // one alert wait, not a further one every frame
  bool patrolsWhileAlerted;  // walks on until the flight starts, not until the alert
};

enum class Stag { Running, Snow, Walking, HeadShoot };

const StagKind& stagKind(Stag stag);

class StagAnimal : public PatrolAnimal {
 public:
  engine::Ref<shooter::BodyHitMarker> bodyhit;  // on the stag's body collider
  engine::Ref<shooter::HeadHitMarker> headhit;  // on the stag's head collider
  bool headshoot = false;           // the head marker's struck flag, refreshed every frame
  bool bodyshoot = false;           // the body marker's struck flag, refreshed every frame
  engine::PrefabAsset labelobject;  // the screen-text template shown at a kill

 protected:
  // What every stag does at start.
  void startStag();
  // Ground snap and the markers' flags: the beginning of every stag's frame.
  void beginFrame();
  // The kill rule; true when it killed the stag, which ends the frame.
  bool killRule(const StagKind& kind);
  // The frame of the stags that never flee: kill rule, then the patrol.
  void patrollingFrame(const StagKind& kind);

 private:
  void kill(std::string_view label, int32_t& counter);
  void showLabel(std::string_view label);
};

// The stags that flee after the first shot.
class FleeingStag : public StagAnimal {
 public:
  float runSpeed = 3.0f;    // metres per second
  float runnumber = 1.0f;   // flight stage 1 to 3
  bool bulletfire = false;  // alerted: set at the start of the alert wait
  bool runmode = false;     // fleeing: set at the end of the alert wait
  engine::Ref<engine::GameObject> runpoint1;
  engine::Ref<engine::GameObject> runpoint2;
  engine::Ref<engine::GameObject> runpoint3;
  float playerdistance = 0.0f;  // from this object to the player (the snow stag measures it)
  bool walkmode = true;         // kept for the scenes; nothing depends on it

 protected:
  void startFleeing();
  void fleeingFrame(const StagKind& kind);

 private:
  void flee();
};

// The fields every stag has after its patrol's.
template <class C>
void bindMarkerFields(engine::Binding<C>& b) {
  bindInherited(b, "deathsound", &C::deathsound);
  bindInherited(b, "bodyhit", &C::bodyhit);
  bindInherited(b, "headhit", &C::headhit);
  bindInherited(b, "headshoot", &C::headshoot);
  bindInherited(b, "bodyshoot", &C::bodyshoot);
  bindInherited(b, "labelobject", &C::labelobject);
}

// The fields of the stags with a start point, in the order the controllers declare them.
template <class C>
void bindStagFields(engine::Binding<C>& b) {
  bindInherited(b, "moveSpeed", &C::moveSpeed);
  if constexpr (std::is_base_of_v<FleeingStag, C>) bindInherited(b, "runSpeed", &C::runSpeed);
  bindInherited(b, "rotationSpeed", &C::rotationSpeed);
  bindPatrolPoints(b);
  if constexpr (std::is_base_of_v<FleeingStag, C>) {
    bindInherited(b, "runnumber", &C::runnumber);
    bindInherited(b, "bulletfire", &C::bulletfire);
    bindInherited(b, "runmode", &C::runmode);
    bindInherited(b, "runpoint1", &C::runpoint1);
    bindInherited(b, "runpoint2", &C::runpoint2);
    bindInherited(b, "runpoint3", &C::runpoint3);
  }
  bindMarkerFields(b);
}

}  // namespace animals
