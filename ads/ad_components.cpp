/*
 * Adds both component types to the global registry; call it before loading a scene that uses them.
 */
#include "ads/ad_components.h"

#include "ads/new_admob.h"
#include "ads/video_ads_starter.h"

namespace ads {

void registerAdComponents() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<NewAdmob>();
  registry.add<VideoAdsStarter>();
}

}  // namespace ads
