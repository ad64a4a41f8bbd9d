#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace store {

// The suffixes ("-wal", "-shm", "-journal") of the files SQLite keeps beside `file` that exist
// now: taken before opening, since opening a damaged file can create an empty log.
std::vector<std::string> presentCompanions(const std::filesystem::path& file);

// Renames a save that is not a valid store to "<file>.corrupt-<UTC time>", with its companions
// (`companions`, and any other that holds data) beside it under the same new name, so that
// nothing the player had is lost; an empty companion that only the failed open created is
// removed. Never replaces an existing file: a name already taken gets a counter ("...Z-1").
// Returns the new path of the main file; throws StoreError naming both paths when a rename fails.
std::filesystem::path moveCorruptFileAside(const std::filesystem::path& file,
                                           const std::vector<std::string>& companions);

}  // namespace store
