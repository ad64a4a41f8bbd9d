// The save as the game's rules write it: a write that cannot be saved (a full disk, a vanished
// file) is reported as one line, "not saved: KEY = VALUE: why", and the game carries on with the
// key's old value, as StoreError promises. Reads and flush() go straight to the save.
#pragma once

#include "platform/store/store.h"

#include <functional>
#include <string>

namespace store {

class ReportingStore final : public Store {
 public:
  using Report = std::function<void(const std::string& line)>;
  ReportingStore(Store& save, Report report) : m_save(save), m_report(std::move(report)) {}

  int32_t getInt(std::string_view key) const override { return m_save.getInt(key); }
  std::string getString(std::string_view key) const override { return m_save.getString(key); }
  bool hasKey(std::string_view key) const override { return m_save.hasKey(key); }
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  // Throws StoreError: whoever flushes decides what a lost save means.
  void flush() override { m_save.flush(); }
  // The save itself, whose writes throw StoreError, for rules that must know a write was kept.
  Store& save() { return m_save; }

 private:
  Store& m_save;
  Report m_report;
};

}  // namespace store
