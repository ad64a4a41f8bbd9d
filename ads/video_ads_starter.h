// Starts the video-ads service when its object starts: the game's id with the service and
// whether it runs in test mode. The service then serves the default video that the level's
// failure path and back key and the main menu's free-video button ask for.
#pragma once

#include "platform/engine/component_of.h"

#include <string>

namespace ads {

class VideoAdsStarter : public engine::ComponentOf<VideoAdsStarter> {
 public:
  static void describe(engine::Binding<VideoAdsStarter>& b);

  VideoAdsStarter() : gameId("3581472") {}
  void onStart() override;

  const std::string& GameId() const { return gameId; }
  bool TestMode() const { return testMode; }

 private:
  std::string gameId;
  bool testMode = false;
};

}  // namespace ads
