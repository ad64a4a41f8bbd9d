#pragma once

#include <filesystem>

namespace store {

// Where the game keeps its save: "$XDG_DATA_HOME/sniper-hunt/progress.db", or
// "$HOME/.local/share/sniper-hunt/progress.db" when XDG_DATA_HOME is unset, empty or relative
// (the XDG base directory rules ignore a relative one). Throws StoreError when neither gives a
// directory.
std::filesystem::path defaultStorePath();

}  // namespace store
