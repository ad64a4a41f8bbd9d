/*
 * Runs SqliteStore against real files in a temporary folder: damaged or foreign contents, file
 * modes, paths that cannot be opened and writes that cannot be completed. Helpers build the bytes
 * of a database with its companion files, which the parameterized tests put in the save's place
 * before opening it. Most tests then close the store and open it again, since only a second open
 * shows what reached the disk; the first store has to be released before that, because a save in
 * use is refused. The umask, the file size limit and a signal handler are changed for the whole
 * process, so the tests that touch them put them back.
 */
#include "platform/store/sqlite_store.h"
#include "platform/store/store.h"
#include "tests/store/test_files.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <signal.h>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

// Sections: damaged files, file permissions, open errors, write errors.

namespace store {
namespace {

namespace fs = std::filesystem;
using store_test::readBytes;
using store_test::TempDir;
using store_test::writeBytes;

// Suffix ("", "-wal", "-shm") to the bytes of one file of a database.
using FileSet = std::map<std::string, std::string>;

// The same seed gives the same bytes on every run and platform, since the standard fixes the
// output of std::mt19937, so a failing case can be repeated exactly.
std::string noise(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// Runs SQL on a database outside the store, as another program would.
void runSql(const fs::path& file, const std::string& sql, bool keepLog = false) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // When its last connection closes, SQLite normally copies the log into the database and deletes
  // it. This switch leaves the "-wal" file behind, as after a crash.
  if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  char* error = nullptr;
  // `error` stays null on success and is streamed only on failure; sqlite3_free accepts null.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

FileSet filesOf(const fs::path& file) {
  FileSet files;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    // A file that does not exist gets no entry, which keeps it distinct from an empty one.
    if (fs::exists(file.string() + suffix)) files[suffix] = readBytes(file.string() + suffix);
  }
  return files;
}

// A real save of 200 keys, several pages long, closed cleanly so that all of it is in one file.
std::string realSave(const fs::path& scratch) {
  const fs::path file = scratch / "real.db";
  {
    // The inner scope closes the store before the file is read; while it is open, recent writes
    // may still be in the log alone.
    std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
    for (int i = 0; i < 200; ++i)
      store->setString("Key" + std::to_string(i), std::string(100, 'v'));
  }
  return readBytes(file);
}

// The table as the game creates it, so that only the marker in the header differs.
const char* kOurTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER CHECK(int_value BETWEEN "
    "-2147483648 AND 2147483647), text_value TEXT, CHECK((int_value IS NULL) <> (text_value IS "
    "NULL))) STRICT, WITHOUT ROWID;";

// Works in the scratch folder under another name, so that no leftover of the building step lies
// beside the save under test.
FileSet foreignDatabase(const fs::path& scratch, const std::string& sql, bool keepLog = false) {
  const fs::path file = scratch / "foreign.db";
  runSql(file, sql, keepLog);
  return filesOf(file);
}

// ---- Damaged files ----
struct DamagedCase {
  const char* name;
  // Returns the files to place under the save's name; a case may use `scratch` to build a real
  // database first.
  std::function<FileSet(const fs::path& scratch)> make;
};

class DamagedSaveTest : public ::testing::TestWithParam<DamagedCase> {};

std::vector<fs::path> asideFiles(const fs::path& dir) {
  // The time stamp may be followed by a number such as "-1". The whole name has to match, so a
  // companion ending in "-wal" or "-shm" is not counted and one set of files moved aside gives one
  // result.
  static const std::regex kAside(R"(progress\.db\.corrupt-\d{8}T\d{6}Z(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (std::regex_match(entry.path().filename().string(), kAside)) found.push_back(entry.path());
  }
  return found;
}

TEST_P(DamagedSaveTest, IsKeptAsideByteForByteAndANewSaveStarts) {
  TempDir dir;
  // A subfolder, because the directory listings below do not descend into it and so see just the
  // save and what was moved aside.
  const fs::path scratch = dir.path() / "scratch";
  fs::create_directory(scratch);
  const fs::path file = dir.path() / "progress.db";
  const FileSet damaged = GetParam().make(scratch);
  for (const auto& [suffix, bytes] : damaged) writeBytes(file.string() + suffix, bytes);

  std::string notice;
  std::unique_ptr<SqliteStore> store = SqliteStore::open(file, &notice);

  const std::vector<fs::path> aside = asideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u) << notice;
  EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
  EXPECT_NE(notice.find(aside[0].string()), std::string::npos) << notice;
  // The notice has to fit on one line, like a log entry.
  EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
  std::vector<std::string> keptSuffixes;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    const std::string asideName = aside[0].filename().string();
    // What follows the aside name is the companion's suffix, and the main file gives "".
    // Collecting every such name shows extra files as well as lost ones.
    if (name.starts_with(asideName)) keptSuffixes.push_back(name.substr(asideName.size()));
  }
  std::sort(keptSuffixes.begin(), keptSuffixes.end());
  std::vector<std::string> damagedSuffixes;
  // These need no sorting, as a std::map is walked in key order: "", "-shm", "-wal".
  for (const auto& entry : damaged) damagedSuffixes.push_back(entry.first);
  EXPECT_EQ(keptSuffixes, damagedSuffixes);
  for (const auto& [suffix, bytes] : damaged) {
    SCOPED_TRACE("file suffix \"" + suffix + "\"");
    ASSERT_TRUE(fs::exists(aside[0].string() + suffix));
    // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
    EXPECT_TRUE(readBytes(aside[0].string() + suffix) == bytes);
  }

