// The level's background: a calm outdoors music loop in G major with its intro phrase, and the
// lake's water. The loops are made on circular buffers, so each one's end leads into its start.
#pragma once

#include "tools/make_sounds/synth.h"

#include <vector>

namespace make_sounds {

// music_loop.wav (24 s: eight bars of 80 beats a minute, G Em C D, two bars each),
// music_intro.wav (a 4.8 s flute phrase over the loop's first chord) and water.wav (8 s).
void addAmbience(std::vector<SoundFile>& files);

}  // namespace make_sounds
