// The stags: four kinds under their scene names, one class. Every stag walks the four-point
// patrol, and the kill rule pays by the kind of shot and shows a floating kill label. They differ
// in how they take the player's first shot: Stag_Controller freezes and 3 s later flees along its
// three run points; Stag_Controller_Snow hears it only within 25 m, patrols on 4 s and then flees;
// StagController_Walking never notices; StagHeadShoot_Controller never notices and walks a closed
// loop of four points instead (from phase 1, with its start point bound as "target1"), running
// the game at full speed when it starts.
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

#include "animals/patrol/patrol_animal.h"
#include "platform/engine/component_of.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/head_hit_marker.h"

#include <span>
#include <string_view>

namespace animals {

class Stag;

// One scene name of the stags: the fields it binds, its patrol, labels and alert.
struct StagKind {
  std::string_view sceneName;
  void (*bind)(engine::Binding<Stag>&);
  PatrolKind patrol;
  std::string_view headLabel;
  std::string_view bodyLabel;
  float alertSeconds;  // from the alert to the flight; 0: the kind never flees
  // Only a player closer than this alerts the stag (the snow stag's 25); infinity: any shot.
  float alertRange;
  bool alertOnce;            // one alert wait, not a further one every frame
  bool patrolsWhileAlerted;  // walks on until the flight starts, not until the alert
  bool closedLoop;           // no start leg: the loop begins at phase 1 on the stag's own object
};

// The stags, one row a scene name.
std::span<const StagKind> stagKinds();

class Stag : public engine::ComponentOf<Stag, PatrolAnimal> {
 public:
  static void describe(engine::Binding<Stag>& b);

  void onStart() override;
  void onUpdate() override;

  const StagKind& kind() const { return *m_kind; }

  engine::Ref<shooter::BodyHitMarker> bodyhit;  // on the stag's body collider
  engine::Ref<shooter::HeadHitMarker> headhit;  // on the stag's head collider
  bool headshoot = false;           // the head marker's struck flag, refreshed every frame
  bool bodyshoot = false;           // the body marker's struck flag, refreshed every frame
  engine::PrefabAsset labelobject;  // the screen-text template shown at a kill

  // The flight of the kinds that flee.
  float runSpeed = 3.0f;    // metres per second
  float runnumber = 1.0f;   // flight stage 1 to 3
  bool bulletfire = false;  // alerted: set at the start of the alert wait
  bool runmode = false;     // fleeing: set at the end of the alert wait
  engine::Ref<engine::GameObject> runpoint1;
  engine::Ref<engine::GameObject> runpoint2;
  engine::Ref<engine::GameObject> runpoint3;
  float playerdistance = 0.0f;  // from this object to the player (the snow stag measures it)
  bool walkmode = true;         // kept for the scenes; nothing depends on it

 private:
  friend void registerStags(engine::ComponentRegistry& registry);
  // The alert of the kinds that flee.
  void hearShot();
  // The kill rule; true when it killed the stag, which ends the frame.
  bool killRule();
  void kill(std::string_view label, int32_t& counter);
  void showLabel(std::string_view label);
  void flee();

  const StagKind* m_kind = &stagKinds().front();
};

// Registers the stag under each of its scene names.
void registerStags(engine::ComponentRegistry& registry);

}  // namespace animals
