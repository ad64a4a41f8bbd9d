/*
 * Carries out the set-up rules on objects already resolved from a component's fields. Rows are
 * chosen first, from the store's flags, and then applied in order, so a later row overrides an
 * earlier one's switching and player position.
 */
#include "level/setup/scene_setup_component.h"

#include "platform/engine/world.h"
#include "platform/store/store.h"

namespace level {

namespace {

void movePlayer(const SetupTargets& targets, std::string_view cameraPoint) {
  if (!targets.player) return;
  for (const auto& [name, point] : targets.cameraPoints) {
    // A camera point whose field is not set is passed over, which leaves the player in place.
    if (name != cameraPoint || !point) continue;
    engine::Transform& player = targets.player->transform();
    player.setPosition(point->transform().position());
    player.setRotation(point->transform().rotation());
  }
}

}  // namespace

void applySetup(engine::World& world, const SetupRules& rules, const SetupTargets& targets) {
  if (rules.resetsTimeScale) world.setTimeScale(1.0f);
  const store::Store& store = world.store();
  const auto rows =
      rowsToApply(rules, [&](const SetupRow& r) { return store.getInt(flagOf(r)) == 1; });
  for (const SetupRow* r : rows) {
    if (!r->cameraPoint.empty()) movePlayer(targets, r->cameraPoint);
    if (r->fog) {
      world.app().fog().enabled = true;
      world.app().ambientLight() = kFogAmbient;
    }
    // Built from switchedNames, which runs parallel to switched, so index i means the same field
    // in both. The two must stay equal in length; an unset field keeps its slot as null.
    const std::vector<bool> active = activation(*r, targets.switchedNames);
    for (size_t i = 0; i < targets.switched.size(); ++i) {
      if (targets.switched[i]) targets.switched[i]->setActive(active[i]);
    }
  }
}

}  // namespace level
