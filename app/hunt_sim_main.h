// The hunt-sim command line, shared by the game's runner and the test fixtures' runner:
//   hunt-sim [--store PATH] [--platform desktop|android] [--dt SECONDS] [--seed N]
//            [--screen WxH] [--assets DIR] [--flag KEY] [--ad-fill RATE] [--ad-delay SECONDS]
//            [--ad-failures PATTERN] SCRIPT              (SCRIPT "-" = standard input)
// Without --store the run uses a fresh store in memory. --dt is from 0.0001 to 1 s; SCRIPT is a
// regular file; the ads options are those of app/ad_options.h. --flag starts the level of a level
// flag ("Staglevel3") as its level button does (app/flag_option.h) before the script runs; a flag
// of no level button is refused with the list of the level flags. Exit status: 0 passed, 1 an
// expectation failed, 2 a bad option or script, 4 the script passed but the save could not be
// flushed at the end (a full disk, the file deleted or renamed during the run; reported on one
// line, and a failed script keeps its own status).
#pragma once

#include "app/scenario_runner.h"

#include <functional>

namespace app {

// `registerComponents` adds the component classes the scenes may name; `addCommands`, when
// given, adds the commands of later layers ("hit", "ads") to the runner.
int huntSimMain(int argc, char** argv, const std::function<void()>& registerComponents,
                const std::function<void(ScenarioRunner&, engine::World&)>& addCommands = {});

}  // namespace app
