/*
 * Builds numbered save keys by appending a decimal number, with no range check; Animal's values
 * index kAnimalKeys, so both must keep one order.
 */
#include "progress/progress_keys.h"

namespace progress {

std::string levelFlag(Animal a, int level) {
  return std::string(kAnimalKeys[static_cast<int>(a)].flagPrefix) + std::to_string(level);
}

std::string gunKey(int gun) {
  return std::string(keys::Gun) + std::to_string(gun);
}

std::string campaignPurchaseKey(int level) {
  return "Level" + std::to_string(level);
}

}  // namespace progress
