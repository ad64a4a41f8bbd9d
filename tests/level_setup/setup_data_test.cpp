// The game's data files as the game reads them: the level scenes' set-up tables against the
// levels of the game's design, the unlock groups they give the mission controller, and the
// level-button table; and broken fixture files, each an error at the file and line of its fault.
#include "level/earnings.h"
#include "level/setup/level_setup.h"
#include "menus/level_buttons.h"
#include "platform/engine/load_error.h"
#include "platform/store/memory_store.h"
#include "tests/level_setup/level_world.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>

namespace level_setup_tests {
namespace {

using progress::Animal;

// Throws where a gtest expectation would only record a failure, so a scene without the object or
// the component ends its test before anything reads through a null pointer. The returned reference
// points into the document, so the document has to live as long as the table is read in place.
const level::LevelSetup& setupOf(const engine::SceneDocument& doc) {
  const engine::GameObject* object = savedRoot(doc, "LevelSetup");
  if (!object) throw std::runtime_error("no LevelSetup object in " + doc.name);
  // The cast only takes off the const added to the pointer above: savedRoot hands out a non-const
  // object. The component is held as const again, so the saved document stays unchanged.
  const auto* setup = const_cast<engine::GameObject*>(object)->getComponent<level::LevelSetup>();
  if (!setup) throw std::runtime_error("no set-up component in " + doc.name);
  return *setup;
}

// An unset reference becomes "", the same text a RowCase uses for "no camera point", so set and
// unset references go through one string comparison.
std::string pathOf(const engine::Ref<engine::GameObject>& ref) {
  return ref ? ref->path() : "";
}

// Keeps the order and any duplicates of the references, so comparing the result with a design list
// checks the sequence as well as the members.
std::vector<std::string> pathsOf(const std::vector<engine::Ref<engine::GameObject>>& refs) {
  std::vector<std::string> out;
  for (const auto& r : refs) out.push_back(pathOf(r));
  return out;
}

// Brings design names into the form that path() gives for a root object: "Duck1" becomes "/Duck1".
std::vector<std::string> rooted(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back("/" + n);
  return out;
}

// The kill counter's icon for a row: the animal its flag names, whatever else the scene hunts.
std::string iconOf(std::string flag) {
  // The flags differ in their capitals ("RabbitLevel5", "Staglevel3"), so the prefix is compared
  // in lower case: "Staglevel3" becomes "staglevel3", starts with "stag" and gives
  // textures/ui/kill_stag.png. The cast to unsigned char matters because tolower is undefined for
  // negative char values.
  for (char& ch : flag) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* animal : {"stag", "rabbit", "wolf", "boar", "eagle", "duck", "lion", "bear"}) {
    if (flag.rfind(animal, 0) == 0) return "textures/ui/kill_" + std::string(animal) + ".png";
  }
  // No icon path looks like this text, so a flag without a known animal fails the comparison and
  // shows itself in the message.
  return "no animal in " + flag;
}

// What one scene's set-up must hold besides its rows. The rows, the switched objects and the
// player are derived from the shared level tables instead.
struct SceneRules {
  const char* scene;
  // The type name the scene file gives its set-up component. Scenes may share one: Level1 and
  // Level8 both use LevelController.
  const char* bindingName;
  level::Evaluation evaluation;
  bool resetsTimeScale;
};

class RealSetup : public testing::TestWithParam<SceneRules> {};

// Checks the table as saved, without a running world, so no set-up has switched or moved anything
// before the comparison.
TEST_P(RealSetup, HoldsTheLevelsOfTheGamesDesign) {
  const SceneRules& c = GetParam();
  // Held in a variable for the whole test because setup and t below are references into this
  // document.
  const auto doc = savedScene(c.scene);
  const level::LevelSetup& setup = setupOf(*doc);
  const level::SetupTable& t = setup.setup;
  EXPECT_EQ(setup.type().name(), c.bindingName);
  EXPECT_EQ(t.evaluation, c.evaluation);
  EXPECT_EQ(t.resetsTimeScale, c.resetsTimeScale);
  EXPECT_EQ(pathsOf(t.switched), rooted(sceneNamed(c.scene).switched));

  std::vector<const RowCase*> expected;
  // everyRow returns by value and expected keeps pointers to the elements, so the rows need a
  // named vector that is not changed afterwards.
  const std::vector<RowCase> rows = everyRow();
  // Keeps the order of everyRow, where campaign rows follow those of the 48 levels. The comparison
  // by index below therefore also demands that order from the scene file.
  for (const RowCase& r : rows) {
    if (std::string(r.scene) == c.scene) expected.push_back(&r);
  }
  // Has to stop the test on a mismatch: the loop runs to t.rows.size() and indexes expected with
  // the same i, which would read past its end if the table had more rows.
  ASSERT_EQ(t.rows.size(), expected.size());
  bool cameras = false;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const level::SetupRow& row = t.rows[i];
    const RowCase& want = *expected[i];
    SCOPED_TRACE(want.flag);
    EXPECT_EQ(row.flag, want.flag);
    // The slash is added only to a real name. Without the case split, a row with no camera would
    // be compared with "/" and fail.
    EXPECT_EQ(pathOf(row.camera), std::string(want.cameraPoint).empty()
                                      ? std::string()
                                      : std::string("/") + want.cameraPoint);
    EXPECT_EQ(pathsOf(row.active), rooted(expandNames(want.active)));
    EXPECT_EQ(row.fog, want.fog);
    EXPECT_EQ(row.night, want.night);
    // Campaign rows share scenes with the 48 levels but must not raise the animals' progress, so
    // they are the ones that say unlocks: false.
    EXPECT_EQ(row.unlocks, !isCampaignRow(want));
    EXPECT_EQ(row.icon.path, iconOf(want.flag));
    cameras = cameras || row.camera;
  }
  // The player is needed only to be moved to a camera point. One row with a camera makes it
  // required, and a table with no camera in any row must leave it unset.
  EXPECT_EQ(pathOf(t.player), cameras ? "/Player" : "");
}

