/*
 * Holds the expectation tables for the level scenes and the world in which the tests load them.
 * The tables use a short name notation that expandNames turns into object names, and everyRow
 * joins the level rows and the campaign rows into one list for the parameterised tests. LevelWorld
 * writes level flags to its store, loads a scene and steps it, while savedScene reads the same
 * scene file without a world, so that a test can compare the result with the file. Flags must be
 * in the store before the scene loads.
 */
#include "tests/level_setup/level_world.h"

#include "app/game_components.h"
#include "level/level_components.h"
#include "level/player/player_components.h"
#include "level/setup/setup_components.h"
#include "platform/physics/components/physics_components.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace level_setup_tests {

namespace {

// Runs for each LevelWorld and each savedScene call, so many times in one test process; whatever
// is added here must bear being registered again. It has to come before a scene is read, because
// the loader takes component types from the global registry.
void registerLevelComponents() {
  app::registerGameComponents();
  physics::registerPhysicsComponents();
  level::registerMissionComponents();
  level::registerPlayerComponents();
  level::registerSetupComponents();
}

}  // namespace

// For each scene, the root objects whose active state the tests check. An object listed here but
// missing from a row's active names is expected to be off: "rocks" in Level1 stands in no row, so
// every Level1 row must switch it off. A new switched object goes unchecked until it is added
// here.
const std::vector<LevelScene>& levelScenes() {
  static const std::vector<LevelScene> scenes{
      {"Level1", expandNames("wolfnight1..7 boar1..6 rocks bear1..2 ambushbear1 lion1..2 wolfidle1 "
                             "boaridle1")},
      {"Level2", expandNames("Rabbit1..8 Eagle1..10")},
      {"Level3", expandNames("Duck1..12 Stag1..7 DuckTree StagTree DuckWild1..3")},
      {"Level4", expandNames("wolf1..3 boar1..8 eagle1..12")},
      {"Level5", expandNames("Stag1..10 Rabbit0..10")},
      {"Level6", expandNames("Stag1..4 Wolf1..6 snowbear1..3 EagleWild1..5")},
      {"Level8", expandNames("Stag1..7 Lion1..3 Rabbit1..3")},
      {"Level9", expandNames("Stag1..5 Bear1..5 Lion1..5")},
  };
  return scenes;
}

// googletest finds PrintTo through the argument's namespace, so it has to stay in the namespace of
// the type it prints.
void PrintTo(const LevelScene& scene, std::ostream* os) {
  *os << scene.name;
}

// The reference points into the static table and stays valid for the whole run. An unknown name
// throws, which fails the test at once instead of letting it check an empty list.
const LevelScene& sceneNamed(const std::string& name) {
  for (const LevelScene& s : levelScenes()) {
    if (s.name == name) return s;
  }
  throw std::runtime_error("no level scene " + name);
}

