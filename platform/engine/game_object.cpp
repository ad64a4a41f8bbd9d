/*
 * Keeps the object tree and tells the world which components to enable or disable when the tree or
 * an active flag changes. setActive and reparent share one pattern: note the effective activation,
 * make the change, let collectActivationChange compare old and new down the subtree, then hand the
 * components to the world, disables before enables. An object with no world just stores the change
 * and runs no hooks.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/component_of.h"
#include "platform/engine/world.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->m_parent) {
    if (!o->m_activeSelf) return false;
  }
  return true;
}

std::string GameObject::path() const {
  if (!m_parent) return "/" + m_name;
  return m_parent->path() + "/" + m_name;
}

// wasActive must be taken before the change, since activeInHierarchy() here sees the new state. A
// child that is itself switched off was inactive and stays so, which lets its whole branch be
// skipped; the other children share this object's old state.
void GameObject::collectActivationChange(bool wasActive, std::vector<Component*>& enable,
                                         std::vector<Component*>& disable) {
  const bool isActive = activeInHierarchy();
  if (wasActive == isActive) return;
  for (const auto& c : m_components) (isActive ? enable : disable).push_back(c.get());
  for (const auto& child : m_children) {
    if (child->m_activeSelf) child->collectActivationChange(wasActive, enable, disable);
  }
}

void GameObject::setActive(bool active) {
  if (m_activeSelf == active) return;
  const bool wasActive = activeInHierarchy();
  m_activeSelf = active;
  if (!m_world || m_destroyed) return;
  std::vector<Component*> enable, disable;
  collectActivationChange(wasActive, enable, disable);
  // Hooks may change activation again; each component is checked at its turn.
  std::vector<std::shared_ptr<Component>> keep;
  // Raw pointers alone could dangle if a hook drops a component, so shared ownership is held until
  // both loops finish.
  for (Component* c : disable) keep.push_back(c->shared_from_this());
  for (Component* c : enable) keep.push_back(c->shared_from_this());
  for (Component* c : disable) m_world->disableComponent(*c);
  for (Component* c : enable) m_world->enableComponent(*c);
}

Component* GameObject::getComponent(const ComponentType& type) const {
  for (const auto& c : m_components) {
    if (!c->isDestroyed() && c->type().isA(type)) return c.get();
  }
  return nullptr;
}

Component* GameObject::addComponent(const ComponentType& type) {
  std::shared_ptr<Component> c = type.create();
  c->m_object = this;
  Component* raw = c.get();
  m_components.push_back(std::move(c));
  // The owner is set and the component stored before waking, so code run by the wake can already
  // find both.
  if (m_world) m_world->wake(*raw);
  return raw;
}

void GameObject::setWorldRecursive(World* world) {
  m_world = world;
  for (const auto& child : m_children) child->setWorldRecursive(world);
}

void GameObject::reparent(GameObject* newParent) {
  if (newParent == m_parent) return;
  for (GameObject* p = newParent; p; p = p->m_parent) {
    if (p == this) return;  // would make a cycle
  }
  const bool wasActive = activeInHierarchy();
  // Leaving the old parent may drop the last owning pointer; self keeps this object alive until it
  // is stored again.
  std::shared_ptr<GameObject> self = shared_from_this();
  if (m_parent) {
    std::erase(m_parent->m_children, self);
  } else if (m_world) {
    m_world->detach(*this);
  }
  m_parent = newParent;
  if (newParent) {
    newParent->m_children.push_back(self);
    setWorldRecursive(newParent->m_world);
  } else if (m_world) {
    m_world->m_roots.push_back(self);
  }
  if (!m_world) return;
  std::vector<Component*> enable, disable;
  collectActivationChange(wasActive, enable, disable);
  for (Component* c : disable) m_world->disableComponent(*c);
  for (Component* c : enable) m_world->enableComponent(*c);
}

}  // namespace engine
