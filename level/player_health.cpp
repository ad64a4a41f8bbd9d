#include "level/player_health.h"

#include "level/gui_controller.h"

namespace level {

float PlayerHealth::playerhealth = 100.0f;

void PlayerHealth::onAwake() {
  playerhealth = 100.0f;
}

// Every frame, so a success the kill counter raises after death is cleared again.
void PlayerHealth::onUpdate() {
  if (playerhealth <= 0.0f) {
    GUI_Controller::missionsuccess = false;
    GUI_Controller::missionfailed = true;
  }
}

}  // namespace level
