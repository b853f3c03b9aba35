/*
 * Runs coroutines that may await one another, each started one together with those inside it
 * forming a RoutineRun. The run's `innermost` is the frame to resume next; awaiting another
 * routine moves it inwards, and finishing moves it back out. Waits only leave a note in the run,
 * which Step() checks once a frame. A run ends by a flag or through its owner, and its frames stay
 * allocated until Sweep().
 */
#include "platform/scene/Routine.h"

#include "platform/base/Log.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/World.h"

// Runs when a routine has finished. Without a caller, or once the run is over, control falls back
// to RoutineScheduler::Resume(); otherwise the caller goes on at once, in the same frame.
std::coroutine_handle<> Routine::promise_type::ResumeCaller::await_suspend(Frame frame) noexcept {
  const promise_type& promise = frame.promise();
  if (!promise.caller || promise.run->IsOver()) return std::noop_coroutine();
  return promise.run->innermost = promise.caller;
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

// The returned handle is resumed straight away, so the inner routine's first step costs no extra
// frame.
Routine::Frame Routine::await_suspend(Frame caller) {
  frame_.promise().caller = caller;
  frame_.promise().run = caller.promise().run;
  return caller.promise().run->innermost = frame_;
}

// An error of the inner routine surfaces at the caller's `co_await`. If uncaught there, it is
// stored in the caller's promise and so climbs to the root, where Resume() reports it.
void Routine::await_resume() const {
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->isStopped = true;
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const { waiter.promise().run->awaited = *this; }

void WaitSeconds::await_suspend(Routine::Frame waiter) const { waiter.promise().run->secondsToWait = seconds_; }

bool RoutineRun::IsOver() const { return isStopped || RoutineScheduler::IsOwnerDone(*this); }

// The owner's epoch is compared with the one noted at the start, so changing it ends all runs
// begun before, while later ones go on.
bool RoutineScheduler::IsOwnerDone(const RoutineRun& run) {
  const Component* owner = run.owner;
  return !owner || owner->routineEpoch_ != run.ownerEpoch || owner->IsDestroyed();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!owner.GetNode()->IsActiveInScene()) {
    Log::Warning("{} cannot start a routine: {} is inactive", owner.TypeName(), owner.GetNode()->Path());
    return {};
  }
  // Taken before the move below empties `routine`.
  const Routine::Frame frame = routine.frame_;
  const auto run = std::make_shared<RoutineRun>(
      RoutineRun{.root = std::move(routine), .innermost = frame, .owner = &owner, .ownerEpoch = owner.routineEpoch_});
  frame.promise().run = run.get();
  runs_.push_back(run);
  // The first step runs before the caller has its handle. The run is listed already, and lastFrame
  // keeps Step() from resuming it again in this frame.
  Resume(*run);
  RoutineHandle handle;
  handle.run_ = run;
  return handle;
}

void RoutineScheduler::Step() {
  const int64_t frame = Time::Frame();
  // A resumed routine may start others, which can reallocate runs_, hence the index. The count is
  // fixed because new ones have had their step.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    RoutineRun& run = *runs_[i];
    if (run.IsOver() || run.lastFrame == frame || run.awaited.IsRunning()) continue;
    // At scale 1 a frame takes off 1/60 s, so a wait of .04 s ends in the third later frame. At
    // scale 0 such waits stand still, but a plain next-frame wait, with nothing left to count,
    // still resumes.
    run.secondsToWait -= Time::Delta();
    if (run.secondsToWait <= 0) Resume(run);
  }
}

void RoutineScheduler::Resume(RoutineRun& run) {
  run.lastFrame = Time::Frame();
  // Cleared before resuming, because the routine may set a new wait during its step.
  run.secondsToWait = 0;
  run.innermost.resume();
  if (!run.innermost.done()) return;
  run.isStopped = true;
  if (const std::exception_ptr error = run.innermost.promise().error) {
    World::Current().Guard([&error] { std::rethrow_exception(error); });
  }
}

void RoutineScheduler::Sweep() {
  // In two steps, because the destructor of a routine's local may start another routine.
  for (auto& run : runs_) {
    if (run->IsOver()) over_.push_back(std::move(run));
  }
  std::erase(runs_, nullptr);
  over_.clear();
}
