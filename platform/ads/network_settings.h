// How the simulated ads network behaves: how many requests it fills, how long a load takes, an
// optional fixed pattern of fills and failures, and how long the full-screen ads run. Read from
// a settings file of the assets ("data/ad_network.yaml"); the game's command line may override
// each value.
//
//   fillRate: 1.0        # share of requests that load, 0 to 1 (seeded, so runs repeat)
//   loadDelay: 1.0       # seconds of real time from a request to its outcome, 0 to 600
//   failures: ""         # when not empty: 'o' fills and 'x' fails, one letter per request,
//                        # repeated; it replaces fillRate
//   closeAfter: 3.0      # seconds before an interstitial's close control appears, 0 to 60
//   videoSeconds: 5.0    # length of a rewarded or default video, 0 to 120
#pragma once

#include "platform/engine/assets.h"

#include <string>

namespace mobileads {

struct NetworkSettings {
  double fillRate = 1.0;
  double loadDelay = 1.0;
  std::string failures;
  double closeAfter = 3.0;
  double videoSeconds = 5.0;
};

// What is wrong with a failure pattern, or "" when it is only 'o' and 'x'.
std::string failurePatternProblem(const std::string& pattern);

// Throws engine::FileError "file:line:col: ..." for a broken file, an unknown key or a value out
// of range.
NetworkSettings readNetworkSettings(const engine::Assets& assets,
                                    const std::string& assetPath = "data/ad_network.yaml");
NetworkSettings parseNetworkSettings(const std::string& text, const std::string& file);

}  // namespace mobileads
