// A reference to a component that turns null when the component is destroyed.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <memory>

namespace level {

template <class T>
engine::Ref<T> refTo(T* component) {
  if (!component) return {};
  return engine::Ref<T>(std::static_pointer_cast<T>(component->shared_from_this()));
}

}  // namespace level
