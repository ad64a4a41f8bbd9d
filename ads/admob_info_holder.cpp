/*
 * Fills an AdmobInfoHolder from YAML text or an asset through one shared table that pairs each key
 * with a member and a converter. Both entry points go through reader(), so a key means the same in
 * either.
 */
#include "ads/admob_info_holder.h"

#include "platform/ads/settings_map.h"

namespace ads {

namespace {

using mobileads::flag;
using mobileads::text;

// Builds the setter for one key. M is deduced from both arguments, so a member paired with a
// converter of another type, such as AppID with flag, does not compile.
template <class M>
mobileads::SettingsMap<AdmobInfoHolder>::Read into(M AdmobInfoHolder::*member,
                                                   M (*read)(const YAML::Node&)) {
  return [member, read](AdmobInfoHolder& s, const YAML::Node& n) { s.*member = read(n); };
}

const mobileads::SettingsMap<AdmobInfoHolder>& reader() {
  // Built on the first call and then reused. A new setting needs an entry here as well as its
  // member; CallBackListener has none because it is set at run time.
  static const auto map = [] {
    mobileads::SettingsMap<AdmobInfoHolder> m;
    m.entry("AdmobAds", into(&AdmobInfoHolder::AdmobAds, flag))
        .entry("AppID", into(&AdmobInfoHolder::AppID, text))
        .entry("BannerAds", into(&AdmobInfoHolder::BannerAds, flag))
        .entry("BannerID", into(&AdmobInfoHolder::BannerID, text))
        .entry("InterstitialAds", into(&AdmobInfoHolder::InterstitialAds, flag))
        .entry("InterstitialID", into(&AdmobInfoHolder::InterstitialID, text))
        .entry("RewardBasedVideo", into(&AdmobInfoHolder::RewardBasedVideo, flag))
        .entry("RewardVideoID", into(&AdmobInfoHolder::RewardVideoID, text));
    return m;
  }();
  return map;
}

}  // namespace

AdmobInfoHolder readAdmobInfo(const engine::Assets& assets, const std::string& assetPath) {
  return reader().read(assets, assetPath);
}

AdmobInfoHolder parseAdmobInfo(const std::string& text, const std::string& file) {
  return reader().parse(text, file);
}

}  // namespace ads
