#include "campaign/campaign_components.h"

#include "campaign/levelselect.h"
#include "campaign/menu_script.h"
#include "campaign/picture_button.h"
#include "campaign/scene_door.h"
#include "platform/engine/component_of.h"

namespace campaign {

void registerCampaignComponents() {
  auto& r = engine::ComponentRegistry::global();
  r.add<MenuScript>();
  PictureButton::registerKinds(r);
  r.add<levelselect>();
  r.add<SceneDoor>();
}

}  // namespace campaign
