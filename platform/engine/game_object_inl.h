// Template members of GameObject; included at the end of component.h, which they need.
#pragma once

#include "platform/engine/component.h"

namespace engine {

// Matches by dynamic_cast, so a component of a class derived from T counts too. The first match in
// the list wins.
template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : m_components) {
    if (c->isDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

// Appends to out without clearing it. Activation is tested again at each object, so an inactive
// branch is left out even below an active one.
template <class T>
void GameObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& c : m_components) {
    if (c->isDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  for (const auto& child : m_children) child->getComponentsInChildren(out, includeInactive);
}

// Searches depth first: own components, then a child's whole subtree before the next child.
template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (const auto& child : m_children) {
    if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::addComponent() {
  return static_cast<T*>(addComponent(T::staticType()));
}

}  // namespace engine
