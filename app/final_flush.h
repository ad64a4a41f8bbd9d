// The last save of a run, shared by the game and hunt-sim: a flush that fails at exit (a full disk,
// the save file deleted or renamed meanwhile) is reported and turned into an exit status, never an
// abort that would hide how the run itself ended.
#pragma once

#include "platform/store/store.h"

#include <iosfwd>
#include <string_view>

namespace app {

// The exit status of a run that went well but whose writes could not be made durable at the end.
inline constexpr int kStoreFailureStatus = 4;

// Flushes `store` and returns the run's exit status: `status` itself when the run already failed
// or the flush succeeded, else kStoreFailureStatus. A failed flush is one line on `err`,
// "PROGRAM: " and the store's message (the file and what is wrong).
int flushAtExit(store::Store& store, int status, std::string_view program, std::ostream& err);

}  // namespace app