// One row for each level flag: scene, flag, camera point (empty when the player stays), active
// objects, fog, night. The 48 rows are eight levels for each of six animals, and no flag occurs
// twice in this table. Level8 and Level9 have rows only in the campaign table.
const std::vector<RowCase>& levelRows() {
  static const std::vector<RowCase> rows{
      {"Level1", "Wolflevel3", "wolfnightcampoint", "wolfnight1..2", false, false},
      {"Level1", "Wolflevel4", "wolfnightcampoint", "wolfnight1..4", false, false},
      {"Level1", "Wolflevel6", "wolfnightcampoint", "wolfnight1..6", false, false},
      {"Level1", "Wolflevel8", "wolfnightcampoint", "wolfnight1..7", false, false},
      {"Level1", "Boarlevel3", "boarnightcampoint", "boar1..3", false, false},
      {"Level1", "Boarlevel5", "boarnightcampoint", "boar1..4", false, false},
      {"Level1", "Boarlevel6", "boarnightcampoint", "boar1..5", false, false},
      {"Level1", "Boarlevel7", "boarnightcampoint", "boar1..6", false, false},
      {"Level2", "RabbitLevel3", "", "Rabbit1..3", false, false},
      {"Level2", "RabbitLevel5", "", "Rabbit1..3 Rabbit6 Rabbit8", false, false},
      {"Level2", "RabbitLevel8", "", "Rabbit1..8", false, false},
      {"Level2", "Eaglelevel5", "", "Eagle1 Eagle2 Eagle5 Eagle7 Eagle9", false, false},
      {"Level2", "Eaglelevel6", "", "Eagle2 Eagle3 Eagle5 Eagle6 Eagle7 Eagle9 Eagle10", false,
       false},
      {"Level2", "Eaglelevel8", "", "Eagle1..10", false, false},
      {"Level3", "Ducklevel1", "", "Duck1..3 DuckTree", true, false},
      {"Level3", "Ducklevel2", "", "Duck1..4 DuckTree", true, false},
      {"Level3", "Ducklevel3", "", "Duck1..6 DuckTree", true, false},
      {"Level3", "Ducklevel4", "", "Duck1..4 StagTree", false, false},
      {"Level3", "Ducklevel5", "", "Duck1..3 Duck10..12 StagTree", false, false},
      {"Level3", "Ducklevel6", "", "Duck1..6 Duck9..12 DuckTree", true, false},
      {"Level3", "Ducklevel7", "", "Duck3..10 StagTree", false, false},
      {"Level3", "Ducklevel8", "", "Duck1..12 StagTree", false, false},
      {"Level3", "Staglevel2", "stagcampoint", "Stag1..4 StagTree", false, false},
      {"Level3", "Staglevel5", "stagcampoint", "Stag1..5 StagTree", false, false},
      {"Level3", "Staglevel8", "stagcampoint", "Stag1..7 StagTree", false, false},
      {"Level4", "Wolflevel1", "wolfcampoint", "wolf1..2", false, false},
      {"Level4", "Wolflevel2", "wolfcampoint", "wolf1..3", false, false},
      {"Level4", "Boarlevel1", "BoarCamPoint1", "boar1..2", false, false},
      {"Level4", "Boarlevel2", "BoarCamPoint1", "boar1..3", false, false},
      {"Level4", "Boarlevel4", "BoarCamPoint1", "boar1..5", false, false},
      {"Level4", "Boarlevel8", "BoarCamPoint1", "boar1..8", false, false},
      {"Level4", "Eaglelevel1", "eagle1campoint", "eagle1 eagle2 eagle11 eagle12", false, false},
      {"Level4", "Eaglelevel2", "eagle1campoint", "eagle1..4", false, false},
      {"Level4", "Eaglelevel3", "eagle1campoint2", "eagle6..11", false, false},
      {"Level4", "Eaglelevel4", "eagle1campoint2", "eagle1..3 eagle8..12", false, false},
      {"Level4", "Eaglelevel7", "eagle1campoint2", "eagle1..12", false, false},
      {"Level5", "Staglevel3", "campoint1", "Stag1..2", false, false},
      {"Level5", "Staglevel4", "campoint1", "Stag1..6 Stag8 Stag10", false, false},
      {"Level5", "Staglevel7", "campoint2", "Stag1..8", false, false},
      {"Level5", "RabbitLevel1", "Rabbitcampoint", "Rabbit0..1", false, false},
      {"Level5", "RabbitLevel2", "Rabbitcampoint2", "Rabbit0 Rabbit4..7", false, false},
      {"Level5", "RabbitLevel4", "Rabbitcampoint", "Rabbit0..4", false, false},
      {"Level5", "RabbitLevel6", "Rabbitcampoint2", "Rabbit2..10", false, false},
      {"Level5", "RabbitLevel7", "Rabbitcampoint2", "Rabbit0..10", false, false},
      {"Level6", "Staglevel1", "stagcampoint", "Stag1..2", false, false},
      {"Level6", "Staglevel6", "stagcampoint", "Stag1..4", false, false},
      {"Level6", "Wolflevel5", "WolfCamPoint", "Wolf1..4 Wolf6", false, false},
      {"Level6", "Wolflevel7", "WolfCamPoint", "Wolf1..6", false, false},
  };
  return rows;
}

