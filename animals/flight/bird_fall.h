// What both kinds of flying bird share once a body hit has killed them: the fall.
//
// Every frame while dead, a ray straight down from the bird's model measures its height above
// whatever lies below (a ray that strikes nothing keeps the last height, 0 before any, which
// counts as on the ground). Above 0.3 m and not yet grounded the model plays "falling", and the
// physics fall begins in the first frame in which the controller's own object plays the clip named
// by `falltogroud`: `myobject` gets a rigid body of 5000 kg under gravity. Within 0.3 m the bird
// is grounded for good: the rigid body turns kinematic, the landing clip plays, and `fallen` is
// set one frame later so the landing clip is not started again. A wandering bird counts its kill
// at the landing; a looping bird counted it at the hit.
#pragma once

#include "platform/engine/component_of.h"

#include <string>
#include <string_view>

namespace animals {

// The clips of one species of bird, the same in both kinds of flight.
struct BirdClips {
  std::string_view flying;
  std::string_view falling;
  std::string_view landing;
};
inline constexpr BirdClips kDuckClips{"fly", "falling", "FallingToHitTheFloor"};
inline constexpr BirdClips kEagleClips{"flyNormal", "falling", "hitTheGround"};

// One scene name of a kind of flight, and the species it flies.
struct BirdKind {
  std::string_view sceneName;
  BirdClips clips;
};

class BirdFall {
 public:
  static constexpr float kGroundedHeight = 0.3f;  // metres above what the ray strikes
  static constexpr float kFallingMass = 5000.0f;  // kg
  // Metres; longer than any scene is deep, so the ray is as good as unlimited.
  static constexpr float kRayLength = 100000.0f;

  // One frame of the fall. `model` casts the ray and plays the clips. `uncounted` is the kill
  // still to be counted at the landing; null when the kill was counted at the hit.
  void fallStep(engine::Component& bird, engine::GameObject& model, const BirdClips& clips,
                bool* uncounted);

  engine::Ref<engine::GameObject> myobject;  // the object that falls: it gets the rigid body
  std::string falltogroud;                   // the clip whose playing starts the physical fall
  bool falltogroundplayed = false;           // the rigid body has been added
  std::string falltogroudname;               // name of the falltogroud clip, taken while falling
  bool grounded = false;                     // came within 0.3 m of the ground
  bool fallen = false;                       // the landing clip has been started
  float heightAboveGround = 0.0f;            // metres, the last height the ray measured

 private:
  // Sets `fallen` in the next frame.
  engine::Routine waitforfall();
  void makeKinematic();
};

// The fields a scene sets: the falling object and the fall clip.
template <class C>
void bindBirdFallSettings(engine::Binding<C>& b) {
  b.field("myobject", &BirdFall::myobject).field("falltogroud", &BirdFall::falltogroud);
}

// The fall's state, for the kinds whose scenes and tools see it.
template <class C>
void bindBirdFallState(engine::Binding<C>& b) {
  b.field("falltogroundplayed", &BirdFall::falltogroundplayed)
      .field("falltogroudname", &BirdFall::falltogroudname)
      .field("grounded", &BirdFall::grounded)
      .field("fallen", &BirdFall::fallen)
      .field("heightAboveGround", &BirdFall::heightAboveGround);
}

}  // namespace animals
