// The runner's ads commands, on the world's simulated ads network and its ad manager:
//   ads fill RATE | ads delay SECONDS | ads failures PATTERN|none
//                                  the network from now on (see app/ad_options.h)
//   ads event banner|interstitial|video loaded|failed|opening|closed|rewarded
//                                  the network reports the event for the current ad of that
//                                  slot, delivered between this frame and the next
//   ads close                      presses the close control of the full-screen ad
//   ads manager                    places the ad manager's object (prefabs/ads.yaml) in the
//                                  scene, as the splash does
// and "print ads" / "expect ads == ...": what each slot holds, what is on the screen, the
// manager's flags, pending retries and the reward listener ("ads: no manager" without one).
// A bad word, an event for a slot that holds no ad or a close with no close control shown
// stops the run with exit status 2.
#pragma once

#include "app/scenario_runner.h"

namespace app {

void addAdCommands(ScenarioRunner& runner, engine::World& world);

}  // namespace app
