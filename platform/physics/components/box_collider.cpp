/*
 * Binds the box collider's fields to their scene names, with the above0 check on its size.
 */
#include "platform/physics/components/box_collider.h"

#include "platform/engine/component_type.h"

namespace physics {

void BoxCollider::describe(engine::Binding<BoxCollider>& b) {
  b.name("BoxCollider")
      .field("center", &BoxCollider::center)
      .field("size", &BoxCollider::size, engine::above0);
}

}  // namespace physics
