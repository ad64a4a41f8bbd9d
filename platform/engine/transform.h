// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
#pragma once

#include "platform/engine/math.h"

#include <cstddef>
#include <string_view>

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : m_owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return m_owner; }
  Transform* parent() const;
  size_t childCount() const;
  Transform* child(size_t index) const;
  Transform* root();
  // Finds a descendant by a path of names joined by '/' ("Gun/Muzzle"); null when absent.
  Transform* find(std::string_view path) const;

  // Re-parents, keeping the world pose when `keepWorld` is set. A null parent makes a scene root.
  void setParent(Transform* parent, bool keepWorld = true);

  const Vec3& localPosition() const { return m_localPosition; }
  const Quat& localRotation() const { return m_localRotation; }
  const Vec3& localScale() const { return m_localScale; }
  void setLocalPosition(const Vec3& p) { m_localPosition = p; }
  void setLocalRotation(const Quat& q) { m_localRotation = glm::normalize(q); }
  void setLocalScale(const Vec3& s) { m_localScale = s; }
  Vec3 localEulerAngles() const { return eulerDegreesFromQuat(m_localRotation); }
  void setLocalEulerAngles(const Vec3& degrees) { m_localRotation = quatFromEulerDegrees(degrees); }

  Vec3 position() const;
  void setPosition(const Vec3& world);
  Quat rotation() const;
  void setRotation(const Quat& world);
  Vec3 eulerAngles() const { return eulerDegreesFromQuat(rotation()); }
  void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEulerDegrees(degrees)); }
  // World scale, ignoring any skew from rotated non-uniform parents.
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }

  void lookAt(const Vec3& worldTarget, const Vec3& up = kUp);
  void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void translate(const Vec3& delta, Space space = Space::Self);

 private:
  friend class GameObject;
  GameObject& m_owner;
  Vec3 m_localPosition{0.0f};
  Quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 m_localScale{1.0f};
};

}  // namespace engine
