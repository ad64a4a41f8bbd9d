/*
 * Supplies the data that SceneSetupComponent works from; there is no set-up logic here. kFields
 * ties each name to a member and a role, and kRows says which names stay active for an animal and
 * level. When the component wakes, the base class resolves the fields to objects and applies the
 * chosen rows to them.
 */
#include "level/setup/duck_level_controller.h"

namespace level {

namespace {

using progress::Animal;

// The order matters: a run in kRows covers the table positions from its first name to its last.
// Duck10 to Duck12 are positions 9 to 11, so an entry inserted between them would join that run.
constexpr std::array<SetupField<DuckLevelController>, 21> kFields{{
    {"Duck1", FieldRole::Switched, &DuckLevelController::Duck1},
    {"Duck2", FieldRole::Switched, &DuckLevelController::Duck2},
    {"Duck3", FieldRole::Switched, &DuckLevelController::Duck3},
    {"Duck4", FieldRole::Switched, &DuckLevelController::Duck4},
    {"Duck5", FieldRole::Switched, &DuckLevelController::Duck5},
    {"Duck6", FieldRole::Switched, &DuckLevelController::Duck6},
    {"Duck7", FieldRole::Switched, &DuckLevelController::Duck7},
    {"Duck8", FieldRole::Switched, &DuckLevelController::Duck8},
    {"Duck9", FieldRole::Switched, &DuckLevelController::Duck9},
    {"Duck10", FieldRole::Switched, &DuckLevelController::Duck10},
    {"Duck11", FieldRole::Switched, &DuckLevelController::Duck11},
    {"Duck12", FieldRole::Switched, &DuckLevelController::Duck12},
    {"Stag1", FieldRole::Switched, &DuckLevelController::Stag1},
    {"Stag2", FieldRole::Switched, &DuckLevelController::Stag2},
    {"Stag3", FieldRole::Switched, &DuckLevelController::Stag3},
    {"Stag4", FieldRole::Switched, &DuckLevelController::Stag4},
    {"Stag5", FieldRole::Switched, &DuckLevelController::Stag5},
    {"Stag6", FieldRole::Switched, &DuckLevelController::Stag6},
    {"Stag7", FieldRole::Switched, &DuckLevelController::Stag7},
    {"DuckTree", FieldRole::Switched, &DuckLevelController::DuckTree},
    {"StagTree", FieldRole::Switched, &DuckLevelController::StagTree},
}};

// Rows of one animal must stay adjacent, because a change of animal starts a new group. Within a
// group the first row whose flag is 1 wins, so with Duck 5 and Duck 8 both set, Duck 5 applies:
// Duck1 to Duck3, Duck10 to Duck12 and StagTree go on, and the rest, DuckTree included, go off. If
// a Stag flag is set too, its row applies afterwards and switches the ducks off again.
constexpr std::array kRows{
    row(Animal::Duck, 1, Fog::On, {run("Duck1", "Duck3"), run("DuckTree")}),
    row(Animal::Duck, 2, Fog::On, {run("Duck1", "Duck4"), run("DuckTree")}),
    row(Animal::Duck, 3, Fog::On, {run("Duck1", "Duck6"), run("DuckTree")}),
    row(Animal::Duck, 4, {run("Duck1", "Duck4"), run("StagTree")}),
    row(Animal::Duck, 5, {run("Duck1", "Duck3"), run("Duck10", "Duck12"), run("StagTree")}),
    row(Animal::Duck, 6, Fog::On, {run("Duck1", "Duck6"), run("Duck9", "Duck12"), run("DuckTree")}),
    row(Animal::Duck, 7, {run("Duck3", "Duck10"), run("StagTree")}),
    row(Animal::Duck, 8, {run("Duck1", "Duck12"), run("StagTree")}),
    row(Animal::Stag, 2, {run("Stag1", "Stag4"), run("StagTree")}),
    row(Animal::Stag, 5, {run("Stag1", "Stag5"), run("StagTree")}),
    row(Animal::Stag, 8, {run("Stag1", "Stag7"), run("StagTree")}),
};

// Checked while compiling, so rows that validRows rejects stop the build instead of failing in a
// running scene.
static_assert(validRows<DuckLevelController>(kFields, kRows));

}  // namespace

void DuckLevelController::describe(engine::Binding<DuckLevelController>& b) {
  b.name("DuckLevelController");
  bindFields(b);
}

std::span<const SetupField<DuckLevelController>> DuckLevelController::fields() {
  return kFields;
}

const SetupRules& DuckLevelController::rules() {
  static const SetupRules rules{Evaluation::FirstPerGroup, false, kRows};
  return rules;
}

}  // namespace level
