#include "shell/level/update/Dispatcher.h"

#include <mutex>

#include "platform/scene/World.h"

namespace MatchGame {
namespace {

// A plain pointer, since a Ref may only be followed on the main thread.
std::atomic<Dispatcher*> instance = nullptr;
std::mutex creationMutex;

}  // namespace

Threading::Dispatcher::Hold::Hold(Dispatcher& dispatcher) : isLocked_(dispatcher.isLocked_) {
  while (isLocked_.exchange(true)) continue;
}

void Threading::Dispatcher::Run(Action action) {
  const Hold hold(*this);
  waiting_.push_back(std::move(action));
  isRun_ = true;
}

void Threading::Dispatcher::Drain() {
  if (!isRun_ || isLocked_.exchange(true)) return;
  const std::vector<Action> due = std::exchange(waiting_, {});
  isRun_ = false;
  isLocked_ = false;
  for (const Action& action : due) {
    if (action) World::Current().Guard(action);
  }
}

Dispatcher& Dispatcher::This() {
  if (!instance) {
    const std::scoped_lock lock(creationMutex);
    if (!instance) instance = Node::Create("Dispatcher")->AddComponent<Dispatcher>();
  }
  return *instance;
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
  instance = nullptr;
}

}  // namespace MatchGame
