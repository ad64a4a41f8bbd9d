#include "campaign/campaign_components.h"

#include "campaign/select_level_script.h"
#include "platform/engine/component_type.h"

namespace campaign {

void registerCampaignComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<SelectLevelScript>();
}

}  // namespace campaign
