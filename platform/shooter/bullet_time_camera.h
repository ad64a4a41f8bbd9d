// The bullet-time camera: a second camera that, for a short while after it is given a follow
// target, shows that target from behind and a little above, looking at it. A bullet whose first
// detection ray finds a hit marker on a living animal makes itself the follow target and names
// the root object of what it found as the target root; a dying animal may hand the camera over
// to its ragdoll.
//
// A bullet's show waits `leadSeconds` of real time after the shot: meanwhile the shooter's own
// view shows the bullet's streak leaving the rifle and the strike at the far end. Then the
// camera takes over behind the bullet if it is still in flight, or behind the place where it
// struck, so the close-up shows the animal falling.
//
// It is purely a view: it changes neither the time scale nor anything the game reads, so a hunt
// ends the same with or without it. The show lasts `showSeconds` of real time from its start (or
// the last change of target) and uses the render::Camera on the same object, which it enables for
// the show and disables after. It takes its place behind the target after the frame's updates,
// so it keeps the same distance from a bullet however far the bullet flew in the frame.
#pragma once

#include "platform/engine/component_of.h"

#include <string>

namespace shooter {

class BulletTimeCamera : public engine::ComponentOf<BulletTimeCamera> {
 public:
  static void describe(engine::Binding<BulletTimeCamera>& b);

  // The object looked at; null ends the show at once.
  void setFollowTarget(engine::GameObject* target);
  // The root object of the body part the bullet's detection found.
  void setTargetRoot(engine::GameObject* root);
  // A bullet about to strike `root`: after the lead, follow the bullet, seen along its flight.
  void followBullet(engine::GameObject& bullet, engine::GameObject& root);
  // Whether a shot about to strike `struck` is shown: not when it or an ancestor carries
  // `deadTag`, since a body already dead must not replay its kill.
  bool showsShotAt(const engine::GameObject& struck) const;
  // Whether the show is on (its camera enabled).
  bool showing() const { return m_showing; }
  // Whether a bullet's show is waiting for its lead to pass.
  bool leading() const { return m_leading; }

  void onAwake() override;
  void onUpdate() override;

  engine::Ref<engine::GameObject> followTarget;
  engine::Ref<engine::GameObject> targetRoot;
  float distance = 3.0f;     // metres behind the target
  float height = 0.6f;       // metres above it
  float showSeconds = 2.5f;  // real seconds
  float leadSeconds = 0.4f;  // real seconds from a shot to its show
  std::string deadTag = "deadbody";

 private:
  void show(bool on);
  // Starts a show along `viewDirection` after `lead` real seconds (at once for 0).
  void startShow(engine::Vec3 viewDirection, float lead);
  // Where the target is now; a target gone leaves the last place it was seen.
  void track();
  // Behind and above the target, looking at it.
  void place();
  engine::Routine followAfterUpdates(int number);

  engine::Vec3 m_viewDirection{engine::kForward};
  engine::Vec3 m_aim{0.0f};
  double m_showFrom = 0.0;  // real time
  double m_showUntil = 0.0;
  bool m_showing = false;
  bool m_leading = false;
  int m_show = 0;  // shows started
};

}  // namespace shooter
