/*
 * Runs a level selection panel for whichever animal it was registered with. onStart reads the
 * progress, shows the locks and loads the button table; onUpdate then sets the locks from that
 * stored progress; a button press goes through startLevel, which looks the level's flag up in the
 * table. A missing table or row ends in a log line, and the panel keeps running.
 */
#include "menus/animal_level_selection.h"

#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"

#include <string>

namespace menus {

namespace {

// Indexed by the numeric value of progress::Animal, so the names must stand in the order of that
// enum.
constexpr std::array<const char*, progress::kAnimalCount> kPanelNames{
    "StagLevelSelection", "RabbitLevelSelection", "WolfLevelSelection",
    "BoarLevelSelection", "EagleLevelSelection",  "DuckLevelSelection"};

// Below this progress only level 1 is open and the locks stay as the panel's start left them.
constexpr int32_t kFirstLockedLevel = 2;

}  // namespace

void AnimalLevelSelection::describe(engine::Binding<AnimalLevelSelection>& b) {
  b.name("AnimalLevelSelection")
      .field("completedlevels", &AnimalLevelSelection::completedlevels)
      .field("Level2", &AnimalLevelSelection::Level2)
      .field("Level3", &AnimalLevelSelection::Level3)
      .field("Level4", &AnimalLevelSelection::Level4)
      .field("Level5", &AnimalLevelSelection::Level5)
      .field("Level6", &AnimalLevelSelection::Level6)
      .field("Level7", &AnimalLevelSelection::Level7)
      .field("Level8", &AnimalLevelSelection::Level8)
      .op("lvel1", &AnimalLevelSelection::lvel1)
      .op("lvel2", &AnimalLevelSelection::lvel2)
      .op("lvel3", &AnimalLevelSelection::lvel3)
      .op("lvel4", &AnimalLevelSelection::lvel4)
      .op("lvel5", &AnimalLevelSelection::lvel5)
      .op("lvel6", &AnimalLevelSelection::lvel6)
      .op("lvel7", &AnimalLevelSelection::lvel7)
      .op("lvel8", &AnimalLevelSelection::lvel8);
}

void AnimalLevelSelection::registerPanels(engine::ComponentRegistry& registry) {
  for (int a = 0; a < progress::kAnimalCount; ++a) {
    const auto animal = static_cast<progress::Animal>(a);
    // The animal is captured by value, as the loop variable is gone by the time a panel is
    // created.
    registry.add<AnimalLevelSelection>(kPanelNames[static_cast<size_t>(a)],
                                       [animal](AnimalLevelSelection& p) { p.animal = animal; });
  }
}

// Points at the members themselves, without copying them. Callers count levels along the array, so
// entry 0 has to be level 2.
std::array<engine::Ref<engine::GameObject>*, 7> AnimalLevelSelection::locks() {
  return {&Level2, &Level3, &Level4, &Level5, &Level6, &Level7, &Level8};
}

void AnimalLevelSelection::onStart() {
  engine::World& w = *world();
  completedlevels = w.store().getInt(progress::progressKey(animal));
  for (auto* lock : locks()) {
    if (engine::GameObject* o = lock->get()) o->setActive(true);
  }
  try {
    // If this throws, m_buttons stays empty and each later press ends in startLevel's log line.
    m_buttons = readLevelButtons(w.assets());
  } catch (const engine::FileError& e) {
    // The panel stays up with its buttons dead; the log names the broken row.
    w.log().write(e.what());
  }
}

// Uses the progress read in onStart, so a change in the store shows only when a panel starts anew.
// With a progress of 3 the locks of levels 2 and 3 go off and those of 4 to 8 stay on; from 8 up
// all are off.
void AnimalLevelSelection::onUpdate() {
  if (completedlevels < kFirstLockedLevel) return;
  int level = kFirstLockedLevel;
  for (auto* lock : locks()) {
    if (engine::GameObject* o = lock->get()) o->setActive(completedlevels < level);
    // Counts on even when a lock is unset, so that the locks after it keep their own level.
    ++level;
  }
}

// The flag is built from the panel's animal and the level, so the same eight handlers serve each
// animal.
void AnimalLevelSelection::startLevel(int level) {
  const std::string flag = progress::levelFlag(animal, level);
  if (const LevelButton* button = findLevelButton(m_buttons, flag)) {
    pressLevelButton(*world(), *button);
  } else {
    world()->log().write(gameObject().path() + ": no level button for \"" + flag + "\"");
  }
}

}  // namespace menus
