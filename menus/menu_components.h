// The menus' components (sound settings, the main menu), added to the registry the scene loader
// reads.
#pragma once

namespace menus {

// bgmusic and waterSound; the main menu: MainMenu, GunShop, MenuPanel, SoundSettings.
void registerMenuComponents();

}  // namespace menus
