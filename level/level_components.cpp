/*
 * Adds the mission component types to the process-wide registry in one call, which has to come
 * before the loading of any scene that names them.
 */
#include "level/level_components.h"

#include "level/coins.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/gui_score.h"
#include "level/kill_label.h"
#include "level/outcome_board.h"
#include "level/play_state_statics.h"
#include "level/player_health.h"

namespace level {

void registerMissionComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<GUI_Controller>();
  r.add<GUI_Score>();
  r.add<DragonCounter>();
  r.add<PlayerHealth>();
  r.add<Coins>();
  r.add<OutcomeBoard>();
  r.add<KillLabel>();
  r.add<PlayStateStatics>();
}

}  // namespace level
