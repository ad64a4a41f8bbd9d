// Links on the desktop: the game's Application hands them to the system browser.
#pragma once

namespace engine {
class World;
}

namespace desktop {

// Makes the world's Application open links with the system browser (xdg-open); a link the
// browser could not be started for is logged in the world's debug log.
void installSystemUrlOpener(engine::World& world);

}  // namespace desktop
