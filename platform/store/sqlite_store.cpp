#include "platform/store/sqlite_store.h"

#include "platform/store/corrupt_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

// Sections: file format, errors, recognising a save, opening, reads and writes.

namespace store {
namespace {

namespace fs = std::filesystem;

// ---- File format ----
// "SNHT" in the header's application id marks the file as this game's save; user_version counts
// changes of the table below.
constexpr int32_t kApplicationId = 0x534E4854;
constexpr int32_t kSchemaVersion = 1;
// Compared as stored text to recognise our own table. STRICT and the checks keep every row a
// valid value, so loading needs no further checks.
constexpr const char* kCreateTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER CHECK(int_value BETWEEN "
    "-2147483648 AND 2147483647), text_value TEXT, CHECK((int_value IS NULL) <> (text_value IS "
    "NULL))) STRICT, WITHOUT ROWID";
constexpr const char* kSetInt =
    "INSERT INTO entries(key, int_value, text_value) VALUES(?1, ?2, NULL) ON CONFLICT(key) DO "
    "UPDATE SET int_value = excluded.int_value, text_value = NULL";
constexpr const char* kSetString =
    "INSERT INTO entries(key, int_value, text_value) VALUES(?1, NULL, ?2) ON CONFLICT(key) DO "
    "UPDATE SET int_value = NULL, text_value = excluded.text_value";
constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm"};
constexpr const char* kMovedWhy = "the file was removed or replaced while the game was running";

// ---- Errors ----
std::string reason(sqlite3* db, int code) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  const int osError = db ? sqlite3_system_errno(db) : 0;
  if (osError != 0) text += std::string(" (") + std::strerror(osError) + ")";
  return text;
}

[[noreturn]] void fail(const fs::path& file, const std::string& what, const std::string& why) {
  throw StoreError("save store " + file.string() + ": " + what + ": " + why);
}

// SQLite says only "unable to open database file (No such file or directory)" when the folder
// of a new save refuses new files (read-only, a read-only file system, a pseudo file system):
// trying to create the file says which.
std::string whyNotCreated(const fs::path& file, const std::string& sqliteReason) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(file.c_str());
    return sqliteReason;
  }
  const int why = errno;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return "the folder " + folder.string() + " is not writable" +
         (why == EROFS ? std::string(": the file system is read-only")
                       : std::string(" (") + std::strerror(why) + ")");
}

void exec(sqlite3* db, const fs::path& file, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(file, std::string("cannot run \"") + sql + "\"", reason(db, code));
}

// Runs a one-row query and hands back its first column as text; the SQLite result code tells
// whether it could be read.
int queryText(sqlite3* db, const char* sql, std::string* value) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      *value = text ? reinterpret_cast<const char*>(text) : "";
      code = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return code;
}

// Makes the save and its companions readable by the user only. Never through a symbolic link:
// the mode of whatever a link points to is not the game's to change. Only regular files.
void restrictPermissions(const fs::path& file) {
  for (const char* suffix : kFileSuffixes) {
    const std::string path = file.string() + suffix;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT || errno == ELOOP) continue;
      fail(path, "cannot make it private", std::strerror(errno));
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool changed = !regular || ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    const int error = errno;
    ::close(fd);
    if (!changed) fail(path, "cannot make it private", std::strerror(error));
  }
}

