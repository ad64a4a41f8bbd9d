// The animals' voices: for each species a call, heard now and then while it lives, and a death,
// a short pained cry (with the thud of the fall for the heavy ones).
#pragma once

#include "tools/make_sounds/synth.h"

#include <vector>

namespace make_sounds {

// <species>_call.wav and <species>_death.wav for stag, rabbit, wolf, boar, eagle, duck, lion
// and bear.
void addAnimalSounds(std::vector<SoundFile>& files);

}  // namespace make_sounds