// The scene name becomes the test's suffix, and gtest wants suffixes to be unique, so a scene can
// have only one entry here.
INSTANTIATE_TEST_SUITE_P(
    EveryLevelScene, RealSetup,
    testing::Values(
        SceneRules{"Level1", "LevelController", level::Evaluation::FirstPerAnimal, false},
        SceneRules{"Level2", "Level_2_Controller", level::Evaluation::FirstPerAnimal, false},
        SceneRules{"Level3", "DuckLevelController", level::Evaluation::FirstPerAnimal, false},
        SceneRules{"Level4", "WolfInstantiate", level::Evaluation::FirstPerAnimal, false},
        SceneRules{"Level5", "StagInstantiate", level::Evaluation::EveryRow, true},
        SceneRules{"Level6", "Level_Controller_Snow", level::Evaluation::EveryRow, false},
        SceneRules{"Level8", "LevelController", level::Evaluation::FirstPerAnimal, false},
        SceneRules{"Level9", "Level_Controller_Snow", level::Evaluation::EveryRow, false}),
    [](const testing::TestParamInfo<SceneRules>& info) { return std::string(info.param.scene); });

// ---------------------------------------------------------------- unlocking

// The mission controller's unlock table as the game's design lists it, scene by scene.
struct Group {
  std::string_view scene;
  Animal animal;
  // The levels whose flags this scene may turn into progress. A 3 here means that a win with flag
  // 3 set raises the animal's progress to 4.
  std::vector<int> levels;
};

