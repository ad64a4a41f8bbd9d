#pragma once

#include "platform/store/store.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace store {

// A store without a file, for unit tests; SqliteStore also keeps one as its read cache.
class MemoryStore final : public Store {
 public:
  int32_t getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  bool hasKey(std::string_view key) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void flush() override {}

 private:
  // Transparent hashing lets string_view keys look up without building a std::string: reads
  // happen every frame.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Value = std::variant<int32_t, std::string>;

  void set(std::string_view key, Value value);

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> m_values;
};

}  // namespace store
