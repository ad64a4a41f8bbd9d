// State a world owns and keeps across every scene load (see World::state). Reachable from code
// that only has a forward-declared World, such as the binding table.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class World;

namespace detail {
size_t nextStateSlot();
// The value in `slot`, made by `make` on first use.
void* stateAt(World& world, size_t slot, std::shared_ptr<void> (*make)());
template <class T>
size_t stateSlot() {
  static const size_t slot = nextStateSlot();
  return slot;
}
}  // namespace detail

// The world's one value of T, made with T's defaults on first use.
template <class T>
T& worldState(World& world) {
  return *static_cast<T*>(detail::stateAt(
      world, detail::stateSlot<T>(), [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
}

}  // namespace engine
