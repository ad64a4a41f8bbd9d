// The menus' components, added to the registry the scene loader reads.
#pragma once

namespace menus {

// bgmusic, waterSound, animal selection and level selection.
void registerMenuComponents();

}  // namespace menus
