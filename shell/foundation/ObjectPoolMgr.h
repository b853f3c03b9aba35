#pragma once

#include <deque>
#include <map>

#include "shell/foundation/Manager.h"

namespace ShellKit {

struct PrefabData {
  std::string Path;
  // Oldest first.
  std::deque<Ref<Node>> PrefabList;
};

// Named pools of copies of a template. A parked object keeps its state and its own active flag, but takes no steps and
// is not drawn. A name that was never registered is logged.
class ObjectPoolMgr : public Manager<ObjectPoolMgr> {
 public:
  static constexpr char kNodeName[] = "_ObjectPoolMgr";

  // Only the first registration of a name counts.
  void Registered(std::string_view name, std::string_view path);
  // Fills the pool up to `num` with inactive objects.
  void PreloadingPrefab(std::string_view name, int num);
  // The object parked longest, or a new one; the caller activates it. Null without the pool or its template.
  Node* TakePrefab(std::string_view name, Node* parent, Vec3 localPosition = {});
  void SavePrefab(std::string_view name, Node* object);
  // Forgets the pools and destroys what is parked.
  void ClearPool();

 protected:
  void OnCreate() override;

 private:
  PrefabData* FindPool(std::string_view name);
  bool AddCopy(std::string_view name, PrefabData& pool);

  std::map<std::string, PrefabData, std::less<>> _dictionary;
};

}  // namespace ShellKit

using ShellKit::ObjectPoolMgr;
