// The last flush of a run: a failure is one reported line and an exit status, never an abort.
#include "app/final_flush.h"

#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "tests/store/memory_backed_store.h"
#include "tests/store/test_files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// A store whose flush fails as it does on a full disk.
class FullDiskStore final : public store_test::MemoryBackedStore {
 public:
  void flush() override { throw store::StoreError("save store /data/progress.db: disk is full"); }
};

struct FlushCase {
  int scriptStatus;
  bool flushFails;
  int exitStatus;
};

class FinalFlush : public testing::TestWithParam<FlushCase> {};

TEST_P(FinalFlush, KeepsAFailedRunsStatusElseReportsTheStore) {
  const FlushCase c = GetParam();
  FullDiskStore full;
  store::MemoryStore fine;
  store::Store& store = c.flushFails ? static_cast<store::Store&>(full) : fine;
  std::ostringstream err;
  EXPECT_EQ(app::flushAtExit(store, c.scriptStatus, "hunt-sim", err), c.exitStatus);
  EXPECT_EQ(err.str(),
            c.flushFails ? "hunt-sim: save store /data/progress.db: disk is full\n" : "");
}

INSTANTIATE_TEST_SUITE_P(Statuses, FinalFlush,
                         testing::Values(FlushCase{0, false, 0}, FlushCase{1, false, 1},
                                         FlushCase{2, false, 2},
                                         FlushCase{0, true, app::kStoreFailureStatus},
                                         FlushCase{1, true, 1}, FlushCase{2, true, 2}));

// A save file renamed or deleted while the run read it: the real store's flush fails, and the
// report names the file.
class VanishedSave : public testing::TestWithParam<bool> {};

TEST_P(VanishedSave, IsAStoreFailureNamingTheFile) {
  const bool rename = GetParam();
  store_test::TempDir dir;
  const std::filesystem::path file = dir.path() / "progress.db";
  auto store = store::SqliteStore::open(file);
  EXPECT_EQ(store->getInt("Cash"), 0);
  if (rename) {
    std::filesystem::rename(file, dir.path() / "moved.db");
  } else {
    std::filesystem::remove(file);
  }
  std::ostringstream err;
  EXPECT_EQ(app::flushAtExit(*store, 0, "hunt-sim", err), app::kStoreFailureStatus);
  const std::string line = err.str();
  EXPECT_EQ(line.rfind("hunt-sim: ", 0), 0u) << line;
  EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  EXPECT_NE(line.find("removed or replaced"), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
}

INSTANTIATE_TEST_SUITE_P(RenamedOrDeleted, VanishedSave, testing::Bool());

}  // namespace
