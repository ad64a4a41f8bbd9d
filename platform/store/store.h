#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace store {

// Thrown when the save store cannot be opened or a write cannot be saved. The message names the
// file and the reason; the game reports it and carries on with the values it already has.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game's flat key/value save: cash, owned guns, level progress, sound switches.
//
// A key is a case-sensitive string holding one value at a time, a 32-bit integer or a string.
// Reading a key that was never written, or that holds the other type, gives the default of the
// type read: 0 or "". Screens rely on this instead of calling hasKey first. A write replaces the
// value and its type at once.
class Store {
 public:
  virtual ~Store() = default;

  virtual int32_t getInt(std::string_view key) const = 0;
  virtual std::string getString(std::string_view key) const = 0;
  // True once anything was stored under the key, of either type.
  virtual bool hasKey(std::string_view key) const = 0;

  // Writes throw StoreError when the value cannot be saved; the key then keeps its old value.
  virtual void setInt(std::string_view key, int32_t value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;

  // Makes every write so far durable, also against a power cut.
  virtual void flush() = 0;
};

}  // namespace store
