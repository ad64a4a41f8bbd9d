// The menus' components, added to the registry the scene loader reads.
#pragma once

namespace menus {

// bgmusic and waterSound; the main menu (MainMenu, GunShop, MenuPanel, SoundSettings); animal
// and level selection.
void registerMenuComponents();

}  // namespace menus
