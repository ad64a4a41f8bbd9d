#include "progress/purchase.h"

#include "progress/progress_keys.h"

namespace progress {

PurchaseSaved chargeAndGrant(store::Store& save, int32_t cashAfter,
                             const std::function<void(store::Store&)>& grant) {
  const int32_t before = save.getInt(keys::Earnings);
  try {
    save.setInt(keys::Earnings, cashAfter);
  } catch (const store::StoreError& e) {
    return {false, e.what()};
  }
  try {
    grant(save);
  } catch (const store::StoreError& e) {
    try {
      save.setInt(keys::Earnings, before);
    } catch (const store::StoreError&) {
      // The refund failed as well: the save still holds whatever the disk kept.
    }
    return {false, e.what()};
  }
  return {};
}

}  // namespace progress