  // The real saves that were damaged held Key1, so finding it here would mean that old contents
  // had leaked into the new save.
  EXPECT_FALSE(store->hasKey("Key1"));
  store->setInt("Cash", 250);
  store.reset();
  // `notice` still holds the first message, so this also checks that an open with nothing to tell
  // clears it.
  store = SqliteStore::open(file, &notice);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(store->getInt("Cash"), 250);
  // The new save must be recognised as valid; otherwise this open would have moved it aside too.
  EXPECT_EQ(asideFiles(dir.path()).size(), 1u);
}

// The cases go from bytes that are no database, through damaged saves, to sound databases that are
// not this game's save. The last three each change one thing: the application id, the format
// version or the table's columns. All of them must end the same way, with the files kept and a new
// save begun.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveTest,
    ::testing::Values(
        DamagedCase{"Garbage",
                    [](const fs::path&) {
                      return FileSet{{"", noise(8192, 1)}};
                    }},
        DamagedCase{"GarbageWithItsLog",
                    [](const fs::path&) {
                      return FileSet{{"", noise(8192, 2)}, {"-wal", noise(5000, 3)}};
                    }},
        DamagedCase{"TruncatedSave",
                    [](const fs::path& scratch) {
                      // A database is made of whole pages whose size is a power of two from 512
                      // bytes up, so half of it plus 100 bytes ends inside a page whatever the
                      // page size.
                      const std::string save = realSave(scratch);
                      return FileSet{{"", save.substr(0, save.size() / 2 + 100)}};
                    }},
        DamagedCase{"SaveCutInsideItsHeader",
                    [](const fs::path& scratch) {
                      // SQLite's header is 100 bytes long. Sixty of them still begin with its
                      // signature, so a look at the first bytes alone would take this for a
                      // database.
                      return FileSet{{"", realSave(scratch).substr(0, 60)}};
                    }},
        DamagedCase{"SaveWithOverwrittenPages",
                    [](const fs::path& scratch) {
                      std::string save = realSave(scratch);
                      // With 4096-byte pages this spares the first page and ruins the next two, so
                      // the header still looks right and the damage shows only when later pages
                      // are read. The 200 values of 100 bytes make the file long enough for the
                      // length to stay the same.
                      save.replace(4096, 8192, noise(8192, 4));
                      return FileSet{{"", save}};
                    }},
        DamagedCase{"OtherProgramsDatabase",
                    [](const fs::path& scratch) {
                      return foreignDatabase(scratch,
                                             "CREATE TABLE scores(player TEXT, points INTEGER);"
                                             "INSERT INTO scores VALUES('ann', 3);");
                    }},
        DamagedCase{"OtherProgramsDatabaseWithUnfoldedLog",
                    [](const fs::path& scratch) {
                      // The table and its row are still in the log when the connection closes, so
                      // the main file alone would lose them: the log has to move aside together
                      // with it.
                      return foreignDatabase(scratch,
                                             "PRAGMA journal_mode = WAL;"
                                             "CREATE TABLE scores(player TEXT, points INTEGER);"
                                             "INSERT INTO scores VALUES('ann', 3);",
                                             true);
                    }},
        DamagedCase{"OurTableUnderAnotherApplicationId",
                    [](const fs::path& scratch) {
                      // Table and version are right and the application id alone differs, so a
                      // matching table does not make a file ours.
                      return foreignDatabase(scratch, std::string(kOurTable) +
                                                          "PRAGMA application_id = 42;"
                                                          "PRAGMA user_version = 1;");
                    }},
        DamagedCase{"NewerSaveFormat",
                    [](const fs::path& scratch) {
                      // Id and table are right but the version is 2 where this store's is 1: a
                      // newer format is set aside, not opened and written to by older code.
                      return foreignDatabase(scratch, std::string(kOurTable) +
                                                          "PRAGMA application_id = 1397639252;"
                                                          "PRAGMA user_version = 2;");
                    }},
        DamagedCase{"OurMarkerOnAnotherTable",
                    [](const fs::path& scratch) {
                      // Id and version are right but the columns are not, so the marker alone is
                      // not enough either.
                      return foreignDatabase(scratch,
                                             "CREATE TABLE entries(key TEXT, value BLOB);"
                                             "PRAGMA application_id = 1397639252;"
                                             "PRAGMA user_version = 1;");
                    }}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// A zero-length file is an empty database: nothing to keep, so no file is moved aside.
TEST(SqliteStoreFile, ZeroLengthFileBecomesANewSaveInPlace) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  writeBytes(file, "");
  // Starts non-empty so that the check below proves open() clears it.
  std::string notice = "unset";
  std::unique_ptr<SqliteStore> store = SqliteStore::open(file, &notice);
  EXPECT_EQ(notice, "");
  EXPECT_TRUE(asideFiles(dir.path()).empty());
  store->setInt("Cash", 5);
  store.reset();
  EXPECT_EQ(SqliteStore::open(file)->getInt("Cash"), 5);
}

TEST(SqliteStoreFile, DamagedFilesNeverReplaceEarlierOnes) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  // Different seeds, so that a file overwritten by a later one shows up as missing bytes.
  const std::vector<std::string> damaged = {noise(4096, 10), noise(4096, 11), noise(4096, 12)};
  for (const std::string& bytes : damaged) {
    writeBytes(file, bytes);
    std::string notice;
    // The returned store is dropped at once, which closes the new save and lets the next round
    // overwrite it. The rounds can fall within the same second, where the time stamp alone would
    // give the same aside name twice.
    SqliteStore::open(file, &notice);
    EXPECT_NE(notice, "");
  }
  std::vector<std::string> kept;
  for (const fs::path& aside : asideFiles(dir.path())) kept.push_back(readBytes(aside));
  // Directory order is unspecified, so both lists are sorted and compared by content.
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> expected = damaged;
  std::sort(expected.begin(), expected.end());
  EXPECT_TRUE(kept == expected);
}

