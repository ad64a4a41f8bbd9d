/*
 * Converts between Euler degrees and quaternions, builds and blends rotations, and prints numbers.
 * The two Euler functions must keep the same order, yaw * pitch * roll, or a round trip would give
 * a different rotation. A zero-length axis or direction yields the identity rotation, which avoids
 * dividing by zero.
 */
#include "platform/engine/math.h"

#include <cmath>
#include <cstdio>

namespace engine {

Quat quatFromEulerDegrees(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 eulerDegreesFromQuat(const Quat& q) {
  // Decompose R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the entry slightly past 1, where asin returns NaN.
  const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, yaw and roll turn about the same axis, so roll stays 0 and yaw
    // takes the whole turn.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  Vec3 deg = glm::degrees(Vec3(pitch, yaw, roll));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    if (deg[i] < 0.0f) deg[i] += 360.0f;
    // A tiny negative angle lands at or just below 360 after the addition and is folded to 0:
    // -0.00001 gives 0, while -90 gives 270.
    if (deg[i] >= 359.9999f) deg[i] = 0.0f;
  }
  return deg;
}

Quat angleAxis(float degrees, const Vec3& axis) {
  const float len = glm::length(axis);
  if (len == 0.0f) return Quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat lookRotation(const Vec3& direction, const Vec3& up) {
  const float len = glm::length(direction);
  if (len < 1e-12f) return Quat(1, 0, 0, 0);
  const Vec3 f = direction / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, -1), f);  // looking straight up or down
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, glm::clamp(t, 0.0f, 1.0f)));
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 delta = target - current;
  const float dist = glm::length(delta);
  // Returning the target itself prevents overshoot: with maxDistance 3, a move from 0 towards 10
  // gives 3, and from 8 gives 10.
  if (dist <= maxDistance || dist == 0.0f) return target;
  return current + delta / dist * maxDistance;
}

bool approximatelyEqual(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  // The length is squared, so the limit is a distance of 1e-5.
  return glm::dot(d, d) < 1e-10f;
}

std::string formatFloat(float value) {
  if (value == 0.0f) return "0";  // also folds -0
  char buf[32];
  // Seven significant digits hide float noise: 0.1f prints as 0.1.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

std::string formatVec3(const Vec3& v) {
  // Rounding noise of rotated positions (3e-7 for an exact 0) would hide the value a reader
  // expects; a hundred-thousandth of a unit is far below anything the game places.
  auto c = [](float x) { return formatFloat(std::abs(x) < 1e-5f ? 0.0f : x); };
  return "(" + c(v.x) + ", " + c(v.y) + ", " + c(v.z) + ")";
}

}  // namespace engine
