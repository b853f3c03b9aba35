#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace MatchGame {
namespace Threading {

// Work posted from any thread, run by the main thread in posting order.
class Dispatcher {
 public:
  // The lock over the waiting work, taken by spinning, as a poster takes it while it appends.
  class [[nodiscard]] Hold {
   public:
    explicit Hold(Dispatcher& dispatcher);
    ~Hold() { lock_ = 0; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    std::atomic<int32_t>& lock_;
  };

  void Run(Action action) { Runner(std::move(action)); }
  void Runner(Action action);
  // Never waits: while a poster holds the lock, the work is left for the next call.
  void Drain();

 private:
  std::atomic<int32_t> _lock = 0;  // 1 while held.
  std::atomic<bool> _isRun = false;
  std::vector<Action> _queWaitAction;
  std::vector<Action> _queExecute;  // Only the main thread touches it.
};

}  // namespace Threading

// Lets worker threads hand work to the main thread, where it runs once a frame.
class Dispatcher : public Component {
 public:
  // Made on first use, which must be on the main thread.
  static Dispatcher& This();
  static void Initialize() { Run({}); }
  // From any thread.
  static void Run(Action action) { This().InternalRun(std::move(action)); }
  void InternalRun(Action action) { _dispatcher.Run(std::move(action)); }

  // The thread is waited for when the world ends, so it always has a dispatcher to report to. Those that have
  // finished are joined as the next one starts.
  static void StartWorker(Action work);

 private:
  void Update() override { _dispatcher.Drain(); }
  void OnDestroy() override;

  struct Worker {
    std::shared_ptr<std::atomic<bool>> isDone;
    std::jthread thread;
  };

  Threading::Dispatcher _dispatcher;
  std::vector<Worker> workers_;
};

}  // namespace MatchGame
