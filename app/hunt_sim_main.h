// The hunt-sim command line, shared by the game's runner and the test fixtures' runner:
//   hunt-sim [--store PATH] [--platform desktop|android] [--dt SECONDS] [--seed N]
//            [--screen WxH] [--assets DIR] SCRIPT        (SCRIPT "-" = standard input)
// Without --store the run uses a fresh store in memory.
#pragma once

#include "app/scenario_runner.h"

#include <functional>

namespace app {

// `registerComponents` adds the component classes the scenes may name; `addCommands`, when
// given, adds the commands of later layers ("hit", "ads") to the runner.
int huntSimMain(int argc, char** argv, const std::function<void()>& registerComponents,
                const std::function<void(ScenarioRunner&, engine::World&)>& addCommands = {});

}  // namespace app
