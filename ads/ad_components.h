// The ad manager's components, added to the registry the scene loader reads.
#pragma once

namespace ads {

void registerAdComponents();

}  // namespace ads