// Over all scenes, each animal's levels 1 to 8 occur exactly once, 48 in total. The wolf, for
// example, has 3, 4, 6 and 8 in Level1, 1 and 2 in Level4, and 5 and 7 in Level6. Moving a level
// to another scene means taking it out of its old group as well.
const std::vector<Group>& designGroups() {
  static const std::vector<Group> groups = {
      {"Level1", Animal::Wolf, {3, 4, 6, 8}},
      {"Level1", Animal::Boar, {3, 5, 6, 7}},
      {"Level2", Animal::Rabbit, {3, 5, 8}},
      {"Level2", Animal::Eagle, {5, 6, 8}},
      {"Level3", Animal::Stag, {2, 5, 8}},
      {"Level3", Animal::Duck, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"Level4", Animal::Wolf, {1, 2}},
      {"Level4", Animal::Boar, {1, 2, 4, 8}},
      {"Level4", Animal::Eagle, {1, 2, 3, 4, 7}},
      {"Level5", Animal::Stag, {3, 4, 7}},
      {"Level5", Animal::Rabbit, {1, 2, 4, 6, 7}},
      {"Level6", Animal::Stag, {1, 6}},
      {"Level6", Animal::Wolf, {5, 7}},
  };
  return groups;
}

// By animal: each group touches only its own animal's key, so the order between groups of one
// scene changes nothing, while the order within a group is the design's.
std::map<Animal, std::vector<int>> byAnimal(const std::vector<level::UnlockGroup>& groups) {
  std::map<Animal, std::vector<int>> out;
  for (const level::UnlockGroup& g : groups) {
    // emplace keeps the first entry and drops a second one for the same key, so without this check
    // a repeated animal would vanish from the comparison unnoticed.
    EXPECT_TRUE(out.emplace(g.animal, g.levels).second) << "two groups of one animal";
  }
  return out;
}

// Level8, Level9 and LevelSelection have no group in the design table, so for them the tests below
// demand that nothing is unlocked.
constexpr std::array<std::string_view, 9> kScenes{"Level1", "Level2", "Level3",
                                                  "Level4", "Level5", "Level6",
                                                  "Level8", "Level9", "LevelSelection"};

// The groups of a scene's set-up; none for a scene without one.
std::vector<level::UnlockGroup> groupsOf(std::string_view scene) {
  for (const LevelScene& s : levelScenes()) {
    // The temporary document lives until the end of this full expression, long enough for the
    // groups to be computed from its table and returned.
    if (s.name == scene) return level::unlockGroups(setupOf(*savedScene(s.name)).setup);
  }
  // Reached for a name that levelScenes does not list. Asking setupOf instead would throw when the
  // scene has no LevelSetup object.
  return {};
}

TEST(UnlockGroups, TheSetUpRowsGiveTheDesignsUnlockTable) {
  for (std::string_view scene : kScenes) {
    SCOPED_TRACE(scene);
    std::vector<level::UnlockGroup> design;
    for (const Group& g : designGroups()) {
      if (g.scene == scene) design.push_back({g.animal, g.levels});
    }
    // Two empty maps are equal, so a scene without groups passes only if its set-up gives none
    // either.
    EXPECT_EQ(byAnimal(groupsOf(scene)), byAnimal(design));
  }
}

// Each of the 48 flags alone, in every scene: raised to N + 1 where the scene's group holds the
// flag, untouched everywhere else.
TEST(UnlockGroups, EachFlagRaisesItsAnimalOnlyInItsScene) {
  for (std::string_view scene : kScenes) {
    // Read once per scene, outside the flag loops, because each call reads the scene file again
    // and the groups do not depend on the flag.
    const std::vector<level::UnlockGroup> groups = groupsOf(scene);
    for (int a = 0; a < progress::kAnimalCount; ++a) {
      const auto animal = static_cast<Animal>(a);
      for (int n = 1; n <= progress::kLevelsPerAnimal; ++n) {
        SCOPED_TRACE(std::string(scene) + " " + progress::levelFlag(animal, n));
        // A new store for each flag keeps the progress raised by one flag from showing up in the
        // check of the next.
        store::MemoryStore store;
        engine::DebugLog log;
        store.setInt(progress::levelFlag(animal, n), 1);
        level::unlockLevels(store, log, groups);
        // True only if scene, animal and level all match. Wolf level 3 is in Level1's group, so it
        // must give 4 there; wolf level 5 belongs to Level6, so in Level1 the result must stay 0.
        bool inGroup = false;
        for (const Group& g : designGroups()) {
          inGroup = inGroup || (g.scene == scene && g.animal == animal &&
                                std::count(g.levels.begin(), g.levels.end(), n));
        }
        EXPECT_EQ(store.getInt(progress::progressKey(animal)), inGroup ? n + 1 : 0);
        for (int other = 0; other < progress::kAnimalCount; ++other) {
          if (other == a) continue;
          // Asks for the key itself, not its value, so even writing a 0 for another animal fails.
          EXPECT_FALSE(store.hasKey(progress::progressKey(static_cast<Animal>(other))));
        }
      }
    }
  }
}

