#pragma once

#include "platform/animation/model.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace anim {

// Plays a shared model's clips on one animated object and blends them into a pose.
//
// Each clip has a weight; the pose is the weighted blend of the clips that have weight, over the
// rest pose for whatever weight is missing up to 1. Clips are looked up by name on every call, as
// game code names them ("walk", "death"); all buffers are sized at construction, so update() and
// the pose queries do not allocate. Poses are computed on the first query after a change, so even
// the const queries belong to one thread.
class Animator {
 public:
  // Throws std::invalid_argument for a clip track naming no part (loadModel never makes one).
  explicit Animator(std::shared_ptr<const Model> model);

  const Model& model() const { return *m_model; }

  // Makes `clip` the only clip, at full weight. Starts it from its beginning unless it is already
  // playing, so game code may call this every frame. An unknown clip returns false and changes
  // nothing.
  bool play(std::string_view clip);

  // Fades `clip` in over fadeSeconds while every other clip fades out in the same time, their
  // weights shrinking in proportion, so weights that added up to 1 still do. A clip that was not
  // playing starts from its beginning; one fading out turns back from where it is. For the clip
  // already fading in or playing at full weight nothing changes, so game code may call this every
  // frame. fadeSeconds <= 0 acts as play(). An unknown clip returns false and changes nothing.
  bool crossFade(std::string_view clip, float fadeSeconds);

  // Stops every clip; the pose returns to the rest pose.
  void stop();

  // Playback rate of one clip on this object (the model's speed at first), clamped to >= 0.
  bool setSpeed(std::string_view clip, float speed);

  // A clip plays from its start until a once-clip reaches its end or a fade-out reaches weight 0.
  bool isPlaying(std::string_view clip) const;
  bool isPlaying() const;

  // The playing clip with the highest weight, the last started among equals; "" if none plays.
  std::string_view currentClip() const;

  // Current weight (0..1) and time in seconds (0..length) of a clip; 0 for an unknown clip.
  float weight(std::string_view clip) const;
  float time(std::string_view clip) const;

  // Advances fades and clip times by dt seconds (negative counts as 0).
  void update(float dt);

  // A part's blended transform relative to its parent; throws std::out_of_range for a bad index.
  const Trs& localPose(int part) const;

  // A part's transform relative to the rig's origin (the object the animator belongs to).
  const glm::mat4& worldPose(int part) const;

 private:
  struct ClipState {
    float time = 0.0f;
    float weight = 0.0f;
    float targetWeight = 0.0f;
    float fadeRate = 0.0f;  // weight per second towards targetWeight
    float speed = 1.0f;
    std::uint64_t startOrder = 0;
    bool active = false;   // contributes to the pose, possibly holding a finished once-clip
    bool playing = false;  // its time advances
  };

  void start(ClipState& state);
  void deactivate(ClipState& state);
  void advance(const Clip& clip, ClipState& state, float dt);
  void evaluateLocal() const;
  void evaluateWorld() const;

  std::shared_ptr<const Model> m_model;
  std::vector<ClipState> m_states;  // one per model clip
  std::vector<int> m_trackOfPart;   // [clip * parts + part]: track index in the clip, or -1
  std::uint64_t m_startCount = 0;
  mutable std::vector<Trs> m_local;  // per part
  mutable std::vector<glm::mat4> m_world;
  mutable bool m_localDirty = true;
  mutable bool m_worldDirty = true;
};

}  // namespace anim
