#include "platform/engine/scheduler.h"

#include "platform/engine/component.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times such as 1/60 s do not sum exactly; a microsecond of slack lets 120 frames of
// 1/60 s complete a 2 s wait on the 120th frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wakeFrame = -1;
  p.wakeAt = (p.scheduler ? p.scheduler->time() : 0.0) + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wakeFrame = (p.scheduler ? p.scheduler->frame() : 0) + 1;
}

Scheduler::~Scheduler() {
  clear();
}

void Scheduler::start(Component& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  h.promise().scheduler = this;
  // Listed before its first step so that the step itself may stop it.
  const long long id = m_nextRoutineId++;
  m_routines.push_back({owner.weakSelf(), &owner, h, id});
  m_live.insert(id);
  if (!step(h)) {
    m_live.erase(id);
    std::erase_if(m_routines, [id](const RoutineEntry& r) { return r.id == id; });
  }
}

void Scheduler::invoke(Component& owner, std::function<void()> action, float delaySeconds) {
  m_invokes.push_back({owner.weakSelf(), &owner, std::move(action),
                       m_time + static_cast<double>(std::max(0.0f, delaySeconds))});
}

bool Scheduler::isDue(const Routine::Handle& h) const {
  const auto& p = h.promise();
  if (p.wakeFrame >= 0) return m_frame >= p.wakeFrame;
  return m_time + kTimeSlack >= p.wakeAt;
}

bool Scheduler::step(Routine::Handle h) {
  m_running.push_back({h, false});
  h.resume();
  const bool cancelled = m_running.back().cancelled;
  m_running.pop_back();
  if (cancelled) {
    h.destroy();
    return false;
  }
  if (!h.done()) return true;
  std::exception_ptr error = h.promise().error;
  h.destroy();
  if (error) std::rethrow_exception(error);
  return false;
}

bool Scheduler::markIfRunning(Routine::Handle h) {
  for (auto& r : m_running) {
    if (r.handle == h) {
      r.cancelled = true;
      return true;
    }
  }
  return false;
}

void Scheduler::resumeDue() {
  // Only what was waiting when the pass began; routines started by a resumed step wait for the
  // next pass. A step may stop other routines, so each is checked against the live ids before
  // it runs, and the list is compacted once at the end: thousands of waits ending in one frame
  // (a long pause) cost linear time.
  struct Due {
    long long id;
    Routine::Handle handle;
  };
  std::vector<Due> due;
  for (const auto& r : m_routines) {
    if (!r.owner.expired() && isDue(r.handle)) due.push_back({r.id, r.handle});
  }
  for (const Due& d : due) {
    if (!m_live.count(d.id)) continue;
    bool alive = false;
    try {
      alive = step(d.handle);
    } catch (...) {
      m_live.erase(d.id);
      compact();
      throw;
    }
    if (!alive) m_live.erase(d.id);
  }
  compact();

  // Due invocations leave the list before any runs; one may cancel another's in this pass.
  auto firstDue = std::stable_partition(m_invokes.begin(), m_invokes.end(), [this](const auto& i) {
    return m_time + kTimeSlack < i.dueAt;
  });
  std::vector<InvokeEntry> dueInvokes(std::make_move_iterator(firstDue),
                                      std::make_move_iterator(m_invokes.end()));
  m_invokes.erase(firstDue, m_invokes.end());
  m_invokePass = true;
  m_cancelledInPass.clear();
  for (auto& i : dueInvokes) {
    auto owner = i.owner.lock();
    if (owner && !m_cancelledInPass.count(i.ownerKey)) i.action();
  }
  m_invokePass = false;
}

void Scheduler::compact() {
  std::erase_if(m_routines, [this](const RoutineEntry& r) {
    if (!m_live.count(r.id)) return true;  // finished or stopped: its frame is gone already
    if (!r.owner.expired()) return false;
    m_live.erase(r.id);
    if (!markIfRunning(r.handle)) r.handle.destroy();
    return true;
  });
}

void Scheduler::stopRoutines(const Component& owner) {
  std::erase_if(m_routines, [this, &owner](const RoutineEntry& r) {
    if (r.ownerKey != &owner || !m_live.count(r.id)) return false;
    m_live.erase(r.id);
    if (!markIfRunning(r.handle)) r.handle.destroy();
    return true;
  });
}

void Scheduler::cancelInvokes(const Component& owner) {
  if (m_invokePass) m_cancelledInPass.insert(&owner);
  std::erase_if(m_invokes, [&owner](const InvokeEntry& i) { return i.ownerKey == &owner; });
}

void Scheduler::cancelAll(const Component& owner) {
  stopRoutines(owner);
  cancelInvokes(owner);
}

void Scheduler::clear() {
  for (auto& r : m_routines) {
    if (m_live.count(r.id) && !markIfRunning(r.handle)) r.handle.destroy();
  }
  m_live.clear();
  m_routines.clear();
  m_invokes.clear();
}

}  // namespace engine