// ---- File permissions ----
mode_t modeOf(const fs::path& file) {
  struct stat info {};
  // stat follows a link, so for a linked path this is the mode of the target.
  EXPECT_EQ(stat(file.c_str(), &info), 0) << file;
  // st_mode also holds the file type; the mask leaves the permission bits.
  return info.st_mode & 0777;
}

TEST(SqliteStoreFile, FilesAreReadableByTheUserOnlyWhateverTheUmask) {
  TempDir dir;
  // The folder "new" does not exist yet, so open() has to create it as well.
  const fs::path file = dir.path() / "new" / "progress.db";
  // With no umask, nothing but the store itself can keep the group and others out. The old mask
  // comes back only after the write, so that the log is also created under mask 0.
  const mode_t previous = umask(0);
  std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
  store->setInt("Cash", 1);
  umask(previous);
  EXPECT_EQ(modeOf(file), 0600u);
  // Checked while the store is open, because a clean close may delete the log.
  ASSERT_TRUE(fs::exists(file.string() + "-wal"));
  EXPECT_EQ(modeOf(file.string() + "-wal"), 0600u);
  EXPECT_FALSE(fs::exists(file.string() + "-shm"));
}

TEST(SqliteStoreFile, ExistingSaveIsMadePrivate) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  // The temporary store closes at the end of the statement, so the mode is changed on a save no
  // one has open.
  SqliteStore::open(file)->setInt("Cash", 1);
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
  EXPECT_EQ(modeOf(file), 0600u);
  EXPECT_EQ(store->getInt("Cash"), 1);
}

