// The save as game rules write it: on a full disk a write is one reported line and the old
// value stays; with room the write goes through unreported; a failed flush still throws.
#include "platform/store/reporting_store.h"

#include "tests/store/memory_backed_store.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A disk a test can fill and empty again through `full`. The check comes before the value is
// handed on, so a refused write leaves the stored one untouched, and reads work in either state.
class FullDisk final : public store_test::MemoryBackedStore {
 public:
  void setInt(std::string_view key, int32_t value) override {
    if (full) throw store::StoreError("progress.db: disk full");
    MemoryBackedStore::setInt(key, value);
  }
  void setString(std::string_view key, std::string_view value) override {
    if (full) throw store::StoreError("progress.db: disk full");
    MemoryBackedStore::setString(key, value);
  }
  void flush() override {
    if (full) throw store::StoreError("progress.db: disk full");
  }
  bool full = false;
};

struct Fixture {
  FullDisk disk;
  std::vector<std::string> reports;
  // Declared last because it is built on `disk` and its callback appends to `reports`. The
  // callback holds `this`, so a Fixture has to stay where it was made.
  store::ReportingStore save{disk, [this](const std::string& line) { reports.push_back(line); }};
};

TEST(ReportingStore, AWriteThatCannotBeSavedIsReportedAndKeepsTheOldValue) {
  struct Case {
    const char* name;
    void (*write)(store::Store&);
    const char* report;
  };
  const Case cases[] = {
      {"int", [](store::Store& s) { s.setInt("Music", 2); },
       "not saved: Music = 2: progress.db: disk full"},
      {"string", [](store::Store& s) { s.setString("Music", "off"); },
       "not saved: Music = \"off\": progress.db: disk full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.save.setInt("Music", 1);
    f.disk.full = true;
    // The game rule that writes must not see the exception; the report is its one trace.
    EXPECT_NO_THROW(c.write(f.save));
    EXPECT_EQ(f.reports, std::vector<std::string>{c.report});
    EXPECT_EQ(f.save.getInt("Music"), 1);
    f.disk.full = false;
    // The same write again, now with room: it must take effect and leave the report count at one.
    c.write(f.save);
    EXPECT_EQ(f.reports.size(), 1u);
    // The int case now reads 2; in the string case the text has replaced the integer 1.
    EXPECT_NE(f.save.getInt("Music"), 1);
  }
}

TEST(ReportingStore, AFailedFlushStillThrows) {
  Fixture f;
  f.disk.full = true;
  EXPECT_THROW(f.save.flush(), store::StoreError);
  // The caller learns of a failed flush from the exception alone, with no report line besides.
  EXPECT_TRUE(f.reports.empty());
}

}  // namespace
