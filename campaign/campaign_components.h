// Registers the campaign's components with the global registry.
#pragma once

namespace campaign {

void registerCampaignComponents();

}  // namespace campaign
