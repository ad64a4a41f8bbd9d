/*
 * Moves a damaged database and its SQLite side files to an unused name. presentCompanions() has to
 * run before the database is opened; moveCorruptFileAside() uses that list to tell side files that
 * were already there from empty ones that appeared since. The renames run one by one, main file
 * first, so a failure part way leaves the earlier ones moved.
 */
#include "platform/store/corrupt_file.h"

#include "platform/store/store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace store {
namespace {

namespace fs = std::filesystem;

// The files SQLite keeps beside a database; they belong to its content and move with it.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& file, const char* suffix) {
  return file.string() + suffix;
}

// Does not follow symbolic links, so a dangling link counts as present. A path whose status cannot
// be read counts as present too, because only not_found gives false.
bool present(const fs::path& file) {
  std::error_code ignored;
  return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

[[noreturn]] void failRename(const fs::path& from, const fs::path& to, int error) {
  throw StoreError("cannot move damaged save " + from.string() + " aside to " + to.string() + ": " +
                   std::strerror(error));
}

// False when `to` already exists. A plain rename would replace it.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) failRename(from, to, errno);
  // A file system without RENAME_NOREPLACE: link() refuses an existing name as well.
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return false;
    failRename(from, to, errno);
  }
  // Until this unlink both names lead to the same file, so a failure here leaves the data
  // reachable under either.
  if (::unlink(from.c_str()) != 0) failRename(from, to, errno);
  return true;
}

}  // namespace

std::vector<std::string> presentCompanions(const fs::path& file) {
  std::vector<std::string> found;
  for (const char* companion : kCompanions) {
    if (present(withSuffix(file, companion))) found.emplace_back(companion);
  }
  return found;
}

fs::path moveCorruptFileAside(const fs::path& file, const std::vector<std::string>& companions) {
  const std::string base = file.string() + ".corrupt-" + utcStamp();
  for (int attempt = 0;; ++attempt) {
    const fs::path aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    // The companion names are tested before the main file moves, because after that the group can
    // no longer switch to another name.
    bool companionTaken = false;
    for (const char* companion : kCompanions)
      companionTaken |= present(withSuffix(aside, companion));
    if (companionTaken || !renameNoReplace(file, aside)) continue;
    for (const char* companion : kCompanions) {
      const fs::path from = withSuffix(file, companion);
      if (!present(from)) continue;
      const bool wasThere =
          std::find(companions.begin(), companions.end(), companion) != companions.end();
      std::error_code error;
      // Removal needs a size that was read and is zero; a companion from the list moves even when
      // empty.
      if (!wasThere && fs::file_size(from, error) == 0 && !error) {
        fs::remove(from, error);
        continue;
      }
      const fs::path to = withSuffix(aside, companion);
      // The name was free when tested above, so a clash now throws instead of trying the next
      // counter.
      if (!renameNoReplace(from, to)) failRename(from, to, EEXIST);
    }
    return aside;
  }
}

}  // namespace store
