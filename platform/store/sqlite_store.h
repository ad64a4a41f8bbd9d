#pragma once

#include "platform/store/memory_store.h"
#include "platform/store/store.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// The game's save on disk: one SQLite file holding one table of keys.
//
// Every write is its own committed transaction when it returns, so a crash or a kill of the game
// never loses a write that returned (WAL journal; the log stays in the OS page cache when the
// process dies). flush() also survives a power cut. Reads come from a copy of the table loaded at
// open and kept in step with the writes, so reading every frame costs no disk access.
//
// The file is locked for this store's lifetime: a second game running on the same save gets a
// StoreError at open instead of two diverging copies of the progress.
class SqliteStore final : public Store {
 public:
  // Opens the save at `file`, creating it and its parent directories when missing; the file and
  // its journal are readable by the user only (mode 0600).
  //
  // A file that is not a valid save (not SQLite, damaged, another program's database) is renamed
  // aside to "<file>.corrupt-<UTC time>", together with its -wal and -shm files, and a new save
  // starts; `notice` then receives a one-line message naming both paths, otherwise it is cleared.
  // Throws StoreError naming the file and the SQLite error when the file cannot be opened for
  // writing (directory not writable, the path is a directory, the save is in use).
  static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file,
                                           std::string* notice = nullptr);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int32_t getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  bool hasKey(std::string_view key) const override;

  // Throw StoreError naming the file and the reason (disk full, the file was removed or replaced,
  // an I/O error); the key then keeps its old value and the store stays usable.
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;

  // Copies the journal into the main file and syncs both. Throws StoreError when that fails.
  void flush() override;

  const std::filesystem::path& path() const { return m_path; }

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  SqliteStore(std::filesystem::path file, Database db);

  static Database openDatabase(const std::filesystem::path& file);
  static void createStore(sqlite3* db, const std::filesystem::path& file);
  Statement prepare(const char* sql) const;
  void loadCache();
  bool fileMoved() const;
  [[noreturn]] void failWrite(std::string_view key, const std::string& why) const;
  void runWrite(sqlite3_stmt* statement, std::string_view key);

  std::filesystem::path m_path;
  Database m_db;
  Statement m_setInt;
  Statement m_setString;
  Statement m_checkpoint;
  MemoryStore m_cache;
};

}  // namespace store
