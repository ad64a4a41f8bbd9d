/*
 * Lists the wolves and boars that each level flag keeps, for the base class to apply when the
 * component wakes. Rows are grouped by animal, and the first row in a group whose flag is 1 is
 * used. Applying a row sets all the switched objects that are present, so whatever the row leaves
 * out is turned off.
 */
#include "level/setup/level_controller.h"

namespace level {

namespace {

using progress::Animal;

// The entry for rocks appears in no row, so it is switched off as soon as one row applies and is
// left as placed when none does.
constexpr std::array<SetupField<LevelController>, 14> kFields{{
    {"wolfnight1", FieldRole::Switched, &LevelController::wolfnight1},
    {"wolfnight2", FieldRole::Switched, &LevelController::wolfnight2},
    {"wolfnight3", FieldRole::Switched, &LevelController::wolfnight3},
    {"wolfnight4", FieldRole::Switched, &LevelController::wolfnight4},
    {"wolfnight5", FieldRole::Switched, &LevelController::wolfnight5},
    {"wolfnight6", FieldRole::Switched, &LevelController::wolfnight6},
    {"wolfnight7", FieldRole::Switched, &LevelController::wolfnight7},
    {"boar1", FieldRole::Switched, &LevelController::boar1},
    {"boar2", FieldRole::Switched, &LevelController::boar2},
    {"boar3", FieldRole::Switched, &LevelController::boar3},
    {"boar4", FieldRole::Switched, &LevelController::boar4},
    {"boar5", FieldRole::Switched, &LevelController::boar5},
    {"boar6", FieldRole::Switched, &LevelController::boar6},
    {"rocks", FieldRole::Switched, &LevelController::rocks},
}};

// The level number does not give the count: Wolf 3 keeps two wolves and Wolf 8 keeps seven. With
// Wolf 4 and Wolf 6 both set, Wolf 4 comes first and is the one applied.
constexpr std::array kRows{
    row(Animal::Wolf, 3, {run("wolfnight1", "wolfnight2")}),
    row(Animal::Wolf, 4, {run("wolfnight1", "wolfnight4")}),
    row(Animal::Wolf, 6, {run("wolfnight1", "wolfnight6")}),
    row(Animal::Wolf, 8, {run("wolfnight1", "wolfnight7")}),
    row(Animal::Boar, 3, {run("boar1", "boar3")}),
    row(Animal::Boar, 5, {run("boar1", "boar4")}),
    row(Animal::Boar, 6, {run("boar1", "boar5")}),
    row(Animal::Boar, 7, {run("boar1", "boar6")}),
};

static_assert(validRows<LevelController>(kFields, kRows));

}  // namespace

void LevelController::describe(engine::Binding<LevelController>& b) {
  b.name("LevelController");
  bindFields(b);
}

std::span<const SetupField<LevelController>> LevelController::fields() {
  return kFields;
}

const SetupRules& LevelController::rules() {
  static const SetupRules rules{Evaluation::FirstPerGroup, false, kRows};
  return rules;
}

}  // namespace level
