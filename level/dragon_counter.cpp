#include "level/dragon_counter.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace level {

void DragonCounter::describe(engine::Binding<DragonCounter>& b) {
  b.name("DragonCounter")
      .field("totalkilled", &DragonCounter::totalkilled)
      .staticField("totalanimals", &PlayState::totalanimals)
      .staticField("killedanimals", &PlayState::killedanimals)
      .staticField("headshoots", &PlayState::headshoots)
      .staticField("bodyshoots", &PlayState::bodyshoots);
}

void DragonCounter::onAwake() {
  totalkilled = 0;
  PlayState& play = playState(*world());
  play.headshoots = play.bodyshoots = play.killedanimals = 0;
}

void DragonCounter::onLateUpdate() {
  const PlayState& play = playState(*world());
  totalkilled = play.headshoots + play.bodyshoots;
  if (totalkilled >= play.totalanimals) targetMet();
  // Greater or equal, not equal: two kills in one frame may step past the target.
  if (play.killedanimals >= play.totalanimals) targetMet();
}

// A new wait starts in every frame the target holds; each ends the same way.
void DragonCounter::targetMet() {
  playState(*world()).timerstop = true;
  startRoutine(waitcomplete());
}

engine::Routine DragonCounter::waitcomplete() {
  co_await engine::WaitForSeconds{2.0f};
  PlayState& play = playState(*world());
  play.missionsuccess = true;
  play.missionfailed = false;
}

}  // namespace level
