/*
 * Samples one part's keyed track at a given time. Position, rotation and scale share one template,
 * and the value type picks the blend: linear for vectors, slerp for quaternions.
 */
#include "platform/animation/clip.h"

#include <algorithm>

namespace anim {
namespace {

glm::vec3 blend(const glm::vec3& a, const glm::vec3& b, float t) {
  return glm::mix(a, b, t);
}
glm::quat blend(const glm::quat& a, const glm::quat& b, float t) {
  return glm::slerp(a, b, t);
}

template <typename T>
T sampleChannel(const std::vector<Key<T>>& keys, float time, const T& rest) {
  if (keys.empty()) return rest;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above leave a time strictly between the first and last key, so next is a real
  // key and has one before it.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key<T>& key) { return t < key.time; });
  const auto prev = next - 1;
  // Keys at 1.0 and 1.5 sampled at 1.2 give 0.4 of the way.
  return blend(prev->value, next->value, (time - prev->time) / (next->time - prev->time));
}

}  // namespace

Trs sample(const Track& track, float time, const Trs& rest) {
  return {sampleChannel(track.position, time, rest.position),
          sampleChannel(track.rotation, time, rest.rotation),
          sampleChannel(track.scale, time, rest.scale)};
}

}  // namespace anim
