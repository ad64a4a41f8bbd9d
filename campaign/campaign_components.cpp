/*
 * Adds the campaign's component types to the one global registry; picture buttons go through
 * registerKinds, because a single class is entered there under several names.
 */
#include "campaign/campaign_components.h"

#include "campaign/levelselect.h"
#include "campaign/menu_script.h"
#include "campaign/picture_button.h"
#include "campaign/scene_door.h"
#include "campaign/select_level_script.h"
#include "platform/engine/component_type.h"

namespace campaign {

void registerCampaignComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<SelectLevelScript>();
  r.add<MenuScript>();
  PictureButton::registerKinds(r);
  r.add<levelselect>();
  r.add<SceneDoor>();
}

}  // namespace campaign
