// The --flag option of sniper-hunt and hunt-sim: a level started as its level button starts it.
// A flag that no level button sets is refused with the list of those that are.
#pragma once

#include "menus/level_buttons.h"

#include <span>
#include <string>
#include <string_view>

namespace app {

// The button that sets `flag`; null, with `problem` naming the flag and listing every level
// flag, when there is none.
const menus::LevelButton* levelOfFlag(std::span<const menus::LevelButton> buttons,
                                      std::string_view flag, std::string& problem);

}  // namespace app
