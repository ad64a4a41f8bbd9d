/*
 * Keeps integers and strings in one map, where a key holds one value of either type. The getters
 * answer 0 or an empty string for a missing key and for a value of the other type alike; hasKey()
 * ignores the type.
 */
#include "platform/store/memory_store.h"

#include <utility>

namespace store {

int32_t MemoryStore::getInt(std::string_view key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return 0;
  const int32_t* value = std::get_if<int32_t>(&it->second);
  return value ? *value : 0;
}

std::string MemoryStore::getString(std::string_view key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return {};
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string();
}

bool MemoryStore::hasKey(std::string_view key) const {
  return m_values.find(key) != m_values.end();
}

void MemoryStore::setInt(std::string_view key, int32_t value) {
  set(key, value);
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void MemoryStore::set(std::string_view key, Value value) {
  auto it = m_values.find(key);
  if (it == m_values.end()) {
    m_values.emplace(std::string(key), std::move(value));
  } else {
    // Assigning may change the type: after setString() on a key that held 5, getInt() returns 0.
    it->second = std::move(value);
  }
}

}  // namespace store
