/*
 * Holds the set-up data of one scene as two compile-time tables. kFields ties each scene field
 * name to a member and a role, and kRows names those fields to say what each stag or rabbit level
 * turns on and where the player stands. A static_assert checks the rows against the fields, and
 * fields() and rules() hand both tables to the SceneSetupComponent base.
 */
#include "level/setup/stag_instantiate.h"

namespace level {

namespace {

using progress::Animal;

// The order matters: a run covers the switched fields between its two ends, counted within that
// role. A field inserted between Stag1 and Stag6 would join each run that spans them.
constexpr std::array<SetupField<StagInstantiate>, 26> kFields{{
    {"Stag1", FieldRole::Switched, &StagInstantiate::Stag1},
    {"Stag2", FieldRole::Switched, &StagInstantiate::Stag2},
    {"Stag3", FieldRole::Switched, &StagInstantiate::Stag3},
    {"Stag4", FieldRole::Switched, &StagInstantiate::Stag4},
    {"Stag5", FieldRole::Switched, &StagInstantiate::Stag5},
    {"Stag6", FieldRole::Switched, &StagInstantiate::Stag6},
    {"Stag7", FieldRole::Switched, &StagInstantiate::Stag7},
    {"Stag8", FieldRole::Switched, &StagInstantiate::Stag8},
    {"Stag9", FieldRole::Switched, &StagInstantiate::Stag9},
    {"Stag10", FieldRole::Switched, &StagInstantiate::Stag10},
    {"Rabbit0", FieldRole::Switched, &StagInstantiate::Rabbit0},
    {"Rabbit1", FieldRole::Switched, &StagInstantiate::Rabbit1},
    {"Rabbit2", FieldRole::Switched, &StagInstantiate::Rabbit2},
    {"Rabbit3", FieldRole::Switched, &StagInstantiate::Rabbit3},
    {"Rabbit4", FieldRole::Switched, &StagInstantiate::Rabbit4},
    {"Rabbit5", FieldRole::Switched, &StagInstantiate::Rabbit5},
    {"Rabbit6", FieldRole::Switched, &StagInstantiate::Rabbit6},
    {"Rabbit7", FieldRole::Switched, &StagInstantiate::Rabbit7},
    {"Rabbit8", FieldRole::Switched, &StagInstantiate::Rabbit8},
    {"Rabbit9", FieldRole::Switched, &StagInstantiate::Rabbit9},
    {"Rabbit10", FieldRole::Switched, &StagInstantiate::Rabbit10},
    {"campoint1", FieldRole::CameraPoint, &StagInstantiate::campoint1},
    {"campoint2", FieldRole::CameraPoint, &StagInstantiate::campoint2},
    {"Rabbitcampoint", FieldRole::CameraPoint, &StagInstantiate::Rabbitcampoint},
    {"Rabbitcampoint2", FieldRole::CameraPoint, &StagInstantiate::Rabbitcampoint2},
    {"player", FieldRole::Player, &StagInstantiate::player},
}};

// Stag level 4 turns on Stag1 to Stag6, Stag8 and Stag10, eight in all, and leaves Stag7 and Stag9
// off with the rabbits. Since every set row applies in this order, the rabbit rows win over the
// stag rows when flags of both are set.
constexpr std::array kRows{
    row(Animal::Stag, 3, "campoint1", {run("Stag1", "Stag2")}),
    row(Animal::Stag, 4, "campoint1", {run("Stag1", "Stag6"), run("Stag8"), run("Stag10")}),
    row(Animal::Stag, 7, "campoint2", {run("Stag1", "Stag8")}),
    row(Animal::Rabbit, 1, "Rabbitcampoint", {run("Rabbit0", "Rabbit1")}),
    row(Animal::Rabbit, 2, "Rabbitcampoint2", {run("Rabbit0"), run("Rabbit4", "Rabbit7")}),
    row(Animal::Rabbit, 4, "Rabbitcampoint", {run("Rabbit0", "Rabbit4")}),
    row(Animal::Rabbit, 6, "Rabbitcampoint2", {run("Rabbit2", "Rabbit10")}),
    row(Animal::Rabbit, 7, "Rabbitcampoint2", {run("Rabbit0", "Rabbit10")}),
};

// A misspelt name, a reversed run or a repeated flag stops the build here. The class is spelled
// out because it cannot be deduced from a std::array argument.
static_assert(validRows<StagInstantiate>(kFields, kRows));

}  // namespace

void StagInstantiate::describe(engine::Binding<StagInstantiate>& b) {
  b.name("StagInstantiate");
  bindFields(b);
}

std::span<const SetupField<StagInstantiate>> StagInstantiate::fields() {
  return kFields;
}

// The rules hold only a span over kRows, which is sound because kRows has static storage.
const SetupRules& StagInstantiate::rules() {
  static const SetupRules rules{Evaluation::EveryRow, true, kRows};
  return rules;
}

}  // namespace level
