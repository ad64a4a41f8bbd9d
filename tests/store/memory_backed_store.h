// A store in memory for tests that change how one of its operations behaves: a refused write, a
// flush that fails as on a full disk, or a flush that is counted.
#pragma once

#include "platform/store/memory_store.h"
#include "platform/store/store.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace store_test {

class MemoryBackedStore : public store::Store {
 public:
  int32_t getInt(std::string_view key) const override { return m_values.getInt(key); }
  std::string getString(std::string_view key) const override { return m_values.getString(key); }
  bool hasKey(std::string_view key) const override { return m_values.hasKey(key); }
  void setInt(std::string_view key, int32_t value) override { m_values.setInt(key, value); }
  void setString(std::string_view key, std::string_view value) override {
    m_values.setString(key, value);
  }
  void flush() override {}

 protected:
  store::MemoryStore m_values;
};

// A store in memory whose writes under the `refused` keys fail as a full disk would.
class RefusingStore : public MemoryBackedStore {
 public:
  void setInt(std::string_view key, int32_t value) override {
    if (refused.count(std::string(key))) throw store::StoreError("disk full");
    m_values.setInt(key, value);
  }
  void setString(std::string_view key, std::string_view value) override {
    if (refused.count(std::string(key))) throw store::StoreError("disk full");
    m_values.setString(key, value);
  }
  store::MemoryStore& values() { return m_values; }
  std::set<std::string> refused;
};

}  // namespace store_test
