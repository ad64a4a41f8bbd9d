/*
 * Holds the stag and wolf rows together with the camera point each one moves the player to. The
 * base class sorts the fields by role on waking, then moves the player and switches the animals.
 * Camera points and the player are not Switched fields, so a row never deactivates them.
 */
#include "level/setup/level_controller_snow.h"

namespace level {

namespace {

using progress::Animal;

constexpr std::array<SetupField<Level_Controller_Snow>, 13> kFields{{
    {"Stag1", FieldRole::Switched, &Level_Controller_Snow::Stag1},
    {"Stag2", FieldRole::Switched, &Level_Controller_Snow::Stag2},
    {"Stag3", FieldRole::Switched, &Level_Controller_Snow::Stag3},
    {"Stag4", FieldRole::Switched, &Level_Controller_Snow::Stag4},
    {"Wolf1", FieldRole::Switched, &Level_Controller_Snow::Wolf1},
    {"Wolf2", FieldRole::Switched, &Level_Controller_Snow::Wolf2},
    {"Wolf3", FieldRole::Switched, &Level_Controller_Snow::Wolf3},
    {"Wolf4", FieldRole::Switched, &Level_Controller_Snow::Wolf4},
    {"Wolf5", FieldRole::Switched, &Level_Controller_Snow::Wolf5},
    {"Wolf6", FieldRole::Switched, &Level_Controller_Snow::Wolf6},
    {"stagcampoint", FieldRole::CameraPoint, &Level_Controller_Snow::stagcampoint},
    {"WolfCamPoint", FieldRole::CameraPoint, &Level_Controller_Snow::WolfCamPoint},
    {"playerTransform", FieldRole::Player, &Level_Controller_Snow::playerTransform},
}};

// Wolf 5 keeps wolves 1 to 4 and 6, leaving Wolf5 off. The camera name must match a CameraPoint
// entry in kFields, because the player is moved by looking that name up.
constexpr std::array kRows{
    row(Animal::Stag, 1, "stagcampoint", {run("Stag1", "Stag2")}),
    row(Animal::Stag, 6, "stagcampoint", {run("Stag1", "Stag4")}),
    row(Animal::Wolf, 5, "WolfCamPoint", {run("Wolf1", "Wolf4"), run("Wolf6")}),
    row(Animal::Wolf, 7, "WolfCamPoint", {run("Wolf1", "Wolf6")}),
};

static_assert(validRows<Level_Controller_Snow>(kFields, kRows));

}  // namespace

void Level_Controller_Snow::describe(engine::Binding<Level_Controller_Snow>& b) {
  b.name("Level_Controller_Snow");
  bindFields(b);
}

std::span<const SetupField<Level_Controller_Snow>> Level_Controller_Snow::fields() {
  return kFields;
}

const SetupRules& Level_Controller_Snow::rules() {
  // With EveryRow, all rows whose flag is 1 apply in table order and the last one decides. If Stag
  // 1 and Wolf 7 are both set, the player ends at WolfCamPoint with six wolves on and the stags
  // off.
  static const SetupRules rules{Evaluation::EveryRow, false, kRows};
  return rules;
}

}  // namespace level
