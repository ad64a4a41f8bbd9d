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
  m_routines.push_back({owner.weakSelf(), &owner, h});
  if (!step(h)) eraseEntry(h);
}

void Scheduler::invoke(Component& owner, std::function<void()> action, float delaySeconds) {
  m_invokes.push_back({owner.weakSelf(), &owner, std::move(action),
                       m_time + static_cast<double>(std::max(0.0f, delaySeconds)),
                       m_nextInvokeId++});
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
  eraseEntry(h);
  h.destroy();
  if (error) std::rethrow_exception(error);
  return false;
}

void Scheduler::eraseEntry(Routine::Handle h) {
  std::erase_if(m_routines, [h](const RoutineEntry& r) { return r.handle == h; });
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
  // next pass. Entries may be removed by the steps themselves (a component destroyed), so each
  // is looked up again by its handle.
  std::vector<Routine::Handle> due;
  for (const auto& r : m_routines) {
    if (!r.owner.expired() && isDue(r.handle)) due.push_back(r.handle);
  }
  for (Routine::Handle h : due) {
    auto it = std::find_if(m_routines.begin(), m_routines.end(),
                           [h](const RoutineEntry& r) { return r.handle == h; });
    if (it == m_routines.end() || it->owner.expired()) continue;
    step(h);
  }
  std::erase_if(m_routines, [this](const RoutineEntry& r) {
    if (!r.owner.expired()) return false;
    if (!markIfRunning(r.handle)) r.handle.destroy();
    return true;
  });

  std::vector<long long> dueInvokes;
  for (const auto& i : m_invokes) {
    if (m_time + kTimeSlack >= i.dueAt) dueInvokes.push_back(i.id);
  }
  for (long long id : dueInvokes) {
    auto it = std::find_if(m_invokes.begin(), m_invokes.end(),
                           [id](const InvokeEntry& i) { return i.id == id; });
    if (it == m_invokes.end()) continue;
    auto owner = it->owner.lock();
    std::function<void()> action = std::move(it->action);
    m_invokes.erase(it);
    if (owner) action();
  }
}

void Scheduler::stopRoutines(const Component& owner) {
  std::erase_if(m_routines, [this, &owner](const RoutineEntry& r) {
    if (r.ownerKey != &owner) return false;
    if (!markIfRunning(r.handle)) r.handle.destroy();
    return true;
  });
}

void Scheduler::cancelInvokes(const Component& owner) {
  std::erase_if(m_invokes, [&owner](const InvokeEntry& i) { return i.ownerKey == &owner; });
}

void Scheduler::cancelAll(const Component& owner) {
  stopRoutines(owner);
  cancelInvokes(owner);
}

void Scheduler::clear() {
  for (auto& r : m_routines) {
    if (!markIfRunning(r.handle)) r.handle.destroy();
  }
  m_routines.clear();
  m_invokes.clear();
}

}  // namespace engine
