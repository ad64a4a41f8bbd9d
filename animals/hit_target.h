// The interim animal of the level scenes, until each animal has its own controller: it stands
// where the scene placed it and dies from one hit.
//
// It remembers its object's name when it starts. In a frame in which play runs
// (GUI_Controller::gameover false) and it is alive:
//   kind "other": when the last body-hit name equals its name it dies and adds 1 to
//                 DragonCounter::killedanimals;
//   kind "stag":  when its head marker was struck it dies and adds 1 to DragonCounter::headshoots,
//                 else when its body marker was struck it dies and adds 1 to bodyshoots.
// It counts once. Dying tags the object "deadbody", disables every collider of the animal (so
// later bullets fly through it) and lets it fall on its side onto the ground.
#pragma once

#include "platform/engine/component_type.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/head_hit_marker.h"

#include <string>

namespace animals {

enum class HitKind {
  Other,  // killed by a body hit on a collider named as the animal
  Stag,   // killed by a strike on its own head or body marker, counted by the kind of shot
};

}  // namespace animals

namespace engine {

// "other" or "stag".
template <>
struct FieldCodec<animals::HitKind> {
  static std::string typeName() { return "animal kind (other, stag)"; }
  static void parse(const YAML::Node& n, animals::HitKind& v, ParseContext& ctx);
  static std::string format(const animals::HitKind& v);
};

}  // namespace engine

namespace animals {

class HitTarget : public engine::ComponentOf<HitTarget> {
 public:
  // Seconds a dead animal takes to roll onto its side.
  static constexpr float kFallSeconds = 0.6f;
  // Metres per second squared of a bird dropping to the ground.
  static constexpr float kGravity = 9.81f;

  static void describe(engine::Binding<HitTarget>& b) {
    b.name("HitTarget")
        .field("kind", &HitTarget::kind)
        .field("headMarker", &HitTarget::headMarker)
        .field("bodyMarker", &HitTarget::bodyMarker);
  }

  bool alive() const { return m_alive; }

  void onStart() override;
  void onUpdate() override;

  HitKind kind = HitKind::Other;
  engine::Ref<shooter::HeadHitMarker> headMarker;  // stags
  engine::Ref<shooter::BodyHitMarker> bodyMarker;  // stags

 private:
  void die();
  void fall();

  std::string m_name;
  bool m_alive = true;
  bool m_falling = false;
  float m_fallTime = 0.0f;  // scaled seconds since the death
  engine::Vec3 m_deathPosition{0.0f};
  engine::Quat m_deathRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float m_restHeight = 0.0f;  // world height of the object when it lies on its side
  float m_sideLift = 0.0f;    // metres the lying body rises above its feet' ground
};

// Registers HitTarget with the scene loader.
void registerInterimAnimalComponents();

}  // namespace animals
