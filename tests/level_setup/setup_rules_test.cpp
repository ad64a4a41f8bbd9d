// The set-up rules on small tables of their own: which rows apply when several flags are set,
// what applying a row switches, how a flag names its animal's level, and the component that the
// six level scenes know under their own names.
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/setup/level_setup.h"
#include "level/setup/setup_table.h"
#include "platform/ui/ui_button.h"
#include "tests/level_setup/level_world.h"

#include <gtest/gtest.h>
#include <set>

namespace level_setup_tests {
namespace {

using level::Evaluation;
using level::SetupRow;
using level::SetupTable;
using progress::Animal;

// Builds rows that differ only in their flag. The values are positional: the two false ones are
// fog and night, and the true one is unlocks, so reordering SetupRow's bool members would change
// their meaning without a compile error.
SetupTable tableOf(Evaluation evaluation, std::vector<std::string> flags) {
  SetupTable t;
  t.evaluation = evaluation;
  for (std::string& f : flags)
    t.rows.push_back(SetupRow{std::move(f), {}, false, false, true, {}, {}});
  return t;
}

// Wolves, boars, a second wolf group after the boars, and a campaign flag.
const std::vector<std::string> kFlags{"Wolflevel1", "Wolflevel2", "Boarlevel1",
                                      "Boarlevel2", "Wolflevel3", "Lionlevel1"};

struct ApplyCase {
  Evaluation evaluation;
  // A set, because the order in which flags are raised must not matter; the order of the result
  // comes from the table's rows.
  std::set<std::string> flags;
  std::vector<std::string> applied;  // the flags of the rows that apply, in order
};

void PrintTo(const ApplyCase& c, std::ostream* os) {
  *os << (c.evaluation == Evaluation::EveryRow ? "every row:" : "first per animal:");
  for (const std::string& f : c.flags) *os << " " << f;
}

class RowsToApply : public testing::TestWithParam<ApplyCase> {};

TEST_P(RowsToApply, FollowTheScenesEvaluation) {
  const ApplyCase& c = GetParam();
  const SetupTable table = tableOf(c.evaluation, kFlags);
  std::vector<std::string> applied;
  // The predicate stands in for the store, so the choice of rows is tested without a world or
  // saved flags.
  for (const SetupRow* r : level::rowsToApply(
           table, [&](const SetupRow& row) { return c.flags.count(row.flag) > 0; })) {
    applied.push_back(r->flag);
  }
  EXPECT_EQ(applied, c.applied);
}

// FirstPerAnimal works on runs of neighbouring rows. Wolflevel1 and Wolflevel2 together give only
// Wolflevel1, but Wolflevel1 and Wolflevel3 both apply because boar rows stand between them.
// Lionlevel1 names no animal's level and does not compete with the wolves before it. A set flag
// without a row adds nothing.
INSTANTIATE_TEST_SUITE_P(
    SetupRules, RowsToApply,
    testing::Values(
        ApplyCase{Evaluation::FirstPerAnimal, {}, {}},
        ApplyCase{Evaluation::FirstPerAnimal, {"Wolflevel2"}, {"Wolflevel2"}},
        ApplyCase{Evaluation::FirstPerAnimal, {"Wolflevel1", "Wolflevel2"}, {"Wolflevel1"}},
        ApplyCase{Evaluation::FirstPerAnimal,
                  {"Wolflevel2", "Boarlevel1", "Boarlevel2"},
                  {"Wolflevel2", "Boarlevel1"}},
        ApplyCase{Evaluation::FirstPerAnimal,
                  {"Wolflevel1", "Boarlevel2", "Wolflevel3"},
                  {"Wolflevel1", "Boarlevel2", "Wolflevel3"}},
        ApplyCase{
            Evaluation::FirstPerAnimal, {"Wolflevel3", "Lionlevel1"}, {"Wolflevel3", "Lionlevel1"}},
        ApplyCase{Evaluation::EveryRow,
                  {"Wolflevel1", "Wolflevel2", "Boarlevel2"},
                  {"Wolflevel1", "Wolflevel2", "Boarlevel2"}},
        ApplyCase{Evaluation::EveryRow, {"Boarlevel7", "Staglevel1"}, {}}));

// A small world of switched objects, a camera point and the player, set up by hand.
struct SmallSetup {
  SmallSetup() {
    // Creates seven objects in this order, which activeNames keeps, so expected lists must follow
    // it too; objects[3] is A4.
    for (const std::string& name : expandNames("A1..4 B1 B2 Tree")) {
      objects.push_back(&w.world->createObject(name));
      table.switched.push_back(objects.back()->ref());
    }
    camera.transform().setPosition({4.0f, 5.0f, 6.0f});
    // Turned away from the default so that a player who is moved but not rotated fails the camera
    // test.
    camera.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    table.player = player.ref();
  }
  std::vector<std::string> activeNames() const {
    std::vector<std::string> out;
    for (const engine::GameObject* o : objects) {
      if (o->activeSelf()) out.push_back(o->name());
    }
    return out;
  }
  // The returned reference points into table.rows and may dangle after the next addRow, so callers
  // use it within the same statement. An unknown object name throws in w.object.
  SetupRow& addRow(const std::string& flag, const std::string& active) {
    SetupRow row{flag, {}, false, false, true, {}, {}};
    for (const std::string& name : expandNames(active))
      row.active.push_back(w.object("/" + name).ref());
    table.rows.push_back(std::move(row));
    return table.rows.back();
  }

