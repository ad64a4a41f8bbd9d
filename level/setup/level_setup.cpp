/*
 * Applies a scene's set-up table to the running world and answers questions about it afterwards.
 * On waking, the component hands its table to applySetup, which picks rows by their stored flags,
 * acts on them in order and returns the last one, whose icon is kept for sceneKillIcon.
 * sceneUnlockGroups works from the table itself, so its answer does not depend on a row having
 * applied.
 */
#include "level/setup/level_setup.h"

#include "level/setup/setup_table_codec.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"

#include <algorithm>

namespace level {

namespace {

void movePlayer(engine::GameObject& player, const engine::GameObject& point) {
  engine::Transform& t = player.transform();
  t.setPosition(point.transform().position());
  t.setRotation(point.transform().rotation());
}

bool listed(const std::vector<engine::Ref<engine::GameObject>>& objects,
            const engine::GameObject* object) {
  return std::any_of(objects.begin(), objects.end(),
                     [&](const engine::Ref<engine::GameObject>& o) { return o.get() == object; });
}

}  // namespace

void LevelSetup::describe(engine::Binding<LevelSetup>& b) {
  b.name("LevelSetup").field("setup", &LevelSetup::setup);
}

void LevelSetup::onAwake() {
  const SetupRow* played = applySetup(*world(), setup);
  killIcon = played ? played->icon : gui::Texture{};
}

const SetupRow* applySetup(engine::World& world, const SetupTable& table) {
  // Comes before the rows are chosen, so the time scale is reset even when no row applies.
  if (table.resetsTimeScale) world.setTimeScale(1.0f);
  const store::Store& store = world.store();
  const std::vector<const SetupRow*> rows =
      rowsToApply(table, [&](const SetupRow& r) { return store.getInt(r.flag) == 1; });
  for (const SetupRow* row : rows) {
    if (engine::GameObject* player = table.player.get(); player && row->camera) {
      movePlayer(*player, *row->camera);
    }
    // A row with neither fog nor night leaves the fog, light and sky as it finds them.
    if (row->fog) {
      world.app().fog().enabled = true;
      world.app().ambientLight() = kFogAmbient;
    }
    if (row->night) {
      world.app().fog().enabled = true;
      world.app().fog().color = kNightFog;
      world.app().ambientLight() = kNightAmbient;
      world.app().sky().night = true;
    }
    // Each row sets every switched object, so the last row decides: with A and B switched, a row
    // activating A followed by one activating B ends with A off and B on. Null references are
    // skipped.
    for (const engine::Ref<engine::GameObject>& object : table.switched) {
      if (object) object->setActive(listed(row->active, object.get()));
    }
  }
  return rows.empty() ? nullptr : rows.back();
}

gui::Texture sceneKillIcon(const engine::World& world) {
  const LevelSetup* setup = world.findObjectOfType<LevelSetup>();
  return setup ? setup->killIcon : gui::Texture{};
}

std::vector<UnlockGroup> sceneUnlockGroups(const engine::World& world) {
  const LevelSetup* setup = world.findObjectOfType<LevelSetup>();
  return setup ? unlockGroups(setup->setup) : std::vector<UnlockGroup>{};
}

}  // namespace level
