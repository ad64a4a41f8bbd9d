/*
 * Looks a level flag up among the buttons; the result points into the caller's span, so it is
 * valid only as long as those buttons are.
 */
#include "app/flag_option.h"

namespace app {

const menus::LevelButton* levelOfFlag(std::span<const menus::LevelButton> buttons,
                                      std::string_view flag, std::string& problem) {
  if (const menus::LevelButton* b = menus::findLevelButton(buttons, flag)) return b;
  problem = "no level scene plays the flag " + std::string(flag) + "; the level flags are";
  for (const menus::LevelButton& b : buttons) problem += " " + b.flag;
  return nullptr;
}

}  // namespace app