// ---------------------------------------------------------------- fixture scenes

const char* const kFixtures = SETUP_FIXTURE_ASSETS;

// The local LevelWorld is built for its side effect: it makes the scenes' component classes known
// to the global registry, which the returned world needs to load fixtures. Callers declare their
// store before the world, so the store is destroyed after it.
std::unique_ptr<engine::World> fixtureWorld(store::Store& store) {
  LevelWorld registered;
  engine::WorldSettings settings;
  settings.assetRoot = kFixtures;
  return std::make_unique<engine::World>(settings, store);
}

// A campaign level's rows in a shared scene ("Level8", "Level9") say they unlock nothing: a
// win with their flags set, level flags among them, raises no progress.
TEST(UnlockGroups, RowsThatSayNoUnlockNothing) {
  store::MemoryStore store;
  auto world = fixtureWorld(store);
  world->loadNow("SetupGood");
  // Works on the live scene, while unlockGroups further down takes a table directly, so both ways
  // to the groups are covered.
  const std::vector<level::UnlockGroup> groups = level::sceneUnlockGroups(*world);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].animal, Animal::Stag);
  EXPECT_EQ(groups[0].levels, (std::vector<int>{3, 4}));

  // Takes a copy, both because the document is gone after this statement and because the rows are
  // edited next. As saved, Level5 unlocks stag and rabbit levels, so an empty result can only come
  // from the changed unlocks values.
  level::SetupTable campaign = setupOf(*savedScene("Level5")).setup;
  for (level::SetupRow& row : campaign.rows) row.unlocks = false;
  EXPECT_TRUE(level::unlockGroups(campaign).empty());
  engine::DebugLog log;
  for (const level::SetupRow& row : campaign.rows) store.setInt(row.flag, 1);
  // A campaign flag, which names no animal's level; it must not lead to any progress either.
  store.setInt("Lionlevel1", 1);
  level::unlockLevels(store, log, level::unlockGroups(campaign));
  EXPECT_FALSE(store.hasKey("StagLevelCompleted"));
  EXPECT_FALSE(store.hasKey("RabbitLevelCompleted"));
}

struct BrokenCase {
  const char* file;  // a scene of the fixtures, or a data file under data/
  // The line in the fixture file that the error must name. Inserting or removing lines above the
  // fault in a fixture means changing this number too.
  int line;
  // A part of the message, not all of it, so the wording around it may change.
  const char* says;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.file;
}

// The error, "" when the file loads.
std::string errorOf(engine::World& world, const BrokenCase& c) {
  // Only FileError is turned into text. Any other exception leaves the function and fails the
  // test, so a fault reported without its file and line does not pass.
  try {
    const std::string file = c.file;
    // The prefix picks the reader: "data/..." goes to the button table's reader, anything else is
    // loaded as a scene name.
    if (file.rfind("data/", 0) == 0) {
      menus::readLevelButtons(world.assets(), file);
    } else {
      world.loadNow(file);
    }
  } catch (const engine::FileError& e) {
    return e.what();
  }
  return "";
}

class BrokenFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, FailsAtTheBadRowAndTheRunningSceneStays) {
  const BrokenCase& c = GetParam();
  store::MemoryStore store;
  auto world = fixtureWorld(store);
  // Loaded first so that there is a running scene which the failed load could damage.
  world->loadNow("SetupGood");
  const std::string error = errorOf(*world, c);
  // Builds the file name as the error shows it: "SetupFlagTwice" becomes
  // "scenes/SetupFlagTwice.yaml", while a data file keeps its path.
  const std::string name = std::string(c.file).rfind("data/", 0) == 0
                               ? std::string(c.file)
                               : "scenes/" + std::string(c.file) + ".yaml";
  EXPECT_NE(error.find(name + ":" + std::to_string(c.line) + ":"), std::string::npos) << error;
  EXPECT_NE(error.find(c.says), std::string::npos) << error;
  // A failed load must leave the old scene in place with its name and, as checked next, its
  // objects.
  EXPECT_EQ(world->sceneName(), "SetupGood");
  EXPECT_NE(world->find("/A1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    DataFiles, BrokenFile,
    testing::Values(
        BrokenCase{"SetupUnknownFlag", 12, "unknown flag \"Staglevel9\""},
        BrokenCase{"SetupCameraNotAPoint", 12, "\"/A2\" is not a camera point"},
        BrokenCase{"SetupFlagTwice", 13, "flag \"Staglevel3\" has a row already at line 11"},
        BrokenCase{"SetupRowNotAMap", 12, "a set-up row must be a map"},
        BrokenCase{"SetupRowUnknownKey", 12, "unknown key \"actve\""},
        BrokenCase{"SetupRowWithoutObjects", 12, "must be a list of object paths"},
        BrokenCase{"SetupNotSwitched", 12, "\"/Player\" is not one of the switched objects"},
        BrokenCase{"SetupNoSuchObject", 12, "no object at \"/A3\""},
        BrokenCase{"SetupCampaignFlagUnlocks", 12, "needs unlocks: false"},
        BrokenCase{"SetupCameraWithoutPlayer", 10, "needs the set-up's player"},
        BrokenCase{"SetupBadEvaluation", 7, "expected firstPerAnimal or everyRow"},
        BrokenCase{"SetupRowWithoutIcon", 13, "a set-up row needs a kill icon"},
        BrokenCase{"SetupIconMissing", 13, "asset \"textures/kill_unicorn.png\" not found"},
        BrokenCase{"data/buttons_unknown_flag.yaml", 3, "\"Staglevel9\" is not a level flag"},
        BrokenCase{"data/buttons_flag_twice.yaml", 3, "Staglevel3 has a row already at line 2"},
        BrokenCase{"data/buttons_no_scene.yaml", 3, "no scene \"Level7\""},
        BrokenCase{"data/buttons_zero_target.yaml", 3, "must be at least 1, found 0"},
        BrokenCase{"data/buttons_bad_number.yaml", 3, "expected an int, found \"soon\""},
        BrokenCase{"data/buttons_missing_column.yaml", 3, "the row has no missionLine"},
        BrokenCase{"data/buttons_unknown_column.yaml", 3, "no column \"reward\""},
        BrokenCase{"data/buttons_cleared_not_a_flag.yaml", 3, "\"Lionlevel1\" is not a level flag"},
        BrokenCase{"data/buttons_row_not_a_map.yaml", 3, "a row must be a map"},
        BrokenCase{"data/buttons_incomplete.yaml", 2, "no button for Staglevel1, Staglevel2"}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
      // gtest allows only letters, digits and underscores in test names, so
      // "data/buttons_no_scene.yaml" becomes "data_buttons_no_scene_yaml".
      std::string name;
      for (char ch : std::string(info.param.file)) name += std::isalnum(ch) ? ch : '_';
      return name;
    });

// ---------------------------------------------------------------- the level buttons

TEST(LevelButtonTable, EveryButtonSendsItsFlagToTheSceneThatPlaysIt) {
  const engine::Assets assets(engine::Assets::defaultRoot());
  const std::vector<menus::LevelButton> buttons = menus::readLevelButtons(assets);
  ASSERT_EQ(buttons.size(), 48u);
  for (const menus::LevelButton& b : buttons) {
    SCOPED_TRACE(b.flag);
    // A copy, since the document ends with this statement. Afterwards only the rows' flag and
    // unlocks are read, not their object references.
    const level::SetupTable table = setupOf(*savedScene(b.scene)).setup;
    // A row that says unlocks: false does not count: the level could be played there, but winning
    // it would raise no progress.
    auto examined = [&](const std::string& flag) {
      return std::any_of(table.rows.begin(), table.rows.end(),
                         [&](const level::SetupRow& r) { return r.flag == flag && r.unlocks; });
    };
    EXPECT_TRUE(examined(b.flag)) << "its scene " << b.scene << " does not play it";
    for (const std::string& cleared : b.alsoCleared) {
      // Both optionals are dereferenced without a check, relying on the reader to refuse names
      // that are not level flags, as the broken button fixtures demand.
      EXPECT_NE(level::animalLevelOf(cleared)->animal, level::animalLevelOf(b.flag)->animal)
          << cleared << ": the button sets its own animal's flags already";
    }
    const RowCase* row = nullptr;
    for (const RowCase& r : levelRows()) {
      if (r.flag == b.flag) row = &r;
    }
    ASSERT_NE(row, nullptr);
    int animals = 0;
    for (const std::string& name : expandNames(row->active)) {
      // Trees and rocks are switched along with the animals but cannot be hunted: "Duck1..3
      // DuckTree" counts as 3. A kill target above that count could not be reached.
      animals += name.find("Tree") == std::string::npos && name != "rocks";
    }
    EXPECT_LE(b.killTarget, animals) << "more to hunt than the level switches on";
  }
}

TEST(LevelButtonTable, HoldsTheDesignsIrregularRows) {
  struct Case {
    const char* flag;
    int32_t killTarget;
    int32_t timeLimit;
    const char* scene;
    const char* missionLine;
    // Compared as a vector, so the order counts; {} means that the button must clear no other
    // animal's flags.
    std::vector<std::string> alsoCleared;
  };
  const engine::Assets assets(engine::Assets::defaultRoot());
  const std::vector<menus::LevelButton> buttons = menus::readLevelButtons(assets);
  for (const Case& c : {
           Case{"Staglevel1",
                2,
                25,
                "Level6",
                "Hunt Two Stag's by sniper gun.",
                {"RabbitLevel1", "RabbitLevel2", "RabbitLevel4", "RabbitLevel6", "RabbitLevel7"}},
           Case{"RabbitLevel5",
                4,
                35,
                "Level2",
                "Hunt Four Rabbit by sniper gun.",
                {"Staglevel1", "Staglevel2", "Staglevel7"}},
           Case{"Wolflevel7",
                6,
                50,
                "Level6",
                "Hunt Six Wolf's by sniper gun.",
                {"Staglevel3", "Staglevel6"}},
           Case{"Boarlevel5",
                4,
                35,
                "Level1",
                "Hunt Four Boar by sniper gun.",
                {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8"}},
           Case{"Boarlevel8",
                7,
                55,
                "Level4",
                "Hunt Seven Boar by sniper gun.",
                {"Wolflevel1", "Wolflevel2"}},
           Case{"Eaglelevel4", 6, 50, "Level4", "Hunt Six Eagle by sniper gun.", {}},
           Case{"Eaglelevel5", 4, 40, "Level2", "Hunt Four Eagle by sniper gun.", {}},
           Case{"Eaglelevel7", 8, 60, "Level4", "Hunt Eight Eagle by sniper gun.", {}},
           Case{"Ducklevel6", 8, 60, "Level3", "Hunt Eight Duck's by sniper gun.", {}},
           Case{"Ducklevel7", 6, 60, "Level3", "Hunt Six Duck's by sniper gun.", {}},
           Case{"Ducklevel8", 10, 70, "Level3", "Hunt Ten Duck's by sniper gun.", {}},
       }) {
    SCOPED_TRACE(c.flag);
    // Points into buttons, which therefore stays alive for the whole loop. A flag without a button
    // gives null and is caught by the assertion.
    const menus::LevelButton* b = menus::findLevelButton(buttons, c.flag);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->killTarget, c.killTarget);
    EXPECT_EQ(b->timeLimit, c.timeLimit);
    EXPECT_EQ(b->scene, c.scene);
    EXPECT_EQ(b->missionLine, c.missionLine);
    EXPECT_EQ(b->alsoCleared, c.alsoCleared);
  }
}

}  // namespace
}  // namespace level_setup_tests
