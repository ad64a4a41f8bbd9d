// Every level can be won with the starting rifle: from the level's camera point a hunter shoots
// the nearest animal in the line of fire, leading it by its motion and holding over for the
// bullet's drop, one shot per bolt, and meets the level's kill target within its countdown.
// The first shot alerts the herd as in play: stags flee, the night wolves charge, lions and
// bears go for the hunter. The campaign's 25 levels are started as the campaign map starts them
// and won within the campaign's countdowns.
#include "app/game_components.h"
#include "campaign/campaign_levels.h"
#include "campaign/campaign_rules.h"
#include "campaign/select_level_script.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player_health.h"
#include "platform/physics/components/physics_components.h"
#include "progress/progress_keys.h"
#include "tests/animals_in_levels/level_animals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <vector>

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
    {"Staglevel1", 2, 25},   {"Staglevel2", 2, 25},   {"Staglevel3", 2, 25},
    {"Staglevel4", 3, 30},   {"Staglevel5", 4, 35},   {"Staglevel6", 4, 35},
    {"Staglevel7", 7, 55},   {"Staglevel8", 7, 55},   {"RabbitLevel1", 1, 20},
    {"RabbitLevel2", 3, 30}, {"RabbitLevel3", 2, 25}, {"RabbitLevel4", 4, 35},
    {"RabbitLevel5", 4, 35}, {"RabbitLevel6", 6, 50}, {"RabbitLevel7", 7, 55},
    {"RabbitLevel8", 8, 60}, {"Wolflevel1", 2, 25},   {"Wolflevel2", 3, 30},
    {"Wolflevel3", 2, 30},   {"Wolflevel4", 3, 40},   {"Wolflevel5", 5, 40},
    {"Wolflevel6", 5, 40},   {"Wolflevel7", 6, 50},   {"Wolflevel8", 7, 55},
    {"Boarlevel1", 1, 20},   {"Boarlevel2", 2, 25},   {"Boarlevel3", 2, 25},
    {"Boarlevel4", 4, 35},   {"Boarlevel5", 4, 35},   {"Boarlevel6", 5, 40},
    {"Boarlevel7", 6, 50},   {"Boarlevel8", 7, 55},   {"Eaglelevel1", 1, 20},
    {"Eaglelevel2", 2, 25},  {"Eaglelevel3", 4, 35},  {"Eaglelevel4", 6, 50},
    {"Eaglelevel5", 4, 40},  {"Eaglelevel6", 6, 50},  {"Eaglelevel7", 8, 60},
    {"Eaglelevel8", 8, 60},  {"Ducklevel1", 2, 25},   {"Ducklevel2", 3, 30},
    {"Ducklevel3", 4, 35},   {"Ducklevel4", 4, 35},   {"Ducklevel5", 5, 40},
    {"Ducklevel6", 8, 60},   {"Ducklevel7", 6, 60},   {"Ducklevel8", 10, 70},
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

// Hunts the row's animals from the started mission until the kill target is met or the
// countdown runs out; returns the shots fired.
int huntDown(LevelWorld& w, const RowCase& row, int32_t seconds) {
  const std::vector<std::string> names = animalsOf(w, row);
  std::set<engine::GameObject*> killed;
  int shots = 0;
  const int lastFrame = seconds * 60;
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
  return shots;
}

void expectWon(LevelWorld& w, int32_t target, int32_t seconds, int shots) {
  const level::PlayState& play = level::playState(*w.world);
  EXPECT_TRUE(play.timerstop) << "kill target " << target << " not met in " << seconds << " s with "
                              << shots << " shots: " << play.killedanimals << " killed, "
                              << play.headshoots << " head and " << play.bodyshoots
                              << " body shots";
  w.frames(150);
  EXPECT_TRUE(play.missionsuccess);
  EXPECT_FALSE(play.missionfailed);
  EXPECT_GT(play.playerhealth, 0.0f);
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
  const int shots = huntDown(w, row, mission.seconds);
  expectWon(w, mission.target, mission.seconds, shots);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelFlag, WinnableLevel,
                         testing::ValuesIn(level_setup_tests::levelRows()),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.scene) + "_" + info.param.flag;
                         });

// The campaign as the map has it: the campaign table and the map's countdowns (LevelTime).
struct CampaignMap {
  std::vector<campaign::CampaignLevel> levels;
  std::vector<int32_t> seconds;
};

const CampaignMap& campaignMap() {
  static const CampaignMap map = [] {
    app::registerGameComponents();
    LevelWorld w;
    w.world->loadNow("CampaignMap");
    const auto* script = w.object("/Map").getComponent<campaign::SelectLevelScript>();
    if (!script) throw std::runtime_error("CampaignMap has no SelectLevelScript at /Map");
    return CampaignMap{campaign::readCampaignLevels(w.world->assets()), script->LevelTime};
  }();
  return map;
}

class WinnableCampaignLevel : public testing::TestWithParam<level_setup_tests::CampaignLevel> {};

// The hunter's row (which animals it looks for) belongs to the level the map starts.
TEST(CampaignMapLevels, TheHuntersRowsAreTheTablesLevels) {
  const CampaignMap& map = campaignMap();
  ASSERT_EQ(map.levels.size(), level_setup_tests::campaignLevels().size());
  ASSERT_EQ(map.seconds.size(), map.levels.size());
  for (const level_setup_tests::CampaignLevel& c : level_setup_tests::campaignLevels()) {
    SCOPED_TRACE(c.number);
    const campaign::CampaignLevel& level = map.levels[static_cast<size_t>(c.number - 1)];
    EXPECT_EQ(level.scene, c.row.scene);
    EXPECT_EQ(level.flag, c.row.flag);
    EXPECT_EQ(level.kills, c.kills);
  }
}

TEST_P(WinnableCampaignLevel, TheStartingRifleMeetsTheKillTargetInTheMapsTime) {
  const level_setup_tests::CampaignLevel& c = GetParam();
  const CampaignMap& map = campaignMap();
  const campaign::CampaignLevel& level = map.levels.at(static_cast<size_t>(c.number - 1));
  const int32_t seconds = map.seconds.at(static_cast<size_t>(c.number - 1));
  LevelWorld w;
  w.store.setInt("PlayerGuns", 1);
  w.store.setInt("Gun", 1);
  // Flags an earlier hunt left at 1 are cleared by the start itself.
  w.store.setInt("Staglevel3", 1);
  campaign::startLevel(*w.world, map.levels, level, seconds);
  w.frames(1);
  ASSERT_EQ(w.world->sceneName(), level.scene);
  w.startMission();
  const int shots = huntDown(w, c.row, seconds);
  expectWon(w, level.kills, seconds, shots);
}

INSTANTIATE_TEST_SUITE_P(EveryCampaignLevel, WinnableCampaignLevel,
                         testing::ValuesIn(level_setup_tests::campaignLevels()),
                         [](const testing::TestParamInfo<level_setup_tests::CampaignLevel>& info) {
                           return "Level" + std::to_string(info.param.number);
                         });

}  // namespace
}  // namespace animals_in_levels_tests
