#include "engine/core/EliminatePool.h"

namespace EliminateModule {

Node* EliminatePool::GetInstance(const Node& objTemplate) {
  OnePool& pool = pools_[objTemplate.name];
  // A copy goes with its parent, which a piece's cell may have been.
  std::erase_if(pool.availableGOs, [](const Node* copy) { return !copy || copy->IsDestroyed(); });
  if (pool.availableGOs.empty()) {
    Node* copy = objTemplate.CloneInactive(poolRoot_);
    (pool.busyGOs.size() > MAX_SIZE ? pool.surplusGOs : pool.busyGOs).push_back(copy);
    return copy;
  }
  Node* copy = pool.busyGOs.emplace_back(pool.availableGOs.front());
  pool.availableGOs.pop_front();
  copy->RestoreTemplate();
  return copy;
}

void EliminatePool::ReleaseInstance(Node* objInstance) {
  const auto found = objInstance ? pools_.find(objInstance->name) : pools_.end();
  if (found == pools_.end()) return;
  OnePool& pool = found->second;
  // A copy made beyond the limit is neither reused nor destroyed when it comes back.
  if (std::erase(pool.busyGOs, objInstance) == 0) return;
  pool.availableGOs.push_back(objInstance);
  const size_t cacheMaxCount = lowMemoryMode_ ? LowMemoryCacheMaxCount : kCacheMaxCount;
  pool.Trim(cacheMaxCount - std::min(cacheMaxCount, pool.busyGOs.size()));
}

void EliminatePool::OnLowMemory() {
  lowMemoryMode_ = true;
  for (auto& [name, pool] : pools_) pool.Trim(0);
}

void EliminatePool::Clear(std::string_view objName) {
  if (const auto found = pools_.find(objName); found != pools_.end()) found->second.Clear();
}

void EliminatePool::Clear() {
  for (auto& [name, pool] : pools_) pool.Clear();
  pools_.clear();
}

void EliminatePool::OnePool::Trim(size_t keep) {
  for (; availableGOs.size() > keep; availableGOs.pop_front()) {
    if (availableGOs.front()) availableGOs.front()->Destroy();
  }
}

// The copies made beyond the limit go too: the root outlives the run, and would otherwise gather them run after run.
void EliminatePool::OnePool::Clear() {
  for (auto* inUse : {&busyGOs, &surplusGOs}) {
    availableGOs.insert(availableGOs.end(), inUse->begin(), inUse->end());
    inUse->clear();
  }
  Trim(0);
}

}  // namespace EliminateModule