// Campaign rows reuse some flags of the level rows in another scene: Staglevel1 sets up Level6
// there and Level8 here. Case matters too, since DuckLevel1 and Ducklevel1 are two flags of Level3
// with different ducks. The night field, not the flag's name, decides what is expected:
// WolflevelNight has it false, so that row must keep the saved fog, ambient light and sky.
const std::vector<CampaignLevel>& campaignLevels() {
  static const std::vector<CampaignLevel> levels{
      {1, {"Level1", "BearLevel1", "", "bear1 ambushbear1", false, false}, 1},
      {2, {"Level8", "RabbitLevel1", "", "Rabbit1..3", false, false}, 1},
      {3, {"Level3", "DuckLevel1", "", "DuckWild1..3 DuckTree", true, false}, 1},
      {4, {"Level6", "Eaglelevel2", "stagcampoint", "EagleWild1..3", false, false}, 1},
      {5, {"Level6", "Bearlevel2", "stagcampoint", "snowbear1..3", false, false}, 2},
      {6, {"Level6", "Wolflevel1", "WolfCamPoint", "Wolf1..2", false, false}, 1},
      {7, {"Level1", "WolflevelNight", "", "wolfnight1..3 wolfidle1", false, false}, 2},
      {8, {"Level8", "Staglevel1", "", "Stag1..2", false, false}, 1},
      {9, {"Level8", "Staglevel2", "", "Stag1..3", false, false}, 2},
      {10, {"Level8", "Staglevel3", "", "Stag5..7", false, false}, 2},
      {11, {"Level8", "Lionlevel1", "", "Lion1..2", false, false}, 1},
      {12, {"Level8", "Lionlevel2", "", "Lion1..3", false, false}, 2},
      {13, {"Level6", "Wolflevel2", "WolfCamPoint", "Wolf1..4", false, false}, 2},
      {14, {"Level6", "Eaglelevel4", "stagcampoint", "EagleWild1..5", false, false}, 4},
      {15, {"Level3", "Staglevel1Night", "", "Stag1..5 StagTree", false, true}, 3},
      {16, {"Level1", "Bear_NightLevel1", "", "bear1..2 ambushbear1 boaridle1", false, false}, 1},
      {17, {"Level1", "Lion_NightLevel1", "", "lion1..2", false, false}, 1},
      {18, {"Level3", "Ducklevel1Night", "", "Duck1..4 DuckWild1..3 DuckTree", false, true}, 4},
      {19, {"Level8", "Staglevel4", "", "Stag1..6", false, false}, 4},
      {20, {"Level9", "Stag_Snow_Level1", "", "Stag1..3", false, false}, 2},
      {21, {"Level9", "Bear_Snow_Level1", "", "Bear1..3", false, false}, 2},
      {22, {"Level9", "Lion_Snow_Level1", "", "Lion1..3", false, false}, 2},
      {23, {"Level9", "Stag_Snow_Level2", "", "Stag1..5", false, false}, 4},
      {24, {"Level9", "Bear_Snow_Level2", "", "Bear1..5", false, false}, 4},
      {25, {"Level9", "Lion_Snow_Level2", "", "Lion1..5", false, false}, 4},
  };
  return levels;
}

// Works on a copy, so the static table keeps its 48 rows; the result has 73, the campaign's 25 at
// the end.
std::vector<RowCase> everyRow() {
  std::vector<RowCase> rows = levelRows();
  for (const CampaignLevel& c : campaignLevels()) rows.push_back(c.row);
  return rows;
}

