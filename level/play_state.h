// The play state of a level: the mission's parameters, the play flags, the kill counts, the
// player's health, the cash mirror, the has-fired flag and the score. The mission controller,
// the counters, the controls and every animal share it. The world keeps it across scene loads,
// so a restart replays the same mission; each world has its own. Scenes and hunt-sim name each
// value as a static field of the class that owns it (GUI_Controller.gameover,
// DragonCounter.killedanimals, PlayerHealth.playerhealth...).
#pragma once

#include "platform/engine/world_state.h"

#include <cstdint>
#include <string>

namespace level {

struct PlayState {
  // GUI_Controller: the mission parameters, set by a selection screen before it loads a level.
  int32_t time_Limit = 0;  // countdown length, whole seconds
  std::string hint;        // the mission line
  int32_t Reward = 0;      // the campaign's reward; the level does not read it
  // PlayState: the campaign level 1..25 this run plays, 0 when it is no campaign run. A win
  // raises the campaign's progress from it.
  int32_t campaignLevel = 0;
  // GUI_Controller: play flags.
  bool gameover = true;         // play is not running: animals and the look input freeze
  bool timerstop = false;       // the countdown is frozen (the kill target was met)
  bool missionsuccess = false;  // won
  bool missionfailed = false;   // lost
  bool adstatus = false;        // the one-time outcome work is still to be done

  // DragonCounter: the kill target (a mission parameter) and the kills so far.
  int32_t totalanimals = 0;
  int32_t killedanimals = 0;  // kills of every animal but the stags
  int32_t headshoots = 0;     // stags killed by a head shot
  int32_t bodyshoots = 0;     // stags killed by a body shot

  // PlayerHealth: 100 at every level start; 0 or less is dead.
  float playerhealth = 100.0f;
  // Coins: the stored "Earnings" as of this frame.
  int32_t earning = 0;
  // FPSInputController: the player has fired since the level started.
  bool firestatus = false;
  // GUI_Score: one point per ragdoll death; nothing in the game reads it.
  int32_t score = 0;
};

inline PlayState& playState(engine::World& world) {
  return engine::worldState<PlayState>(world);
}

}  // namespace level
