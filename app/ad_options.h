// The ads options shared by sniper-hunt and hunt-sim: the simulated network's settings file with
// the command line's overrides.
//   --ad-fill RATE        share of requests that load, 0 to 1
//   --ad-delay SECONDS    real time from a request to its outcome, 0 to 600
//   --ad-failures PATTERN 'o' fills and 'x' fails, one letter per request, repeated
#pragma once

#include "platform/engine/world.h"

#include <optional>
#include <string>

namespace app {

struct AdOptions {
  std::optional<double> fill;
  std::optional<double> delay;
  std::optional<std::string> failures;
};

// Reads the option `arg` with its value when it is an ads option. Returns false when `arg` is
// another option; `problem` is set when the value does not fit.
bool parseAdOption(const std::string& arg, const std::string& value, AdOptions& options,
                   std::string& problem);
inline constexpr const char* kAdOptionsUsage =
    "[--ad-fill RATE] [--ad-delay SECONDS] [--ad-failures PATTERN]";

// Gives the world's ads network "data/ad_network.yaml" (the defaults when the assets lack it)
// with the options over it. Throws engine::FileError for a broken settings file.
void configureAds(engine::World& world, const AdOptions& options);

}  // namespace app
