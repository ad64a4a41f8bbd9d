// The mobile-ads SDK's value types: which kind of ad, where a banner sits and how big it is, the
// reward a video pays, the request an ad is loaded with, and the events an ad reports.
#pragma once

#include <string>
#include <string_view>

namespace mobileads {

enum class AdKind { Banner, Interstitial, RewardedVideo };
enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, Rewarded };

// Screen positions, top of the screen first.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's size in density-independent pixels; the smart banner spans the screen's width.
struct AdSize {
  int width = 0;
  int height = 50;
  bool fullWidth = true;

  static AdSize SmartBanner() { return {0, 50, true}; }
  static AdSize Banner() { return {320, 50, false}; }
  static AdSize MediumRectangle() { return {300, 250, false}; }
  bool operator==(const AdSize&) const = default;
};

struct Reward {
  std::string type;
  double amount = 0.0;
};

// What an ad is loaded with. The game only ever builds the default one: no targeting, no test
// devices.
struct AdRequest {
  static AdRequest Default() { return {}; }
};

// What an event carries: the error of a failed load, the reward of a rewarded one.
struct AdEventArgs {
  std::string error;
  Reward reward;
};

std::string_view kindName(AdKind kind);
std::string_view eventName(AdEvent event);

}  // namespace mobileads