// ---- Recognising a save ----
// The integrity check reports one problem per line, under a heading; the notice is one line.
std::string oneLine(const std::string& report) {
  constexpr std::string_view kHeading = "*** in database main ***\n";
  std::string text = report.starts_with(kHeading) ? report.substr(kHeading.size()) : report;
  std::replace(text.begin(), text.end(), '\n', ' ');
  constexpr size_t kLongest = 120;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

enum class Kind { kSave, kEmpty, kForeign };

struct Verdict {
  Kind kind;
  std::string why;
};

bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

Verdict inspect(sqlite3* db, const fs::path& file) {
  std::string appId, version, objects, check, table;
  for (auto [sql, value] : {std::pair{"PRAGMA application_id", &appId},
                            {"PRAGMA user_version", &version},
                            {"SELECT count(*) FROM sqlite_schema", &objects}}) {
    const int code = queryText(db, sql, value);
    if (isDamage(code)) return {Kind::kForeign, reason(db, code)};
    if ((code & 0xff) == SQLITE_BUSY) {
      fail(file, "cannot read it", reason(db, code) + ", is the game running already?");
    }
    if (code != SQLITE_OK) fail(file, "cannot read it", reason(db, code));
  }
  // A database without any table or marker (a zero-length file, or one we were killed while
  // creating) holds nothing to keep.
  if (appId == "0" && version == "0" && objects == "0") return {Kind::kEmpty, {}};
  if (appId != std::to_string(kApplicationId)) {
    return {Kind::kForeign, "an SQLite database of another program (application id " + appId + ")"};
  }
  if (version != std::to_string(kSchemaVersion)) {
    return {Kind::kForeign, "a save of format version " + version + ", this game reads version " +
                                std::to_string(kSchemaVersion)};
  }
  const int code = queryText(db, "SELECT sql FROM sqlite_schema WHERE name = 'entries'", &table);
  if (code != SQLITE_OK && code != SQLITE_DONE) fail(file, "cannot read it", reason(db, code));
  if (objects != "1" || table != kCreateTable) return {Kind::kForeign, "unexpected tables"};
  const int checkCode = queryText(db, "PRAGMA quick_check", &check);
  if (isDamage(checkCode)) return {Kind::kForeign, reason(db, checkCode)};
  if (checkCode != SQLITE_OK) fail(file, "cannot check it", reason(db, checkCode));
  if (check != "ok") return {Kind::kForeign, "damaged: " + oneLine(check)};
  return {Kind::kSave, {}};
}

}  // namespace

// ---- Opening ----
void SqliteStore::DatabaseCloser::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, std::string* notice) {
  if (notice) notice->clear();
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) fail(file, "cannot create its directory", error.message());

  const std::vector<std::string> companions = presentCompanions(file);
  Database db = openDatabase(file);
  Verdict verdict = inspect(db.get(), file);
  if (verdict.kind == Kind::kForeign) {
    db.reset();
    const fs::path aside = moveCorruptFileAside(file, companions);
    if (notice) {
      *notice = "Save file " + file.string() + " was not a valid save (" + verdict.why +
                "); kept it as " + aside.string() + " and started a new save.";
    }
    db = openDatabase(file);
    verdict = inspect(db.get(), file);
    if (verdict.kind != Kind::kEmpty) fail(file, "cannot start a new save", "the file reappeared");
  }
  if (verdict.kind == Kind::kEmpty) {
    createStore(db.get(), file);
  } else {
    exec(db.get(), file, "PRAGMA journal_mode = WAL");
  }
  // WAL with NORMAL syncs only at checkpoints: a returned write is in the log, which outlives a
  // killed process in the page cache; flush() covers power cuts.
  exec(db.get(), file, "PRAGMA synchronous = NORMAL");
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  restrictPermissions(file);

  std::unique_ptr<SqliteStore> store(new SqliteStore(file, std::move(db)));
  store->loadCache();
  return store;
}

SqliteStore::Database SqliteStore::openDatabase(const fs::path& file) {
  std::error_code error;
  const bool isNew = !fs::exists(fs::symlink_status(file, error));
  sqlite3* raw = nullptr;
  const int code =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (code != SQLITE_OK)
    fail(file, "cannot open it",
         isNew ? whyNotCreated(file, reason(raw, code)) : reason(raw, code));
  if (sqlite3_db_readonly(raw, "main") == 1) fail(file, "cannot open it", "the file is read-only");
  // A new file before anything is written: SQLite creates files with the umask's permissions,
  // and gives the journal files the database's. A file that was there keeps its mode until it
  // is known to be a save, so that one moved aside keeps its mode as well as its bytes.
  if (isNew) restrictPermissions(file);
  sqlite3_extended_result_codes(raw, 1);
  // Until the file is known to be ours: closing must not fold another program's log into its
  // database, so that a file moved aside keeps exactly its bytes.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Holds the file for the store's lifetime and keeps the log index in memory (no -shm file).
  exec(raw, file, "PRAGMA locking_mode = EXCLUSIVE");
  return db;
}

