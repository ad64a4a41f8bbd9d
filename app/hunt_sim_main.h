// The hunt-sim command line, shared by the game's runner and the test fixtures' runner:
//   hunt-sim [--store PATH] [--platform desktop|android] [--dt SECONDS] [--seed N]
//            [--screen WxH] [--assets DIR] SCRIPT        (SCRIPT "-" = standard input)
// Without --store the run uses a fresh store in memory.
#pragma once

#include <functional>

namespace app {

// `registerComponents` adds the component classes the scenes may name.
int huntSimMain(int argc, char** argv, const std::function<void()>& registerComponents);

}  // namespace app
