/*
 * Describes which rabbits and eagles stay active for each level flag, as constant tables. The base
 * class does the work on waking: it turns kFields into object pointers, picks rows from kRows and
 * switches the objects. The names in the two tables must agree, since runs are resolved by name.
 */
#include "level/setup/level_2_controller.h"

namespace level {

namespace {

using progress::Animal;

// Rabbits take positions 0 to 7 and eagles 8 to 17. Runs select by position, so keep each animal's
// entries together and in number order.
constexpr std::array<SetupField<Level_2_Controller>, 18> kFields{{
    {"Rabbit1", FieldRole::Switched, &Level_2_Controller::Rabbit1},
    {"Rabbit2", FieldRole::Switched, &Level_2_Controller::Rabbit2},
    {"Rabbit3", FieldRole::Switched, &Level_2_Controller::Rabbit3},
    {"Rabbit4", FieldRole::Switched, &Level_2_Controller::Rabbit4},
    {"Rabbit5", FieldRole::Switched, &Level_2_Controller::Rabbit5},
    {"Rabbit6", FieldRole::Switched, &Level_2_Controller::Rabbit6},
    {"Rabbit7", FieldRole::Switched, &Level_2_Controller::Rabbit7},
    {"Rabbit8", FieldRole::Switched, &Level_2_Controller::Rabbit8},
    {"Eagle1", FieldRole::Switched, &Level_2_Controller::Eagle1},
    {"Eagle2", FieldRole::Switched, &Level_2_Controller::Eagle2},
    {"Eagle3", FieldRole::Switched, &Level_2_Controller::Eagle3},
    {"Eagle4", FieldRole::Switched, &Level_2_Controller::Eagle4},
    {"Eagle5", FieldRole::Switched, &Level_2_Controller::Eagle5},
    {"Eagle6", FieldRole::Switched, &Level_2_Controller::Eagle6},
    {"Eagle7", FieldRole::Switched, &Level_2_Controller::Eagle7},
    {"Eagle8", FieldRole::Switched, &Level_2_Controller::Eagle8},
    {"Eagle9", FieldRole::Switched, &Level_2_Controller::Eagle9},
    {"Eagle10", FieldRole::Switched, &Level_2_Controller::Eagle10},
}};

// Separate runs leave gaps on purpose of the row: Rabbit 5 keeps rabbits 1, 2, 3, 6 and 8, and
// Eagle 6 keeps eagles 2, 3, 5, 6, 7, 9 and 10. The level number is not a head count. A level
// without a row here, such as Rabbit 4, changes nothing even when its flag is 1.
constexpr std::array kRows{
    row(Animal::Rabbit, 3, {run("Rabbit1", "Rabbit3")}),
    row(Animal::Rabbit, 5, {run("Rabbit1", "Rabbit3"), run("Rabbit6"), run("Rabbit8")}),
    row(Animal::Rabbit, 8, {run("Rabbit1", "Rabbit8")}),
    row(Animal::Eagle, 5, {run("Eagle1", "Eagle2"), run("Eagle5"), run("Eagle7"), run("Eagle9")}),
    row(Animal::Eagle, 6,
        {run("Eagle2", "Eagle3"), run("Eagle5", "Eagle7"), run("Eagle9", "Eagle10")}),
    row(Animal::Eagle, 8, {run("Eagle1", "Eagle10")}),
};

static_assert(validRows<Level_2_Controller>(kFields, kRows));

}  // namespace

void Level_2_Controller::describe(engine::Binding<Level_2_Controller>& b) {
  b.name("Level_2_Controller");
  // Binds under the names in kFields, so renaming an entry also changes the name the field is
  // bound by.
  bindFields(b);
}

std::span<const SetupField<Level_2_Controller>> Level_2_Controller::fields() {
  return kFields;
}

const SetupRules& Level_2_Controller::rules() {
  static const SetupRules rules{Evaluation::FirstPerGroup, false, kRows};
  return rules;
}

}  // namespace level
