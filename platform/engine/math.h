// Vector maths used across the engine: GLM types under short names, and the conventions
// the scenes are written in (Y up, rotations given as Euler angles in degrees).
#pragma once

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
// The scenes look along +Z: an object's forward direction is its rotation applied to +Z.
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

// Euler angles in degrees, applied roll (Z) first, then pitch (X), then yaw (Y).
Quat quatFromEulerDegrees(const Vec3& degrees);
// The inverse of quatFromEulerDegrees, each angle in [0, 360).
Vec3 eulerDegreesFromQuat(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation that looks along `direction` with `up` as the up hint; identity for a zero direction.
Quat lookRotation(const Vec3& direction, const Vec3& up = kUp);
// Spherical interpolation, t clamped to [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);
// Moves `current` towards `target` by at most `maxDistance`, landing exactly on it.
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);
// Equality as the game's controllers compare positions: squared distance below 1e-10.
bool approximatelyEqual(const Vec3& a, const Vec3& b);

// Numbers as the tools print them: up to 7 significant digits, no trailing zeros.
std::string formatFloat(float value);
// "(x, y, z)" with formatFloat for each component; components below 1e-5 print as 0.
std::string formatVec3(const Vec3& v);

}  // namespace engine
