/*
 * Binds the probe's two counting methods as ops under the names Shoot and Zoom.
 */
#include "tests/player/hunt_test_world.h"

#include "platform/engine/component_type.h"

namespace player_fixtures {

void MessageProbe::describe(engine::Binding<MessageProbe>& b) {
  b.name("MessageProbe").op("Shoot", &MessageProbe::Shoot).op("Zoom", &MessageProbe::Zoom);
}

}  // namespace player_fixtures