void SqliteStore::createStore(sqlite3* db, const fs::path& file) {
  exec(db, file, "PRAGMA journal_mode = WAL");
  const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                             "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                             "; COMMIT;";
  exec(db, file, create.c_str());
}

SqliteStore::SqliteStore(fs::path file, Database db)
    : m_path(std::move(file)), m_db(std::move(db)) {
  m_setInt = prepare(kSetInt);
  m_setString = prepare(kSetString);
  m_checkpoint = prepare("PRAGMA wal_checkpoint(FULL)");
}

// A clean close folds the log into the file and empties it, so only a crash leaves a log beside
// the save: a save put back from a copy is never overwritten by an old log.
SqliteStore::~SqliteStore() {
  if (!fileMoved())
    sqlite3_exec(m_db.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

SqliteStore::Statement SqliteStore::prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  const int code =
      sqlite3_prepare_v3(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK)
    fail(m_path, std::string("cannot prepare ") + sql, reason(m_db.get(), code));
  return statement;
}

void SqliteStore::loadCache() {
  Statement all = prepare("SELECT key, int_value, text_value FROM entries");
  int code;
  while ((code = sqlite3_step(all.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
    const std::string_view keyView(key, sqlite3_column_bytes(all.get(), 0));
    if (sqlite3_column_type(all.get(), 1) == SQLITE_INTEGER) {
      m_cache.setInt(keyView, static_cast<int32_t>(sqlite3_column_int64(all.get(), 1)));
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 2));
      m_cache.setString(keyView, std::string_view(text, sqlite3_column_bytes(all.get(), 2)));
    }
  }
  if (code != SQLITE_DONE) fail(m_path, "cannot load it", reason(m_db.get(), code));
}

// ---- Reads and writes ----
int32_t SqliteStore::getInt(std::string_view key) const {
  return m_cache.getInt(key);
}

std::string SqliteStore::getString(std::string_view key) const {
  return m_cache.getString(key);
}

bool SqliteStore::hasKey(std::string_view key) const {
  return m_cache.hasKey(key);
}

void SqliteStore::setInt(std::string_view key, int32_t value) {
  if (fileMoved()) failWrite(key, kMovedWhy);
  sqlite3_bind_text64(m_setInt.get(), 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
  sqlite3_bind_int(m_setInt.get(), 2, value);
  runWrite(m_setInt.get(), key);
  m_cache.setInt(key, value);
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
  if (fileMoved()) failWrite(key, kMovedWhy);
  sqlite3_bind_text64(m_setString.get(), 1, key.empty() ? "" : key.data(), key.size(),
                      SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_text64(m_setString.get(), 2, value.empty() ? "" : value.data(), value.size(),
                      SQLITE_STATIC, SQLITE_UTF8);
  runWrite(m_setString.get(), key);
  m_cache.setString(key, value);
}

// SQLite keeps writing to a file that was deleted or replaced under it, and those writes would
// vanish with the process.
bool SqliteStore::fileMoved() const {
  int moved = 0;
  sqlite3_file_control(m_db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  return moved != 0;
}

void SqliteStore::failWrite(std::string_view key, const std::string& why) const {
  fail(m_path, "cannot save key \"" + std::string(key) + "\"", why);
}

void SqliteStore::runWrite(sqlite3_stmt* statement, std::string_view key) {
  const int code = sqlite3_step(statement);
  const std::string why = code == SQLITE_DONE ? std::string() : reason(m_db.get(), code);
  sqlite3_reset(statement);
  if (code != SQLITE_DONE) failWrite(key, why);
}

// With synchronous = NORMAL, SQLite syncs the log before a checkpoint and the database after it,
// so a completed FULL checkpoint leaves every write on disk.
void SqliteStore::flush() {
  if (fileMoved()) fail(m_path, "cannot flush it", kMovedWhy);
  const int code = sqlite3_step(m_checkpoint.get());
  const bool busy = code == SQLITE_ROW && sqlite3_column_int(m_checkpoint.get(), 0) != 0;
  const std::string why = code == SQLITE_ROW ? std::string() : reason(m_db.get(), code);
  sqlite3_reset(m_checkpoint.get());
  if (code != SQLITE_ROW) fail(m_path, "cannot flush it", why);
  if (busy) fail(m_path, "cannot flush it", "the log is in use");
}

}  // namespace store
