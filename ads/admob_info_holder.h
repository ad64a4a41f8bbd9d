// The ad manager's settings: whether ads are on at all, which of the three kinds load at start
// and their ad unit ids, read from a settings file of the assets ("data/admob_info.yaml"), and
// the object that receives the next reward message.
//
//   AdmobAds: true
//   AppID: "..."
//   BannerAds: true
//   BannerID: "..."
//   InterstitialAds: true
//   InterstitialID: "..."
//   RewardBasedVideo: true
//   RewardVideoID: "..."
//
// A key left out keeps its default (every kind on, every id empty).
#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

#include <string>

namespace ads {

struct AdmobInfoHolder {
  bool AdmobAds = true;
  std::string AppID;
  bool BannerAds = true;
  std::string BannerID;
  bool InterstitialAds = true;
  std::string InterstitialID;
  bool RewardBasedVideo = true;
  std::string RewardVideoID;
  engine::Ref<engine::GameObject> CallBackListener;  // set by ShowRewardVideo
};

// Throws engine::FileError "file:line:col: ..." for a broken file or an unknown key.
AdmobInfoHolder readAdmobInfo(const engine::Assets& assets, const std::string& assetPath);
AdmobInfoHolder parseAdmobInfo(const std::string& text, const std::string& file);

}  // namespace ads