bool isCampaignRow(const RowCase& row) {
  // Scene and flag must both match, because a flag alone is ambiguous: Staglevel1 is a campaign
  // row in Level8 but a level row in Level6. The std::string wrappers make the comparison one of
  // characters and not of pointers.
  return std::any_of(campaignLevels().begin(), campaignLevels().end(), [&](const CampaignLevel& c) {
    return std::string(c.row.scene) == row.scene && std::string(c.row.flag) == row.flag;
  });
}

void PrintTo(const CampaignLevel& level, std::ostream* os) {
  *os << "campaign level " << level.number;
}

void PrintTo(const RowCase& row, std::ostream* os) {
  *os << row.scene << " with " << row.flag;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Splits the list at white space and expands each range with both ends included, keeping the
// order: "boar1..3 rocks" gives boar1, boar2, boar3, rocks, and "Rabbit0..10" gives eleven names.
// An empty list gives no names, and a range whose end is below its start adds none.
std::vector<std::string> expandNames(const std::string& list) {
  std::vector<std::string> out;
  std::istringstream words(list);
  std::string word;
  while (words >> word) {
    const size_t dots = word.find("..");
    if (dots == std::string::npos) {
      out.push_back(word);
      continue;
    }
    // Steps back from the dots over the digits to find where the number starts. In "Duck10..12"
    // the dots are at 6 and the digits start at 4, so the prefix is "Duck", the first number 10
    // and the last 12. The cast is needed because isdigit is undefined for negative char values.
    size_t digits = dots;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(word[digits - 1]))) --digits;
    const std::string prefix = word.substr(0, digits);
    // A range with no digit before its dots leaves an empty string here, and stoi throws.
    const int first = std::stoi(word.substr(digits, dots - digits));
    const int last = std::stoi(word.substr(dots + 2));
    for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
  }
  return out;
}

LevelWorld::LevelWorld() {
  // Must precede any load in this world, as scenes name their components by type.
  registerLevelComponents();
  world = std::make_unique<engine::World>(engine::WorldSettings{}, store);
  world->loadBuildList();
  // The world is handed a pointer to this object's own `input`, which therefore has to stay in
  // place while the world steps.
  world->setInputBackend(&input);
}

LevelWorld::~LevelWorld() = default;

void LevelWorld::load(const std::string& scene, const std::vector<std::string>& flags) {
  // Flags go in before the load because the scene's setup depends on them. They are only ever set,
  // never cleared, so a second load in the same LevelWorld still sees those of the first.
  for (const std::string& flag : flags) store.setInt(flag, 1);
  world->loadNow(scene);
}

void LevelWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world->step();
}

// Throws with the path and the current scene's name, so a wrong path ends the test with a readable
// message and callers need no null check. After a scene change, look the object up again instead
// of keeping the reference.
engine::GameObject& LevelWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::runtime_error("no object at " + path + " in " + world->sceneName());
  return *o;
}

// Needs a loaded scene with a /Player object. It steps 41 frames in all, one before the Start
// message and 40 after it, so anything a test set going beforehand has moved on by the time this
// returns.
void LevelWorld::startMission() {
  frames(1);
  world->sendMessage(object("/Player"), "StartBtn");
  frames(40);
}

std::unique_ptr<engine::SceneDocument> savedScene(const std::string& scene) {
  // Tests may call this before they create a LevelWorld, so it cannot rely on the constructor
  // having registered the components.
  registerLevelComponents();
  engine::Assets assets(engine::Assets::defaultRoot());
  engine::TemplateCache templates(assets);
  engine::SceneLoader loader(assets, engine::ComponentRegistry::global(), templates);
  // The document is only parsed: no store is involved and no frame runs, so active states and
  // poses are those of the file. The caller owns it.
  return loader.loadScene(scene);
}

// Looks at the roots only, not at their children, and returns the first match or null. The pointer
// belongs to the document and is valid only as long as the document lives.
engine::GameObject* savedRoot(const engine::SceneDocument& doc, const std::string& name) {
  for (const auto& root : doc.roots) {
    if (root->name() == name) return root.get();
  }
  return nullptr;
}

}  // namespace level_setup_tests
