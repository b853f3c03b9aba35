#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/scene/Node.h"

namespace EliminateModule {

// Copies of templates, kept for reuse. A copy belongs to the pool that has its name.
class EliminatePool {
 public:
  // Every low-memory notice of the platform empties the free lists again; the pool answers it while its root lives.
  void InitialManager(Node* root);

  // Inactive, and with its template's values.
  Node* GetInstance(const Node& objTemplate);
  // Ignores what was not handed out, or has been given back already, and a copy made beyond the limit.
  void ReleaseInstance(Node* objInstance);

  // Keeps next to nothing from now on.
  void OnLowMemory();
  // Destroys the copies, whether in use or not, those made beyond the limit included.
  void Clear(std::string_view objName);
  void Clear();

 private:
  static constexpr size_t MAX_SIZE = 200, kCacheMaxCount = 20, LowMemoryCacheMaxCount = 3;

  struct OnePool {
    void Initial(std::string name, bool isLowMemory);
    // Keeps next to nothing from now on.
    void LowMemoryAlart();
    void Trim(size_t keep);
    void Clear();

    std::string poolName;                   // Every copy's name.
    size_t cacheMaxCount = kCacheMaxCount;  // Busy copies count against it.

    std::deque<Ref<Node>> availableGOs;  // Oldest first.
    std::vector<Ref<Node>> busyGOs;
    std::vector<Ref<Node>> surplusGOs;  // Made beyond the limit: never reused, and destroyed only by `Clear`.
  };

  Ref<Node> poolRoot;
  std::map<std::string, OnePool, std::less<>> pools;
  bool lowMemoryMode = false;
};

}  // namespace EliminateModule
