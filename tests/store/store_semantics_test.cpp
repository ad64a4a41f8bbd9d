/*
 * Holds the memory and SQLite stores to the same behaviour by running one table of writes and
 * expected reads against both. Each case opens a new store, applies its writes in order and checks
 * the listed keys, once directly and once after a flush. SQLite is also read back after reopening
 * and from a copy of its flushed main file. Case names double as file names, so they must be
 * unique, or a case would start with another's entries.
 */
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "tests/store/test_files.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace store {
namespace {

using store_test::TempDir;

struct Write {
  std::string key;
  // The alternative held here picks the setter in applyWrites; a quoted literal in the table
  // becomes a string.
  std::variant<int32_t, std::string> value;
};

// Both getters are checked for each key, since a read of the other type must give 0 or "". Only
// has tells a stored 0 or "" from an absent key.
struct Read {
  std::string key;
  bool has;
  int32_t asInt;
  std::string asString;
};

struct SemanticsCase {
  const char* name;
  std::vector<Write> writes;
  std::vector<Read> reads;
};

// Pasted into SQL text, these quotes would end the literal early. The case using them also checks
// that Cash is still 100 and that no key Gun appeared.
const std::string kInjectionKey = "Gun'); DELETE FROM entries; --";
const std::string kInjectionValue = "Robert\"); DROP TABLE entries; --";
const std::string kUnicode = "Jäger's \"Büchse\" 🦌 ñ — 猎人";
// Parentheses give 20000 repetitions; braces would select the initializer-list constructor.
const std::string kLong(20000, 'x');

// Copies the strings above during static initialisation, so it has to stay below them. Order
// within a case matters: Gun1 written as 1 and then as "owned" must read as 0 and "owned".
const std::vector<SemanticsCase> kCases = {
    {"AbsentKeyReadsAsDefaults", {}, {{"Cash", false, 0, ""}}},
    {"IntReadsBackAndItsStringReadIsEmpty", {{"Cash", 1500}}, {{"Cash", true, 1500, ""}}},
    {"StringReadsBackAndItsIntReadIsZero", {{"Name", "Hunter"}}, {{"Name", true, 0, "Hunter"}}},
    {"StringReplacesIntAndItsType", {{"Gun1", 1}, {"Gun1", "owned"}}, {{"Gun1", true, 0, "owned"}}},
    {"IntReplacesStringAndItsType", {{"Gun1", "owned"}, {"Gun1", 7}}, {{"Gun1", true, 7, ""}}},
    {"LaterWriteOfSameTypeWins",
     {{"Cash", 10}, {"Cash", -3}, {"Name", "a"}, {"Name", "b"}},
     {{"Cash", true, -3, ""}, {"Name", true, 0, "b"}}},
    {"KeysAreCaseSensitive",
     {{"Cash", 100}, {"cash", "lower"}},
     {{"Cash", true, 100, ""}, {"cash", true, 0, "lower"}, {"CASH", false, 0, ""}}},
    {"ZeroAndEmptyStringAreStoredNotAbsent",
     {{"Kills", 0}, {"Name", ""}},
     {{"Kills", true, 0, ""}, {"Name", true, 0, ""}}},
    {"Int32LimitsRoundTrip",
     {{"Min", INT32_MIN}, {"Max", INT32_MAX}},
     {{"Min", true, INT32_MIN, ""}, {"Max", true, INT32_MAX, ""}}},
    {"QuotesAndUnicodeAreKeptVerbatim",
     {{"Cash", 100}, {kInjectionKey, kInjectionValue}, {kUnicode, kUnicode}},
     {{"Cash", true, 100, ""},
      {kInjectionKey, true, 0, kInjectionValue},
      {kUnicode, true, 0, kUnicode},
      {"Gun", false, 0, ""}}},
    {"EmptyKeyIsAKeyLikeAnyOther", {{"", 5}}, {{"", true, 5, ""}, {" ", false, 0, ""}}},
    {"LongStringRoundTrips", {{"Notes", kLong}}, {{"Notes", true, 0, kLong}}},
    {"KeysAreIndependent",
     {{"Level1", 1}, {"Level2", "two"}},
     {{"Level1", true, 1, ""}, {"Level2", true, 0, "two"}, {"Level3", false, 0, ""}}},
};

void applyWrites(Store& store, const SemanticsCase& c) {
  for (const Write& write : c.writes) {
    if (const auto* number = std::get_if<int32_t>(&write.value)) {
      store.setInt(write.key, *number);
    } else {
      store.setString(write.key, std::get<std::string>(write.value));
    }
  }
}

void expectReads(const Store& store, const SemanticsCase& c) {
  for (const Read& read : c.reads) {
    SCOPED_TRACE("key \"" + read.key + "\"");
    EXPECT_EQ(store.hasKey(read.key), read.has);
    EXPECT_EQ(store.getInt(read.key), read.asInt);
    EXPECT_EQ(store.getString(read.key), read.asString);
  }
}

// Both backends offer the same static open(), which lets the fixture call either one; this one has
// no use for the path.
struct MemoryBackend {
  static std::unique_ptr<Store> open(const std::filesystem::path&) {
    return std::make_unique<MemoryStore>();
  }
};

struct SqliteBackend {
  static std::unique_ptr<Store> open(const std::filesystem::path& file) {
    return SqliteStore::open(file);
  }
};

template <typename Backend>
class StoreSemanticsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Store> openFresh(const char* name) {
    return Backend::open(m_dir.path() / (std::string(name) + ".db"));
  }

 private:
  // Outlives the stores held in a test body, so SQLite's files are closed before the directory is
  // removed.
  TempDir m_dir;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(StoreSemanticsTest, Backends);

TYPED_TEST(StoreSemanticsTest, ReadsFollowTheWrites) {
  for (const SemanticsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The fixture's base depends on the type parameter, so its members are found only through
    // this->.
    std::unique_ptr<Store> store = this->openFresh(c.name);
    applyWrites(*store, c);
    expectReads(*store, c);
  }
}

TYPED_TEST(StoreSemanticsTest, FlushKeepsEveryRead) {
  for (const SemanticsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Store> store = this->openFresh(c.name);
    applyWrites(*store, c);
    store->flush();
    expectReads(*store, c);
  }
}

TEST(SqliteStoreSemantics, ReadsFollowTheWritesAfterReopen) {
  TempDir dir;
  for (const SemanticsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir.path() / (std::string(c.name) + ".db");
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // it is opened again.
    applyWrites(*SqliteStore::open(file), c);
    // Starts non-empty so that the check below passes only if open() itself cleared it.
    std::string notice = "unset";
    std::unique_ptr<SqliteStore> reopened = SqliteStore::open(file, &notice);
    EXPECT_EQ(notice, "");
    expectReads(*reopened, c);
  }
}

// The main file alone, without its log, must hold every write once flush() returned: that is
// what survives a power cut.
TEST(SqliteStoreSemantics, FlushPutsEveryWriteIntoTheMainFile) {
  TempDir dir;
  for (const SemanticsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir.path() / (std::string(c.name) + ".db");
    const std::filesystem::path copy = dir.path() / (std::string(c.name) + "-copy.db");
    // Stays open while the file is copied, so closing it cannot do work that flush() left undone.
    // The copy has its own name, so SQLite finds no log beside it.
    std::unique_ptr<SqliteStore> store = SqliteStore::open(file);
    applyWrites(*store, c);
    store->flush();
    store_test::writeBytes(copy, store_test::readBytes(file));
    expectReads(*SqliteStore::open(copy), c);
  }
}

}  // namespace
}  // namespace store
