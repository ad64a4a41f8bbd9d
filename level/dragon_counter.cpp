#include "level/dragon_counter.h"

#include "level/gui_controller.h"

namespace level {

int32_t DragonCounter::totalanimals = 0;
int32_t DragonCounter::killedanimals = 0;
int32_t DragonCounter::headshoots = 0;
int32_t DragonCounter::bodyshoots = 0;

void DragonCounter::onAwake() {
  totalkilled = 0;
  headshoots = bodyshoots = killedanimals = 0;
}

void DragonCounter::onUpdate() {
  totalkilled = headshoots + bodyshoots;
  if (totalkilled >= totalanimals) targetMet();
  // Greater or equal, not equal: two kills in one frame may step past the target.
  if (killedanimals >= totalanimals) targetMet();
}

// A new wait starts in every frame the target holds; each ends the same way.
void DragonCounter::targetMet() {
  GUI_Controller::timerstop = true;
  startRoutine(waitcomplete());
}

engine::Routine DragonCounter::waitcomplete() {
  co_await engine::WaitForSeconds{2.0f};
  GUI_Controller::missionsuccess = true;
  GUI_Controller::missionfailed = false;
}

}  // namespace level
