// The rig's gun sounds and the HUD's: the seven rifle shots, the bolt and magazine, the button
// click, the won and lost jingles and the countdown's tick.
#pragma once

#include "tools/make_sounds/synth.h"

#include <vector>

namespace make_sounds {

// rifle_fire1..7, bolt_end, reload_start, reload_end, click, complete, failed, tick.
void addGunAndHudSounds(std::vector<SoundFile>& files);

}  // namespace make_sounds
