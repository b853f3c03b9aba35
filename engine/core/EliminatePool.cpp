#include "engine/core/EliminatePool.h"

#include "platform/scene/World.h"

namespace EliminateModule {

void EliminatePool::InitialManager(Node* root) {
  poolRoot = root;
  World::Current().onLowMemory.Add(root, [this] { OnLowMemory(); });
}

Node* EliminatePool::GetInstance(const Node& objTemplate) {
  const auto [found, isNew] = pools.try_emplace(objTemplate.name);
  OnePool& pool = found->second;
  if (isNew) pool.Initial(objTemplate.name, lowMemoryMode);
  // A copy goes with its parent, which a piece's cell may have been.
  std::erase_if(pool.availableGOs, [](const Node* copy) { return !copy || copy->IsDestroyed(); });
  if (pool.availableGOs.empty()) {
    Node* copy = objTemplate.CloneInactive(poolRoot);
    (pool.busyGOs.size() > MAX_SIZE ? pool.surplusGOs : pool.busyGOs).push_back(copy);
    return copy;
  }
  Node* copy = pool.busyGOs.emplace_back(pool.availableGOs.front());
  pool.availableGOs.pop_front();
  copy->RestoreTemplate();
  return copy;
}

void EliminatePool::ReleaseInstance(Node* objInstance) {
  const auto found = objInstance ? pools.find(objInstance->name) : pools.end();
  if (found == pools.end()) return;
  OnePool& pool = found->second;
  // A copy made beyond the limit is neither reused nor destroyed when it comes back.
  if (std::erase(pool.busyGOs, objInstance) == 0) return;
  pool.availableGOs.push_back(objInstance);
  pool.Trim(pool.cacheMaxCount - std::min(pool.cacheMaxCount, pool.busyGOs.size()));
}

void EliminatePool::OnLowMemory() {
  lowMemoryMode = true;
  for (auto& [name, pool] : pools) pool.LowMemoryAlart();
}

void EliminatePool::Clear(std::string_view objName) {
  if (const auto found = pools.find(objName); found != pools.end()) found->second.Clear();
}

void EliminatePool::Clear() {
  for (auto& [name, pool] : pools) pool.Clear();
  pools.clear();
}

void EliminatePool::OnePool::Initial(std::string name, bool isLowMemory) {
  poolName = std::move(name);
  if (isLowMemory) LowMemoryAlart();
}

void EliminatePool::OnePool::LowMemoryAlart() {
  cacheMaxCount = LowMemoryCacheMaxCount;
  Trim(0);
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
