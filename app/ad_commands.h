// The runner's ad commands: a test ad manager in the world's NewAdmob.Admob that writes what it
// is asked into the debug log ("ads: ShowInterstitial", "ads: ShowRewardVideo /Menu",
// "ads: default video"):
//   ads interstitial loaded|none   installs it, holding a loaded interstitial or none
//   ads reward                     the player earned the reward of the last rewarded video: its
//                                  listener receives "ReceiveReward"
//   ads off                        removes it: the world has no ad manager again
// Another word, or a reward with no rewarded video asked for, stops the run with exit status 2.
#pragma once

#include "app/scenario_runner.h"

namespace app {

void addAdCommands(ScenarioRunner& runner, engine::World& world);

}  // namespace app
