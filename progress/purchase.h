// A purchase is two writes to the save: the cash, then what it bought. They go to the save
// itself, not through the world's reporting store, because a purchase must know whether both
// were kept: when the second cannot be saved the cash goes back, so a full disk never charges
// the player for nothing.
#pragma once

#include "platform/store/store.h"

#include <cstdint>
#include <functional>
#include <string>

namespace progress {

struct PurchaseSaved {
  bool saved = true;
  std::string why;  // the save's reason, when not saved
};

// Stores `cashAfter` as the cash, then runs `grant` to store what was bought. A write that
// fails leaves the cash as it was before.
PurchaseSaved chargeAndGrant(store::Store& save, int32_t cashAfter,
                             const std::function<void(store::Store&)>& grant);

}  // namespace progress