// A save path that is a link to someone's file: the file keeps its bytes and its mode.
TEST(SqliteStoreFile, ALinkedForeignFileKeepsItsModeAndBytes) {
  TempDir dir;
  const fs::path theirs = dir.path() / "notes.txt";
  writeBytes(theirs, "shopping: bread, milk\n");
  // Set explicitly, since the mode writeBytes leaves depends on the umask.
  ASSERT_EQ(chmod(theirs.c_str(), 0644), 0);
  const fs::path file = dir.path() / "progress.db";
  fs::create_symlink(theirs, file);
  std::string notice;
  std::unique_ptr<SqliteStore> store = SqliteStore::open(file, &notice);
  EXPECT_NE(notice.find("not a valid save"), std::string::npos) << notice;
  // Making the save private before checking its contents would have changed this file through the
  // link.
  EXPECT_EQ(modeOf(theirs), 0644u);
  EXPECT_EQ(readBytes(theirs), "shopping: bread, milk\n");
  store->setInt("Cash", 1);
  // Were the link still in place, this would report the 0644 of the file it points to.
  EXPECT_EQ(modeOf(file), 0600u) << "the new save in the link's place is private";
}

// A file that is not a save is kept aside as it was, mode included.
TEST(SqliteStoreFile, AForeignFileMovedAsideKeepsItsMode) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  writeBytes(file, "not a database at all");
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
  const std::vector<fs::path> aside = asideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  // The mode is tightened on the new save alone; the file moved aside keeps what it had.
  EXPECT_EQ(modeOf(aside[0]), 0644u);
  EXPECT_EQ(modeOf(file), 0600u);
}

// ---- Open errors ----
struct OpenErrorCase {
  const char* name;
  std::function<fs::path(const fs::path& dir)> make;  // returns the path to open
  // A part of the expected message, not the whole, since the message also names the path.
  const char* reason;
};

class SqliteStoreOpenErrorTest : public ::testing::TestWithParam<OpenErrorCase> {};

TEST_P(SqliteStoreOpenErrorTest, ThrowsNamingThePathAndTheReason) {
  TempDir dir;
  const fs::path file = GetParam().make(dir.path());
  // Caught by hand because EXPECT_THROW would check the type but not the text.
  try {
    SqliteStore::open(file);
    FAIL() << "opened " << file;
  } catch (const StoreError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
  }
}

// The folder without write access is /proc/self, because Linux lets no one create files there. A
// folder with its write permission removed would not stop a test run as root.
INSTANTIATE_TEST_SUITE_P(
    Paths, SqliteStoreOpenErrorTest,
    ::testing::Values(OpenErrorCase{"PathIsADirectory",
                                    [](const fs::path& dir) {
                                      fs::create_directory(dir / "progress.db");
                                      return dir / "progress.db";
                                    },
                                    "unable to open database file (Is a directory)"},
                      OpenErrorCase{
                          "DirectoryNotWritable",
                          [](const fs::path&) { return fs::path("/proc/self/progress.db"); },
                          "the folder /proc/self is not writable"},
                      OpenErrorCase{"ParentIsAFile",
                                    [](const fs::path& dir) {
                                      // A plain file stands where the save's folder should be, so
                                      // creating that folder fails before any database is opened.
                                      writeBytes(dir / "saves", "not a directory");
                                      return dir / "saves" / "progress.db";
                                    },
                                    "cannot create its directory"}),
    [](const ::testing::TestParamInfo<OpenErrorCase>& info) {
      return std::string(info.param.name);
    });

