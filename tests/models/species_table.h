// What the game expects of each animal's model and ragdoll: the clips its controllers play and
// the sizes a hunter would recognise it by.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace models_tests {

struct Range {
  float min;
  float max;
};

struct Species {
  std::string name;  // models/<name>.yaml and prefabs/ragdolls/<name>.yaml
  // Every clip the animal's controllers play by name.
  std::vector<std::string> clips;
  // Death clips: the body ends lying on its side and stays down.
  std::vector<std::string> deaths;
  // Walks and runs: the legs swing.
  std::vector<std::string> gaits;
  // Walks: the left and right legs of a pair swing against each other.
  std::vector<std::string> walks;
  // Played in the air, so not held to the ground.
  std::vector<std::string> airborne;
  // Flight clips: the wings beat, both alike.
  std::vector<std::string> flaps;
  Range backHeight;  // metres from the ground to the top of the body (part "Root") at rest
  Range length;      // metres from nose (or beak) to tail at rest
  Range wingspan;    // metres across the spread wings while flying; {0, 0} for the walkers
  Range mass;        // kilograms, the ragdoll's parts together
};

const std::vector<Species>& allSpecies();

void PrintTo(const Species& species, std::ostream* os);

}  // namespace models_tests
