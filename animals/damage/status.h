// A damage receiver with hit points: when they run out, the living model is swapped for a physics
// ragdoll posed like it, the bullet-time camera is handed over to the ragdoll, and the score
// counter rises. The ragdoll lives 5 s. Nothing in the game deals the damage yet: ApplyDamage is
// the entry point for whatever does, with the damage and the velocity the ragdoll is thrown with.
//
// The ragdoll templates must use the living model's part names at every level of the hierarchy;
// parts of the ragdoll without a living counterpart keep the template's pose.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/shooter/bullet_time_camera.h"

#include <cstdint>
#include <string>
#include <vector>

namespace animals {

class Status : public engine::ComponentOf<Status> {
 public:
  static void describe(engine::Binding<Status>& b);

  std::vector<engine::PrefabAsset> deadbody;  // the ragdoll templates; one is chosen at death
  // The ragdoll part that takes the hit impulse and that the bullet-time camera may follow.
  std::string deadbodyRootName = "Root";
  int32_t hp = 100;

  // Takes `damage`; at 0 hit points or fewer swaps to a ragdoll template drawn at random.
  void ApplyDamage(int32_t damage, engine::Vec3 velosity);
  // The same with the ragdoll template chosen by the caller.
  void ApplyDamage(int32_t damage, engine::Vec3 velosity, int32_t deadIndex);
  // Swaps to ragdoll template `index`; an index outside the list does nothing, so the object
  // stays alive and a later damage tries again.
  void Dead(int32_t index);
  // Poses `dst` and, by same names, its descendants like `src` and its descendants.
  void CopyTransformsRecurse(engine::Transform& src, engine::GameObject& dst);
  // Loads the scene "Game".
  void PlayGame();

 private:
  engine::Vec3 velositydamage{0.0f};  // of the last damage: the ragdoll root's impulse, N s
  engine::Ref<shooter::BulletTimeCamera> actioncam;
};

}  // namespace animals
