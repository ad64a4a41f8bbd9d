/*
 * Checks the ads options one at a time into AdOptions, then lays them over the settings file and
 * hands the result to the simulated network. An option that was not given stays empty and leaves
 * the file's value alone.
 */
#include "app/ad_options.h"

#include "platform/ads/simulated_ads.h"

#include <charconv>

namespace app {

namespace {

// The whole text must be a number: "0.5x" stops before the end and is refused, and so is "nan",
// which fails both range tests.
bool number(const std::string& s, double low, double high, double& out) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out >= low && out <= high;
}

}  // namespace

bool parseAdOption(const std::string& arg, const std::string& value, AdOptions& options,
                   std::string& problem) {
  double n = 0.0;
  if (arg == "--ad-fill") {
    if (!number(value, 0.0, 1.0, n)) problem = "--ad-fill needs a share of requests from 0 to 1";
    // Stored even when the value was refused, so a caller must look at problem before using
    // options.
    options.fill = n;
  } else if (arg == "--ad-delay") {
    if (!number(value, 0.0, 600.0, n)) problem = "--ad-delay needs seconds from 0 to 600";
    options.delay = n;
  } else if (arg == "--ad-failures") {
    problem = value.empty() ? "--ad-failures needs a pattern of o and x"
                            : mobileads::failurePatternProblem(value);
    if (!problem.empty()) problem = "--ad-failures: " + problem;
    options.failures = value;
  } else {
    return false;
  }
  return true;
}

void configureAds(engine::World& world, const AdOptions& options) {
  constexpr const char* kSettings = "data/ad_network.yaml";
  // An asset folder without the file (a test's) keeps the network's defaults.
  mobileads::NetworkSettings s;
  if (world.assets().exists(kSettings))
    s = mobileads::readNetworkSettings(world.assets(), kSettings);
  if (options.fill) s.fillRate = *options.fill;
  if (options.delay) s.loadDelay = *options.delay;
  if (options.failures) s.failures = *options.failures;
  mobileads::SimulatedAds::configure(world, s);
}

}  // namespace app
