// The Animation component: plays a model's clips on its object and moves the part objects.
//
// On awake it binds each part of the model's rig to the first descendant object with the part's
// name (searching the whole subtree in scene order). With `spawnParts` it creates the parts that
// are missing, each under its rig parent's object, and gives every bound part a ModelPart (unless
// it has one) so the renderer can draw it. Bound parts get the pose as local position, rotation
// and scale, so a part found outside its rig parent moves relative to the object it sits under.
// The poses are written by AnimationSystem at frame step 6.
//
// A model that cannot be read leaves the component inert: its error is in the debug log, and
// every clip is unknown.
#pragma once

#include "platform/animation/animator.h"
#include "platform/engine/clip_source.h"
#include "platform/engine/component_of.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace anim {

class Animation : public engine::ComponentOf<Animation>, public engine::ClipSource {
 public:
  // Seconds of the CrossFade operation that scenes and messages call by name.
  static constexpr float kDefaultFadeSeconds = 0.3f;

  static void describe(engine::Binding<Animation>& b);
  // A clip to play at start must be one of the model's.
  static std::string checkClip(const Animation& a, const engine::Assets& assets);

  // Sets the model of an animation built in code; an awake one binds its parts again.
  void setModel(const engine::ModelAsset& asset);

  // An unknown clip returns false and is logged once per name ("<object path>: no clip "x"").
  bool play(std::string_view clipName);
  bool crossFade(std::string_view clipName, float seconds = kDefaultFadeSeconds);
  void stop();

  bool isPlaying(std::string_view clipName) const;
  bool isPlaying() const;
  // The playing clip with the most weight, "" when none.
  std::string_view currentClip() const;
  // Null while the component is inert (no model, or one that could not be read).
  Animator* animator() { return m_animator ? &*m_animator : nullptr; }
  const Animator* animator() const { return m_animator ? &*m_animator : nullptr; }
  // The object bound to a part, null for an unknown or unbound part.
  engine::GameObject* partObject(std::string_view partName) const;

  std::string playingClip() const override { return std::string(currentClip()); }

  void Play(const std::string& clipName) { play(clipName); }
  void CrossFade(const std::string& clipName) { crossFade(clipName); }
  void Stop() { stop(); }

  void onAwake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

  engine::ModelAsset model;
  std::string clip;  // played when the component starts; "" for none
  bool playAutomatically = true;
  bool spawnParts = true;

 private:
  friend class AnimationSystem;

  void bind();
  void bindParts();
  bool knows(std::string_view clipName);
  void advance(float deltaTime);
  void writePose();

  std::shared_ptr<const Model> m_model;
  std::optional<Animator> m_animator;
  std::vector<std::weak_ptr<engine::GameObject>> m_parts;  // per rig part; empty when unbound
  std::set<std::string, std::less<>> m_reportedClips;
  bool m_awake = false;
  bool m_poseDirty = true;  // the parts do not show the animator's pose yet
};

// Registers Animation and ModelPart with the scene loader.
void registerAnimationComponents();

}  // namespace anim
