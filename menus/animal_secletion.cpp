/*
 * Works by polling: the step buttons only change counter, and the next onUpdate turns it into
 * which display is active. The hunt button stores counter at once and leaves the scene change to a
 * coroutine, while back requests its scene directly. The order of displays() ties a counter value
 * to an animal, so the stored number depends on it.
 */
#include "menus/animal_secletion.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace menus {

namespace {
// Highest index used on displays(), whose size is fixed at six; a larger kAnimalCount would make
// onUpdate index past its end.
constexpr int32_t kLastAnimal = progress::kAnimalCount - 1;
}

void AnimalSecletion::describe(engine::Binding<AnimalSecletion>& b) {
  b.name("AnimalSecletion")
      .field("stag", &AnimalSecletion::stag)
      .field("rabbit", &AnimalSecletion::rabbit)
      .field("wolf", &AnimalSecletion::wolf)
      .field("boar", &AnimalSecletion::boar)
      .field("eagle", &AnimalSecletion::eagle)
      .field("duck", &AnimalSecletion::duck)
      .field("counter", &AnimalSecletion::counter)
      .field("btnClick", &AnimalSecletion::btnClick)
      .op("NextAnimal", &AnimalSecletion::NextAnimal)
      .op("PresAnimal", &AnimalSecletion::PresAnimal)
      .op("HuntBtn", &AnimalSecletion::HuntBtn)
      .op("BackBtn", &AnimalSecletion::BackBtn);
}

std::array<engine::Ref<engine::GameObject>*, 6> AnimalSecletion::displays() {
  return {&stag, &rabbit, &wolf, &boar, &eagle, &duck};
}

void AnimalSecletion::onStart() {
  store::Store& store = world()->store();
  // Gun 1 is carried until the shop picks another.
  if (store.getInt(progress::keys::PlayerGuns) == 0) store.setInt(progress::keys::PlayerGuns, 1);
  counter = 0;
}

void AnimalSecletion::onUpdate() {
  if (counter < 0 || counter > kLastAnimal) return;
  const auto all = displays();
  for (int32_t i = 0; i <= kLastAnimal; ++i) {
    if (engine::GameObject* display = all[static_cast<size_t>(i)]->get()) {
      display->setActive(i == counter);
    }
  }
}

void AnimalSecletion::NextAnimal() {
  // At the last animal this returns before the click, so a refused step is silent.
  if (counter > kLastAnimal - 1) return;
  click();
  ++counter;
}

void AnimalSecletion::PresAnimal() {
  if (counter <= 0) return;
  click();
  --counter;
}

void AnimalSecletion::HuntBtn() {
  // Stored before the routine waits, so steps pressed during the delay change the display but not
  // the stored choice.
  world()->store().setInt(progress::keys::SelectedAnimal, counter);
  startRoutine(hunt());
}

void AnimalSecletion::BackBtn() {
  world()->requestLoad("Newmenu_OLD");
}

void AnimalSecletion::click() {
  if (auto* source = getComponent<audio::AudioSource>()) source->playOneShot(btnClick);
}

engine::Routine AnimalSecletion::hunt() {
  click();
  co_await engine::WaitForSeconds{kHuntDelaySeconds};
  world()->app().setIndicatorStyle(engine::IndicatorStyle::Small);
  world()->app().startIndicator();
  world()->requestLoad("LevelSelection");
}

}  // namespace menus
