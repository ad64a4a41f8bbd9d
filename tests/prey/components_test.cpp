// The scene names of the controllers and of the fields their scenes set, as the level and menu
// scenes know them.
#include "animals/animal_components.h"
#include "platform/engine/component_of.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace prey_tests {
namespace {

// A component is looked up in the registry by this name, and every entry of fields must then
// resolve on the type found. An empty list, as for MenuEagle, leaves just the checks that the type
// is registered and creatable.
struct Named {
  const char* component;
  std::vector<const char*> fields;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Named;
// a failing case then prints its component name.
void PrintTo(const Named& n, std::ostream* os) {
  *os << n.component;
}

// Must stay above kWandering, whose initializer reads it: globals of one source file are
// initialized in the order they are written.
const std::vector<const char*> kCircuit{"targetPosition", "player", "path", "way1", "way2", "way3"};

// Takes own by value so that it can grow while the shared list stays untouched. For
// Rabbit_Controller, six names of its own and the six of kCircuit give twelve to check.
std::vector<const char*> with(std::vector<const char*> own, const std::vector<const char*>& more) {
  own.insert(own.end(), more.begin(), more.end());
  return own;
}

// Fields are looked up by exactly these spellings, "falltogroud" included, so a name changed here
// alone no longer matches the registered one.
const std::vector<const char*> kLooping{"moveSpeed", "starttarget", "target2",  "target3",
                                        "target4",   "myTransform", "myobject", "falltogroud"};
const std::vector<const char*> kWandering =
    with({"Myself", "myobject", "Speed", "objname", "death", "falltogroud", "falltogroundplayed",
          "falltogroudname", "grounded", "fallen", "heightAboveGround", "counter"},
         kCircuit);

class PreyComponents : public testing::TestWithParam<Named> {};
INSTANTIATE_TEST_SUITE_P(
    Each, PreyComponents,
    testing::Values(
        Named{"BearEnemy", with({"Myself", "Speed", "myplayer", "objname", "animstatus", "death",
                                 "distance", "runattack1", "runattack2", "attackpoint", "point",
                                 "attackposition", "playertarget"},
                                kCircuit)},
        Named{"BearEnemy1", with({"Myself", "Speed", "runspeed", "myplayer", "deathsound",
                                  "objname", "animstatus", "death", "distance"},
                                 kCircuit)},
        Named{"Rabbit_Controller",
              with({"Myself", "Speed", "objname", "animstatus", "death", "deathsound"}, kCircuit)},
        Named{"Rabbit_Idle", {"Myself", "objname", "animstatus", "death", "deathsound"}},
        Named{"Wolf_Idle", {"myTransform", "transformname", "animstate", "death", "deathsound"}},
        Named{"BoarController_Idle",
              {"myTransform", "transformname", "animstate", "death", "deathsound"}},
        Named{"Duck_ControllerNew", kLooping}, Named{"Eagle_controllerNew", kLooping},
        Named{"MenuDuck", {"Speed", "point1", "point2", "point3", "targetPosition", "path"}},
        Named{"MenuEagle", {}}, Named{"Duck_Controller", kWandering},
        Named{"Eagle_Controller", kWandering}));

// The registration runs again for each of the twelve parameters, so it has to bear repeated calls
// within one process.
TEST_P(PreyComponents, IsRegisteredCreatableWithTheFieldsItsScenesSet) {
  animals::registerAnimalComponents();
  const Named& n = GetParam();
  const engine::ComponentType* type = engine::ComponentRegistry::global().find(n.component);
  // Stops the case here, because the lines below dereference the type.
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->creatable());
  // A missing field does not end the loop, so one run names all the fields that are absent.
  for (const char* field : n.fields) EXPECT_NE(type->field(field), nullptr) << field;
}

}  // namespace
}  // namespace prey_tests
