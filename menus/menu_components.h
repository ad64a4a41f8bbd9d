// The sound settings' components, added to the registry the scene loader reads.
#pragma once

namespace menus {

// bgmusic and waterSound.
void registerMenuComponents();

}  // namespace menus