  // Has to be declared before camera and player: members are initialised in declaration order, and
  // those two create their objects in w.world.
  LevelWorld w;
  std::vector<engine::GameObject*> objects;
  engine::GameObject& camera = w.world->createObject("Cam");
  engine::GameObject& player = w.world->createObject("Player");
  SetupTable table;
};

TEST(SetupRules, ARowActivatesItsObjectsAndNothingElse) {
  SmallSetup s;
  s.addRow("Ducklevel5", "A2..4 B2 Tree");
  s.w.store.setInt("Ducklevel5", 1);
  level::applySetup(*s.w.world, s.table);
  // New objects start active, so this shows that the row switched A1 and B1 off, not merely that
  // it switched its own objects on.
  EXPECT_EQ(s.activeNames(), expandNames("A2..4 B2 Tree"));
  EXPECT_FALSE(s.w.world->app().fog().enabled);
}

TEST(SetupRules, ACameraRowMovesThePlayerAndAFogRowSetsTheFog) {
  SmallSetup s;
  s.addRow("Staglevel3", "A1").camera = s.camera.ref();
  s.addRow("Ducklevel1", "B1").fog = true;
  s.w.store.setInt("Staglevel3", 1);
  level::applySetup(*s.w.world, s.table);
  EXPECT_EQ(s.player.transform().position(), s.camera.transform().position());
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1 instead of comparing the components.
  EXPECT_NEAR(std::abs(glm::dot(s.player.transform().rotation(), s.camera.transform().rotation())),
              1.0f, 1e-5f);
  EXPECT_FALSE(s.w.world->app().fog().enabled);
  // Staglevel3 stays set, so both rows apply in turn. Each row switches the whole list anew, so
  // the later Ducklevel1 row leaves only B1 active and A1 goes off again.
  s.w.store.setInt("Ducklevel1", 1);
  level::applySetup(*s.w.world, s.table);
  EXPECT_TRUE(s.w.world->app().fog().enabled);
  EXPECT_EQ(s.w.world->app().ambientLight(), level::kFogAmbient);
  EXPECT_EQ(s.activeNames(), expandNames("B1"));
}

TEST(SetupRules, NoFlagSetChangesNothing) {
  SmallSetup s;
  s.addRow("Staglevel3", "A1").camera = s.camera.ref();
  // A4 is switched off beforehand, so the test would also notice a set-up that turns everything on
  // when no flag is set.
  s.objects[3]->setActive(false);
  level::applySetup(*s.w.world, s.table);
  EXPECT_EQ(s.activeNames(), expandNames("A1..3 B1 B2 Tree"));
  EXPECT_EQ(s.player.transform().position(), engine::Vec3(0.0f));
}

// Only a table that says so puts the time scale back to 1, before any row and with no flag set.
TEST(SetupRules, TheTimeScaleRuleActsOnlyWhenTheTableHasIt) {
  for (const bool resets : {false, true}) {
    SCOPED_TRACE(resets);
    SmallSetup s;
    s.table.resetsTimeScale = resets;
    // Starts from 0, as if paused, so that a reset to 1 can be told from a value left alone.
    s.w.world->setTimeScale(0.0f);
    level::applySetup(*s.w.world, s.table);
    EXPECT_EQ(s.w.world->timeScale(), resets ? 1.0f : 0.0f);
  }
}

TEST(SetupRules, AFlagNamesItsAnimalsLevelWithItsCapitals) {
  struct Case {
    const char* flag;
    std::optional<level::AnimalLevel> level;
  };
  // The match is exact: the rabbit's flags have a capital L and the others do not, so
  // "Rabbitlevel5" is no flag. A level above 8 and text after the number are refused as well.
  for (const Case& c : {Case{"RabbitLevel5", level::AnimalLevel{Animal::Rabbit, 5}},
                        Case{"Eaglelevel7", level::AnimalLevel{Animal::Eagle, 7}},
                        Case{"Staglevel1", level::AnimalLevel{Animal::Stag, 1}},
                        Case{"Ducklevel8", level::AnimalLevel{Animal::Duck, 8}},
                        Case{"Staglevel9", std::nullopt}, Case{"Rabbitlevel5", std::nullopt},
                        Case{"Lionlevel1", std::nullopt}, Case{"Staglevel1Night", std::nullopt}}) {
    SCOPED_TRACE(c.flag);
    const std::optional<level::AnimalLevel> got = level::animalLevelOf(c.flag);
    // Must be an assertion: the lines below read c.level whenever got has a value, which is valid
    // only if both agree.
    ASSERT_EQ(got.has_value(), c.level.has_value());
    if (got) {
      EXPECT_EQ(got->animal, c.level->animal);
      EXPECT_EQ(got->level, c.level->level);
    }
  }
}

// Unlike the choice of rows to apply, the groups gather an animal's levels over the whole table:
// Wolflevel3 joins 1 and 2 although boar rows come between. Lionlevel1 says yes to unlocking but
// names no animal's level, and Eaglelevel2 says no, so two groups remain.
TEST(SetupRules, UnlockGroupsFollowTheRowsPerAnimalAndSkipRowsThatSayNo) {
  SetupTable t = tableOf(Evaluation::FirstPerAnimal, kFlags);
  t.rows.push_back(SetupRow{"Eaglelevel2", {}, false, false, false, {}, {}});
  const std::vector<level::UnlockGroup> groups = level::unlockGroups(t);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].animal, Animal::Wolf);
  EXPECT_EQ(groups[0].levels, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(groups[1].animal, Animal::Boar);
  EXPECT_EQ(groups[1].levels, (std::vector<int>{1, 2}));
}

TEST(SetupComponents, TheSixSceneNamesAreOneSetUpClass) {
  // Not used by name again; building it is what fills the global registry that is searched below.
  LevelWorld registered;
  const auto& registry = engine::ComponentRegistry::global();
  for (const char* name : {"LevelController", "Level_2_Controller", "DuckLevelController",
                           "WolfInstantiate", "StagInstantiate", "Level_Controller_Snow"}) {
    SCOPED_TRACE(name);
    const engine::ComponentType* type = registry.find(name);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->isA(level::LevelSetup::staticType()));
    const auto component = type->create();
    EXPECT_NE(dynamic_cast<level::LevelSetup*>(component.get()), nullptr);
    // One class serves six names, so each instance has to report the name it was created under,
    // not a common one.
    EXPECT_EQ(component->type().name(), name);
    ASSERT_EQ(type->fields().size(), 1u);
    EXPECT_EQ(type->fields()[0].name, "setup");
  }
}

TEST(MissionIntro, ShowsTheMissionLineAndItsStartBeginsTheHunt) {
  LevelWorld w;
  // The play state is filled before the scene loads, as the intro takes its mission line from
  // there.
  level::playState(*w.world).hint = "Hunt Two Wolf's by sniper gun.";
  level::playState(*w.world).time_Limit = 30;
  level::playState(*w.world).totalanimals = 2;
  w.load("Level1", {"Wolflevel3"});
  w.frames(1);
  EXPECT_EQ(w.object("/Canvas/Intro/MissionLine").getComponent<ui::Text>()->text,
            "Hunt Two Wolf's by sniper gun.");
  std::string error;
  // press returns false when the button cannot be pressed and puts the reason into error, which
  // the assertion prints.
  ASSERT_TRUE(w.object("/Canvas/Intro/Start").getComponent<ui::Button>()->press(error)) << error;
  EXPECT_FALSE(w.object("/Canvas/Intro").activeSelf());
  // Runs on after the intro has closed, to show that the started mission does not end by itself
  // straight away.
  w.frames(40);
  EXPECT_FALSE(level::playState(*w.world).gameover);
  level::playState(*w.world).hint.clear();
}

}  // namespace
}  // namespace level_setup_tests
