// Hands work from any thread to the game's frame thread: the ads service posts its events here
// wherever they arise, and the frame loop runs them between two frames, so the game's handlers
// never run while a frame is under way.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace mobileads {

class FrameEventQueue {
 public:
  // From any thread.
  void post(std::function<void()> event);
  // On the frame thread: runs what was posted, in order. Events posted while these run wait for
  // the next delivery, so a handler that starts a load never sees its outcome in the same call.
  void deliver();
  size_t pending() const;

 private:
  mutable std::mutex m_mutex;
  std::vector<std::function<void()>> m_events;
};

}  // namespace mobileads
