/*
 * Blends a model's clips into one pose. play, crossFade and stop set each clip's weight target and
 * fade rate, update moves weights and times, and the pose queries do the blending only when asked.
 * Two flags carry the laziness: a change sets m_localDirty, evaluateLocal clears it and sets
 * m_worldDirty, and evaluateWorld clears that.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace anim {

Animator::Animator(std::shared_ptr<const Model> model)
    : m_model(std::move(model)),
      m_states(m_model->clips.size()),
      m_trackOfPart(m_model->clips.size() * m_model->rig.size(), -1),
      m_local(m_model->rig.size()),
      m_world(m_model->rig.size()) {
  const int parts = m_model->rig.size();
  for (std::size_t c = 0; c < m_model->clips.size(); ++c) {
    const Clip& clip = m_model->clips[c];
    m_states[c].speed = clip.speed;
    for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
      if (clip.tracks[t].part < 0 || clip.tracks[t].part >= parts) {
        throw std::invalid_argument("clip '" + clip.name + "' has a track for no part of the rig");
      }
      // The table is flat, by clip and then part: with 20 parts, clip 2's track for part 5 is at 2
      // * 20 + 5 = 45. The range check above keeps this write inside the clip's own stretch.
      m_trackOfPart[c * parts + clip.tracks[t].part] = static_cast<int>(t);
    }
  }
}

// Leaves the weight alone, so the caller decides whether the clip appears at once or fades in. The
// growing count lets currentClip tell which of two equal clips began later.
void Animator::start(ClipState& state) {
  state.time = 0.0f;
  state.startOrder = ++m_startCount;
  state.active = true;
  state.playing = true;
}

// The speed is kept, so a rate given by setSpeed still holds when the clip is started again.
void Animator::deactivate(ClipState& state) {
  state.time = 0.0f;
  state.weight = state.targetWeight = state.fadeRate = 0.0f;
  state.active = state.playing = false;
}

bool Animator::play(std::string_view clip) {
  const int index = m_model->findClip(clip);
  if (index < 0) return false;
  for (int c = 0; c < static_cast<int>(m_states.size()); ++c) {
    if (c != index) deactivate(m_states[c]);
  }
  ClipState& state = m_states[index];
  // A once-clip that has ended is active but no longer playing, so it starts over here, while a
  // running clip keeps its time.
  if (!state.playing) start(state);
  state.weight = state.targetWeight = 1.0f;
  state.fadeRate = 0.0f;
  m_localDirty = true;
  return true;
}

bool Animator::crossFade(std::string_view clip, float fadeSeconds) {
  if (fadeSeconds <= 0.0f) return play(clip);
  const int index = m_model->findClip(clip);
  if (index < 0) return false;
  ClipState& target = m_states[index];
  // Without this return, a call every frame would recompute the rate from the shrinking remainder
  // over the full fadeSeconds and stretch the fade.
  if (target.playing && target.targetWeight == 1.0f) return true;
  // A clip fading out resumes from where it is; one that stopped starts over.
  if (!target.playing) start(target);
  target.active = true;
  target.targetWeight = 1.0f;
  // At weight 0.25 with a 0.5 s fade the rate is 1.5 per second. Another clip at 0.75 falls at
  // 0.75 / 0.5 = 1.5 as well, so the sum stays 1 and both arrive together.
  target.fadeRate = (1.0f - target.weight) / fadeSeconds;
  for (int c = 0; c < static_cast<int>(m_states.size()); ++c) {
    ClipState& other = m_states[c];
    // Tests active rather than playing, so a finished once-clip that still holds its pose fades
    // out too.
    if (c == index || !other.active) continue;
    other.targetWeight = 0.0f;
    other.fadeRate = other.weight / fadeSeconds;
  }
  m_localDirty = true;
  return true;
}

void Animator::stop() {
  for (ClipState& state : m_states) deactivate(state);
  m_localDirty = true;
}

bool Animator::setSpeed(std::string_view clip, float speed) {
  const int index = m_model->findClip(clip);
  if (index < 0) return false;
  // advance only handles running past the end, so a negative rate would take the time below 0.
  m_states[index].speed = std::max(speed, 0.0f);
  return true;
}

bool Animator::isPlaying(std::string_view clip) const {
  const int index = m_model->findClip(clip);
  return index >= 0 && m_states[index].playing;
}

bool Animator::isPlaying() const {
  return std::any_of(m_states.begin(), m_states.end(),
                     [](const ClipState& state) { return state.playing; });
}

std::string_view Animator::currentClip() const {
  int best = -1;
  for (int c = 0; c < static_cast<int>(m_states.size()); ++c) {
    const ClipState& state = m_states[c];
    if (!state.playing) continue;
    // During a cross-fade the old clip stays current until the new one's weight catches up.
    if (best < 0 || state.weight > m_states[best].weight ||
        (state.weight == m_states[best].weight && state.startOrder > m_states[best].startOrder)) {
      best = c;
    }
  }
  return best < 0 ? std::string_view() : std::string_view(m_model->clips[best].name);
}

float Animator::weight(std::string_view clip) const {
  const int index = m_model->findClip(clip);
  return index < 0 ? 0.0f : m_states[index].weight;
}

float Animator::time(std::string_view clip) const {
  const int index = m_model->findClip(clip);
  return index < 0 ? 0.0f : m_states[index].time;
}

void Animator::advance(const Clip& clip, ClipState& state, float dt) {
  if (state.weight < state.targetWeight) {
    // The clamp stops a long frame from overshooting, and makes the weight land exactly on its
    // target, which the exact comparison with 0 below relies on.
    state.weight = std::min(state.targetWeight, state.weight + state.fadeRate * dt);
  } else if (state.weight > state.targetWeight) {
    state.weight = std::max(state.targetWeight, state.weight - state.fadeRate * dt);
  }
  if (state.targetWeight == 0.0f && state.weight == 0.0f) {
    deactivate(state);
    return;
  }
  // A finished once-clip still fades through the code above, but its time stays at the end.
  if (!state.playing) return;
  state.time += dt * state.speed;
  if (state.time < clip.length) return;
  switch (clip.wrap) {
    case WrapMode::Loop:
      // Keeps the overshoot so the loop holds its rhythm: a 1.0 s clip that reaches 1.3 goes on
      // from 0.3.
      state.time = std::fmod(state.time, clip.length);
      break;
    case WrapMode::Once:
      state.time = clip.length;
      state.playing = false;
      break;
    case WrapMode::Clamp:
      state.time = clip.length;
      break;
  }
}

void Animator::update(float dt) {
  dt = std::max(dt, 0.0f);
  for (std::size_t c = 0; c < m_states.size(); ++c) {
    if (m_states[c].active) advance(m_model->clips[c], m_states[c], dt);
  }
  m_localDirty = true;
}

// Blends contributions one at a time: each is mixed in by its share of the weight so far, which
// gives the exact weighted average for positions and scales and a slerp for two rotations.
void Animator::evaluateLocal() const {
  const Rig& rig = m_model->rig;
  const int parts = rig.size();
  float total = 0.0f;
  for (const ClipState& state : m_states) {
    if (state.active) total += state.weight;
  }
  // The rest pose, loaded first, counts for the missing weight. One clip at 0.25 starts from 0.75
  // and gets the share 0.25 / 1.0; when the clips add up to 1, this is 0 and the first clip's
  // share is 1, replacing the rest pose.
  float blended = std::max(0.0f, 1.0f - total);
  for (int p = 0; p < parts; ++p) m_local[p] = rig.part(p).rest;
  for (std::size_t c = 0; c < m_states.size(); ++c) {
    const ClipState& state = m_states[c];
    // Skipping weight 0 also avoids dividing 0 by 0 when nothing has been blended yet.
    if (!state.active || state.weight <= 0.0f) continue;
    blended += state.weight;
    const float share = state.weight / blended;
    const Clip& clip = m_model->clips[c];
    for (int p = 0; p < parts; ++p) {
      const Trs& rest = rig.part(p).rest;
      const int track = m_trackOfPart[c * parts + p];
      // A part the clip does not animate still contributes its rest pose, pulling the blend toward
      // rest by the clip's share.
      const Trs pose = track < 0 ? rest : sample(clip.tracks[track], state.time, rest);
      Trs& out = m_local[p];
      out.position = glm::mix(out.position, pose.position, share);
      out.rotation = glm::slerp(out.rotation, pose.rotation, share);
      out.scale = glm::mix(out.scale, pose.scale, share);
    }
  }
  m_localDirty = false;
  m_worldDirty = true;
}

void Animator::evaluateWorld() const {
  if (m_localDirty) evaluateLocal();
  const Rig& rig = m_model->rig;
  for (int p = 0; p < rig.size(); ++p) {
    const int parent = rig.part(p).parent;
    const glm::mat4 local = m_local[p].matrix();
    // Relies on the rig listing a parent before its children, so that m_world[parent] already
    // belongs to this pass.
    m_world[p] = parent < 0 ? local : m_world[parent] * local;
  }
  m_worldDirty = false;
}

// The reference points into a reused buffer, so its contents change when a later query recomputes
// the pose.
const Trs& Animator::localPose(int part) const {
  if (m_localDirty) evaluateLocal();
  return m_local.at(part);
}

const glm::mat4& Animator::worldPose(int part) const {
  // Both flags are needed: an earlier localPose may have refreshed the local poses and left only
  // m_worldDirty set.
  if (m_localDirty || m_worldDirty) evaluateWorld();
  return m_world.at(part);
}

}  // namespace anim
