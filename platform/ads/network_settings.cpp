/*
 * Maps each key of the ad network's settings file to a checked member of NetworkSettings. The file
 * and text entry points share one table of readers, so both accept the same keys and limits, and a
 * key left out keeps the struct's default.
 */
#include "platform/ads/network_settings.h"

#include "platform/ads/settings_map.h"

namespace mobileads {

namespace {

const SettingsMap<NetworkSettings>& reader() {
  // Built on the first call and kept for the program's life; later calls only read it.
  static const SettingsMap<NetworkSettings> map = [] {
    SettingsMap<NetworkSettings> m;
    m.entry("fillRate",
            [](NetworkSettings& s, const YAML::Node& n) { s.fillRate = numberIn(n, 0, 1); })
        .entry("loadDelay",
               [](NetworkSettings& s, const YAML::Node& n) { s.loadDelay = numberIn(n, 0, 600); })
        .entry("failures",
               [](NetworkSettings& s, const YAML::Node& n) {
                 s.failures = text(n);
                 if (const std::string p = failurePatternProblem(s.failures); !p.empty()) {
                   throw engine::LoadError(n.Mark(), p);
                 }
               })
        .entry("closeAfter",
               [](NetworkSettings& s, const YAML::Node& n) { s.closeAfter = numberIn(n, 0, 60); })
        .entry("videoSeconds", [](NetworkSettings& s, const YAML::Node& n) {
          s.videoSeconds = numberIn(n, 0, 120);
        });
    return m;
  }();
  return map;
}

}  // namespace

std::string failurePatternProblem(const std::string& pattern) {
  // An empty pattern has no such letter and passes; "oxO" is rejected for its capital.
  if (pattern.find_first_not_of("ox") == std::string::npos) return "";
  return "a failure pattern is made of 'o' (fills) and 'x' (fails), not \"" + pattern + "\"";
}

NetworkSettings readNetworkSettings(const engine::Assets& assets, const std::string& assetPath) {
  return reader().read(assets, assetPath);
}

NetworkSettings parseNetworkSettings(const std::string& text, const std::string& file) {
  return reader().parse(text, file);
}

}  // namespace mobileads
