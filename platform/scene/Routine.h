#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
struct RoutineRun;

// A coroutine that resumes once a frame, after the per-frame steps. Write it as a member function with parameters by
// value, and hand it to `Component::StartRoutine`. `co_await OtherRoutine()` runs that one inside this one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

// A started routine. Dropping the handle does not stop it; `co_await handle` waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  // A routine that is stopped while it runs finishes its current step.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  std::weak_ptr<RoutineRun> run_;
};

using NextFrame = std::suspend_always;

// Resumes in the first later frame by which this much game time has passed.
class WaitSeconds : public std::suspend_always {
 public:
  explicit WaitSeconds(float seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Frame waiter) const;

 private:
  float seconds_;
};
