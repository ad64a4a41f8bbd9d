#pragma once

#include <stdexcept>

namespace physics {

// Bad input to the physics layer: a heightmap file that cannot be read, a grid of the wrong size.
// The message names the file (where there is one) and the reason.
class PhysicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace physics
