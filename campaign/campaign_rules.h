// What the campaign map decides, in one place: which levels its map draws, which page of the
// map shows, which levels are owned, buying a level with the stored cash and starting one.
// `completedlevels` is the stored "LastLevel" as the map read it when it opened.
#pragma once

#include "campaign/campaign_levels.h"

#include <cstdint>
#include <span>

namespace engine {
class World;
}

namespace store {
class Store;
}

namespace campaign {

// Level 1 always; level N from a progress above N (26 or more shows all 25).
bool levelShown(int number, int32_t completedlevels);

// The map page 1..4: up to 6 the first, 7 to 16 the second, 17 to 21 the third, then the last.
int mapPage(int32_t completedlevels);

// Level 1 always; level N when its purchase key ("Level" + N) holds 1.
bool levelOwned(const store::Store& store, int number);

enum class Purchase { Bought, Refused, NotSaved };

// Buys the level when the cash is above its price (the same amount is not enough): the cash
// loses the price and the purchase key becomes 1. Refused, nothing is stored. `save` is the save
// itself, whose writes throw: when the purchase cannot be saved the cash stays as it was, the
// reason goes to `why` and the result is NotSaved.
Purchase buyLevel(store::Store& save, const CampaignLevel& level, std::string* why = nullptr);

// Starts a level, in this order: the large activity indicator; 0 under every level flag and
// every campaign scene flag, so nothing an earlier hunt left at 1 sets up this one; its flag
// group (its own flag 1, the others 0); kill target, countdown `timeLimit`, reward, hint and the
// running campaign level into the play state; its scene loads at the next frame.
void startLevel(engine::World& world, std::span<const CampaignLevel> levels,
                const CampaignLevel& level, int32_t timeLimit);

}  // namespace campaign
