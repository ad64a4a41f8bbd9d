// What the terrain tools share at their ends: the one argument, the folder they write into (made
// when missing), and writing a file with a line naming it when that fails.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace terrain {

// The folder of `program OUTPUT_DIR`, created if need be; none after a usage or folder error,
// already written to standard error.
std::optional<std::filesystem::path> outputFolder(int argc, char** argv, const char* program);

// Writes `bytes` to `file`; false, with the file named on standard error, when it cannot.
bool writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace terrain
