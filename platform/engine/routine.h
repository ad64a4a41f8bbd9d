// Waiting routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   engine::Routine GUI_Controller::startAfterDelay() {
//     co_await engine::WaitForSeconds{0.5f};
//     overmethod();
//   }
//   ...  startRoutine(startAfterDelay());
//
// The first step runs inside startRoutine(), in the frame it is started. WaitForSeconds counts
// scaled game time, so a routine stands still while the time scale is 0; NextFrame resumes in
// the next frame whatever the time scale. A routine dies with its component, and is stopped when
// its object is deactivated.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Scheduler;

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    double wakeAt = 0.0;       // scaled time at which a WaitForSeconds ends
    long long wakeFrame = -1;  // frame at which a NextFrame ends, -1 when waiting on time
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(m_handle, {}); }

 private:
  void reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

// Suspends for `seconds` of scaled game time; 0 or less still waits until the next resume pass.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
