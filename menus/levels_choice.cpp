/*
 * Sets the level selection screen up once, in onStart: it writes the cash line, shows the objects
 * that belong to the stored animal index and lowers the level flags. After that the component
 * reacts only to the back button.
 */
#include "menus/levels_choice.h"

#include "menus/level_buttons.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

#include <string>

namespace menus {

void LevelsChoice::describe(engine::Binding<LevelsChoice>& b) {
  b.name("LevelsChoice")
      .field("staglevel", &LevelsChoice::staglevel)
      .field("rabbitlevel", &LevelsChoice::rabbitlevel)
      .field("wolflevel", &LevelsChoice::wolflevel)
      .field("boarlevel", &LevelsChoice::boarlevel)
      .field("eaglelevel", &LevelsChoice::eaglelevel)
      .field("ducklevel", &LevelsChoice::ducklevel)
      .field("map1", &LevelsChoice::map1)
      .field("map2", &LevelsChoice::map2)
      .field("map3", &LevelsChoice::map3)
      .field("map4", &LevelsChoice::map4)
      .field("map5", &LevelsChoice::map5)
      .field("map6", &LevelsChoice::map6)
      .field("CashText", &LevelsChoice::CashText)
      .op("BackBtn", &LevelsChoice::BackBtn);
}

void LevelsChoice::onStart() {
  store::Store& store = world()->store();
  // A missing text reference skips only the cash line; the rest of the setup still runs.
  if (ui::Text* cash = CashText.get()) {
    cash->SetText(store.hasKey(progress::keys::Earnings)
                      ? std::to_string(store.getInt(progress::keys::Earnings))
                      : "0.00");
  }
  const int32_t animal = store.getInt(progress::keys::SelectedAnimal);
  if (animal >= 0 && animal < progress::kAnimalCount) {
    // Both lists must keep the order of the index that animal selection stores: 2 shows wolflevel
    // and map3.
    showOnly({&staglevel, &rabbitlevel, &wolflevel, &boarlevel, &eaglelevel, &ducklevel}, animal);
    showOnly({&map1, &map2, &map3, &map4, &map5, &map6}, animal);
  }
  clearLevelFlags(store);
}

void LevelsChoice::BackBtn() {
  world()->app().setIndicatorStyle(engine::IndicatorStyle::Small);
  world()->app().startIndicator();
  world()->requestLoad("AnimalSelection");
}

void LevelsChoice::showOnly(const std::array<engine::Ref<engine::GameObject>*, 6>& family,
                            int shown) {
  for (int i = 0; i < static_cast<int>(family.size()); ++i) {
    // Hides as well as shows, so it does not matter which objects the scene left active; an empty
    // reference is passed over.
    if (engine::GameObject* o = family[static_cast<size_t>(i)]->get()) o->setActive(i == shown);
  }
}

}  // namespace menus