// A second game on the same save would work from its own copy of the values and undo the first
// game's progress.
TEST(SqliteStoreFile, SaveInUseIsRefusedAndTheFirstStoreCarriesOn) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  std::unique_ptr<SqliteStore> first = SqliteStore::open(file);
  try {
    SqliteStore::open(file);
    // A non-fatal failure, so the test goes on to check the first store either way.
    ADD_FAILURE() << "opened a save in use";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("locked"), std::string::npos) << error.what();
  }
  // The refused open must not have released the first store's lock or disturbed its files, so this
  // write has to succeed and last.
  first->setInt("Cash", 4);
  first.reset();
  EXPECT_EQ(SqliteStore::open(file)->getInt("Cash"), 4);
}

// ---- Write errors ----
// A file size limit makes the log's growth fail just as a full disk does.
TEST(SqliteStoreFile, WriteThatCannotBeSavedThrowsAndKeepsTheOldValue) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
  // Gives the failing write an old value to keep, and makes sure the log exists for its size to be
  // read below.
  store->setString("Notes", "old");

  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the store can report.
  sighandler_t previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit tight = previous;
  // Only the soft limit changes, so it can be raised again without privileges. It leaves 4096
  // bytes of growth, while the value written next needs about 200000.
  tight.rlim_cur = fs::file_size(file.string() + "-wal") + 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  std::string message;
  try {
    store->setString("Notes", std::string(200000, 'n'));
  } catch (const StoreError& error) {
    // If nothing is thrown the message stays empty and the checks on it fail.
    message = error.what();
  }
  // Restored before any expectation runs, because the limit covers every file the process writes,
  // a redirected test log included.
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);

  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find("\"Notes\""), std::string::npos) << message;
  EXPECT_EQ(store->getString("Notes"), "old");
  // A failed write must not spoil the log for later ones: this small value has to be saved, and
  // after reopening it must stand beside the old text.
  store->setInt("Cash", 3);
  store.reset();
  store = SqliteStore::open(file);
  EXPECT_EQ(store->getString("Notes"), "old");
  EXPECT_EQ(store->getInt("Cash"), 3);
}

TEST(SqliteStoreFile, RemovedFileMakesWritesAndFlushThrow) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
  store->setInt("Cash", 9);
  // On POSIX an open file lives on after its name is removed, so without a check of its own the
  // store would go on writing, with no error, to data that is gone once it closes.
  fs::remove(file);
  fs::remove(file.string() + "-wal");

  // Each operation has to notice the removal by itself, flush included, though it carries no new
  // value.
  for (const auto& write : std::vector<std::function<void()>>{
           [&] { store->setInt("Cash", 10); }, [&] { store->setString("Name", "x"); },
           [&] { store->flush(); }}) {
    try {
      write();
      ADD_FAILURE() << "the write went to a removed file";
    } catch (const StoreError& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("removed"), std::string::npos) << error.what();
    }
  }
  // Reads still answer with the last value saved, and neither refused write may show: not the 10,
  // nor the key "Name".
  EXPECT_EQ(store->getInt("Cash"), 9);
  EXPECT_FALSE(store->hasKey("Name"));
}

// Only a crash may leave writes in the log: a clean close folds them into the file, so a copy of
// the save put back later is read as it is, not with the old log replayed over it.
TEST(SqliteStoreFile, ACleanCloseLeavesNoLogToReplayOverARestoredSave) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  const fs::path wal = file.string() + "-wal";
  SqliteStore::open(file)->setInt("Cash", 100);
  // Taken after the temporary store has closed, so the main file alone holds the whole save.
  const std::string backup = readBytes(file);

  std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
  EXPECT_EQ(store->getInt("Cash"), 100);
  store->setInt("Cash", 5000);
  store->setString("Gun7", "true");
  store.reset();
  std::error_code ignored;
  // A missing log counts as size 0, so deleting it and emptying it both pass.
  EXPECT_EQ(fs::exists(wal) ? fs::file_size(wal, ignored) : 0u, 0u);
  EXPECT_EQ(SqliteStore::open(file)->getInt("Cash"), 5000);

  // Only the main file is put back, as a user would do it. A log still holding 5000 and Gun7 would
  // be replayed over the backup at the next open.
  writeBytes(file, backup);
  store = SqliteStore::open(file);
  EXPECT_EQ(store->getInt("Cash"), 100);
  EXPECT_FALSE(store->hasKey("Gun7"));
}

}  // namespace
}  // namespace store
