/*
 * Builds the save's path from environment variables; it neither creates the directories nor checks
 * that they exist.
 */
#include "platform/store/store_path.h"

#include "platform/store/store.h"

#include <cstdlib>

namespace store {

std::filesystem::path defaultStorePath() {
  const std::filesystem::path file = std::filesystem::path("sniper-hunt") / "progress.db";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty XDG_DATA_HOME makes an empty path, which is not absolute, so it falls through to
  // HOME.
  if (dataHome && std::filesystem::path(dataHome).is_absolute()) return dataHome / file;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / file;
  throw StoreError(
      "cannot find a place for the save: neither HOME nor an absolute XDG_DATA_HOME is set");
}

}  // namespace store
