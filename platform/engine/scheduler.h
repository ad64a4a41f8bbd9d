// Keeps the running waiting routines and delayed invocations and resumes them when due.
#pragma once

#include "platform/engine/routine.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Runs the routine's first step now; keeps it if it has not finished.
  void start(Component& owner, Routine routine);
  void invoke(Component& owner, std::function<void()> action, float delaySeconds);

  // Resumes what is due at the current scaled time / frame (frame step 5).
  void resumeDue();
  void stopRoutines(const Component& owner);
  void cancelInvokes(const Component& owner);
  void cancelAll(const Component& owner);
  void clear();

  // The clocks the waits are measured against, advanced by the world each frame.
  double time() const { return m_time; }
  long long frame() const { return m_frame; }
  void setClock(double scaledTime, long long frame) {
    m_time = scaledTime;
    m_frame = frame;
  }

  size_t routineCount() const { return m_routines.size(); }
  size_t invokeCount() const { return m_invokes.size(); }

 private:
  struct RoutineEntry {
    std::weak_ptr<Component> owner;
    const Component* ownerKey;
    Routine::Handle handle;
    long long id;
  };
  struct InvokeEntry {
    std::weak_ptr<Component> owner;
    const Component* ownerKey;
    std::function<void()> action;
    double dueAt;
  };
  bool isDue(const Routine::Handle& h) const;
  // Resumes one step; returns false when the routine has finished (and rethrows its error).
  bool step(Routine::Handle h);
  // Drops the entries of finished, stopped and orphaned routines.
  void compact();
  // A routine stopped from inside its own step is destroyed once the step returns.
  bool markIfRunning(Routine::Handle h);

  struct Running {
    Routine::Handle handle;
    bool cancelled;
  };
  std::vector<Running> m_running;

  std::vector<RoutineEntry> m_routines;
  std::vector<InvokeEntry> m_invokes;
  double m_time = 0.0;
  long long m_frame = 0;
  long long m_nextRoutineId = 0;
  std::unordered_set<long long> m_live;  // ids of routines whose frames still exist
  bool m_invokePass = false;
  std::unordered_set<const Component*> m_cancelledInPass;
};

}  // namespace engine
