/*
 * Flushes the store at exit and folds a StoreError into the run's status.
 */
#include "app/final_flush.h"

#include <ostream>

namespace app {

int flushAtExit(store::Store& store, int status, std::string_view program, std::ostream& err) {
  try {
    store.flush();
  } catch (const store::StoreError& e) {
    err << program << ": " << e.what() << std::endl;
    // A failed run keeps its own status: 1 stays 1, while 0 becomes 4.
    return status != 0 ? status : kStoreFailureStatus;
  }
  return status;
}

}  // namespace app
