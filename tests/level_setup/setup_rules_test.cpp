// The set-up rules on small tables of their own: which rows apply when several flags are set,
// which objects a row switches on, and what a set-up component does beyond its rows.
#include "level/setup/setup_rules.h"

#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/setup/level_controller.h"
#include "level/setup/stag_instantiate.h"
#include "level/setup/wolf_instantiate.h"
#include "platform/ui/ui_button.h"
#include "tests/level_setup/level_world.h"

#include <gtest/gtest.h>
#include <set>

namespace level_setup_tests {
namespace {

using level::Evaluation;
using level::run;
using level::SetupRow;
using level::SetupRules;
using progress::Animal;

constexpr std::array kRows{
    level::row(Animal::Wolf, 1, {run("A1")}), level::row(Animal::Wolf, 2, {run("A1", "A2")}),
    level::row(Animal::Boar, 1, {run("B1")}), level::row(Animal::Boar, 2, {run("B1", "B2")}),
    level::row(Animal::Wolf, 3, {run("A3")}),  // a second wolf group after the boars
};

struct ApplyCase {
  Evaluation evaluation;
  std::set<std::string> flags;
  std::vector<std::string> applied;  // the flags of the rows that apply, in order
};

void PrintTo(const ApplyCase& c, std::ostream* os) {
  *os << (c.evaluation == Evaluation::EveryRow ? "every row:" : "first per group:");
  for (const std::string& f : c.flags) *os << " " << f;
}

class RowsToApply : public testing::TestWithParam<ApplyCase> {};

TEST_P(RowsToApply, FollowTheScenesEvaluation) {
  const ApplyCase& c = GetParam();
  const SetupRules rules{c.evaluation, false, kRows};
  std::vector<std::string> applied;
  for (const SetupRow* r : level::rowsToApply(
           rules, [&](const SetupRow& row) { return c.flags.count(level::flagOf(row)) > 0; })) {
    applied.push_back(level::flagOf(*r));
  }
  EXPECT_EQ(applied, c.applied);
}

INSTANTIATE_TEST_SUITE_P(
    SetupRules, RowsToApply,
    testing::Values(ApplyCase{Evaluation::FirstPerGroup, {}, {}},
                    ApplyCase{Evaluation::FirstPerGroup, {"Wolflevel2"}, {"Wolflevel2"}},
                    ApplyCase{
                        Evaluation::FirstPerGroup, {"Wolflevel1", "Wolflevel2"}, {"Wolflevel1"}},
                    ApplyCase{Evaluation::FirstPerGroup,
                              {"Wolflevel2", "Boarlevel1", "Boarlevel2"},
                              {"Wolflevel2", "Boarlevel1"}},
                    ApplyCase{Evaluation::FirstPerGroup,
                              {"Wolflevel1", "Boarlevel2", "Wolflevel3"},
                              {"Wolflevel1", "Boarlevel2", "Wolflevel3"}},
                    ApplyCase{Evaluation::EveryRow,
                              {"Wolflevel1", "Wolflevel2", "Boarlevel2"},
                              {"Wolflevel1", "Wolflevel2", "Boarlevel2"}},
                    ApplyCase{Evaluation::EveryRow, {"Boarlevel7", "Staglevel1"}, {}}));

TEST(SetupRules, ARowActivatesItsRunsAndNothingElse) {
  const std::vector<std::string_view> names{"A1", "A2", "A3", "A4", "B1", "B2", "Tree"};
  const SetupRow r = level::row(Animal::Duck, 5, {run("A2", "A4"), run("B2"), run("Tree")});
  EXPECT_EQ(level::activation(r, names),
            (std::vector<bool>{false, true, true, true, false, true, true}));
}

TEST(SetupRules, FlagsAreTheStoredLevelKeys) {
  EXPECT_EQ(level::flagOf(level::row(Animal::Rabbit, 5, {run("A1")})), "RabbitLevel5");
  EXPECT_EQ(level::flagOf(level::row(Animal::Eagle, 7, {run("A1")})), "Eaglelevel7");
}

// A set-up component added to a running world with none of its fields set: only the time scale
// rule acts, and nothing breaks on the missing objects.
struct TimeScaleCase {
  const char* component;
  float expected;
};

void PrintTo(const TimeScaleCase& c, std::ostream* os) {
  *os << c.component;
}

class SetupTimeScale : public testing::TestWithParam<TimeScaleCase> {};

TEST_P(SetupTimeScale, OnlyLevel5PutsTheTimeScaleBackToOne) {
  LevelWorld w;
  w.store.setInt("Staglevel3", 1);
  w.store.setInt("Wolflevel1", 1);
  w.store.setInt("Wolflevel3", 1);
  w.world->setTimeScale(0.0f);
  engine::GameObject& o = w.world->createObject("Setup");
  o.addComponent(*engine::ComponentRegistry::global().find(GetParam().component));
  EXPECT_EQ(w.world->timeScale(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SetupRules, SetupTimeScale,
                         testing::Values(TimeScaleCase{"StagInstantiate", 1.0f},
                                         TimeScaleCase{"LevelController", 0.0f},
                                         TimeScaleCase{"WolfInstantiate", 0.0f}),
                         [](const testing::TestParamInfo<TimeScaleCase>& info) {
                           return std::string(info.param.component);
                         });

TEST(SetupComponents, BindEveryFieldUnderItsSceneName) {
  const auto& registry = engine::ComponentRegistry::global();
  LevelWorld registered;
  const std::pair<const char*, const char*> expected[] = {
      {"LevelController", "wolfnight1..7 boar1..6 rocks"},
      {"Level_2_Controller", "Rabbit1..8 Eagle1..10"},
      {"DuckLevelController", "Duck1..12 Stag1..7 DuckTree StagTree"},
      {"WolfInstantiate",
       "wolf1..3 boar1..8 eagle1..12 wolfcampoint BoarCamPoint1 eagle1campoint eagle1campoint2 "
       "player"},
      {"StagInstantiate",
       "Stag1..10 Rabbit0..10 campoint1 campoint2 Rabbitcampoint Rabbitcampoint2 player"},
      {"Level_Controller_Snow", "Stag1..4 Wolf1..6 stagcampoint WolfCamPoint playerTransform"},
  };
  for (const auto& [component, fields] : expected) {
    const engine::ComponentType* type = registry.find(component);
    ASSERT_NE(type, nullptr) << component;
    std::vector<std::string> bound;
    for (const engine::FieldInfo& f : type->fields()) bound.push_back(f.name);
    EXPECT_EQ(bound, expandNames(fields)) << component;
  }
}

TEST(MissionIntro, ShowsTheMissionLineAndItsStartBeginsTheHunt) {
  LevelWorld w;
  level::playState(*w.world).hint = "Hunt Two Wolf's by sniper gun.";
  level::playState(*w.world).time_Limit = 30;
  level::playState(*w.world).totalanimals = 2;
  w.load("Level1", {"Wolflevel3"});
  w.frames(1);
  EXPECT_EQ(w.object("/Canvas/Intro/MissionLine").getComponent<ui::Text>()->text,
            "Hunt Two Wolf's by sniper gun.");
  std::string error;
  ASSERT_TRUE(w.object("/Canvas/Intro/Start").getComponent<ui::Button>()->press(error)) << error;
  EXPECT_FALSE(w.object("/Canvas/Intro").activeSelf());
  w.frames(40);
  EXPECT_FALSE(level::playState(*w.world).gameover);
  level::playState(*w.world).hint.clear();
}

}  // namespace
}  // namespace level_setup_tests
