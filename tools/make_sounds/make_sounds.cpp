// Writes the game's sounds as small WAV files (22 050 Hz, 16-bit mono):
//   make_sounds [OUTPUT_DIR]     (default: the source tree's assets/sounds)
// rifle_fire1..7.wav: the shot of each gun, from a light crack to a heavy boom;
// bolt_end.wav, reload_start.wav, reload_end.wav: the metal of the bolt and the magazine;
// click.wav, complete.wav, failed.wav: the HUD's button click, won and lost mission jingles;
// tick.wav: one clock tick a second, looped while the last seconds of a level run out;
// <species>_call.wav, <species>_death.wav for stag, rabbit, wolf, boar, eagle, duck, lion and
// bear: a call the animal gives now and then (a stag's bellow, a rabbit's squeak, a wolf's howl,
// a boar's grunts, an eagle's cry, a duck's quacks, a lion's roar, a bear's growl) and its cry
// when shot, with the thud of the fall for the heavy ones; under 1.4 s (60 KB) each;
// music_loop.wav: 24 s of calm music (a pad, a harp arpeggio and a bass over G Em C D) whose end
// leads into its start; music_intro.wav: a flute phrase played once over the loop's start;
// water.wav: 8 s of a lake shore and its stream, looping without a seam.
// The voices are harmonics shaped by formants, the water filtered noise with bubbles; all noise
// is seeded, so the files come out the same byte for byte on every run. No file reaches full
// scale, and the loops are mixed on circular buffers so nothing clicks where they wrap.
#include "tools/make_sounds/ambience.h"
#include "tools/make_sounds/animal_sounds.h"
#include "tools/make_sounds/gun_sounds.h"
#include "tools/make_sounds/synth.h"

#include <filesystem>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: make_sounds [OUTPUT_DIR]\n";
    return 2;
  }
  const std::filesystem::path dir = argc == 2 ? argv[1] : HUNT_ASSET_DIR "/sounds";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "make_sounds: cannot create " << dir.string() << ": " << ec.message() << "\n";
    return 1;
  }
  std::vector<make_sounds::SoundFile> files;
  make_sounds::addGunAndHudSounds(files);
  make_sounds::addAnimalSounds(files);
  make_sounds::addAmbience(files);
  for (const auto& [name, samples] : files) {
    const std::filesystem::path file = dir / name;
    if (!make_sounds::writeWav(file, samples)) {
      std::cerr << "make_sounds: cannot write " << file.string() << "\n";
      return 1;
    }
    std::cout << file.string() << "\n";
  }
  return 0;
}
