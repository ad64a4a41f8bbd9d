// The campaign's and classic front end's components, added to the registry the scene loader
// reads.
#pragma once

namespace campaign {

// The classic menu (MenuScript), its picture buttons, the classic level list (levelselect) and
// the hubs' scene doors.
void registerCampaignComponents();

}  // namespace campaign
