// A world on the game's real assets with every component class the level scenes use, an
// in-memory store and scripted input: the level scenes load here exactly as in the game.
#pragma once

#include "platform/engine/scene_loader.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace level_setup_tests {

// The level scenes and the objects their set-up switches, as the game's design lists them.
struct LevelScene {
  std::string name;
  std::vector<std::string> switched;
};
const std::vector<LevelScene>& levelScenes();
void PrintTo(const LevelScene& scene, std::ostream* os);

const LevelScene& sceneNamed(const std::string& name);

// One level as its button starts it: the scene, the flag, the camera point the player takes ("":
// the player stays where the scene put it), the objects left active ("Duck1..3 DuckTree"), and
// whether the fog or the night comes on. Every level flag of the game has its row.
struct RowCase {
  const char* scene;
  const char* flag;
  const char* cameraPoint;
  const char* active;
  bool fog;
  bool night;
};
const std::vector<RowCase>& levelRows();
void PrintTo(const RowCase& row, std::ostream* os);

// The 25 campaign levels as the campaign map starts them: the number, the scene's row for the
// level's flag and the kill target.
struct CampaignLevel {
  int number;
  RowCase row;
  int32_t kills;
};
const std::vector<CampaignLevel>& campaignLevels();
void PrintTo(const CampaignLevel& level, std::ostream* os);

// The rows of the 48 levels, then those of the campaign's levels.
std::vector<RowCase> everyRow();
bool isCampaignRow(const RowCase& row);

// "Duck1..3 DuckTree" → Duck1, Duck2, Duck3, DuckTree.
std::vector<std::string> expandNames(const std::string& list);
bool contains(const std::vector<std::string>& names, const std::string& name);

class LevelWorld {
 public:
  LevelWorld();
  ~LevelWorld();
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;

  // Loads the scene as a level button would after setting `flags` to 1.
  void load(const std::string& scene, const std::vector<std::string>& flags = {});
  void frames(int n);
  // The object at `path`; a missing one fails the test at once (throws).
  engine::GameObject& object(const std::string& path) const;
  // Presses the intro's Start and lets the half second pass, so the mission runs.
  void startMission();

  store::MemoryStore store;
  input::ScriptedInput input;
  std::unique_ptr<engine::World> world;
};

// The scene as its file saves it, read but not live.
std::unique_ptr<engine::SceneDocument> savedScene(const std::string& scene);
// A root object of a saved scene, by name; null when absent.
engine::GameObject* savedRoot(const engine::SceneDocument& doc, const std::string& name);

}  // namespace level_setup_tests
