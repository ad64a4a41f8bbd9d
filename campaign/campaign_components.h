// The campaign's and classic front end's components: the campaign map, the classic menu and its
// picture buttons, the classic level list and the hubs' scene doors.
#pragma once

namespace campaign {

void registerCampaignComponents();

}  // namespace campaign
