/*
 * Hands the component's game id and test-mode flag to the world's ad service at start; describe
 * binds neither as a scene field.
 */
#include "ads/video_ads_starter.h"

#include "platform/ads/simulated_ads.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace ads {

void VideoAdsStarter::describe(engine::Binding<VideoAdsStarter>& b) {
  b.name("VideoAdsStarter");
}

void VideoAdsStarter::onStart() {
  mobileads::SimulatedAds::of(*world()).initializeVideoAds(gameId, testMode);
}

}  // namespace ads
