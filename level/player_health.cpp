#include "level/player_health.h"

#include "level/play_state.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace level {

void PlayerHealth::describe(engine::Binding<PlayerHealth>& b) {
  b.name("PlayerHealth").staticField("playerhealth", &PlayState::playerhealth);
}

void PlayerHealth::onAwake() {
  playState(*world()).playerhealth = 100.0f;
}

// Every frame, so a success the kill counter raises after death is cleared again.
void PlayerHealth::onUpdate() {
  PlayState& play = playState(*world());
  if (play.playerhealth <= 0.0f) {
    play.missionsuccess = false;
    play.missionfailed = true;
  }
}

}  // namespace level
