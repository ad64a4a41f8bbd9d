/*
 * Derives world placement on demand from the local position, rotation and scale that a Transform
 * stores. The hierarchy is held by GameObject: parent, child and find read it through m_owner, and
 * setParent leaves the relinking to reparent. World getters recurse through parent() up to the
 * root and cache nothing, so their cost grows with depth. World setters convert through the parent
 * and write local values.
 */
#include "platform/engine/transform.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace engine {

Transform* Transform::parent() const {
  return m_owner.parent() ? &m_owner.parent()->transform() : nullptr;
}

size_t Transform::childCount() const {
  return m_owner.children().size();
}

Transform* Transform::child(size_t index) const {
  const auto& children = m_owner.children();
  return index < children.size() ? &children[index]->transform() : nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent()) t = t->parent();
  return t;
}

// Takes the first child that matches at each level and never backs up: with two children named
// "Gun", only the first is searched for "Muzzle". Empty parts are skipped, so an empty path
// returns this transform.
Transform* Transform::find(std::string_view path) const {
  const GameObject* current = &m_owner;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& child : current->children()) {
      if (child->name() == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(&current->transform());
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
  // World values must be read before reparent, because the getters go through the current parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  m_owner.reparent(target);
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1.0f);
    // World scale 2 under a parent of scale 4 becomes local 0.5; the floor keeps a zero parent
    // axis from dividing by zero.
    m_localScale = worldScale / glm::max(parentScale, Vec3(1e-12f));
  }
}

Mat4 Transform::localToWorld() const {
  Mat4 local = glm::translate(Mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
               glm::scale(Mat4(1.0f), m_localScale);
  if (const Transform* p = parent()) return p->localToWorld() * local;
  return local;
}

Vec3 Transform::position() const {
  if (const Transform* p = parent()) return p->transformPoint(m_localPosition);
  return m_localPosition;
}

void Transform::setPosition(const Vec3& world) {
  if (const Transform* p = parent()) {
    m_localPosition = Vec3(p->worldToLocal() * Vec4(world, 1.0f));
  } else {
    m_localPosition = world;
  }
}

Quat Transform::rotation() const {
  if (const Transform* p = parent()) return glm::normalize(p->rotation() * m_localRotation);
  return m_localRotation;
}

void Transform::setRotation(const Quat& world) {
  if (const Transform* p = parent()) {
    m_localRotation = glm::normalize(glm::inverse(p->rotation()) * world);
  } else {
    m_localRotation = glm::normalize(world);
  }
}

Vec3 Transform::lossyScale() const {
  if (const Transform* p = parent()) return p->lossyScale() * m_localScale;
  return m_localScale;
}

void Transform::lookAt(const Vec3& worldTarget, const Vec3& up) {
  const Vec3 dir = worldTarget - position();
  // A target at practically the same point gives no direction, so the rotation stays.
  if (glm::dot(dir, dir) < 1e-20f) return;
  setRotation(lookRotation(dir, up));
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
  const Quat q = angleAxis(degrees, axis);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world branch multiplies on
    // the left.
    m_localRotation = glm::normalize(m_localRotation * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::translate(const Vec3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

}  // namespace engine
