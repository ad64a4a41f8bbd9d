/*
 * Keeps a mutex-guarded list that deliver() swaps out whole, so events run in order with the mutex
 * released and may themselves call post().
 */
#include "platform/ads/frame_events.h"

namespace mobileads {

void FrameEventQueue::post(std::function<void()> event) {
  std::lock_guard lock(m_mutex);
  m_events.push_back(std::move(event));
}

void FrameEventQueue::deliver() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(m_mutex);
    now.swap(m_events);
  }
  for (auto& e : now) e();
}

size_t FrameEventQueue::pending() const {
  std::lock_guard lock(m_mutex);
  return m_events.size();
}

}  // namespace mobileads
