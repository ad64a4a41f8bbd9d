/*
 * Exposes one bound operation, "Open", which passes the scene name it is given to the world as a
 * load request.
 */
#include "campaign/scene_door.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace campaign {

void SceneDoor::describe(engine::Binding<SceneDoor>& b) {
  b.name("SceneDoor").op("Open", &SceneDoor::Open);
}

void SceneDoor::Open(const std::string& scene) {
  world()->requestLoad(scene);
}

}  // namespace campaign
