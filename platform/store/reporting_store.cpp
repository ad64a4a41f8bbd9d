/*
 * Passes each write to the wrapped save and turns a StoreError into a report line; any other
 * exception still reaches the caller.
 */
#include "platform/store/reporting_store.h"

namespace store {

void ReportingStore::setInt(std::string_view key, int32_t value) {
  try {
    m_save.setInt(key, value);
  } catch (const StoreError& e) {
    m_report("not saved: " + std::string(key) + " = " + std::to_string(value) + ": " + e.what());
  }
}

void ReportingStore::setString(std::string_view key, std::string_view value) {
  try {
    m_save.setString(key, value);
  } catch (const StoreError& e) {
    // The quotes tell text from a number: the text 5 is reported as "5", the integer as 5.
    m_report("not saved: " + std::string(key) + " = \"" + std::string(value) + "\": " + e.what());
  }
}

}  // namespace store
