// What the predators share that attack the player: lions and wolves, which charge along fixed
// attack points, and the snow bear, which chases the player directly. The first shot of the level
// alerts them; after the alert wait they run at the player and bite while in reach, draining the
// player's health every frame (not every second) for as long as it is 0 or more.
//
// The lion's frame, which the wolf shares: ground snap; nothing more while the game is over;
// while the shot flag is set and it is neither dead nor charging, a further alert wait starts
// every frame (setting `bulletfire` at once and `attackmode` when it ends) and the alert clip
// plays; the standard death when its hit name was struck; the charge while `attackmode` is set
// and it is alive; the patrol until `bulletfire` is set.
#pragma once

#include "animals/patrol/patrol_animal.h"

#include <optional>
#include <span>
#include <string_view>

namespace animals {

// How a predator strikes at the player in the last stage of its attack: it runs at the player
// while `rule` holds against `runReach`, and bites while closer than its reach.
struct Bite {
  float runReach;
  Approach rule;
  std::optional<float> reach;  // none: the object's own reach (the lion's attackdistance)
  std::string_view clip;
  float drain;      // health per frame
  bool facePlayer;  // looks straight at the player while biting
};

struct PredatorKind {
  PatrolKind patrol;
  std::string_view running;
  std::string_view alertClip;
  float alertSeconds;  // from the first shot to the charge
  Bite bite;
  std::string_view deathClip;
};

enum class Predator { Lion, Wolf, SnowBear };

const PredatorKind& predatorKind(Predator predator);

class PredatorAnimal : public PatrolAnimal {
 public:
  float runSpeed = 3.0f;    // metres per second
  bool bulletfire = false;  // alerted: the patrol has stopped for good

 protected:
  // The last stage of the attack; `reach` is the bite's.
  void bitePlayer(const PredatorKind& kind, float reach);
};

// Lions and wolves: the charge leads along the attack points, then to the player.
class ChargingPredator : public PredatorAnimal {
 public:
  float attacknumber = 1.0f;  // charge stage, 1 to the number of attack points + 1
  bool attackmode = false;    // charging

 protected:
  // What a charging predator does at start: not alerted, alive, its hit name remembered.
  void startCharger();
  void chargerFrame(const PredatorKind& kind,
                    std::span<const engine::Ref<engine::GameObject>* const> attackPoints,
                    float biteReach);
};

// The fields the charging predators declare before their attack points.
template <class C>
void bindChargerFields(engine::Binding<C>& b) {
  b.field("moveSpeed", &ChargingPredator::moveSpeed)
      .field("runSpeed", &ChargingPredator::runSpeed)
      .field("rotationSpeed", &ChargingPredator::rotationSpeed);
  bindPatrolPoints(b);
  b.field("attacknumber", &ChargingPredator::attacknumber)
      .field("bulletfire", &ChargingPredator::bulletfire)
      .field("attackmode", &ChargingPredator::attackmode);
}

}  // namespace animals
