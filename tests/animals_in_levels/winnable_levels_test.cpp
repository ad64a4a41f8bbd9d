// Every level can be won with the starting rifle: from the level's camera point a hunter shoots
// the nearest animal in the line of fire, leading it by its motion and holding over for the
// bullet's drop, one shot per bolt, and meets the level's kill target within its countdown.
// The first shot alerts the herd as in play: stags flee, the night wolves charge.
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player_health.h"
#include "platform/physics/components/physics_components.h"
#include "tests/animals_in_levels/level_animals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace animals_in_levels_tests {
namespace {

using engine::Vec3;
using level::DragonCounter;
using level::GUI_Controller;

// A level as its button starts it: the kill target and the countdown in whole seconds.
struct Mission {
  const char* flag;
  int32_t target;
  int32_t seconds;
};

const Mission kMissions[] = {
    {"Staglevel1", 2, 15},   {"Staglevel2", 2, 20},   {"Staglevel3", 2, 15},
    {"Staglevel4", 3, 20},   {"Staglevel5", 4, 25},   {"Staglevel6", 4, 30},
    {"Staglevel7", 7, 35},   {"Staglevel8", 7, 40},   {"RabbitLevel1", 1, 20},
    {"RabbitLevel2", 3, 30}, {"RabbitLevel3", 2, 25}, {"RabbitLevel4", 4, 35},
    {"RabbitLevel5", 4, 35}, {"RabbitLevel6", 6, 40}, {"RabbitLevel7", 7, 50},
    {"RabbitLevel8", 8, 60}, {"Wolflevel1", 2, 20},   {"Wolflevel2", 3, 30},
    {"Wolflevel3", 2, 30},   {"Wolflevel4", 3, 40},   {"Wolflevel5", 5, 40},
    {"Wolflevel6", 5, 40},   {"Wolflevel7", 6, 50},   {"Wolflevel8", 7, 50},
    {"Boarlevel1", 1, 15},   {"Boarlevel2", 2, 20},   {"Boarlevel3", 2, 20},
    {"Boarlevel4", 4, 30},   {"Boarlevel5", 4, 30},   {"Boarlevel6", 5, 35},
    {"Boarlevel7", 6, 40},   {"Boarlevel8", 7, 50},   {"Eaglelevel1", 1, 15},
    {"Eaglelevel2", 2, 20},  {"Eaglelevel3", 4, 35},  {"Eaglelevel4", 6, 50},
    {"Eaglelevel5", 4, 40},  {"Eaglelevel6", 6, 50},  {"Eaglelevel7", 8, 50},
    {"Eaglelevel8", 8, 50},  {"Ducklevel1", 2, 20},   {"Ducklevel2", 3, 25},
    {"Ducklevel3", 4, 30},   {"Ducklevel4", 4, 35},   {"Ducklevel5", 5, 40},
    {"Ducklevel6", 8, 50},   {"Ducklevel7", 6, 60},   {"Ducklevel8", 10, 60},
};

const Mission& missionOf(const RowCase& row) {
  for (const Mission& m : kMissions) {
    if (std::string(m.flag) == row.flag) return m;
  }
  throw std::runtime_error(std::string("no mission for ") + row.flag);
}

constexpr int kBoltFrames = 120;  // from a shot until the rifle fires again

int32_t kills(const level::PlayState& play) {
  return play.killedanimals + play.headshoots + play.bodyshoots;
}

// The nearest animal not yet killed that a shot from the eye would strike first. A dead bird
// keeps its collider and tag while it falls, so the hunter remembers its kills.
engine::GameObject* nextTarget(LevelWorld& w, const std::vector<std::string>& names,
                               const std::set<engine::GameObject*>& killed) {
  const Vec3 eye = eyeOf(w);
  engine::GameObject* best = nullptr;
  float bestDistance = 0.0f;
  for (const std::string& name : names) {
    engine::GameObject& animal = w.object("/" + name);
    if (killed.count(&animal) || !hittableFrom(w, eye, animal)) continue;
    const float d = glm::length(bodyCentre(animal) - eye);
    if (!best || d < bestDistance) {
      best = &animal;
      bestDistance = d;
    }
  }
  return best;
}

class WinnableLevel : public testing::TestWithParam<RowCase> {};

TEST_P(WinnableLevel, TheStartingRifleMeetsTheKillTargetInTime) {
  const RowCase& row = GetParam();
  const Mission& mission = missionOf(row);
  LevelWorld w;
  level::playState(*w.world).totalanimals = mission.target;
  level::playState(*w.world).time_Limit = mission.seconds;
  w.store.setInt("PlayerGuns", 1);
  w.store.setInt("Gun", 1);
  w.load(row.scene, {row.flag});
  w.startMission();
  const std::vector<std::string> names = animalsOf(w, row);

  std::set<engine::GameObject*> killed;
  int shots = 0;
  const int lastFrame = mission.seconds * 60;
  for (int frame = 0; frame < lastFrame && !level::playState(*w.world).timerstop;) {
    engine::GameObject* target = nextTarget(w, names, killed);
    if (!target) {
      w.frames(5);
      frame += 5;
      continue;
    }
    const Vec3 then = bodyCentre(*target);
    w.frames(1);
    const Vec3 now = bodyCentre(*target);
    const Vec3 velocity = (now - then) / w.world->fixedDeltaTime();
    const float flight = glm::length(now - eyeOf(w)) / kMuzzleSpeed;
    aimAt(w, now + velocity * flight);
    w.world->sendMessage(w.object("/Player"), "ShootBtn");
    ++shots;
    const int32_t before = kills(level::playState(*w.world));
    w.frames(kBoltFrames);
    frame += 1 + kBoltFrames;
    if (kills(level::playState(*w.world)) > before) killed.insert(target);
  }
  EXPECT_TRUE(level::playState(*w.world).timerstop)
      << "kill target " << mission.target << " not met in " << mission.seconds << " s with "
      << shots << " shots: " << level::playState(*w.world).killedanimals << " killed, "
      << level::playState(*w.world).headshoots << " head and "
      << level::playState(*w.world).bodyshoots << " body shots";
  w.frames(150);
  EXPECT_TRUE(level::playState(*w.world).missionsuccess);
  EXPECT_FALSE(level::playState(*w.world).missionfailed);
  EXPECT_GT(level::playState(*w.world).playerhealth, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelFlag, WinnableLevel,
                         testing::ValuesIn(level_setup_tests::levelRows()),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.scene) + "_" + info.param.flag;
                         });

}  // namespace
}  // namespace animals_in_levels_tests
