/*
 * Holds the set-up data for the wolf, boar and eagle levels of one scene. kFields names the
 * members and their roles, kRows refers to them by name, and the two are checked against each
 * other at compile time. The component base gets them through fields() and rules(). In each group
 * of rows only the first one with its flag set applies, so the order of the rows is part of the
 * behaviour.
 */
#include "level/setup/wolf_instantiate.h"

namespace level {

namespace {

using progress::Animal;

// Runs are resolved by position among the switched fields: wolves take 0 to 2, boars 3 to 10 and
// eagles 11 to 22. Moving an entry can change what a run covers, and the build would still pass as
// long as its ends stay in order.
constexpr std::array<SetupField<WolfInstantiate>, 28> kFields{{
    {"wolf1", FieldRole::Switched, &WolfInstantiate::wolf1},
    {"wolf2", FieldRole::Switched, &WolfInstantiate::wolf2},
    {"wolf3", FieldRole::Switched, &WolfInstantiate::wolf3},
    {"boar1", FieldRole::Switched, &WolfInstantiate::boar1},
    {"boar2", FieldRole::Switched, &WolfInstantiate::boar2},
    {"boar3", FieldRole::Switched, &WolfInstantiate::boar3},
    {"boar4", FieldRole::Switched, &WolfInstantiate::boar4},
    {"boar5", FieldRole::Switched, &WolfInstantiate::boar5},
    {"boar6", FieldRole::Switched, &WolfInstantiate::boar6},
    {"boar7", FieldRole::Switched, &WolfInstantiate::boar7},
    {"boar8", FieldRole::Switched, &WolfInstantiate::boar8},
    {"eagle1", FieldRole::Switched, &WolfInstantiate::eagle1},
    {"eagle2", FieldRole::Switched, &WolfInstantiate::eagle2},
    {"eagle3", FieldRole::Switched, &WolfInstantiate::eagle3},
    {"eagle4", FieldRole::Switched, &WolfInstantiate::eagle4},
    {"eagle5", FieldRole::Switched, &WolfInstantiate::eagle5},
    {"eagle6", FieldRole::Switched, &WolfInstantiate::eagle6},
    {"eagle7", FieldRole::Switched, &WolfInstantiate::eagle7},
    {"eagle8", FieldRole::Switched, &WolfInstantiate::eagle8},
    {"eagle9", FieldRole::Switched, &WolfInstantiate::eagle9},
    {"eagle10", FieldRole::Switched, &WolfInstantiate::eagle10},
    {"eagle11", FieldRole::Switched, &WolfInstantiate::eagle11},
    {"eagle12", FieldRole::Switched, &WolfInstantiate::eagle12},
    {"wolfcampoint", FieldRole::CameraPoint, &WolfInstantiate::wolfcampoint},
    {"BoarCamPoint1", FieldRole::CameraPoint, &WolfInstantiate::BoarCamPoint1},
    {"eagle1campoint", FieldRole::CameraPoint, &WolfInstantiate::eagle1campoint},
    {"eagle1campoint2", FieldRole::CameraPoint, &WolfInstantiate::eagle1campoint2},
    {"player", FieldRole::Player, &WolfInstantiate::player},
}};

// Keep each animal's rows together, as a row of another animal in between would split the group
// and let two of its rows apply. With the flags of boar 2, boar 8 and eagle 3 set, boar 2 applies,
// boar 8 is passed over, and eagle 3 then overrides: eagle6 to eagle11 are on and the player
// stands at eagle1campoint2.
constexpr std::array kRows{
    row(Animal::Wolf, 1, "wolfcampoint", {run("wolf1", "wolf2")}),
    row(Animal::Wolf, 2, "wolfcampoint", {run("wolf1", "wolf3")}),
    row(Animal::Boar, 1, "BoarCamPoint1", {run("boar1", "boar2")}),
    row(Animal::Boar, 2, "BoarCamPoint1", {run("boar1", "boar3")}),
    row(Animal::Boar, 4, "BoarCamPoint1", {run("boar1", "boar5")}),
    row(Animal::Boar, 8, "BoarCamPoint1", {run("boar1", "boar8")}),
    row(Animal::Eagle, 1, "eagle1campoint", {run("eagle1", "eagle2"), run("eagle11", "eagle12")}),
    row(Animal::Eagle, 2, "eagle1campoint", {run("eagle1", "eagle4")}),
    row(Animal::Eagle, 3, "eagle1campoint2", {run("eagle6", "eagle11")}),
    row(Animal::Eagle, 4, "eagle1campoint2", {run("eagle1", "eagle3"), run("eagle8", "eagle12")}),
    row(Animal::Eagle, 7, "eagle1campoint2", {run("eagle1", "eagle12")}),
};

// Also requires each level to lie within the animal's range and a player field to exist, as these
// rows all name a camera point.
static_assert(validRows<WolfInstantiate>(kFields, kRows));

}  // namespace

void WolfInstantiate::describe(engine::Binding<WolfInstantiate>& b) {
  b.name("WolfInstantiate");
  bindFields(b);
}

std::span<const SetupField<WolfInstantiate>> WolfInstantiate::fields() {
  return kFields;
}

// The false leaves the time scale as it is when the scene starts. The object is built on the first
// call and shared by later ones.
const SetupRules& WolfInstantiate::rules() {
  static const SetupRules rules{Evaluation::FirstPerGroup, false, kRows};
  return rules;
}

}  // namespace level
