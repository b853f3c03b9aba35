#include "shell/level/update/Dispatcher.h"

#include <mutex>

#include "platform/scene/World.h"

namespace MatchGame {
namespace {

// A plain pointer, since a Ref may only be followed on the main thread.
std::atomic<Dispatcher*> _this = nullptr;
std::mutex Lock;  // Over the making of the instance.

}  // namespace

Threading::Dispatcher::Hold::Hold(Dispatcher& dispatcher) : lock_(dispatcher._lock) {
  while (lock_.exchange(1) != 0) continue;
}

void Threading::Dispatcher::Runner(Action action) {
  const Hold hold(*this);
  _queWaitAction.push_back(std::move(action));
  _isRun = true;
}

void Threading::Dispatcher::Drain() {
  if (!_isRun) return;
  _queExecute.clear();
  if (_lock.exchange(1) != 0) return;
  _queExecute = std::exchange(_queWaitAction, {});
  _isRun = false;
  _lock = 0;
  // Each action is guarded, so that one that throws does not take the work posted after it along.
  for (const Action& action : _queExecute) {
    if (action) World::Current().Guard(action);
  }
  _queExecute.clear();
}

Dispatcher& Dispatcher::This() {
  if (!_this) {
    const std::scoped_lock lock(Lock);
    if (!_this) _this = Node::Create("Dispatcher")->AddComponent<Dispatcher>();
  }
  return *_this;
}

void Dispatcher::StartWorker(Action work) {
  // A thread that has finished keeps its stack until it is joined, so a long session would run out of them.
  std::vector<Worker>& workers = This().workers_;
  std::erase_if(workers, [](const Worker& worker) { return worker.isDone->load(); });
  const auto isDone = std::make_shared<std::atomic<bool>>(false);
  workers.push_back({isDone, std::jthread([work = std::move(work), isDone] {
                       work();
                       *isDone = true;
                     })});
}

void Dispatcher::OnDestroy() {
  workers_.clear();
  _this = nullptr;
}

}  // namespace MatchGame
