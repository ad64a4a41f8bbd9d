// Every scene name of the animal families (the patrol walkers, the stags, the ground prey, the
// looping and the wandering birds): registered, binding the fields its scenes set (names, types
// and order, written out here as the scenes know them), and making an instance of the family
// that carries the kind of that name.
#include "animals/animal_components.h"
#include "animals/flight/looping_bird.h"
#include "animals/flight/wandering_bird.h"
#include "animals/ground/ground_prey.h"
#include "animals/patrol/patrol_walker.h"
#include "animals/patrol/stag.h"
#include "platform/engine/component_type.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace animal_families_test {
namespace {

// One bound field as the tests compare it. The defaulted equality needs both name and type to
// match, and comparing two lists of these also checks their length and order.
struct Field {
  std::string name;
  std::string type;
  bool operator==(const Field&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Field`. A failed comparison then prints entries such as "death: bool" instead of raw bytes.
void PrintTo(const Field& f, std::ostream* os) {
  *os << f.name << ": " << f.type;
}

using Fields = std::vector<Field>;

// Takes `own` by value and appends to that copy, so the shared lists stay unchanged. The order of
// the arguments is the order of the fields: `own` first, then `more`.
Fields with(Fields own, const Fields& more) {
  own.insert(own.end(), more.begin(), more.end());
  return own;
}

// These are the type names that `FieldInfo::typeName` is compared with, so they must match its
// text exactly.
const char* const kFloat = "float";
const char* const kBool = "bool";
const char* const kInt = "int";
const char* const kString = "string";
const char* const kObject = "object reference";
const char* const kMarker = "component reference";
const char* const kAsset = "asset path";

// The twelve fields shared by the walkers and three of the four stag kinds. The lists below are
// built from this one during static initialisation, which runs from top to bottom within a file,
// so it must stay above them.
const Fields kPatrolPoints{
    {"starttarget", kObject},   {"target2", kObject},     {"target3", kObject},
    {"target4", kObject},       {"myTransform", kObject}, {"player", kObject},
    {"distance", kFloat},       {"starttar", kBool},      {"number", kFloat},
    {"transformname", kString}, {"death", kBool},         {"animstate", kBool},
};
// The tail of all four stag lists. The walkers take only a `deathsound` at their end, so they
// don't use it.
const Fields kStagMarkers{{"deathsound", kAsset}, {"bodyhit", kMarker}, {"headhit", kMarker},
                          {"headshoot", kBool},   {"bodyshoot", kBool}, {"labelobject", kAsset}};

// Two speeds, the twelve patrol fields and the sound: 15 entries, the same for all three walkers.
const Fields kWalker = with(with({{"moveSpeed", kFloat}, {"rotationSpeed", kFloat}}, kPatrolPoints),
                            {{"deathsound", kAsset}});
// `runSpeed` sits between the two other speeds, so this list can't be made by extending the
// walker's. It comes to 3 + 12 + 6 + 6 = 27 entries.
const Fields kRunningStag =
    with(with(with({{"moveSpeed", kFloat}, {"runSpeed", kFloat}, {"rotationSpeed", kFloat}},
                   kPatrolPoints),
              {{"runnumber", kFloat},
               {"bulletfire", kBool},
               {"runmode", kBool},
               {"runpoint1", kObject},
               {"runpoint2", kObject},
               {"runpoint3", kObject}}),
         kStagMarkers);
// The running stag's 27 fields with two more at the very end, after the markers.
const Fields kSnowStag = with(kRunningStag, {{"playerdistance", kFloat}, {"walkmode", kBool}});
const Fields kWalkingStag =
    with(with({{"moveSpeed", kFloat}, {"rotationSpeed", kFloat}}, kPatrolPoints), kStagMarkers);
// Written out in full because it differs inside the patrol block: it has `target1` in place of
// `starttarget`, and neither `player` nor `starttar`.
const Fields kLoopStag = with({{"moveSpeed", kFloat},
                               {"rotationSpeed", kFloat},
                               {"target1", kObject},
                               {"target2", kObject},
                               {"target3", kObject},
                               {"target4", kObject},
                               {"myTransform", kObject},
                               {"distance", kFloat},
                               {"number", kFloat},
                               {"transformname", kString},
                               {"death", kBool},
                               {"animstate", kBool}},
                              kStagMarkers);
const Fields kStandingPrey{{"myTransform", kObject},
                           {"transformname", kString},
                           {"animstate", kBool},
                           {"death", kBool},
                           {"deathsound", kAsset}};
// The same five types in the same order as the standing prey, but the first three names differ, so
// the two kinds of one family need separate lists.
const Fields kGrazingRabbit{{"Myself", kObject},
                            {"objname", kString},
                            {"animstatus", kBool},
                            {"death", kBool},
                            {"deathsound", kAsset}};
// Unlike the other families' lists, this one has neither a `death` flag nor a `deathsound`.
const Fields kLoopingBird{{"moveSpeed", kFloat}, {"starttarget", kObject}, {"target2", kObject},
                          {"target3", kObject},  {"target4", kObject},     {"myTransform", kObject},
                          {"myobject", kObject}, {"falltogroud", kString}};
const Fields kWanderingBird{{"Myself", kObject},
                            {"Speed", kFloat},
                            {"objname", kString},
                            {"death", kBool},
                            {"counter", kBool},
                            {"targetPosition", "vector [x, y, z]"},
                            {"player", kObject},
                            {"path", kInt},
                            {"way1", kInt},
                            {"way2", kInt},
                            {"way3", kInt},
                            {"myobject", kObject},
                            {"falltogroud", kString},
                            {"falltogroundplayed", kBool},
                            {"falltogroudname", kString},
                            {"grounded", kBool},
                            {"fallen", kBool},
                            {"heightAboveGround", kFloat}};

// The scene name of the kind an instance carries; nullopt when it is not of the family.
using KindOf = std::optional<std::string_view> (*)(engine::Component&);

// One instantiation per family class, all with the signature of `KindOf`, so the table can hold
// them as plain function pointers. The cast is checked at run time, so a component of another
// class gives nullopt rather than a bad read.
template <class Family>
std::optional<std::string_view> kindOf(engine::Component& c) {
  const auto* member = dynamic_cast<Family*>(&c);
  if (!member) return std::nullopt;
  return member->kind().sceneName;
}

// One row of the table that drives the tests. `type` is a function pointer, so the class's type is
// asked for when a test runs, not while the table is being initialised. `name` also serves as the
// test's suffix and as the name that must be absent from the registry.
struct Family {
  const char* name;  // the class's own table, which no scene names
  const engine::ComponentType& (*type)();
  KindOf kind;
  std::vector<std::pair<const char*, Fields>> sceneNames;
};

// Keeps the printed test parameter to the family's name.
void PrintTo(const Family& f, std::ostream* os) {
  *os << f.name;
}

// A new scene name needs an entry here, or `NoOtherNameMakesOne` finds it in the registry and
// fails. Its field list must be defined above.
const Family kFamilies[] = {
    {"PatrolWalker",
     &animals::PatrolWalker::staticType,
     kindOf<animals::PatrolWalker>,
     {{"Wolf_Controller_New", kWalker},
      {"BoarController_Walk", kWalker},
      {"Rabbit_ControllerNew", kWalker}}},
    {"Stag",
     &animals::Stag::staticType,
     kindOf<animals::Stag>,
     {{"Stag_Controller", kRunningStag},
      {"Stag_Controller_Snow", kSnowStag},
      {"StagController_Walking", kWalkingStag},
      {"StagHeadShoot_Controller", kLoopStag}}},
    {"GroundPrey",
     &animals::GroundPrey::staticType,
     kindOf<animals::GroundPrey>,
     {{"Wolf_Idle", kStandingPrey},
      {"BoarController_Idle", kStandingPrey},
      {"Rabbit_Idle", kGrazingRabbit}}},
    {"LoopingBird",
     &animals::LoopingBird::staticType,
     kindOf<animals::LoopingBird>,
     {{"Duck_ControllerNew", kLoopingBird}, {"Eagle_controllerNew", kLoopingBird}}},
    {"WanderingBird",
     &animals::WanderingBird::staticType,
     kindOf<animals::WanderingBird>,
     {{"Duck_Controller", kWanderingBird}, {"Eagle_Controller", kWanderingBird}}},
};

// Reduces the registered fields to name and type, in registration order, so they compare directly
// with the lists above.
Fields fieldsOf(const engine::ComponentType& type) {
  Fields out;
  for (const engine::FieldInfo& f : type.fields()) out.push_back({f.name, f.typeName});
  return out;
}

class AnimalFamily : public testing::TestWithParam<Family> {
 protected:
  // Runs before every test, so several times when the tests share a process; registration has to
  // tolerate being repeated. The `registry` reference is bound earlier, as the fixture is
  // constructed, but refers to the global registry and so sees what is added here.
  void SetUp() override { animals::registerAnimalComponents(); }
  engine::ComponentRegistry& registry = engine::ComponentRegistry::global();
};

// Names each run after its family, as in "Each/AnimalFamily.NoOtherNameMakesOne/Stag". GoogleTest
// requires these suffixes to be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Each, AnimalFamily, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(AnimalFamily, EverySceneNameBindsTheFieldsItsScenesSet) {
  for (const auto& [sceneName, fields] : GetParam().sceneNames) {
    SCOPED_TRACE(sceneName);
    const engine::ComponentType* type = registry.find(sceneName);
    // An ASSERT leaves the whole test, so after a missing name the family's remaining names are
    // not checked.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name(), sceneName);
    EXPECT_EQ(fieldsOf(*type), fields);
    // The scene names expose fields alone: neither operations nor statics may be registered with
    // them.
    EXPECT_TRUE(type->operations().empty());
    EXPECT_TRUE(type->statics().empty());
  }
}

TEST_P(AnimalFamily, EverySceneNameMakesAnInstanceOfItsOwnKind) {
  const Family& family = GetParam();
  for (const auto& [sceneName, fields] : family.sceneNames) {
    SCOPED_TRACE(sceneName);
    const engine::ComponentType* type = registry.find(sceneName);
    ASSERT_NE(type, nullptr);
    // Several scene names share one family class, so each has its own type that must still count
    // as the family's.
    EXPECT_TRUE(type->isA(family.type()));
    ASSERT_TRUE(type->creatable());
    const std::shared_ptr<engine::Component> made = type->create();
    // Compares addresses: the instance must report the very type object it was created from, not
    // just an equal name or the family's type.
    EXPECT_EQ(&made->type(), type);
    // Wrapping the name in a string_view compares text rather than pointers. A nullopt from a
    // component outside the family fails here too.
    EXPECT_EQ(family.kind(*made), std::optional<std::string_view>(sceneName));
  }
}

// Scenes know the family only by its scene names: no other name makes one, and the class's own
// name makes none.
TEST_P(AnimalFamily, NoOtherNameMakesOne) {
  // Compares sets in both directions: a scene name missing from the registry and an unlisted one
  // that makes this family both fail. For the stags, exactly four names must come back.
  const Family& family = GetParam();
  std::set<std::string> expected;
  for (const auto& [sceneName, fields] : family.sceneNames) expected.insert(sceneName);
  std::set<std::string> found;
  for (const std::string& name : registry.names()) {
    if (registry.find(name)->isA(family.type())) found.insert(name);
  }
  EXPECT_EQ(found, expected);
  // The class's own name is looked up separately, so a type registered under it would fail here
  // whatever `isA` says of it.
  EXPECT_EQ(registry.find(family.name), nullptr);
}

}  // namespace
}  // namespace animal_families_test
