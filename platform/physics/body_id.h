#pragma once

#include <compare>
#include <cstdint>

namespace physics {

// A handle to a body in a World. The generation makes a handle to a removed body stale, so it can
// never reach a body created later in the same slot. A default-constructed id names no body.
struct BodyId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 only for the null id

  bool isNull() const { return generation == 0; }
  auto operator<=>(const BodyId&) const = default;
};

}  // namespace physics
